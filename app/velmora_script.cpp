// SPDX-License-Identifier: GPL-2.0-or-later
// velmora-script: runs the whole program with the scripted headless backend.
// Parses the command line and the script, checks the files apart, opens the
// logs, runs VelmoraMain and returns the program's exit code or the driver's own.
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/run_files.h"
#include "platform/headless/script.h"
#include "platform/program_start.h"
#include "platform/run.h"
#include "platform/trace.h"
#include "platform/watchdog.h"
#include "shell/state_dump.h"
#include "shell/velmora.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

constexpr size_t kShown = platform::kShownNameBytes;

constexpr const char* kUsage =
    "usage: velmora-script [options] SCRIPT\n"
    "  --out DIR             where snapshots and dumps go (default: .)\n"
    "  --seed N              seed every random sequence with N\n"
    "  --no-mouse            no mouse driver answers\n"
    "  --mouse-late          the first mouse reset fails, the second answers\n"
    "  --no-vga              the 640 x 480 mode cannot be set\n"
    "  --no-driver           registering the graphics driver fails\n"
    "  --image-memory BYTES  at most BYTES of image buffers at once\n"
    "  --sound-log FILE      speaker events\n"
    "  --mouse-log FILE      mouse driver calls\n"
    "  --text-log FILE       text drawn\n"
    "  --max-steps N         graphics operations allowed without an idle point\n"
    "  --timeout SECONDS     real time the run may take (exit 4 when it is over)\n"
    "  --help, --version     answer and exit\n"
    "Each option may be given once; --no-mouse and --mouse-late exclude each other.\n"
    "script commands, one a line:\n"
    "  key K, mouse X Y B [K], polls N, key-after N K, memory BYTES|none, snap NAME, dump NAME\n"
    "  touch X Y             a tap: a left click at (X, Y), or Space where only a key is read\n"
    "  touch-hold X Y        a long press at (X, Y): F1\n";

// What the command line decides, filled by ParseCommandLine and completed by Run, which adds the
// traces to setup. An empty script_path means that no SCRIPT has been seen yet.
struct CommandLine {
  headless::HeadlessOptions options;
  platform::RunSetup setup;  // the seed and the image memory; the logs once they are open
  headless::LogPaths logs;
  std::string script_path;
  bool help = false, version = false;
};

// Kept apart from ScriptError so that Main can print the usage after a bad command line but only
// the message after a bad script. It has no standard base class, so a handler for std::exception
// would not catch it.
class UsageError {
 public:
  explicit UsageError(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

// The text must be used up to its end and both limits are allowed values. "12x" leaves ptr at the
// x, "+5" and " 5" fail at their first character, and a number too large for long long sets ec, so
// it is refused rather than clamped.
long long Number(std::string_view option, std::string_view text, long long min, long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not " + headless::QuoteWord(text));
  }
  return value;
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  cl.options.state_dump = StateDumpJson;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::set<std::string_view> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // A repeated option is refused rather than one of them silently winning.
    if (arg.size() > 2 && arg.substr(0, 2) == "--" && !given.insert(arg).second) {
      throw UsageError(headless::QuoteWord(arg) + " is given more than once");
    }
    auto value = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
      return args[++i];
    };
    // A file or folder name: an empty one is a mistake, not "none".
    auto name = [&]() -> std::string_view {
      std::string_view given = value();
      if (given.empty()) throw UsageError(std::string(arg) + " needs a name, not an empty one");
      return given;
    };
    if (arg == "--help") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--out") {
      cl.options.out_dir = name();
    } else if (arg == "--seed") {
      cl.setup.fixed_seed = static_cast<uint32_t>(Number(arg, value(), 0, 4294967295LL));
    } else if (arg == "--no-mouse") {
      cl.options.no_mouse = true;
    } else if (arg == "--mouse-late") {
      cl.options.mouse_late = true;
    } else if (arg == "--no-vga") {
      cl.options.no_vga = true;
    } else if (arg == "--no-driver") {
      cl.options.no_driver = true;
    } else if (arg == "--image-memory") {
      cl.setup.image_memory_bytes = Number(arg, value(), 0, 1LL << 40);
    } else if (arg == "--sound-log") {
      cl.logs.sound = name();
    } else if (arg == "--mouse-log") {
      cl.logs.mouse = name();
    } else if (arg == "--text-log") {
      cl.logs.text = name();
    } else if (arg == "--max-steps") {
      cl.options.max_steps = Number(arg, value(), 1, 1LL << 50);
    } else if (arg == "--timeout") {
      cl.options.timeout_s = Number(arg, value(), 1, 1'000'000'000);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option " + headless::QuoteWord(arg));
    } else if (!cl.script_path.empty()) {
      throw UsageError("more than one SCRIPT: " + platform::Quoted(cl.script_path, kShown) +
                       " and " + platform::Quoted(arg, kShown));
    } else if (arg.empty()) {
      throw UsageError("the SCRIPT needs a name, not an empty one");
    } else {
      cl.script_path = arg;
    }
  }
  if (cl.help || cl.version) return cl;
  if (cl.options.no_mouse && cl.options.mouse_late) {
    throw UsageError("--no-mouse and --mouse-late exclude each other");
  }
  if (cl.script_path.empty()) throw UsageError("no SCRIPT given");
  struct stat info {};
  if (stat(cl.options.out_dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    throw UsageError("--out " + platform::Quoted(cl.options.out_dir, kShown) + " is not a folder");
  }
  return cl;
}

headless::Script ReadScript(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw headless::ScriptError(platform::ShownName(path) + ": is a folder, not a script");
  }
  std::ifstream in(path);
  if (!in) {
    throw headless::ScriptError(platform::ShownName(path) +
                                ": cannot be read: " + std::strerror(errno));
  }
  return headless::ParseScript(in, path);
}

// --help and --version: exit 1 when the answer cannot be written.
int Answer(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora-script: cannot write standard output: %s\n",
                 std::strerror(errno));
    return 1;
  }
  return 0;
}

// Whatever way the run ends, the logs are closed.
class RunFiles {
 public:
  explicit RunFiles(const headless::LogPaths& logs) : logs_(logs) {}
  ~RunFiles() { Finish(); }
  // False when a log could not be written (said on standard error).
  bool Finish() {
    // A normal run comes here twice, from Run and then from the destructor. The flag is set before
    // closing, so CloseLogs is called once and only the first call can report a failure.
    if (finished_) return true;
    finished_ = true;
    return headless::CloseLogs(logs_, traces);
  }

  platform::TraceFiles traces;

 private:
  // A reference, so the paths must outlive this object; Main declares cl before files for that
  // reason.
  const headless::LogPaths& logs_;
  bool finished_ = false;
};

int Run(CommandLine& cl, headless::Script script, RunFiles& files) {
  headless::HeadlessBackend backend(cl.options, std::move(script));
  cl.setup.traces = &files.traces;
  int code = platform::RunToExit(backend, kVelmora, cl.setup);
  // Called here rather than left to the destructor, which drops the result: a log that could not
  // be written has to replace the program's own exit code.
  if (!files.Finish()) code = headless::kExitBadInput;
  // The program's lines on standard output (the VGA failure) must have arrived.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "velmora-script: cannot write standard output: %s\n",
                 std::strerror(errno));
    code = headless::kExitBadInput;
  }
  return code;
}

int Main(int argc, char** argv) {
  CommandLine cl;
  headless::Script script;
  // From here on the run is within --timeout, whatever it waits for (a script
  // or log FIFO, a reader that stops reading): half a second after the limit the
  // watchdog ends a run that did not stop by itself.
  platform::Watchdog watchdog;
  try {
    cl = ParseCommandLine(argc, argv);
    if (cl.help) return Answer(kUsage);
    if (cl.version) return Answer(std::string("velmora-script ") + VELMORA_VERSION + "\n");
    if (cl.options.timeout_s > 0) {
      watchdog.Start(cl.options.timeout_s, 500, headless::kExitHangGuard,
                     headless::TimeoutMessage(cl.options.timeout_s));
      cl.options.timeout = &watchdog;
    }
    script = ReadScript(cl.script_path);
    headless::CheckFilesApart(cl.script_path, script, cl.options.out_dir, cl.logs);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "velmora-script: %s\n%s", e.what().c_str(), kUsage);
    return headless::kExitBadInput;
  } catch (const headless::ScriptError& e) {
    std::fprintf(stderr, "velmora-script: %s\n", e.what());
    return headless::kExitBadInput;
  }
  RunFiles files(cl.logs);
  try {
    headless::OpenLogs(cl.logs, files.traces);
  } catch (const headless::ScriptError& e) {
    std::fprintf(stderr, "velmora-script: %s\n", e.what());
    return headless::kExitBadInput;
  }
  return Run(cl, std::move(script), files);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away (a log or the output piped to head) is a failed
  // write, reported as such, not a silent death by signal.
  platform::StartProgram(platform::Signals::RemoveTemporaries);
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    platform::SetBackend(nullptr);
    std::fputs("velmora-script: out of memory\n", stderr);
    return headless::kExitBadInput;
  }
}
