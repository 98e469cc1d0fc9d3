// SPDX-License-Identifier: GPL-2.0-or-later
// File identity through stat and realpath.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/file_identity.h"

namespace platform {

std::optional<std::string> CanonicalPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  FileIdentity id;
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    auto real = CanonicalPath(path);
    if (!real) return std::nullopt;
    id.canonical = *real;
    id.exists = true;
    id.volume = static_cast<uint64_t>(info.st_dev);
    id.file = static_cast<uint64_t>(info.st_ino);
    return id;
  }
  // Not there yet: its folder's canonical path and its own name.
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  auto real = CanonicalPath(folder);
  if (!real) return std::nullopt;  // opening it will fail and say why
  id.canonical = (*real == "/" ? "" : *real) + "/" + path.substr(slash + 1);
  return id;
}

}  // namespace platform
