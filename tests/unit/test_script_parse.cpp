// Script parsing of velmora-script: key names, each command's arguments, and
// errors that name the file and the line (blank and comment lines counted).
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/script.h"

using headless::Command;
using headless::CommandKind;
using headless::ParseKeyName;
using headless::ParseScript;
using headless::ScriptError;

namespace {

std::vector<Command> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in, "s.txt");
}

// The message of the error the text raises, or "" when it parses.
std::string ErrorOf(const std::string& text) {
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
  for (const char* bad : {"", "NoSuchKey", "enter", "F11", "F0", "code:", "code:256", "code:-1",
                          "code:1,59", "code:0,", "code:0,300", "code:x", "\x7f"}) {
    EXPECT_FALSE(ParseKeyName(bad).has_value()) << bad;
  }
}

TEST(ScriptParse, CommandsWithTheirArguments) {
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
  EXPECT_EQ(std::tie(click.x, click.y, click.buttons), std::make_tuple(10, -3, 1));
  EXPECT_TRUE(click.has_key);
  EXPECT_EQ(click.key.code, 59);
  EXPECT_FALSE(script[2].has_key);
  EXPECT_EQ(script[2].buttons, 4);

  EXPECT_EQ(script[3].kind, CommandKind::Polls);
  EXPECT_EQ(script[3].count, 7);
  EXPECT_EQ(script[4].kind, CommandKind::KeyAfter);
  EXPECT_EQ(script[4].count, 120);
  EXPECT_EQ(script[4].key.code, 27);
  EXPECT_EQ(script[5].memory_bytes, 4096);
  EXPECT_EQ(script[6].memory_bytes, -1);
  EXPECT_EQ(script[7].kind, CommandKind::Snap);
  EXPECT_EQ(script[7].name, "wien-explorer_1");
  EXPECT_EQ(script[8].kind, CommandKind::Dump);
  EXPECT_EQ(script[8].name, "after.2");
}

TEST(ScriptParse, BadLinesNameFileAndLine) {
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
    std::string error = ErrorOf(std::string("# a comment\n\n") + bad + "\nkey Space\n");
    EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << bad << " -> " << error;
  }
  EXPECT_NE(ErrorOf("frobnicate 1").find("frobnicate"), std::string::npos);
  EXPECT_NE(ErrorOf("key NoSuchKey").find("NoSuchKey"), std::string::npos);
}

TEST(ScriptParse, OnlyBlankAndCommentLinesGiveAnEmptyScript) {
  EXPECT_TRUE(Parse("").empty());
  EXPECT_TRUE(Parse("\n   \n# key a\n\t# snap x\n").empty());
}

TEST(ScriptParse, TouchCommands) {
  auto script = Parse("touch 300 315\ntouch-hold -5 700\n");
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].kind, CommandKind::Touch);
  EXPECT_EQ(std::tie(script[0].x, script[0].y), std::make_tuple(300, 315));
  EXPECT_EQ(script[1].kind, CommandKind::TouchHold);
  EXPECT_EQ(std::tie(script[1].x, script[1].y), std::make_tuple(-5, 700));
  for (const char* bad : {"touch", "touch 1", "touch 1 2 3", "touch a 2", "touch-hold 1",
                          "touch-hold 1 y"}) {
    EXPECT_EQ(ErrorOf(std::string("\n") + bad + "\n").rfind("s.txt:2: ", 0), 0u) << bad;
  }
}
