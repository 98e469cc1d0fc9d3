// SPDX-License-Identifier: GPL-2.0-or-later
// Telling files apart: two names are the same file when the system says so
// (device and inode on Linux, volume and file index on Windows, which also
// finds hard links), and two names not yet taken are the same when their
// canonical paths are. The system calls are in file_identity_posix.cpp and
// file_identity_windows.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FileIdentity {
  std::string canonical;  // links and ".." resolved, '/' between the names
  bool exists = false;
  uint64_t volume = 0, file = 0;  // when it exists

  bool Same(const FileIdentity& other) const {
    if (exists && other.exists) return volume == other.volume && file == other.file;
    return canonical == other.canonical;
  }
  // The canonical path of the folder it is in, and its own name.
  std::string Folder() const;
  std::string Name() const;
};

// A regular file's identity, or that of a name not yet taken in a folder that
// exists; nothing for a device, pipe or folder (which may be shared), or when
// the folder cannot be resolved.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// The canonical path of an existing file or folder, '/' between the names.
std::optional<std::string> CanonicalPath(const std::string& path);

}  // namespace platform
