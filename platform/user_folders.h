// SPDX-License-Identifier: GPL-2.0-or-later
// The folders of the user who runs the program, for what it keeps for them
// (F12's pictures): on Linux from HOME and the XDG user directories, on
// Windows from the Known Folders. The system calls are in
// user_folders_posix.cpp and user_folders_windows.cpp.
#pragma once

#include <ctime>
#include <string>

namespace platform {

struct UserFolders {
  std::string home;      // empty when there is none
  std::string pictures;  // empty when there is none
};

UserFolders FoldersOfUser();

// Linux's rule (defined on Linux only), here for its tests: XDG_PICTURES_DIR as
// config_home/user-dirs.dirs sets it ("$HOME/..." or an absolute path), else
// home/Pictures.
std::string XdgPicturesFolder(const std::string& home, const std::string& config_home);

// mkdir -p for a UTF-8 path: true when the folder is there afterwards.
bool MakeFolders(const std::string& path);

// A moment (seconds since 1970) in the local time zone.
std::tm LocalTime(std::time_t seconds);

}  // namespace platform
