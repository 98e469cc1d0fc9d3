// SPDX-License-Identifier: GPL-2.0-or-later
// The logs and the clash check of a velmora-script run, on stdio and the
// platform's file identity (platform/file_identity.h).
#include "platform/headless/run_files.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/file_identity.h"
#include "platform/safe_file.h"
#include "platform/trace.h"

namespace headless {
namespace {

// Keeps a run's script, logs and outputs from overwriting one another, then opens and closes the
// logs. CheckFilesApart lists the script and the named logs as Protected entries, compares their
// identities pairwise, and hands the list to CheckOutputs, which walks the encoded script for
// snaps and dumps. OpenLogs and CloseLogs both go through OpenOnes, so they see the same slots in
// the same order.
struct Protected {
  std::string option;  // empty for the script
  std::string path;
  std::optional<platform::FileIdentity> id;
};

std::string Description(const Protected& file) {
  return file.option.empty() ? "the script" : "the " + file.option + " file";
}

// Looks up each output's full name among the protected files that lie directly in out_dir. With a
// log at menu.json there, "dump menu" throws while "snap menu" passes, as it writes menu.png.
void CheckOutputs(const Script& script, const std::string& out_dir,
                  const std::vector<Protected>& files) {
  auto out = platform::CanonicalPath(out_dir);
  // Without a resolved folder there is nothing to compare the files' folders with.
  if (!out) return;
  std::map<std::string, const Protected*> taken;  // file names in the output folder
  for (const Protected& file : files) {
    if (file.id && file.id->Folder() == *out) {
      taken[file.id->Name()] = &file;
    }
  }
  // Spares decoding the whole script when no protected file is in the folder.
  if (taken.empty()) return;
  Command c;
  for (Script::Cursor at; script.Read(at, c);) {
    if (c.kind != CommandKind::Snap && c.kind != CommandKind::Dump) continue;
    const bool snap = c.kind == CommandKind::Snap;
    auto found = taken.find(c.name + (snap ? ".png" : ".json"));
    if (found == taken.end()) continue;
    throw ScriptError(platform::ShownName(script.FileName()) + ":" + std::to_string(c.line) + ": " +
                      (snap ? "snap " : "dump ") + c.name + " would replace " +
                      Description(*found->second) + " " + platform::ShownName(found->second->path));
  }
}

// Pairs the address of each stream slot with its path, so callers can set or clear the slot in
// traces itself.
std::vector<std::pair<std::FILE**, const std::string*>> OpenOnes(const LogPaths& logs,
                                                                 platform::TraceFiles& traces) {
  return {{&traces.sound, &logs.sound}, {&traces.mouse, &logs.mouse}, {&traces.text, &logs.text}};
}

// Goes by the slot's address, not the stream in it, so it still works after CloseLogs has nulled
// the slot.
const char* LogName(const std::FILE* const* slot, const platform::TraceFiles& traces) {
  if (slot == &traces.sound) return "sound";
  if (slot == &traces.mouse) return "mouse";
  return "text";
}

}  // namespace

void CheckFilesApart(const std::string& script_path, const Script& script,
                     const std::string& out_dir, const LogPaths& logs) {
  // The script must stay at index 0: the pair loop takes j == 0 to mean the script.
  std::vector<Protected> files = {{"", script_path, platform::IdentityOf(script_path)}};
  for (auto [option, path] :
       {std::pair{"--sound-log", &logs.sound}, std::pair{"--mouse-log", &logs.mouse},
        std::pair{"--text-log", &logs.text}}) {
    if (path->empty()) continue;
    files.push_back({option, *path, platform::IdentityOf(*path)});
  }
  for (size_t i = 1; i < files.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // A file without an identity can't be compared and clashes with nothing.
      if (!files[i].id || !files[j].id || !files[i].id->Same(*files[j].id)) continue;
      if (j == 0) {
        throw ScriptError(files[i].option + " " + platform::ShownName(files[i].path) +
                          " is the script; a log must not replace it");
      }
      throw ScriptError(files[j].option + " and " + files[i].option + " both name " +
                        platform::ShownName(files[i].path) + "; each log needs a file of its own");
    }
  }
  CheckOutputs(script, out_dir, files);
}

void OpenLogs(const LogPaths& logs, platform::TraceFiles& traces) {
  for (auto [slot, path] : OpenOnes(logs, traces)) {
    if (path->empty()) continue;
    std::string error;
    std::FILE* file = platform::OpenLog(*path, error);
    // Logs opened before a throw stay in traces, where CloseLogs can still close them.
    if (file == nullptr) {
      throw ScriptError("cannot write the " + std::string(LogName(slot, traces)) + " log " +
                        platform::ShownName(*path) + ": " + error);
    }
    // Line-buffered, so that every event line is on disk even if the run crashes.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    *slot = file;
  }
}

bool CloseLogs(const LogPaths& logs, platform::TraceFiles& traces) {
  bool all_written = true;
  for (auto [slot, path] : OpenOnes(logs, traces)) {
    if (*slot == nullptr) continue;
    // Compared before fclose, while the stream pointer is still valid.
    int error = *slot == traces.failed ? traces.failed_errno : 0;
    // Closing flushes buffered output and so can fail itself; an earlier write error takes
    // precedence in the report.
    if (std::fclose(*slot) != 0 && error == 0) error = errno;
    *slot = nullptr;
    if (error == 0) continue;
    std::fprintf(stderr, "velmora-script: cannot write the %s log %s: %s\n", LogName(slot, traces),
                 platform::ShownName(*path).c_str(), std::strerror(error));
    // The loop goes on, so the remaining logs are still closed and reported.
    all_written = false;
  }
  // The noted stream may now be closed, and a later one could get the same address.
  traces.failed = nullptr;
  traces.failed_errno = 0;
  return all_written;
}

}  // namespace headless
