// SPDX-License-Identifier: GPL-2.0-or-later
// The safe files on POSIX calls: lstat to refuse what must not be replaced,
// an exclusive, non-following, non-blocking create of the temporary file,
// rename (or link, to keep what exists), which changes a directory entry and
// never writes through it, and fstat on whatever a reader opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/safe_file.h"
#include "platform/safe_file_system.h"

namespace platform {
namespace file_system {

const char* const kFolderSeparators = "/";

int CreateExclusive(const std::string& path, int& error) {
  // O_EXCL makes a taken name fail with EEXIST, the one error NewFile::Open answers with a new
  // random name; on success error is left untouched.
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) error = errno;
  return fd;
}

// write may take fewer bytes than offered, so the view shrinks by what was taken: of 10 bytes with
// 4 written, the next pass offers 6. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// EINVAL is how fsync answers for a descriptor that cannot be synced, so it counts as done.
int Sync(int fd) { return fsync(fd) != 0 && errno != EINVAL ? errno : 0; }

// On Linux the descriptor is already released when close reports EINTR; a second close could hit a
// number reused by another thread.
int Close(int fd) { return close(fd) != 0 && errno != EINTR ? errno : 0; }

int Replace(const std::string& temp, const std::string& target) {
  return rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// link fails on what exists, link or not; where the file system has no hard
// links, a look first and a rename.
int PlaceBeside(const std::string& temp, const std::string& target) {
  // For a moment the file has both names; dropping the temporary one brings its link count back to
  // one, which WhyNotReplaceable demands later.
  if (link(temp.c_str(), target.c_str()) == 0) {
    unlink(temp.c_str());
    return 0;
  }
  // Only errors that mean a hard link cannot be made here reach the fallback. EEXIST returns at
  // once, and Publish turns it into name_taken_.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return errno;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) return EEXIST;
  return Replace(temp, target);
}

void RemoveName(const char* path) { unlink(path); }

unsigned long long ProcessNumber() { return static_cast<unsigned long long>(getpid()); }

std::string Reason(int error) { return std::strerror(error); }

}  // namespace file_system

using file_system::Reason;

std::string WhyNotReplaceable(const std::string& path) {
  struct stat info {};
  // ENOENT means the name is free; any other failure of the look is itself a reason to refuse.
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : Reason(errno);
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link, which is not followed";
  if (!S_ISREG(info.st_mode)) return "it exists and is not a regular file";
  // A rename would change this name alone and leave the other names on the old contents.
  if (info.st_nlink > 1) return "it is a hard link to a file with other names";
  return "";
}

bool ReadRegularFile(const std::string& path, std::string& text, std::string& error,
                     size_t max_bytes) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ELOOP ? "it is a symbolic link, which is not followed" : Reason(errno);
    return false;
  }
  struct stat info {};
  // The check is made on the open descriptor, so it describes the very file read below, even if
  // the name is changed meanwhile.
  bool ok = fstat(fd, &info) == 0;
  if (!ok) {
    error = Reason(errno);
  } else if (!S_ISREG(info.st_mode)) {
    ok = false;
    error = "it is not a regular file";
  }
  char buffer[16384];
  while (ok) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      error = Reason(errno);
    } else if (n == 0) {
      // The limit is tested before appending, so exactly max_bytes passes. With a limit of 20000,
      // reads of 16384 and 4000 bytes would make 20384 and fail.
      break;
    } else if (text.size() + static_cast<size_t>(n) > max_bytes) {
      ok = false;
      error = "it is longer than " + std::to_string(max_bytes) + " bytes";
    } else {
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  if (!ok) text.clear();
  return ok;
}

std::FILE* OpenLog(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errno == ENXIO ? "it is a FIFO with no reader" : Reason(errno);
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  std::FILE* file = nullptr;
  // Left non-blocking, a full pipe would fail writes with EAGAIN instead of waiting.
  if (flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) file = fdopen(fd, "w");
  if (file == nullptr) {
    // The reason is taken before close, which may change errno. Once fdopen succeeds, the stream
    // owns the descriptor.
    error = Reason(errno);
    close(fd);
  }
  return file;
}

bool AppendToRegularFile(const std::string& path, std::string_view text, std::string& error) {
  // Without O_CREAT a missing file is an error, not a new file.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ELOOP ? "it is a symbolic link, which is not followed" : Reason(errno);
    return false;
  }
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
  if (!ok) {
    error = "it is not a regular file of one name";
  } else if (int failed = 0; !file_system::WriteAll(fd, text, failed)) {
    ok = false;
    error = Reason(failed);
  }
  // close comes first in the test so that it runs on failure too; an earlier error is kept over
  // its own.
  if (close(fd) != 0 && ok) {
    ok = false;
    error = Reason(errno);
  }
  return ok;
}

}  // namespace platform
