// SPDX-License-Identifier: GPL-2.0-or-later
// The user's folders from the Known Folders (the profile and Pictures, where
// Windows keeps them, moved or on another drive as they may be); local time
// through localtime_s.
#include <shlobj.h>
#include <windows.h>

#include "platform/user_folders.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

std::string KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)) && path != nullptr) {
    folder = windows::PortablePath(path);
  }
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

UserFolders FoldersOfUser() {
  UserFolders folders;
  folders.home = KnownFolder(FOLDERID_Profile);
  folders.pictures = KnownFolder(FOLDERID_Pictures);
  return folders;
}

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}

}  // namespace platform
