// SPDX-License-Identifier: GPL-2.0-or-later
// velmora-soak: runs many seeds of random input through the whole program,
// each seed in a child process of its own (a crash or a leak ends only that
// child), gathers the screens reached and what was learned of the screen graph,
// and reports the figures. Exit 1 on any violation, crash, leak or screen left
// unreached; 2 on bad options, an --out that is not a folder it can write, or a
// report that cannot be written to standard output (--help: 1).
// Relies on soak_run.h.
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_start.h"
#include "platform/safe_file.h"
#include "platform/trace.h"
#include "tools/soak/soak_run.h"

namespace {

constexpr const char* kUsage =
    "usage: velmora-soak [--seeds FIRST:COUNT] [--events N] [--steer-limit N] [--jobs J]\n"
    "                    [--out DIR] [--timeout SECONDS] [--long]\n"
    "  each seed runs N random events, then is steered toward the screens it has not\n"
    "  reached (at most --steer-limit more events); every third seed runs without a\n"
    "  mouse or with a mouse that answers late\n"
    "  --long: each seed is one program run of all N events (the main menu is never\n"
    "  quit, no memory limits, no steering), its resident memory checked flat\n"
    "  --timeout: real time a seed may take (default 600 s); --help: this text\n"
    "  each option may be given once\n";

// A long run's resident memory may grow this much after its first fifth (the
// C library's heap settling); a leak of a few hundred bytes an event shows far more.
constexpr long long kFlatToleranceKb = 4096;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer keeps freed memory in quarantine
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Options {
  uint32_t first_seed = 1;
  long long seeds = 8;
  long long events = 5'000;
  long long steer_limit = 40'000;
  long long jobs = 2;
  long long timeout_s = 600;
  std::string out = ".";
  bool long_run = false;
  bool help = false;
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
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < min ||
      value > max) {
    throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not " + platform::Quoted(text));
  }
  return value;
}

// The seeds are FIRST, FIRST + 1, ... up to 2^32 - 1 at most.
void ParseSeeds(std::string_view value, Options& o) {
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) {
    throw UsageError("--seeds needs FIRST:COUNT, not " + platform::Quoted(value));
  }
  constexpr long long kSeeds = 1LL << 32;
  const long long first = Number("--seeds FIRST", value.substr(0, colon), 0, kSeeds - 1);
  o.seeds = Number("--seeds COUNT", value.substr(colon + 1), 1, kSeeds - first);
  o.first_seed = static_cast<uint32_t>(first);
}

Options ParseArgs(int argc, char** argv) {
  Options o;
  std::set<std::string_view> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A repeated option is refused rather than one of them silently winning.
    if (arg.starts_with("--") && !given.insert(arg).second) {
      throw UsageError(platform::Quoted(arg) + " is given more than once");
    }
    if (arg == "--help") {
      o.help = true;
      continue;
    }
    if (arg == "--long") {
      o.long_run = true;
      continue;
    }
    const bool known = arg == "--seeds" || arg == "--out" || arg == "--events" ||
                       arg == "--steer-limit" || arg == "--jobs" || arg == "--timeout";
    if (!known) throw UsageError("unknown option " + platform::Quoted(arg));
    if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
    const std::string_view value = argv[++i];
    if (arg == "--seeds") {
      ParseSeeds(value, o);
    } else if (arg == "--out") {
      if (value.empty()) throw UsageError("--out needs a folder's name, not an empty one");
      o.out = value;
    } else if (arg == "--events") {
      o.events = Number(arg, value, 0, 1'000'000'000'000);
    } else if (arg == "--steer-limit") {
      o.steer_limit = Number(arg, value, 0, 1'000'000'000'000);
    } else if (arg == "--jobs") {
      o.jobs = Number(arg, value, 1, 1024);
    } else {
      o.timeout_s = Number(arg, value, 1, 1'000'000'000);
    }
  }
  return o;
}

soak::RunOptions SeedOptions(const Options& o, uint32_t seed) {
  soak::RunOptions r;
  r.seed = seed;
  r.events = o.events;
  r.steer_limit = o.steer_limit;
  r.no_mouse = seed % 6 == 2;
  r.mouse_late = seed % 6 == 4;
  r.script_path = o.out + "/soak-seed-" + std::to_string(seed) + ".script";
  r.long_run = o.long_run;
  if (o.long_run) r.steer_limit = 0;
  return r;
}

// The child's findings, one fact a line, tab-separated.
std::string Serialise(const soak::RunResult& r) {
  std::ostringstream out;
  out << "events\t" << r.events << "\nsteered\t" << r.steered_events << "\nsessions\t" << r.sessions
      << "\n";
  for (const std::string& s : r.reached) out << "screen\t" << s << "\n";
  for (const auto& [from, actions] : r.learned.edges) {
    for (const auto& [action, to] : actions)
      out << "edge\t" << from << "\t" << action << "\t" << to << "\n";
  }
  for (long long kb : r.rss_kb) out << "rss\t" << kb << "\n";
  if (!r.violation.empty()) {
    out << "violation\t" << r.violation << "\nat\t" << r.violation_session << "\t"
        << r.violation_event << "\n";
  }
  return out.str();
}

soak::RunResult Parse(const std::string& text) {
  soak::RunResult r;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string part; std::getline(fields, part, '\t');) f.push_back(part);
    if (f.size() < 2) continue;
    if (f[0] == "events") r.events = std::stoll(f[1]);
    if (f[0] == "steered") r.steered_events = std::stoll(f[1]);
    if (f[0] == "sessions") r.sessions = std::stoi(f[1]);
    if (f[0] == "screen") r.reached.insert(f[1]);
    if (f[0] == "edge" && f.size() >= 3) r.learned.edges[f[1]][f[2]] = f.size() == 4 ? f[3] : "";
    if (f[0] == "violation") r.violation = f[1];
    if (f[0] == "rss") r.rss_kb.push_back(std::stoll(f[1]));
    if (f[0] == "at" && f.size() == 3) {
      r.violation_session = std::stoi(f[1]);
      r.violation_event = std::stoll(f[2]);
    }
  }
  return r;
}

struct Child {
  pid_t pid;
  uint32_t seed;
  std::string result_path;
  std::chrono::steady_clock::time_point started;
};

struct Totals {
  long long events = 0, steered = 0;
  int sessions = 0, seeds = 0, complete_seeds = 0, failures = 0;
  std::set<std::string> reached;
  soak::ScreenGraph graph;
};

// A result is read only as a regular file: never through a link or from a FIFO.
std::string ReadResult(const std::string& path) {
  std::string text, error;
  if (!platform::ReadRegularFile(path, text, error)) return "";
  return text;
}

std::string Describe(const soak::Missing& m) {
  std::string out;
  // Appended piece by piece: a literal put before a fresh string makes GCC 12
  // at -O3 see an overlapping copy (a false -Wrestrict).
  if (m.menus) out.append(" ").append(std::to_string(m.menus)).append(" menus;");
  if (m.topics) out.append(" ").append(std::to_string(m.topics)).append(" topic pages;");
  for (const std::string& name : m.named) out += " " + name + ";";
  return out;
}

void Finish(const Child& child, int status, const Options& o, const soak::Universe& universe,
            Totals& totals) {
  soak::RunResult r = Parse(ReadResult(child.result_path));
  if (std::getenv("VELMORA_SOAK_KEEP") == nullptr) std::remove(child.result_path.c_str());
  ++totals.seeds;
  totals.events += r.events;
  totals.steered += r.steered_events;
  totals.sessions += r.sessions;
  totals.reached.insert(r.reached.begin(), r.reached.end());
  for (const auto& [from, actions] : r.learned.edges) {
    for (const auto& [action, to] : actions) {
      std::string& known = totals.graph.edges[from][action];
      if (!to.empty()) known = to;
    }
  }
  soak::Missing missing = soak::MissingScreens(universe, r.reached);
  const std::string script_path = SeedOptions(o, child.seed).script_path;
  const std::string script = platform::ShownName(script_path);
  if (!r.violation.empty()) {
    ++totals.failures;
    std::printf("seed %u: VIOLATION at event %lld of session %d: %s\n  replay: %s\n", child.seed,
                r.violation_event, r.violation_session, r.violation.c_str(), script.c_str());
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ++totals.failures;
    // The child wrote each line before it played it: the script ends where it stopped.
    std::string error;
    platform::AppendToRegularFile(
        script_path,
        std::string("# the soak's child stopped here: ") +
            (WIFSIGNALED(status) ? "signal " : "exit code ") +
            std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)) + "\n",
        error);
    std::printf("seed %u: child %s %d (crash, leak, timeout or no result written); replay: %s\n",
                child.seed, WIFSIGNALED(status) ? "killed by signal" : "exit",
                WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), script.c_str());
  } else if (o.long_run && !kSanitized && !soak::MemoryFlat(r.rss_kb, kFlatToleranceKb)) {
    ++totals.failures;
    std::printf("seed %u: memory grew in the long run\n", child.seed);
  } else {
    std::remove(script_path.c_str());
    if (missing.empty()) ++totals.complete_seeds;
  }
  if (o.long_run && !r.rss_kb.empty()) {
    std::printf("seed %u: resident memory (KB) every %lld events:", child.seed,
                soak::RssSampleEvery(o.events));
    for (long long kb : r.rss_kb) std::printf(" %lld", kb);
    std::printf("%s\n", kSanitized ? " (not checked under the sanitizers)" : "");
  }
  const size_t offered = static_cast<size_t>(
      std::count_if(r.reached.begin(), r.reached.end(),
                    [](const std::string& s) { return s.starts_with(soak::kOffer); }));
  std::printf("seed %u: %lld events (%lld steered), %d sessions, %zu screens%s%s\n", child.seed,
              r.events, r.steered_events, r.sessions, r.reached.size() - offered,
              missing.empty() ? "" : ", missing:", Describe(missing).c_str());
  std::fflush(stdout);
}

// A child whose result cannot be written exits 3: the parent counts it failed
// rather than as a seed that ran no events.
[[noreturn]] void RunChild(const Options& o, uint32_t seed, const std::string& result_path,
                           const soak::ScreenGraph& graph) {
  soak::RunResult r = soak::RunSeed(SeedOptions(o, seed), graph);
  std::string error;
  bool written = r.file_error.empty();
  if (!written) std::fprintf(stderr, "velmora-soak: seed %u: %s\n", seed, r.file_error.c_str());
  if (!platform::WriteFileSafely(result_path, Serialise(r), error)) {
    std::fprintf(stderr, "velmora-soak: cannot write %s: %s\n",
                 platform::ShownName(result_path).c_str(), error.c_str());
    written = false;
  }
  std::fflush(nullptr);
  // exit, not _exit: the leak check runs at exit
  std::exit(!written ? 3 : r.violation.empty() ? 0 : 1);
}

// The folder for the scripts and results: made when missing; anything else
// there, or a folder that cannot be made, ends the soak before it starts.
bool OutFolderReady(const std::string& path) {
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "velmora-soak: cannot make --out %s: %s\n",
                 platform::Quoted(path, platform::kShownNameBytes).c_str(), std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(path.c_str(), W_OK) != 0) {
    std::fprintf(stderr, "velmora-soak: --out %s is not a folder that can be written\n",
                 platform::Quoted(path, platform::kShownNameBytes).c_str());
    return false;
  }
  return true;
}

// A child over its time: SIGTERM first, whose handler removes a temporary
// file it was writing, then SIGKILL if it has not ended two seconds later.
pid_t StopChild(pid_t pid, int& status) {
  kill(pid, SIGTERM);
  for (int wait = 0; wait < 200; ++wait) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done != 0) return done;
    usleep(10'000);
  }
  kill(pid, SIGKILL);
  return waitpid(pid, &status, 0);
}

// False, after saying so, when what went to standard output could not be
// written (SIGPIPE is ignored: a reader that went away is a failed write).
bool StdoutWritten() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "velmora-soak: cannot write standard output: %s\n", std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(platform::Signals::RemoveTemporaries);
  Options o;
  try {
    o = ParseArgs(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "velmora-soak: %s\n%s", e.what().c_str(), kUsage);
    return 2;
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return StdoutWritten() ? 0 : 1;
  }
  if (!OutFolderReady(o.out)) return 2;
  const soak::Universe universe = soak::ExpectedScreens();
  Totals totals;
  std::vector<Child> running;
  auto started = std::chrono::steady_clock::now();
  uint64_t next = o.first_seed;
  const uint64_t end = o.first_seed + static_cast<uint64_t>(o.seeds);
  while (next != end || !running.empty()) {
    while (next != end && static_cast<long long>(running.size()) < o.jobs) {
      std::string result_path = o.out + "/.soak-seed-" + std::to_string(next) + ".result";
      std::fflush(nullptr);
      pid_t pid = fork();
      if (pid < 0) {
        std::perror("fork");
        return 2;
      }
      if (pid == 0) RunChild(o, static_cast<uint32_t>(next), result_path, totals.graph);
      running.push_back(
          {pid, static_cast<uint32_t>(next), result_path, std::chrono::steady_clock::now()});
      ++next;
    }
    for (size_t i = 0; i < running.size();) {
      int status = 0;
      pid_t done = waitpid(running[i].pid, &status, WNOHANG);
      if (done == 0 && std::chrono::steady_clock::now() - running[i].started >
                           std::chrono::seconds(o.timeout_s)) {
        done = StopChild(running[i].pid, status);
      }
      if (done == running[i].pid) {
        Finish(running[i], status, o, universe, totals);
        running.erase(running.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    usleep(2000);
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  soak::Missing missing = soak::MissingScreens(universe, totals.reached);
  size_t universe_size = soak::ScreensToReach(universe, totals.reached);
  std::printf(
      "soak: %lld events (%lld steered) in %d sessions over %d seeds (%u..%llu), %.1f s\n"
      "soak: %zu of %zu screens and states reached; %d of %d seeds reached all%s%s\n"
      "soak: %d failed seeds\n",
      totals.events, totals.steered, totals.sessions, totals.seeds, o.first_seed,
      static_cast<unsigned long long>(end - 1), seconds,
      universe_size - (missing.menus + missing.topics + missing.named.size()), universe_size,
      totals.complete_seeds, totals.seeds,
      missing.empty() ? "" : "; missing:", Describe(missing).c_str(), totals.failures);
  if (!StdoutWritten()) return 2;
  // A long run has no steering: what it reached is reported, not required.
  return totals.failures == 0 && (missing.empty() || o.long_run) ? 0 : 1;
}
