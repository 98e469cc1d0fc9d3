// SPDX-License-Identifier: GPL-2.0-or-later
// Parsing of velmora-script scenario scripts: key names, numbers and the nine
// commands, read line by line into the compact form of Script. Nothing here
// touches the program; the backend carries the commands out.
#include "platform/headless/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/trace.h"

namespace headless {
namespace {

// Turns script text into a compact byte string and back into commands. ParseScript takes lines
// from LineReader, splits them into Words, lets LineParser check them and build a Command, and
// hands that to Script::Append. Script::Read later decodes one command at a time through a cursor.
// The bytes carry no field markers, so Append and Read must handle the same fields in the same
// order. The builders and ScriptLine at the end go the other way, making commands without text and
// text from commands.
struct NamedKey {
  std::string_view name;
  Keystroke key;
};

constexpr Keystroke Plain(unsigned char code) { return {false, code}; }
constexpr Keystroke Extended(unsigned char scan) { return {true, scan}; }

// The size must match the number of rows: a spare element would have an empty name, and
// ParseKeyName would then accept an empty word as a key.
constexpr std::array<NamedKey, 26> kNamedKeys = {{
    {"Enter", Plain(keys::kEnter)},
    {"Esc", Plain(keys::kEsc)},
    {"Space", Plain(keys::kSpace)},
    {"Tab", Plain(keys::kTab)},
    {"Backspace", Plain(keys::kBackspace)},
    {"CtrlS", Plain(keys::kCtrlS)},
    {"F1", Extended(keys::kF1)},
    {"F2", Extended(keys::kF2)},
    {"F3", Extended(keys::kF3)},
    {"F4", Extended(keys::kF4)},
    {"F5", Extended(keys::kF5)},
    {"F6", Extended(keys::kF6)},
    {"F7", Extended(keys::kF7)},
    {"F8", Extended(keys::kF8)},
    {"F9", Extended(keys::kF9)},
    {"F10", Extended(keys::kF10)},
    {"Up", Extended(keys::kUp)},
    {"Down", Extended(keys::kDown)},
    {"Left", Extended(keys::kLeft)},
    {"Right", Extended(keys::kRight)},
    {"PgUp", Extended(keys::kPgUp)},
    {"PgDn", Extended(keys::kPgDn)},
    {"Home", Extended(keys::kHome)},
    {"End", Extended(keys::kEnd)},
    {"Ins", Extended(keys::kIns)},
    {"Del", Extended(keys::kDel)},
}};

// A whole token as a decimal integer within [min, max].
std::optional<long long> ParseNumber(std::string_view text, long long min, long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first byte that is not part of a number, so the ptr test is what
  // rejects "12x". A leading '+' is refused as well, and a value too large for long long comes
  // back as an error in ec.
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// Takes the part after "code:". "27" gives the plain code 27 and "0,72" the extended scan code 72.
// The lead must be 0, so "1,72" fails, and so does "0,0,72", because the text after the first
// comma is not one number.
std::optional<Keystroke> ParseRawCodes(std::string_view codes) {
  size_t comma = codes.find(',');
  if (comma == std::string_view::npos) {
    auto code = ParseNumber(codes, 0, 255);
    if (!code) return std::nullopt;
    return Plain(static_cast<unsigned char>(*code));
  }
  auto lead = ParseNumber(codes.substr(0, comma), 0, 0);
  auto scan = ParseNumber(codes.substr(comma + 1), 0, 255);
  if (!lead || !scan) return std::nullopt;
  return Extended(static_cast<unsigned char>(*scan));
}

// Snapshot and dump names become file names inside the output folder, so they
// must not climb out of it or name a hidden file (temporary files are hidden).
bool SafeOutputName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// '\r' counts as space, so lines ending in CR LF parse like the others. '\n' is not needed, since
// LineReader has already removed it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of one line. Only the first few are kept: no command takes more,
// and a line of a million words must not cost a million entries.
struct Words {
  static constexpr size_t kKept = 6;
  // Views into the line given to the constructor, valid only as long as that text is.
  std::array<std::string_view, kKept> word;
  size_t count = 0;

  explicit Words(std::string_view line) {
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsSpace(line[i])) ++i;
      if (i == line.size()) break;
      size_t start = i;
      while (i < line.size() && !IsSpace(line[i])) ++i;
      if (count < kKept) word[count] = line.substr(start, i - start);
      // Counts words past kKept too, so that ExpectArguments still sees a line with too many.
      ++count;
    }
  }
};

// Parses one line that must hold at least one word: Parse reads word[0], and ExpectArguments
// subtracts the verb from the count. It keeps references only, so it must not outlive the words or
// the file name.
class LineParser {
 public:
  LineParser(const Words& words, const std::string& file_name, long long line)
      : words_(words), file_name_(file_name), line_(line) {}

  // The returned command has no line number yet; ParseScript sets it before appending.
  Command Parse() {
    std::string_view verb = words_.word[0];
    if (verb == "key") return ParseKey();
    if (verb == "mouse") return ParseMouse();
    if (verb == "polls") return ParsePolls();
    if (verb == "key-after") return ParseKeyAfter();
    if (verb == "memory") return ParseMemory();
    if (verb == "snap") return ParseOutput(CommandKind::Snap);
    if (verb == "dump") return ParseOutput(CommandKind::Dump);
    if (verb == "touch") return ParseTouch(CommandKind::Touch, "touch X Y");
    if (verb == "touch-hold") return ParseTouch(CommandKind::TouchHold, "touch-hold X Y");
    Fail("unknown command " + QuoteWord(verb));
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError(file_name_ + ":" + std::to_string(line_) + ": " + what);
  }

  // The bounds leave out the verb: "mouse 1 2 0 Esc" has five words and four arguments. Each
  // command calls this before it reads its arguments, so the words it indexes are known to be
  // there.
  void ExpectArguments(size_t min, size_t max, const char* usage) const {
    size_t given = words_.count - 1;
    if (given < min || given > max) Fail(std::string("expected '") + usage + "'");
  }

  Keystroke Key(std::string_view word) const {
    auto key = ParseKeyName(word);
    if (!key) Fail("unknown key " + QuoteWord(word));
    return *key;
  }

  // The range check also makes the callers' casts to int lossless.
  long long Number(std::string_view word, long long min, long long max, const char* what) const {
    auto value = ParseNumber(word, min, max);
    if (!value) {
      Fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not " + QuoteWord(word));
    }
    return *value;
  }

  Command ParseKey() const {
    ExpectArguments(1, 1, "key K");
    Command c;
    c.kind = CommandKind::Key;
    c.key = Key(words_.word[1]);
    return c;
  }

  Command ParseMouse() const {
    ExpectArguments(3, 4, "mouse X Y B [K]");
    Command c;
    c.kind = CommandKind::Mouse;
    c.x = static_cast<int>(Number(words_.word[1], -100000, 100000, "X"));
    c.y = static_cast<int>(Number(words_.word[2], -100000, 100000, "Y"));
    c.buttons = static_cast<int>(Number(words_.word[3], 0, 7, "the button mask B"));
    // The verb, X, Y and B make four words, so a fifth is the optional key.
    if (words_.count == 5) {
      c.has_key = true;
      c.key = Key(words_.word[4]);
    }
    return c;
  }

  Command ParseTouch(CommandKind kind, const char* usage) const {
    ExpectArguments(2, 2, usage);
    Command c;
    c.kind = kind;
    c.x = static_cast<int>(Number(words_.word[1], -100000, 100000, "X"));
    c.y = static_cast<int>(Number(words_.word[2], -100000, 100000, "Y"));
    return c;
  }

  Command ParsePolls() const {
    ExpectArguments(1, 1, "polls N");
    Command c;
    c.kind = CommandKind::Polls;
    c.count = Number(words_.word[1], 0, 1'000'000'000, "N");
    return c;
  }

  Command ParseKeyAfter() const {
    ExpectArguments(2, 2, "key-after N K");
    Command c;
    c.kind = CommandKind::KeyAfter;
    c.count = Number(words_.word[1], 0, 1'000'000'000'000, "N");
    c.key = Key(words_.word[2]);
    return c;
  }

  Command ParseMemory() const {
    ExpectArguments(1, 1, "memory BYTES|none");
    Command c;
    c.kind = CommandKind::Memory;
    // "none" leaves the default of -1, which is distinct from "memory 0", a real limit of zero
    // bytes.
    if (words_.word[1] != "none") c.memory_bytes = Number(words_.word[1], 0, 1LL << 40, "BYTES");
    return c;
  }

  Command ParseOutput(CommandKind kind) const {
    ExpectArguments(1, 1, kind == CommandKind::Snap ? "snap NAME" : "dump NAME");
    std::string_view name = words_.word[1];
    if (!SafeOutputName(name)) {
      Fail("NAME " + QuoteWord(name) +
           " may hold only letters, digits, '-', '_' and '.' "
           "and must not start with '.'");
    }
    if (name.size() > kMaxOutputNameBytes) {
      Fail("NAME " + QuoteWord(name) + " is " + std::to_string(name.size()) +
           " bytes long; a file name takes at most " + std::to_string(kMaxOutputNameBytes) +
           " before its extension");
    }
    Command c;
    c.kind = kind;
    c.name = name;
    return c;
  }

  const Words& words_;
  const std::string& file_name_;
  long long line_;
};

// The encoded form: a head byte (kind, extended key, keystroke with the mouse
// state), the line as a varint distance from the previous command's, then the
// arguments (numbers as varints, signed ones zigzagged; the name with its length).
constexpr uint8_t kExtendedBit = 0x10;
// Both flags lie above the low four bits, which hold the kind. The nine kinds use 0 to 8; a kind
// above 15 would run into kExtendedBit.
constexpr uint8_t kHasKeyBit = 0x20;

// Writes seven bits a byte, lowest first, with the top bit set on each byte but the last. 300
// becomes 0xAC 0x02, and values below 128 take one byte.
void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

// Reverses PutVarint and leaves offset just past the number: 0xAC 0x02 gives 44 + (2 << 7) = 300.
// Only a byte with a clear top bit ends the loop, so offset must stand at the start of a varint.
uint64_t GetVarint(const std::vector<uint8_t>& in, size_t& offset) {
  uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    uint8_t b = in[offset++];
    value |= static_cast<uint64_t>(b & 0x7f) << shift;
    if ((b & 0x80) == 0) return value;
  }
}

// Maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small negative numbers stay short as varints; a plain
// cast of -3 would take ten bytes, while its zigzag value 5 takes one. The shift is done unsigned
// because a signed one could overflow.
uint64_t ZigZag(long long v) {
  return (static_cast<uint64_t>(v) << 1) ^ (v < 0 ? ~uint64_t{0} : uint64_t{0});
}
// The low bit holds the sign: 5 gives 2 ^ -1 = -3, and 4 gives 2 ^ 0 = 2.
long long UnZigZag(uint64_t v) {
  return static_cast<long long>(v >> 1) ^ -static_cast<long long>(v & 1);
}

// Tells whether a key code ends the encoded command. Key and KeyAfter always have one, whatever
// has_key says. Read must set kind and has_key before asking.
bool HasKey(const Command& c) {
  return c.kind == CommandKind::Key || c.kind == CommandKind::KeyAfter ||
         (c.kind == CommandKind::Mouse && c.has_key);
}

// Splits a stream into lines in bounded memory: a line within the buffer is
// read in place; one that spans buffers is held from its first word on, a
// comment as its '#' alone (the rest is passed over), anything else up to
// kMaxHeldBytes: then the line is returned as it is, and Cut() tells so.
class LineReader {
 public:
  static constexpr size_t kMaxHeldBytes = 4u << 20;

  explicit LineReader(std::istream& in) : in_(in), buffer_(64 * 1024) {}

  // The next line without its newline; false at the end of the stream.
  bool Next(std::string_view& line) {
    line_.clear();
    cut_ = skipping_ = false;
    for (;;) {
      if (pos_ == end_ && !Fill()) {
        if (line_.empty() && !partial_) return false;
        partial_ = false;
        line = line_;
        return true;
      }
      const char* start = buffer_.data() + pos_;
      const void* nl = std::memchr(start, '\n', end_ - pos_);
      const size_t length = nl != nullptr ? static_cast<const char*>(nl) - start : end_ - pos_;
      if (nl != nullptr && !partial_) {
        pos_ += length + 1;
        line = std::string_view(start, length);
        return true;
      }
      Hold(std::string_view(start, length));
      pos_ += length;
      partial_ = nl == nullptr;
      if (nl != nullptr || cut_) {  // a cut line is refused: no need to read it to its end
        ++pos_;
        line = line_;
        return true;
      }
    }
  }

  // The line just returned is longer than kMaxHeldBytes (and not a comment);
  // the stream is not read further than its first kMaxHeldBytes.
  bool Cut() const { return cut_; }
  // Passes over the empty lines at hand (a line already begun is not empty);
  // how many. Eight bytes at a time, so that runs of them cost next to nothing.
  long long SkipEmptyLines() {
    if (partial_) return 0;
    long long skipped = 0;
    for (;;) {
      if (pos_ == end_ && !Fill()) return skipped;
      const char* p = buffer_.data() + pos_;
      const char* end = buffer_.data() + end_;
      constexpr uint64_t kEight = 0x0a0a0a0a0a0a0a0aULL;
      for (uint64_t word; end - p >= 8 && (std::memcpy(&word, p, 8), word == kEight);) p += 8;
      while (p < end && *p == '\n') ++p;
      skipped += p - (buffer_.data() + pos_);
      pos_ = static_cast<size_t>(p - buffer_.data());
      if (pos_ < end_) return skipped;
    }
  }

  // Tests bad() and not fail(), because a last read shorter than the buffer sets the fail bit at
  // an ordinary end of file.
  bool Failed() const { return in_.bad(); }

 private:
  // Keeps a piece of a line that spans buffers, within the bounds above.
  void Hold(std::string_view piece) {
    if (skipping_) return;
    if (line_.empty()) {  // leading blanks mean nothing to the parser
      while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
      if (piece.empty()) return;
      if (piece.front() == '#') {
        line_.push_back('#');  // line_ is empty here
        skipping_ = true;
        return;
      }
    }
    if (line_.size() + piece.size() > kMaxHeldBytes) {
      line_.append(piece.substr(0, kMaxHeldBytes - line_.size()));
      skipping_ = cut_ = true;
      return;
    }
    line_.append(piece);
  }

  bool Fill() {
    // The short read at the end sets the stream's fail bit but still delivers its bytes through
    // gcount; the call after it stops here.
    if (!in_) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    pos_ = 0;
    end_ = static_cast<size_t>(in_.gcount());
    return end_ > 0;
  }

  std::istream& in_;
  std::vector<char> buffer_;
  size_t pos_ = 0, end_ = 0;
  std::string line_;
  bool partial_ = false;  // a line is begun in the buffer before this one
  bool skipping_ = false, cut_ = false;
};

// The stream's length when it can be told (a file, not a pipe), else 0.
size_t StreamBytes(std::istream& in) {
  const std::istream::pos_type start = in.tellg();
  if (start == std::istream::pos_type(-1) || !in.seekg(0, std::ios::end)) {
    // A failed seek leaves the fail bit set, and Fill would then read nothing from a pipe.
    in.clear();
    return 0;
  }
  const std::istream::pos_type end = in.tellg();
  // Goes back to where the stream stood, or parsing would begin at the end.
  in.seekg(start);
  return end > start ? static_cast<size_t>(end - start) : 0;
}

}  // namespace

std::string QuoteWord(std::string_view word) { return platform::Quoted(word); }

void Script::Append(const Command& c) {
  uint8_t head = static_cast<uint8_t>(c.kind);
  if (HasKey(c)) {
    if (c.key.extended) head |= kExtendedBit;
    if (c.kind == CommandKind::Mouse) head |= kHasKeyBit;
  }
  bytes_.push_back(head);
  PutVarint(bytes_, static_cast<uint64_t>(c.line - last_line_));
  last_line_ = c.line;
  switch (c.kind) {
    case CommandKind::Key:
      break;
    case CommandKind::Mouse:
      PutVarint(bytes_, ZigZag(c.x));
      PutVarint(bytes_, ZigZag(c.y));
      // One byte is enough, as the parser allows masks from 0 to 7 only.
      bytes_.push_back(static_cast<uint8_t>(c.buttons));
      break;
    case CommandKind::Touch:
    case CommandKind::TouchHold:
      PutVarint(bytes_, ZigZag(c.x));
      PutVarint(bytes_, ZigZag(c.y));
      break;
    case CommandKind::Polls:
    case CommandKind::KeyAfter:
      PutVarint(bytes_, static_cast<uint64_t>(c.count));
      break;
    case CommandKind::Memory:
      // Shifted by one so that -1, no limit, is stored as 0; Read subtracts it again.
      PutVarint(bytes_, static_cast<uint64_t>(c.memory_bytes + 1));
      break;
    case CommandKind::Snap:
    case CommandKind::Dump:
      PutVarint(bytes_, c.name.size());
      bytes_.insert(bytes_.end(), c.name.begin(), c.name.end());
      break;
  }
  // The key code comes last for every kind that has one, and Read expects it there.
  if (HasKey(c)) bytes_.push_back(c.key.code);
  ++count_;
}

// The cursor must be a fresh one or one left by an earlier Read, since its line is the sum of all
// distances so far. Besides kind, line, has_key and name, only the fields of the decoded kind are
// written; in a reused Command the others keep old values.
bool Script::Read(Cursor& at, Command& c) const {
  size_t& offset = at.offset;
  if (offset >= bytes_.size()) return false;
  const uint8_t head = bytes_[offset++];
  c.kind = static_cast<CommandKind>(head & 0x0f);
  at.line += static_cast<long long>(GetVarint(bytes_, offset));
  c.line = at.line;
  c.has_key = (head & kHasKeyBit) != 0;
  c.name.clear();
  switch (c.kind) {
    case CommandKind::Key:
      break;
    case CommandKind::Mouse:
      c.x = static_cast<int>(UnZigZag(GetVarint(bytes_, offset)));
      c.y = static_cast<int>(UnZigZag(GetVarint(bytes_, offset)));
      c.buttons = bytes_[offset++];
      break;
    case CommandKind::Touch:
    case CommandKind::TouchHold:
      c.x = static_cast<int>(UnZigZag(GetVarint(bytes_, offset)));
      c.y = static_cast<int>(UnZigZag(GetVarint(bytes_, offset)));
      break;
    case CommandKind::Polls:
    case CommandKind::KeyAfter:
      c.count = static_cast<long long>(GetVarint(bytes_, offset));
      break;
    case CommandKind::Memory:
      c.memory_bytes = static_cast<long long>(GetVarint(bytes_, offset)) - 1;
      break;
    case CommandKind::Snap:
    case CommandKind::Dump: {
      size_t length = GetVarint(bytes_, offset);
      c.name.assign(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
      offset += length;
      break;
    }
  }
  if (HasKey(c)) {
    c.key.extended = (head & kExtendedBit) != 0;
    c.key.code = bytes_[offset++];
  }
  return true;
}

std::vector<Command> Script::Commands() const {
  std::vector<Command> out;
  out.reserve(count_);
  Command c;
  for (Cursor at; Read(at, c);) out.push_back(c);
  return out;
}

std::optional<Keystroke> ParseKeyName(std::string_view name) {
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    // A single printable character stands for itself, so "5" is the character and not code 5.
    // Space is excluded because it separates words; it is written "Space" or "code:32".
    if (c > 32 && c < 127) return Plain(c);
    return std::nullopt;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  constexpr std::string_view kRaw = "code:";
  // substr shortens the count to fit, so names shorter than the prefix simply fail to match.
  if (name.substr(0, kRaw.size()) == kRaw) return ParseRawCodes(name.substr(kRaw.size()));
  return std::nullopt;
}

Script ParseScript(std::istream& in, const std::string& file_name) {
  Script script(file_name);
  // A command never takes more bytes encoded than its line and the blank lines
  // before it, so this is enough; pages never written are never touched.
  // It is capped, so that a file of long comments (or a sparse one) takes no
  // more than it needs; beyond the cap the encoding grows as it goes.
  script.Reserve(std::min<size_t>(StreamBytes(in), 64u << 20));
  const std::string shown_name = platform::ShownName(file_name);
  LineReader reader(in);
  long long line_number = 0;
  for (std::string_view line; (line_number += reader.SkipEmptyLines(), reader.Next(line));) {
    ++line_number;
    if (line_number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    Words words(line);
    if (reader.Cut() && words.count > 0 && words.word[0][0] != '#') {
      throw ScriptError(shown_name + ":" + std::to_string(line_number) +
                        ": the line is longer than " + std::to_string(LineReader::kMaxHeldBytes) +
                        " bytes");
    }
    if (words.count == 0 || words.word[0][0] == '#') continue;
    Command command = LineParser(words, shown_name, line_number).Parse();
    command.line = line_number;
    script.Append(command);
  }
  if (reader.Failed()) throw ScriptError(shown_name + ": read error");
  return script;
}

namespace {

// Writes codes and not names, so every key has a spelling, even one such as a control code that
// has no name in the table.
std::string KeyText(const Keystroke& k) {
  return k.extended ? "code:0," + std::to_string(k.code) : "code:" + std::to_string(k.code);
}

std::string Point(const Command& c) { return std::to_string(c.x) + " " + std::to_string(c.y); }

}  // namespace

// The builders leave line at 0, so commands appended from them alone have a line distance of 0.
Command KeyCommand(Keystroke key) {
  Command c;
  c.kind = CommandKind::Key;
  c.key = key;
  return c;
}

Command MouseCommand(int x, int y, int buttons, std::optional<Keystroke> key) {
  Command c;
  c.kind = CommandKind::Mouse;
  c.x = x;
  c.y = y;
  c.buttons = buttons;
  c.has_key = key.has_value();
  if (key) c.key = *key;
  return c;
}

Command KeyAfterCommand(long long ops, Keystroke key) {
  Command c;
  c.kind = CommandKind::KeyAfter;
  c.count = ops;
  c.key = key;
  return c;
}

Command PollsCommand(long long idle_points) {
  Command c;
  c.kind = CommandKind::Polls;
  c.count = idle_points;
  return c;
}

Command MemoryCommand(long long bytes) {
  Command c;
  c.kind = CommandKind::Memory;
  // Append stores the value plus one, so any negative limit is brought to -1 first.
  c.memory_bytes = bytes < 0 ? -1 : bytes;
  return c;
}

// The line number is not part of the text. The result parses back only if the values lie within
// the parser's ranges; a polls count above 1'000'000'000, for example, would be refused.
std::string ScriptLine(const Command& c) {
  switch (c.kind) {
    case CommandKind::Key:
      return "key " + KeyText(c.key);
    case CommandKind::Mouse:
      return "mouse " + Point(c) + " " + std::to_string(c.buttons) +
             (c.has_key ? " " + KeyText(c.key) : "");
    case CommandKind::Polls:
      return "polls " + std::to_string(c.count);
    case CommandKind::KeyAfter:
      return "key-after " + std::to_string(c.count) + " " + KeyText(c.key);
    case CommandKind::Memory:
      return c.memory_bytes < 0 ? "memory none" : "memory " + std::to_string(c.memory_bytes);
    case CommandKind::Snap:
      return "snap " + c.name;
    case CommandKind::Dump:
      return "dump " + c.name;
    case CommandKind::Touch:
      return "touch " + Point(c);
    case CommandKind::TouchHold:
      return "touch-hold " + Point(c);
  }
  // Reached only if kind holds a value outside the enumeration.
  return "";
}

}  // namespace headless
