// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target for velmora-script's whole path: any bytes are parsed as a script
// and, when they parse, run through the program with the headless backend, whose
// snap and dump commands write into a scratch folder laid with traps (a symbolic
// link and a hard link to a file outside, a FIFO, a folder). After each run the
// file outside is unchanged, no temporary file is left, and every output is whole.
// Relies on the script parser, the backend, the output writer and the state dump.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/run.h"
#include "shell/state_dump.h"
#include "shell/velmora.h"

namespace {

// Each input stays short in the program: the fuzzer looks for faults in the
// writers and the parser, not for long sessions (fuzz_input does those).
constexpr long long kMaxPolls = 200;
constexpr long long kMaxKeyAfter = 200'000;
constexpr long long kMaxSteps = 2'000'000;
constexpr const char* kOutsideText = "outside the folder\n";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_script_run: %s\n", what.c_str());
  std::abort();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scratch folder: root/outside.txt, and root/out with its traps.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/velmora-fuzz-run-XXXXXX";
    if (mkdtemp(pattern) == nullptr) Fail("no scratch folder");
    root_ = pattern;
    out_ = root_ + "/out";
    outside_ = root_ + "/outside.txt";
  }

  ~Scratch() {
    Clear();
    unlink(outside_.c_str());
    rmdir(root_.c_str());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& Out() const { return out_; }

  // A fresh out/ with its traps, and the file outside as it should stay.
  void Lay() {
    Clear();
    std::ofstream(outside_) << kOutsideText;
    if (mkdir(out_.c_str(), 0777) != 0 || symlink(outside_.c_str(), Trap("link.png").c_str()) ||
        symlink((root_ + "/never").c_str(), Trap("dangling.json").c_str()) ||
        link(outside_.c_str(), Trap("hard.json").c_str()) ||
        mkfifo(Trap("fifo.png").c_str(), 0666) || mkdir(Trap("dir.json").c_str(), 0777)) {
      Fail("the traps could not be laid");
    }
  }

  void Check(const std::set<std::string>& outputs) const {
    if (ReadFile(outside_) != kOutsideText) Fail("the file outside the folder was written");
    struct stat info {};
    if (lstat((root_ + "/never").c_str(), &info) == 0) Fail("a dangling link was followed");
    for (const std::string& name : Entries(out_)) {
      if (name.rfind("trap-", 0) == 0) continue;
      if (outputs.count(name) == 0) Fail("a file no command named: " + name);
      std::string bytes = ReadFile(out_ + "/" + name);
      bool whole = name.size() > 4 && name.substr(name.size() - 4) == ".png"
                       ? bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && bytes.size() > 100
                       : bytes.rfind("{", 0) == 0 && bytes.size() > 2 &&
                             bytes.substr(bytes.size() - 2) == "}\n";
      if (!whole) Fail("an output is not whole: " + name);
    }
  }

 private:
  std::string Trap(const char* name) const { return out_ + "/trap-" + name; }

  static std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return names;
    while (dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
        names.insert(e->d_name);
      }
    }
    closedir(d);
    return names;
  }

  void Clear() const {
    for (const std::string& name : Entries(out_)) {
      std::string path = out_ + "/" + name;
      if (unlink(path.c_str()) != 0) rmdir(path.c_str());
    }
    rmdir(out_.c_str());
  }

  std::string root_, out_, outside_;
};

// The commands' output file names; false when the script would run too long.
bool Outputs(const headless::Script& script, std::set<std::string>& names) {
  headless::Command c;
  long long polls = 0;
  for (headless::Script::Cursor at; script.Read(at, c);) {
    if (c.kind == headless::CommandKind::Polls) polls += c.count;
    if (c.kind == headless::CommandKind::KeyAfter && c.count > kMaxKeyAfter) return false;
    if (c.kind == headless::CommandKind::Snap) names.insert(c.name + ".png");
    if (c.kind == headless::CommandKind::Dump) names.insert(c.name + ".json");
  }
  return polls <= kMaxPolls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  headless::Script script;
  try {
    script = headless::ParseScript(in, "fuzz.txt");
  } catch (const headless::ScriptError&) {
    return 0;  // the parser's own target checks its errors
  }
  std::set<std::string> outputs;
  if (!Outputs(script, outputs)) return 0;
  scratch.Lay();
  headless::HeadlessOptions options;
  options.out_dir = scratch.Out();
  options.max_steps = kMaxSteps;
  options.state_dump = StateDumpJson;
  headless::HeadlessBackend backend(options, std::move(script));
  platform::RunSetup setup;
  setup.fixed_seed = 1;
  const int code = platform::RunToExit(backend, kVelmora, setup);
  // 0 the program quit, 2 an output refused, 3 the script used up, 4 the hang guard.
  if (code != 0 && code != headless::kExitBadInput && code != headless::kExitScriptUsedUp &&
      code != headless::kExitHangGuard) {
    Fail("the run ended with code " + std::to_string(code));
  }
  scratch.Check(outputs);
  return 0;
}
