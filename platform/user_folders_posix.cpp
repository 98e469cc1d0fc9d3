// SPDX-License-Identifier: GPL-2.0-or-later
// The user's folders from HOME and the XDG user directories; local time
// through localtime_r.
#include <cstdlib>
#include <sstream>

#include "platform/safe_file.h"
#include "platform/user_folders.h"

namespace platform {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string XdgPicturesFolder(const std::string& home, const std::string& config_home) {
  // Read only as a regular file, never through a link or from a FIFO (which
  // would hold the window still); anything else leaves the default.
  std::string text, error;
  if (!ReadRegularFile(config_home + "/user-dirs.dirs", text, error, 1u << 20)) text.clear();
  std::istringstream dirs(text);
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value.replace(0, 5, home);
    if (!value.empty() && value[0] == '/') return value;
  }
  return home + "/Pictures";
}

UserFolders FoldersOfUser() {
  UserFolders folders;
  folders.home = Env("HOME");
  if (folders.home.empty()) return folders;
  const std::string config =
      Env("XDG_CONFIG_HOME").empty() ? folders.home + "/.config" : Env("XDG_CONFIG_HOME");
  folders.pictures = XdgPicturesFolder(folders.home, config);
  return folders;
}

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace platform
