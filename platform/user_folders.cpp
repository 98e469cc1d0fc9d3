// SPDX-License-Identifier: GPL-2.0-or-later
// Making folders, the same on every system through the standard library
// (which takes the wide calls on Windows).
#include "platform/user_folders.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool MakeFolders(const std::string& path) {
  const std::filesystem::path folder(
      std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

}  // namespace platform
