// SPDX-License-Identifier: GPL-2.0-or-later
// File identity through the file's handle: the volume serial number and file
// index (stat's inode is 0 for every file on Windows), and the final path name
// for the canonical path.
#include <windows.h>

#include "platform/file_identity.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

// Opened for its attributes only, following links; folders too.
HANDLE OpenForIdentity(const std::string& path) {
  return CreateFileW(windows::Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<std::string> FinalPath(HANDLE handle) {
  std::wstring name(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
  if (n >= name.size()) {
    name.resize(n);
    n = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
  }
  if (n == 0 || n >= name.size()) return std::nullopt;
  name.resize(n);
  return windows::PortablePath(name);
}

size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

}  // namespace

std::optional<std::string> CanonicalPath(const std::string& path) {
  HANDLE handle = OpenForIdentity(path);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  auto final_path = FinalPath(handle);
  CloseHandle(handle);
  return final_path;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  FileIdentity id;
  HANDLE handle = OpenForIdentity(path);
  if (handle != INVALID_HANDLE_VALUE) {
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = GetFileType(handle) == FILE_TYPE_DISK &&
                         GetFileInformationByHandle(handle, &info) &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    auto final_path = regular ? FinalPath(handle) : std::nullopt;
    CloseHandle(handle);
    if (!final_path) return std::nullopt;
    id.canonical = *final_path;
    id.exists = true;
    id.volume = info.dwVolumeSerialNumber;
    id.file = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return id;
  }
  // A device such as NUL or CON opens above; what did not open is a name not
  // yet taken: its folder's canonical path and its own name.
  const size_t slash = LastSeparator(path);
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  auto real = CanonicalPath(folder);
  if (!real) return std::nullopt;
  if (real->back() == '/') real->pop_back();
  id.canonical = *real + "/" + path.substr(slash + 1);
  return id;
}

}  // namespace platform
