// SPDX-License-Identifier: GPL-2.0-or-later
// The safe files on POSIX calls: lstat to refuse what must not be replaced,
// an exclusive, non-following, non-blocking create of the temporary file,
// rename (or link, to keep what exists), which changes a directory entry and
// never writes through it, and fstat on whatever a reader opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "platform/safe_file.h"

namespace platform {
namespace {

// The temporary files open now, for a fatal signal's handler: it may read a
// slot marked live and unlink its path, nothing else.
constexpr int kSlots = 32;
struct TempSlot {
  std::atomic<int> state{0};  // 0 free, 1 being filled, 2 live
  char path[PATH_MAX];
};
std::array<TempSlot, kSlots> temp_slots;

int TakeSlot(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    int free = 0;
    TempSlot& slot = temp_slots[static_cast<size_t>(i)];
    if (!slot.state.compare_exchange_strong(free, 1)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.state.store(2);
    return i;
  }
  return -1;  // more than kSlots at once: such a file is only removed by its owner
}

void FreeSlot(int& slot) {
  if (slot >= 0) temp_slots[static_cast<size_t>(slot)].state.store(0);
  slot = -1;
}

std::string Reason(int error) { return std::strerror(error); }

// A hidden name in the folder of target, twelve random hex digits long.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned long long> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}() ^
                                      (static_cast<unsigned long long>(getpid()) << 32)};
  const unsigned long long bits = random() ^ counter.fetch_add(0x9E3779B97F4A7C15ULL);
  char name[40];
  std::snprintf(name, sizeof name, ".velmora-%012llx.tmp", bits & 0xFFFFFFFFFFFFULL);
  const size_t slash = target.rfind('/');
  return slash == std::string::npos ? name : target.substr(0, slash + 1) + name;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Puts temp under target without replacing anything there. link fails on
// what exists, link or not; where the file system has no hard links, a
// look first and a rename.
int PlaceBeside(const std::string& temp, const std::string& target) {
  if (link(temp.c_str(), target.c_str()) == 0) {
    unlink(temp.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return errno;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) return EEXIST;
  return rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string WhyNotReplaceable(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : Reason(errno);
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link, which is not followed";
  if (!S_ISREG(info.st_mode)) return "it exists and is not a regular file";
  if (info.st_nlink > 1) return "it is a hard link to a file with other names";
  return "";
}

NewFile::~NewFile() { Abandon(); }

bool NewFile::Open(const std::string& target, Existing existing, Sync sync, std::string& error) {
  Abandon();
  if (existing == Existing::Replace) {
    error = WhyNotReplaceable(target);
    if (!error.empty()) return false;
  }
  target_ = target;
  existing_ = existing;
  sync_ = sync;
  published_ = false;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = TemporaryName(target);
    // Listed before it exists: a signal that arrives while open creates it is
    // handled only once open has returned, and must find it listed.
    slot_ = TakeSlot(temp_);
    fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               0644);
    if (fd_ < 0) FreeSlot(slot_);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error = "cannot create a temporary file in its folder: " + Reason(errno);
    temp_.clear();
    return false;
  }
  return true;
}

bool NewFile::Write(std::string_view bytes, std::string& error) {
  if (fd_ < 0) {
    error = Reason(EBADF);
    return false;
  }
  if (WriteAll(fd_, bytes)) return true;
  error = Reason(errno);
  return false;
}

bool NewFile::Publish(std::string& error) {
  if (fd_ < 0) {
    error = Reason(EBADF);
    return false;
  }
  if (published_) return true;
  if (sync_ == Sync::Yes && fsync(fd_) != 0 && errno != EINVAL) {
    error = Reason(errno);
    return false;
  }
  const int failed = existing_ == Existing::Keep
                         ? PlaceBeside(temp_, target_)
                         : (rename(temp_.c_str(), target_.c_str()) == 0 ? 0 : errno);
  name_taken_ = failed == EEXIST && existing_ == Existing::Keep;
  if (failed != 0) {
    error = Reason(failed);
    return false;
  }
  published_ = true;
  FreeSlot(slot_);
  return true;
}

bool NewFile::PublishAs(const std::string& target, std::string& error) {
  if (!published_) target_ = target;
  return Publish(error);
}

bool NewFile::Commit(std::string& error) {
  if (!Publish(error)) {
    Abandon();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 && errno != EINTR) {
    error = Reason(errno);
    return false;
  }
  return true;
}

void NewFile::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!published_ && !temp_.empty()) unlink(temp_.c_str());
  FreeSlot(slot_);
  temp_.clear();
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     Existing existing, Sync sync) {
  NewFile file;
  return file.Open(path, existing, sync, error) && file.Write(bytes, error) && file.Commit(error);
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
  if (flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1) file = fdopen(fd, "w");
  if (file == nullptr) {
    error = Reason(errno);
    close(fd);
  }
  return file;
}

bool AppendToRegularFile(const std::string& path, std::string_view text, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ELOOP ? "it is a symbolic link, which is not followed" : Reason(errno);
    return false;
  }
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
  if (!ok) {
    error = "it is not a regular file of one name";
  } else if (!WriteAll(fd, text)) {
    ok = false;
    error = Reason(errno);
  }
  if (close(fd) != 0 && ok) {
    ok = false;
    error = Reason(errno);
  }
  return ok;
}

void RemoveTemporaryFiles() {
  for (TempSlot& slot : temp_slots) {
    if (slot.state.load() == 2) unlink(slot.path);
  }
}

}  // namespace platform
