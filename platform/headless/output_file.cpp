// SPDX-License-Identifier: GPL-2.0-or-later
// The output file writer, on POSIX calls: lstat to refuse what must not be
// replaced, an exclusive, non-following, non-blocking create of the temporary
// file, and rename, which replaces a directory entry and never writes through it.
#include "platform/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace headless {
namespace {

// Empty when path may be replaced: nothing there yet, or a regular file with
// no other name. A link (symbolic or hard) could lead outside the folder.
std::string WhyNotReplaceable(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? "" : std::strerror(errno);
  }
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link, which is not followed";
  if (!S_ISREG(info.st_mode)) return "it exists and is not a regular file";
  if (info.st_nlink > 1) return "it is a hard link to a file with other names";
  return "";
}

// A hidden name no output has (output names never start with '.').
std::string TemporaryPath(const std::string& dir) {
  static std::atomic<unsigned> serial{0};
  char name[64];
  std::snprintf(name, sizeof name, "/.velmora-%ld-%u.tmp", static_cast<long>(getpid()),
                serial.fetch_add(1));
  return dir + name;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteOutputFile(const std::string& dir, const std::string& file_name, std::string_view bytes,
                     std::string& error) {
  const std::string target = dir + "/" + file_name;
  error = WhyNotReplaceable(target);
  if (!error.empty()) return false;

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryPath(dir);
    fd =
        open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = std::string("cannot create a temporary file in the folder: ") + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  int saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    error = std::strerror(saved);
  }
  return ok;
}

}  // namespace headless
