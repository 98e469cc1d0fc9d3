// velmora-script: runs the whole program with the scripted headless backend.
// Parses the command line and the script, opens the logs, runs VelmoraMain and
// returns the program's exit code or the driver's own (2, 3, 4).
#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/program_exit.h"
#include "platform/trace.h"
#include "shell/state_dump.h"
#include "shell/velmora.h"

namespace {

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
    "script commands, one a line:\n"
    "  key K, mouse X Y B [K], polls N, key-after N K, memory BYTES|none, snap NAME, dump NAME\n"
    "  touch X Y             a tap: a left click at (X, Y), or Space where only a key is read\n"
    "  touch-hold X Y        a long press at (X, Y): F1\n";

struct CommandLine {
  headless::HeadlessOptions options;
  platform::RunSetup setup;  // seed and image memory; the logs are opened after parsing
  std::string sound_log, mouse_log, text_log;
  std::string script_path;
};

class UsageError {
 public:
  explicit UsageError(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

long long Number(std::string_view option, std::string_view text, long long min, long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
    throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not '" + std::string(text) + "'");
  }
  return value;
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  cl.options.state_dump = StateDumpJson;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
      return args[++i];
    };
    if (arg == "--out") {
      cl.options.out_dir = value();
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
      cl.sound_log = value();
    } else if (arg == "--mouse-log") {
      cl.mouse_log = value();
    } else if (arg == "--text-log") {
      cl.text_log = value();
    } else if (arg == "--max-steps") {
      cl.options.max_steps = Number(arg, value(), 1, 1LL << 50);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option '" + std::string(arg) + "'");
    } else if (!cl.script_path.empty()) {
      throw UsageError("more than one SCRIPT: '" + cl.script_path + "' and '" + std::string(arg) +
                       "'");
    } else {
      cl.script_path = arg;
    }
  }
  if (cl.script_path.empty()) throw UsageError("no SCRIPT given");
  struct stat info {};
  if (stat(cl.options.out_dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    throw UsageError("--out " + cl.options.out_dir + " is not a folder");
  }
  return cl;
}

std::vector<headless::Command> ReadScript(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw headless::ScriptError(path + ": is a folder, not a script");
  }
  std::ifstream in(path);
  if (!in) throw headless::ScriptError(path + ": cannot be read: " + std::strerror(errno));
  return headless::ParseScript(in, path);
}

// Line-buffered, so that every event line is on disk even if the run crashes.
std::FILE* OpenLog(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    throw UsageError("cannot write " + path + ": " + std::strerror(errno));
  }
  std::setvbuf(file, nullptr, _IOLBF, 0);
  return file;
}

void CloseLogs(platform::TraceFiles& traces) {
  for (std::FILE** file : {&traces.sound, &traces.mouse, &traces.text}) {
    if (*file != nullptr) std::fclose(*file);
    *file = nullptr;
  }
}

int Run(CommandLine& cl, std::vector<headless::Command> script) {
  headless::HeadlessBackend backend(cl.options, std::move(script));
  const int code = platform::RunToExit(backend, kVelmora, cl.setup);
  std::fflush(stdout);
  CloseLogs(cl.setup.traces);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::vector<headless::Command> script;
  try {
    cl = ParseCommandLine(argc, argv);
    script = ReadScript(cl.script_path);
    platform::TraceFiles& traces = cl.setup.traces;
    traces.sound = OpenLog(cl.sound_log);
    traces.mouse = OpenLog(cl.mouse_log);
    traces.text = OpenLog(cl.text_log);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "velmora-script: %s\n%s", e.what().c_str(), kUsage);
    CloseLogs(cl.setup.traces);
    return headless::kExitBadInput;
  } catch (const headless::ScriptError& e) {
    std::fprintf(stderr, "velmora-script: %s\n", e.what());
    return headless::kExitBadInput;
  }
  return Run(cl, std::move(script));
}
