// The scenario scripts of velmora-script: one command a line, parsed as a whole
// before the program starts. A bad line is a ScriptError naming the file and
// the line (blank and comment lines counted).
#pragma once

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
  int line = 0;
  Keystroke key;                  // Key, KeyAfter, Mouse (with has_key)
  bool has_key = false;           // Mouse: a keystroke arrives in the same poll
  int x = 0, y = 0, buttons = 0;  // Mouse; Touch and TouchHold: x, y
  long long count = 0;            // Polls: idle points; KeyAfter: graphics operations
  long long memory_bytes = -1;    // Memory: the limit, -1 = none
  std::string name;               // Snap, Dump: output file name without extension
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Enter", "F1", "a", "code:27", "code:0,72", ...; nullopt when K names no key.
std::optional<Keystroke> ParseKeyName(std::string_view name);

// Throws ScriptError("FILE:LINE: what is wrong") on the first bad line.
std::vector<Command> ParseScript(std::istream& in, const std::string& file_name);

}  // namespace headless
