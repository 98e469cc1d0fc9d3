// SPDX-License-Identifier: GPL-2.0-or-later
// The safe writer's own logic, the same on every system: the random hidden
// name beside the target, the list of temporary files a fatal signal removes,
// and the order of create, write, sync, name and close. The system calls are
// in safe_file_system.h.
#include "platform/safe_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/safe_file_system.h"

namespace platform {
namespace {

using file_system::Reason;

// The temporary files open now, for a fatal signal's handler: it may read a
// slot marked live and remove its path, nothing else.
constexpr int kSlots = 32;
constexpr size_t kPathBytes = 4096;
struct TempSlot {
  std::atomic<int> state{0};  // 0 free, 1 being filled, 2 live
  char path[kPathBytes];
};
std::array<TempSlot, kSlots> temp_slots;

int TakeSlot(const std::string& path) {
  if (path.size() >= kPathBytes) return -1;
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

// A hidden name in the folder of target, twelve random hex digits long.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned long long> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}() ^
                                      (file_system::ProcessNumber() << 32)};
  const unsigned long long bits = random() ^ counter.fetch_add(0x9E3779B97F4A7C15ULL);
  char name[40];
  std::snprintf(name, sizeof name, ".velmora-%012llx.tmp", bits & 0xFFFFFFFFFFFFULL);
  const size_t slash = target.find_last_of(file_system::kFolderSeparators);
  return slash == std::string::npos ? name : target.substr(0, slash + 1) + name;
}

}  // namespace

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
  int failed = 0;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = TemporaryName(target);
    // Listed before it exists: a signal that arrives while it is created is
    // handled only once the call has returned, and must find it listed.
    slot_ = TakeSlot(temp_);
    fd_ = file_system::CreateExclusive(temp_, failed);
    if (fd_ < 0) FreeSlot(slot_);
    if (fd_ < 0 && failed != EEXIST) break;
  }
  if (fd_ < 0) {
    error = "cannot create a temporary file in its folder: " + Reason(failed);
    temp_.clear();
    return false;
  }
  return true;
}

bool NewFile::Write(std::string_view bytes, std::string& error) {
  int failed = EBADF;
  if (fd_ >= 0 && file_system::WriteAll(fd_, bytes, failed)) return true;
  error = Reason(failed);
  return false;
}

bool NewFile::Publish(std::string& error) {
  if (fd_ < 0) {
    error = Reason(EBADF);
    return false;
  }
  if (published_) return true;
  if (sync_ == Sync::Yes) {
    if (const int failed = file_system::Sync(fd_); failed != 0) {
      error = Reason(failed);
      return false;
    }
  }
  const int failed = existing_ == Existing::Keep ? file_system::PlaceBeside(temp_, target_)
                                                 : file_system::Replace(temp_, target_);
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
  if (const int failed = file_system::Close(fd); failed != 0) {
    error = Reason(failed);
    return false;
  }
  return true;
}

void NewFile::Abandon() {
  if (fd_ >= 0) file_system::Close(fd_);
  fd_ = -1;
  if (!published_ && !temp_.empty()) file_system::RemoveName(temp_.c_str());
  FreeSlot(slot_);
  temp_.clear();
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     Existing existing, Sync sync) {
  NewFile file;
  return file.Open(path, existing, sync, error) && file.Write(bytes, error) && file.Commit(error);
}

void RemoveTemporaryFiles() {
  for (TempSlot& slot : temp_slots) {
    if (slot.state.load() == 2) file_system::RemoveName(slot.path);
  }
}

}  // namespace platform
