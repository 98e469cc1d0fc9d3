// SPDX-License-Identifier: GPL-2.0-or-later
// The logs and the clash check of a velmora-script run, on stdio and POSIX
// stat/realpath. Files are told apart by their canonical paths and, when they
// exist, by device and inode (which also finds hard links).
#include "platform/headless/run_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/safe_file.h"
#include "platform/trace.h"

namespace headless {
namespace {

// A file as it can be told apart from others; nothing for what may be shared.
struct FileIdentity {
  std::string canonical;
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;

  bool Same(const FileIdentity& other) const {
    if (exists && other.exists) return device == other.device && inode == other.inode;
    return canonical == other.canonical;
  }
};

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

std::string Folder(const std::string& canonical) {
  size_t slash = canonical.rfind('/');
  return slash == 0 ? "/" : canonical.substr(0, slash);
}

std::string BaseName(const std::string& canonical) {
  return canonical.substr(canonical.rfind('/') + 1);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  FileIdentity id;
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    auto real = RealPath(path);
    if (!real) return std::nullopt;
    id.canonical = *real;
    id.exists = true;
    id.device = info.st_dev;
    id.inode = info.st_ino;
    return id;
  }
  // Not there yet: its folder's canonical path and its own name.
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  auto real = RealPath(folder);
  if (!real) return std::nullopt;  // opening it will fail and say why
  id.canonical = (*real == "/" ? "" : *real) + "/" + path.substr(slash + 1);
  return id;
}

struct Protected {
  std::string option;  // empty for the script
  std::string path;
  std::optional<FileIdentity> id;
};

std::string Description(const Protected& file) {
  return file.option.empty() ? "the script" : "the " + file.option + " file";
}

void CheckOutputs(const Script& script, const std::string& out_dir,
                  const std::vector<Protected>& files) {
  auto out = RealPath(out_dir);
  if (!out) return;
  std::map<std::string, const Protected*> taken;  // file names in the output folder
  for (const Protected& file : files) {
    if (file.id && Folder(file.id->canonical) == *out) {
      taken[BaseName(file.id->canonical)] = &file;
    }
  }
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

std::vector<std::pair<std::FILE**, const std::string*>> OpenOnes(const LogPaths& logs,
                                                                 platform::TraceFiles& traces) {
  return {{&traces.sound, &logs.sound}, {&traces.mouse, &logs.mouse}, {&traces.text, &logs.text}};
}

const char* LogName(const std::FILE* const* slot, const platform::TraceFiles& traces) {
  if (slot == &traces.sound) return "sound";
  if (slot == &traces.mouse) return "mouse";
  return "text";
}

}  // namespace

void CheckFilesApart(const std::string& script_path, const Script& script,
                     const std::string& out_dir, const LogPaths& logs) {
  std::vector<Protected> files = {{"", script_path, IdentityOf(script_path)}};
  for (auto [option, path] :
       {std::pair{"--sound-log", &logs.sound}, std::pair{"--mouse-log", &logs.mouse},
        std::pair{"--text-log", &logs.text}}) {
    if (path->empty()) continue;
    files.push_back({option, *path, IdentityOf(*path)});
  }
  for (size_t i = 1; i < files.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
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
    int error = *slot == traces.failed ? traces.failed_errno : 0;
    if (std::fclose(*slot) != 0 && error == 0) error = errno;
    *slot = nullptr;
    if (error == 0) continue;
    std::fprintf(stderr, "velmora-script: cannot write the %s log %s: %s\n", LogName(slot, traces),
                 platform::ShownName(*path).c_str(), std::strerror(error));
    all_written = false;
  }
  traces.failed = nullptr;
  traces.failed_errno = 0;
  return all_written;
}

}  // namespace headless
