// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target for the velmora-script script parser: any bytes either parse or
// raise a ScriptError naming the file and a line. What parses is written back
// as a script and parsed again, which must give the same commands.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/script.h"

namespace {

using headless::Command;
using headless::CommandKind;
using headless::Keystroke;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_script: %s\n", what.c_str());
  std::abort();
}

bool Same(const Command& a, const Command& b) {
  bool keyed = a.kind == CommandKind::Key || a.kind == CommandKind::KeyAfter ||
               (a.kind == CommandKind::Mouse && a.has_key);
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.buttons == b.buttons &&
         a.has_key == b.has_key && a.count == b.count && a.memory_bytes == b.memory_bytes &&
         a.name == b.name &&
         (!keyed || (a.key.extended == b.key.extended && a.key.code == b.key.code));
}

// Output names become files inside the output folder.
void CheckName(const Command& c) {
  if (c.kind != CommandKind::Snap && c.kind != CommandKind::Dump) return;
  if (c.name.empty() || c.name[0] == '.' || c.name.find('/') != std::string::npos ||
      c.name.find('\0') != std::string::npos) {
    Fail("unsafe output name accepted: '" + c.name + "'");
  }
}

void CheckParsed(const std::vector<Command>& commands) {
  long long last_line = 0;
  std::string again;
  for (const Command& c : commands) {
    if (c.line <= last_line) Fail("line numbers not increasing");
    last_line = c.line;
    if (c.kind == CommandKind::Mouse && (c.buttons < 0 || c.buttons > 7)) Fail("button mask");
    if ((c.kind == CommandKind::Polls || c.kind == CommandKind::KeyAfter) && c.count < 0) {
      Fail("negative count");
    }
    CheckName(c);
    again += headless::ScriptLine(c) + "\n";
  }
  std::istringstream in(again);
  std::vector<Command> reparsed;
  try {
    reparsed = headless::ParseScript(in, "again").Commands();
  } catch (const headless::ScriptError& e) {
    Fail(std::string("a parsed script written back does not parse: ") + e.what());
  }
  if (reparsed.size() != commands.size()) Fail("written back, the script has other commands");
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!Same(commands[i], reparsed[i])) Fail("written back, command differs: " + again);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  try {
    CheckParsed(headless::ParseScript(in, "fuzz.txt").Commands());
  } catch (const headless::ScriptError& e) {
    std::string what = e.what();
    if (what.rfind("fuzz.txt:", 0) != 0) Fail("error names no file: " + what);
  }
  // A single token is also a key name: a known name or nothing, never a crash.
  if (size <= 16) {
    auto key = headless::ParseKeyName(text);
    if (key && !key->extended && text.size() == 1 && key->code != data[0]) Fail("character key");
  }
  return 0;
}
