// Parsing of velmora-script scenario scripts: key names, numbers and the nine
// commands. Nothing here touches the program; the backend carries them out.
#include "platform/headless/script.h"

#include <array>
#include <charconv>
#include <sstream>

#include "platform/key_codes.h"

namespace headless {
namespace {

struct NamedKey {
  std::string_view name;
  Keystroke key;
};

constexpr Keystroke Plain(unsigned char code) { return {false, code}; }
constexpr Keystroke Extended(unsigned char scan) { return {true, scan}; }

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
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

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
// must not climb out of it or name a hidden file.
bool SafeOutputName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::vector<std::string> Split(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> out;
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

class LineParser {
 public:
  LineParser(const std::vector<std::string>& words, const std::string& where)
      : words_(words), where_(where) {}

  Command Parse() {
    const std::string& verb = words_[0];
    if (verb == "key") return ParseKey();
    if (verb == "mouse") return ParseMouse();
    if (verb == "polls") return ParsePolls();
    if (verb == "key-after") return ParseKeyAfter();
    if (verb == "memory") return ParseMemory();
    if (verb == "snap") return ParseOutput(CommandKind::Snap);
    if (verb == "dump") return ParseOutput(CommandKind::Dump);
    if (verb == "touch") return ParseTouch(CommandKind::Touch, "touch X Y");
    if (verb == "touch-hold") return ParseTouch(CommandKind::TouchHold, "touch-hold X Y");
    Fail("unknown command '" + verb + "'");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(where_ + what); }

  void ExpectArguments(size_t min, size_t max, const char* usage) const {
    size_t given = words_.size() - 1;
    if (given < min || given > max) Fail(std::string("expected '") + usage + "'");
  }

  Keystroke Key(const std::string& word) const {
    auto key = ParseKeyName(word);
    if (!key) Fail("unknown key '" + word + "'");
    return *key;
  }

  long long Number(const std::string& word, long long min, long long max, const char* what) const {
    auto value = ParseNumber(word, min, max);
    if (!value) {
      Fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not '" + word + "'");
    }
    return *value;
  }

  Command ParseKey() const {
    ExpectArguments(1, 1, "key K");
    Command c;
    c.kind = CommandKind::Key;
    c.key = Key(words_[1]);
    return c;
  }

  Command ParseMouse() const {
    ExpectArguments(3, 4, "mouse X Y B [K]");
    Command c;
    c.kind = CommandKind::Mouse;
    c.x = static_cast<int>(Number(words_[1], -100000, 100000, "X"));
    c.y = static_cast<int>(Number(words_[2], -100000, 100000, "Y"));
    c.buttons = static_cast<int>(Number(words_[3], 0, 7, "the button mask B"));
    if (words_.size() == 5) {
      c.has_key = true;
      c.key = Key(words_[4]);
    }
    return c;
  }

  Command ParseTouch(CommandKind kind, const char* usage) const {
    ExpectArguments(2, 2, usage);
    Command c;
    c.kind = kind;
    c.x = static_cast<int>(Number(words_[1], -100000, 100000, "X"));
    c.y = static_cast<int>(Number(words_[2], -100000, 100000, "Y"));
    return c;
  }

  Command ParsePolls() const {
    ExpectArguments(1, 1, "polls N");
    Command c;
    c.kind = CommandKind::Polls;
    c.count = Number(words_[1], 0, 1'000'000'000, "N");
    return c;
  }

  Command ParseKeyAfter() const {
    ExpectArguments(2, 2, "key-after N K");
    Command c;
    c.kind = CommandKind::KeyAfter;
    c.count = Number(words_[1], 0, 1'000'000'000'000, "N");
    c.key = Key(words_[2]);
    return c;
  }

  Command ParseMemory() const {
    ExpectArguments(1, 1, "memory BYTES|none");
    Command c;
    c.kind = CommandKind::Memory;
    if (words_[1] != "none") c.memory_bytes = Number(words_[1], 0, 1LL << 40, "BYTES");
    return c;
  }

  Command ParseOutput(CommandKind kind) const {
    ExpectArguments(1, 1, kind == CommandKind::Snap ? "snap NAME" : "dump NAME");
    if (!SafeOutputName(words_[1])) {
      Fail("NAME '" + words_[1] +
           "' may hold only letters, digits, '-', '_' and '.' "
           "and must not start with '.'");
    }
    Command c;
    c.kind = kind;
    c.name = words_[1];
    return c;
  }

  const std::vector<std::string>& words_;
  std::string where_;
};

}  // namespace

std::optional<Keystroke> ParseKeyName(std::string_view name) {
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (c > 32 && c < 127) return Plain(c);
    return std::nullopt;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  constexpr std::string_view kRaw = "code:";
  if (name.substr(0, kRaw.size()) == kRaw) return ParseRawCodes(name.substr(kRaw.size()));
  return std::nullopt;
}

std::vector<Command> ParseScript(std::istream& in, const std::string& file_name) {
  std::vector<Command> commands;
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    std::vector<std::string> words = Split(line);
    if (words.empty() || words[0][0] == '#') continue;
    std::string where = file_name + ":" + std::to_string(line_number) + ": ";
    Command command = LineParser(words, where).Parse();
    command.line = line_number;
    commands.push_back(std::move(command));
  }
  if (in.bad()) throw ScriptError(file_name + ": read error");
  return commands;
}

}  // namespace headless
