// SPDX-License-Identifier: GPL-2.0-or-later
// The safe files on Windows calls, every name through the wide (UTF-16)
// calls: CreateFileW with CREATE_NEW for the temporary file (opened to be
// renamed while open, in binary: no byte is changed on the way), MoveFileExW
// to put it under its name (replacing a plain file there, or only where
// nothing is), and the file's own attributes, through a handle that does not
// follow a link, to refuse a link, a device or a folder.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/safe_file.h"
#include "platform/safe_file_system.h"
#include "platform/windows_text.h"

namespace platform {
namespace file_system {

const char* const kFolderSeparators = "/\\";

namespace {

int LastError() {
  const DWORD code = GetLastError();
  switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    default:
      return -static_cast<int>(code);
  }
}

}  // namespace

int CreateExclusive(const std::string& path, int& error) {
  HANDLE handle =
      CreateFileW(windows::Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastError();
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    error = errno;
    CloseHandle(handle);
    DeleteFileW(windows::Wide(path).c_str());
  }
  return fd;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size(), 1u << 30));
    const int n = _write(fd, bytes.data(), chunk);
    if (n < 0) {
      error = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

int Sync(int fd) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  return FlushFileBuffers(handle) ? 0 : LastError();
}

int Close(int fd) { return _close(fd) == 0 ? 0 : errno; }

int Replace(const std::string& temp, const std::string& target) {
  return MoveFileExW(windows::Wide(temp).c_str(), windows::Wide(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING)
             ? 0
             : LastError();
}

int PlaceBeside(const std::string& temp, const std::string& target) {
  return MoveFileExW(windows::Wide(temp).c_str(), windows::Wide(target).c_str(), 0) ? 0
                                                                                    : LastError();
}

// On Windows an ending signal is handled on a thread of its own, where the
// conversion may allocate.
void RemoveName(const char* path) { DeleteFileW(windows::Wide(path).c_str()); }

unsigned long long ProcessNumber() { return GetCurrentProcessId(); }

std::string Reason(int error) {
  return error < 0 ? windows::ErrorText(static_cast<unsigned long>(-error)) : std::strerror(error);
}

}  // namespace file_system

using file_system::Reason;

namespace {

// What stands at a name, opened for its attributes without following a link.
struct Found {
  bool exists = false;
  int error = 0;
  bool link = false, regular = false;
  unsigned long names = 0;
};

Found Look(const std::string& path) {
  Found found;
  HANDLE handle =
      CreateFileW(windows::Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
      found.exists = true;
      found.error = -static_cast<int>(code);
    }
    return found;
  }
  found.exists = true;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info)) {
    found.link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    found.regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    found.names = info.nNumberOfLinks;
  }
  CloseHandle(handle);
  return found;
}

// Opens an existing regular file of one name (no link, device or folder).
HANDLE OpenRegular(const std::string& path, DWORD access, bool one_name, std::string& error) {
  HANDLE handle =
      CreateFileW(windows::Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = windows::ErrorText(GetLastError());
    return handle;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = one_name ? "it is not a regular file of one name" : "it is not a regular file";
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    error = "it is a symbolic link, which is not followed";
  } else if (one_name && info.nNumberOfLinks != 1) {
    error = "it is not a regular file of one name";
  } else {
    return handle;
  }
  CloseHandle(handle);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string WhyNotReplaceable(const std::string& path) {
  const Found found = Look(path);
  if (!found.exists) return "";
  if (found.error != 0) return Reason(found.error);
  if (found.link) return "it is a symbolic link, which is not followed";
  if (!found.regular) return "it exists and is not a regular file";
  if (found.names > 1) return "it is a hard link to a file with other names";
  return "";
}

bool ReadRegularFile(const std::string& path, std::string& text, std::string& error,
                     size_t max_bytes) {
  text.clear();
  HANDLE handle = OpenRegular(path, GENERIC_READ, false, error);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  char buffer[16384];
  while (ok) {
    DWORD n = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &n, nullptr)) {
      ok = false;
      error = windows::ErrorText(GetLastError());
    } else if (n == 0) {
      break;
    } else if (text.size() + n > max_bytes) {
      ok = false;
      error = "it is longer than " + std::to_string(max_bytes) + " bytes";
    } else {
      text.append(buffer, n);
    }
  }
  CloseHandle(handle);
  if (!ok) text.clear();
  return ok;
}

// Binary, so that a line ends in LF as on every other system.
std::FILE* OpenLog(const std::string& path, std::string& error) {
  std::FILE* file = _wfopen(windows::Wide(path).c_str(), L"wb");
  if (file == nullptr) error = std::strerror(errno);
  return file;
}

bool AppendToRegularFile(const std::string& path, std::string_view text, std::string& error) {
  HANDLE handle = OpenRegular(path, FILE_APPEND_DATA, true, error);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  while (ok && !text.empty()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size(), 1u << 30));
    ok = WriteFile(handle, text.data(), chunk, &n, nullptr) != 0;
    if (ok) text.remove_prefix(n);
  }
  if (!ok) error = windows::ErrorText(GetLastError());
  CloseHandle(handle);
  return ok;
}

}  // namespace platform
