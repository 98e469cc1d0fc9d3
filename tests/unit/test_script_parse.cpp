// SPDX-License-Identifier: GPL-2.0-or-later
// Script parsing of velmora-script: key names, each command's arguments, and
// errors that name the file and the line (blank and comment lines counted).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "platform/headless/script.h"

using headless::Command;
using headless::CommandKind;
using headless::ParseKeyName;
using headless::ParseScript;
using headless::ScriptError;

namespace {

// Parses under the fixed name "s.txt", which is why the expected messages below begin with it, and
// decodes the whole script into a vector that can be indexed.
std::vector<Command> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in, "s.txt").Commands();
}

// The message of the error the text raises, or "" when it parses.
std::string ErrorOf(const std::string& text) {
  // Only a ScriptError is turned into text. Any other exception passes through and fails the
  // calling test, so it cannot be mistaken for a parse error.
  try {
    Parse(text);
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(ScriptKeyNames, NamesAndRawCodes) {
  struct Case {
    const char* name;
    // True for keys the program reads as a 0 followed by the code. "code:0" is the plain byte 0,
    // while "code:0,59" is the extended key 59, the same as F1.
    bool extended;
    int code;
  };
  const Case cases[] = {
      {"a", false, 'a'},    {"5", false, '5'},        {"#", false, '#'},    {"Enter", false, 13},
      {"Esc", false, 27},   {"Space", false, 32},     {"Tab", false, 9},    {"Backspace", false, 8},
      {"CtrlS", false, 19}, {"F1", true, 59},         {"F10", true, 68},    {"Up", true, 72},
      {"Down", true, 80},   {"Left", true, 75},       {"Right", true, 77},  {"PgUp", true, 73},
      {"PgDn", true, 81},   {"Home", true, 71},       {"End", true, 79},    {"Ins", true, 82},
      {"Del", true, 83},    {"code:200", false, 200}, {"code:0", false, 0}, {"code:0,59", true, 59},
  };
  for (const Case& c : cases) {
    auto key = ParseKeyName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->extended, c.extended) << c.name;
    EXPECT_EQ(key->code, c.code) << c.name;
  }
  // Names are case-sensitive, function keys run from F1 to F10, a code must fit in a byte, and the
  // only prefix allowed before a comma is 0.
  for (const char* bad : {"", "NoSuchKey", "enter", "F11", "F0", "code:", "code:256", "code:-1",
                          "code:1,59", "code:0,", "code:0,300", "code:x", "\x7f"}) {
    EXPECT_FALSE(ParseKeyName(bad).has_value()) << bad;
  }
}

TEST(ScriptParse, CommandsWithTheirArguments) {
  // Also covers leading spaces and a line that ends in CR LF: neither may become part of a word,
  // or "F1" would be an unknown key.
  auto script = Parse(
      "# start\n"
      "\n"
      "key Down\n"
      "  mouse 10 -3 1 F1\r\n"
      "mouse 700 20 4\n"
      "polls 7\n"
      "key-after 120 Esc\n"
      "memory 4096\n"
      "memory none\n"
      "snap wien-explorer_1\n"
      "dump after.2\n");
  ASSERT_EQ(script.size(), 9u);
  EXPECT_EQ(script[0].kind, CommandKind::Key);
  EXPECT_EQ(script[0].line, 3);
  EXPECT_TRUE(script[0].key.extended);
  EXPECT_EQ(script[0].key.code, 80);

  const Command& click = script[1];
  EXPECT_EQ(click.kind, CommandKind::Mouse);
  EXPECT_EQ(click.line, 4);
  // The parser keeps coordinates that lie off the screen as they are; bringing them into range is
  // left to the mouse driver.
  EXPECT_EQ(std::tie(click.x, click.y, click.buttons), std::make_tuple(10, -3, 1));
  EXPECT_TRUE(click.has_key);
  EXPECT_EQ(click.key.code, 59);
  // Without a key the command's key field is unspecified, so has_key must be checked before key is
  // read.
  EXPECT_FALSE(script[2].has_key);
  EXPECT_EQ(script[2].buttons, 4);

  EXPECT_EQ(script[3].kind, CommandKind::Polls);
  EXPECT_EQ(script[3].count, 7);
  EXPECT_EQ(script[4].kind, CommandKind::KeyAfter);
  EXPECT_EQ(script[4].count, 120);
  EXPECT_EQ(script[4].key.code, 27);
  EXPECT_EQ(script[5].memory_bytes, 4096);
  // "memory none" is stored as -1. The script text "memory -1" is refused all the same, so the
  // stored value has just one spelling.
  EXPECT_EQ(script[6].memory_bytes, -1);
  EXPECT_EQ(script[7].kind, CommandKind::Snap);
  EXPECT_EQ(script[7].name, "wien-explorer_1");
  EXPECT_EQ(script[8].kind, CommandKind::Dump);
  EXPECT_EQ(script[8].name, "after.2");
}

TEST(ScriptParse, BadLinesNameFileAndLine) {
  // Besides unknown words and wrong argument counts: 8 is past the three button bits (0 to 7),
  // counts take neither sign nor fraction, and output names may not contain a slash or begin with
  // a dot.
  const char* bad_lines[] = {
      "frobnicate 1",
      "key NoSuchKey",
      "key",
      "key a b",
      "mouse 10 20",
      "mouse 10 20 8",
      "mouse 10 20 1 NoSuchKey",
      "mouse 10 20 1 a b",
      "mouse x 20 1",
      "polls many",
      "polls -1",
      "polls 3.5",
      "key-after 5",
      "key-after x Esc",
      "memory lots",
      "memory -1",
      "memory",
      "snap",
      "snap ../outside",
      "snap a/b",
      "dump .hidden",
      "dump a b",
  };
  for (const char* bad : bad_lines) {
    // Two skipped lines come first, so the number must be 3. The good line after the bad one shows
    // that parsing stops at the error.
    std::string error = ErrorOf(std::string("# a comment\n\n") + bad + "\nkey Space\n");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << bad << " -> " << error;
  }
  EXPECT_NE(ErrorOf("frobnicate 1").find("frobnicate"), std::string::npos);
  EXPECT_NE(ErrorOf("key NoSuchKey").find("NoSuchKey"), std::string::npos);
}

TEST(ScriptParse, OnlyBlankAndCommentLinesGiveAnEmptyScript) {
  EXPECT_TRUE(Parse("").empty());
  EXPECT_TRUE(Parse("\n   \n# key a\n\t# snap x\n").empty());
}

TEST(ScriptParse, BadWordsAreQuotedEscapedAndCut) {
  // An escape sequence (retitle the terminal), a NUL byte, a byte from 127 up.
  std::string error = ErrorOf(std::string("key \x1b]0;owned\x07\n"));
  EXPECT_EQ(error, "s.txt:1: unknown key '\\x1b]0;owned\\x07'");
  // The length is given because a string built from the literal alone would end at the NUL. The 14
  // bytes take in the newline.
  error = ErrorOf(std::string("frob\0nicate 1\n", 14));
  EXPECT_EQ(error, "s.txt:1: unknown command 'frob\\x00nicate'");
  EXPECT_EQ(ErrorOf("polls \xff\n"),
            "s.txt:1: N must be a whole number from 0 to 1000000000, "
            "not '\\xff'");
  // A word of 1 << 20 = 1048576 bytes must not fill the terminal: the message quotes its beginning
  // and gives the full size.
  error = ErrorOf("key " + std::string(1 << 20, 'x') + "\n");
  EXPECT_LT(error.size(), 120u) << error.substr(0, 200);
  EXPECT_NE(error.find("'... (1048576 bytes)"), std::string::npos) << error;
}

TEST(ScriptParse, ByteOrderMarkAtTheStartIsSkipped) {
  auto script = Parse("\xEF\xBB\xBFkey a\n");
  ASSERT_EQ(script.size(), 1u);
  EXPECT_EQ(script[0].key.code, 'a');
  // Anywhere else it is a bad word like any other.
  EXPECT_EQ(ErrorOf("key a\n\xEF\xBB\xBFkey b\n"), "s.txt:2: unknown command '\\xef\\xbb\\xbfkey'");
}

TEST(ScriptParse, OutputNamesLongerThanAFileNameAreRefused) {
  std::string longest(headless::kMaxOutputNameBytes, 'n');
  ASSERT_EQ(Parse("snap " + longest + "\n").at(0).name, longest);
  for (const char* verb : {"snap ", "dump "}) {
    // One byte more than the longest name accepted above, so both sides of the limit are tested.
    std::string error = ErrorOf(std::string(verb) + longest + "n\n");
    EXPECT_EQ(error.rfind("s.txt:1: NAME '", 0), 0u) << error;
    EXPECT_NE(error.find("a file name takes at most"), std::string::npos) << error;
  }
}

// A stream of that many newlines, then the text, made without holding it.
class NewlinesThen : public std::streambuf {
 public:
  NewlinesThen(long long newlines, std::string tail) : left_(newlines), tail_(std::move(tail)) {
    block_.assign(1 << 20, '\n');
  }

 protected:
  // Called when the reader has used up the current block. It hands out the newline block as often
  // as needed, then the tail once, then end of file.
  int_type underflow() override {
    if (left_ > 0) {
      // The last block may be a short one: 2^31 + 4 newlines are 2048 full blocks of 1 << 20 and
      // one of 4.
      long long n = std::min<long long>(left_, static_cast<long long>(block_.size()));
      left_ -= n;
      setg(block_.data(), block_.data(), block_.data() + n);
    } else if (!tail_done_) {
      tail_done_ = true;
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
    } else {
      return traits_type::eof();
    }
    // Reads the first character of the area just set, so the tail must not be empty. to_int_type
    // keeps a byte of 0xFF from looking like end of file.
    return traits_type::to_int_type(*gptr());
  }

 private:
  long long left_;
  std::string tail_;
  std::string block_;
  bool tail_done_ = false;
};

TEST(ScriptParse, LineNumbersPastTwoToThe31st) {
  // Puts both commands beyond 2147483647, the largest signed 32-bit number. "key a" is on line
  // blank + 1 and "bogus" on blank + 2, which is 2147483654.
  const long long blank = (1LL << 31) + 4;
  NewlinesThen source(blank, "key a\nbogus\n");
  std::istream in(&source);
  try {
    ParseScript(in, "big.txt");
    // Reached only when nothing was thrown; without it a parser that accepted the line would pass
    // the test.
    FAIL() << "the bad line was accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()),
              "big.txt:" + std::to_string(blank + 2) + ": unknown command 'bogus'");
  }
}

TEST(ScriptParse, CommandsReadBackInOrderWithTheirLines) {
  std::istringstream in("key a\n\n\nmouse -5 7 2 Up\nsnap x\n");
  headless::Script script = ParseScript(in, "s.txt");
  EXPECT_EQ(script.FileName(), "s.txt");
  // Holds the three commands to a compact encoding, far smaller than three Command structures with
  // their strings.
  EXPECT_LE(script.EncodedBytes(), 16u);
  // The reading position lives outside the script and starts at the first command. Read advances
  // it and returns false at the end, again on each further call.
  headless::Script::Cursor at;
  Command c;
  std::vector<long long> lines;
  while (script.Read(at, c)) lines.push_back(c.line);
  EXPECT_EQ(lines, (std::vector<long long>{1, 4, 5}));
  EXPECT_FALSE(script.Read(at, c));
}

TEST(ScriptParse, TouchCommands) {
  auto script = Parse("touch 300 315\ntouch-hold -5 700\n");
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].kind, CommandKind::Touch);
  EXPECT_EQ(std::tie(script[0].x, script[0].y), std::make_tuple(300, 315));
  EXPECT_EQ(script[1].kind, CommandKind::TouchHold);
  EXPECT_EQ(std::tie(script[1].x, script[1].y), std::make_tuple(-5, 700));
  for (const char* bad :
       {"touch", "touch 1", "touch 1 2 3", "touch a 2", "touch-hold 1", "touch-hold 1 y"}) {
    EXPECT_EQ(ErrorOf(std::string("\n") + bad + "\n").rfind("s.txt:2: ", 0), 0u) << bad;
  }
}

namespace {

// The fields a command of its kind has (a parsed command's others are unspecified).
std::string FieldsOf(const Command& c) {
  std::string key = c.key.extended ? "0," + std::to_string(c.key.code) : std::to_string(c.key.code);
  const std::string point = std::to_string(c.x) + " " + std::to_string(c.y);
  switch (c.kind) {
    case CommandKind::Key:
      return "key " + key;
    case CommandKind::Mouse:
      return "mouse " + point + " " + std::to_string(c.buttons) + (c.has_key ? " " + key : "");
    case CommandKind::KeyAfter:
      return "key-after " + std::to_string(c.count) + " " + key;
    case CommandKind::Polls:
      return "polls " + std::to_string(c.count);
    case CommandKind::Memory:
      return "memory " + std::to_string(c.memory_bytes);
    case CommandKind::Snap:
    case CommandKind::Dump:
      // The two kinds share this case, so the kind's number goes in front; otherwise a snap and a
      // dump of the same name would compare equal.
      return std::to_string(static_cast<int>(c.kind)) + " " + c.name;
    case CommandKind::Touch:
    case CommandKind::TouchHold:
      return std::to_string(static_cast<int>(c.kind)) + " " + point;
  }
  return "?";
}

}  // namespace

// The soak and the fuzzer record what they play as ScriptLine writes it; each
// line must parse back to the command that was played.
TEST(ScriptParse, ScriptLinesOfPlayedCommandsParseBackToThem) {
  using headless::Keystroke;
  Command snap, touch;
  snap.kind = CommandKind::Snap;
  snap.name = "after-7";
  touch.kind = CommandKind::TouchHold;
  touch.x = 12;
  touch.y = 470;
  // Chosen for the edges: a plain key 0 that must not come back as an extended prefix, points off
  // the screen, all three buttons at once, the highest key byte, and -1, which has to be written
  // as "none".
  const Command played[] = {
      headless::KeyCommand(Keystroke{false, 27}),
      headless::KeyCommand(Keystroke{true, 72}),
      headless::KeyCommand(Keystroke{false, 0}),
      headless::MouseCommand(-40, 519, 7),
      headless::MouseCommand(100, 200, 1, Keystroke{true, 59}),
      headless::KeyAfterCommand(400'000, Keystroke{false, 255}),
      headless::PollsCommand(4),
      headless::MemoryCommand(40'000),
      headless::MemoryCommand(-1),
      snap,
      touch,
  };
  std::string text;
  for (const Command& c : played) text += headless::ScriptLine(c) + "\n";
  // Parsed as one script, so a line that was written badly enough to break or to merge with its
  // neighbour also shows up in the count.
  const std::vector<Command> parsed = Parse(text);
  // Has to be fatal: the loop runs to parsed.size() and indexes played with the same i.
  ASSERT_EQ(parsed.size(), std::size(played)) << text;
  for (size_t i = 0; i < parsed.size(); ++i) {
    const Command &a = played[i], &b = parsed[i];
    // Compared through FieldsOf because the line numbers differ by nature: only a parsed command
    // has a place in a script.
    EXPECT_EQ(FieldsOf(a), FieldsOf(b)) << headless::ScriptLine(a);
  }
}
