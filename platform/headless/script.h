// SPDX-License-Identifier: GPL-2.0-or-later
// The scenario scripts of velmora-script: one command a line, parsed as a whole
// before the program starts into a compact byte form (a few bytes a command), so
// that scripts of millions of lines stay small. A bad line is a ScriptError
// naming the file and the line (blank and comment lines counted).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// One keystroke as the keyboard buffer keeps it: a code, or 0 + scan code.
struct Keystroke {
  bool extended = false;
  unsigned char code = 0;
};

enum class CommandKind { Key, Mouse, Polls, KeyAfter, Memory, Snap, Dump, Touch, TouchHold };

struct Command {
  CommandKind kind = CommandKind::Key;
  long long line = 0;             // in the file, from 1; 64 bits, so no script can overflow it
  Keystroke key;                  // Key, KeyAfter, Mouse (with has_key)
  bool has_key = false;           // Mouse: a keystroke arrives in the same poll
  int x = 0, y = 0, buttons = 0;  // Mouse; Touch and TouchHold: x, y
  long long count = 0;            // Polls: idle points; KeyAfter: graphics operations
  long long memory_bytes = -1;    // Memory: the limit, -1 = none
  std::string name;               // Snap, Dump: output file name without extension
};

// The longest output name: a file name may have 255 bytes (Linux), or 255
// UTF-16 units (Windows, which no more bytes of UTF-8 exceed), and ".json"
// is the longer of the two extensions.
constexpr size_t kMaxOutputNameBytes = 255 - 5;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed script: its commands in order, encoded, and the file they came from.
class Script {
 public:
  Script() = default;
  explicit Script(std::string file_name) : file_name_(std::move(file_name)) {}

  // Where a reader is: lines are stored as distances, so the cursor keeps the last.
  struct Cursor {
    size_t offset = 0;
    long long line = 0;
  };

  void Append(const Command& command);
  // Decodes the command at the cursor and moves past it; false at the end.
  bool Read(Cursor& at, Command& command) const;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  size_t EncodedBytes() const { return bytes_.size(); }
  const std::string& FileName() const { return file_name_; }
  // Every command decoded (for tests and tools; a run reads them one by one).
  std::vector<Command> Commands() const;
  void Reserve(size_t bytes) { bytes_.reserve(bytes); }

 private:
  std::string file_name_;
  std::vector<uint8_t> bytes_;
  size_t count_ = 0;
  long long last_line_ = 0;
};

// "Enter", "F1", "a", "code:27", "code:0,72", ...; nullopt when K names no key.
std::optional<Keystroke> ParseKeyName(std::string_view name);

// A word of a script as error messages show it: quoted, bytes outside 32..126
// as \xNN (so no control sequence reaches the terminal), cut after 40 bytes.
std::string QuoteWord(std::string_view word);

// Commands as the parser makes them, for drivers that invent their input.
Command KeyCommand(Keystroke key);
Command MouseCommand(int x, int y, int buttons, std::optional<Keystroke> key = std::nullopt);
Command KeyAfterCommand(long long ops, Keystroke key);
Command PollsCommand(long long idle_points);
Command MemoryCommand(long long bytes);  // < 0: no limit

// The command as a script line that parses back to it (keys as code:N or
// code:0,N): how the soak and the fuzzer record the input they play.
std::string ScriptLine(const Command& command);

// Throws ScriptError("FILE:LINE: what is wrong") on the first bad line. A UTF-8
// byte-order mark at the start of the file is skipped.
Script ParseScript(std::istream& in, const std::string& file_name);

}  // namespace headless
