// SPDX-License-Identifier: GPL-2.0-or-later
// Files written and read safely, for every program of the tree: a file is
// written under a random hidden name in its folder, created exclusively,
// without following a link and without blocking, then renamed over (or next
// to) its name, so that a planted link or FIFO is never written through and a
// reader never sees half a file. Readers of results and configuration open
// only regular files, without following a link or blocking. The system calls
// are confined to one source file per system (safe_file_posix.cpp).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// What may stand at the target's name before the file is put there.
enum class Existing {
  Replace,  // a regular file with no other name is replaced; a link, hard link,
            // FIFO, device or folder is refused
  Keep,     // anything at the name is kept: the file is not put there (EEXIST)
};

// Whether the file's bytes are forced to the disk before it gets its name: for
// what a person keeps (a picture), not for what is read back at once.
enum class Sync { No, Yes };

// A file being written. Open creates the temporary file; Write adds bytes;
// Publish puts it under its name (and it may still be written: a script
// recorded line by line); Close ends it. A file never published is removed by
// Close, the destructor, or a fatal signal's handler.
class NewFile {
 public:
  NewFile() = default;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile();

  // False with the reason in error (nothing is then left behind).
  bool Open(const std::string& target, Existing existing, Sync sync, std::string& error);
  // Every byte or false with the reason.
  bool Write(std::string_view bytes, std::string& error);
  bool Publish(std::string& error);
  // Publish under another name in the same folder (the next of numbered names).
  bool PublishAs(const std::string& target, std::string& error);
  // The last Publish failed because Existing::Keep found something at the name.
  bool NameTaken() const { return name_taken_; }
  // Publish (when not yet) and close; false with the reason, the temporary
  // file then removed and the target as it was.
  bool Commit(std::string& error);
  bool IsOpen() const { return fd_ >= 0; }

 private:
  void Abandon();

  std::string target_, temp_;
  Existing existing_ = Existing::Replace;
  Sync sync_ = Sync::No;
  bool published_ = false, name_taken_ = false;
  int fd_ = -1;
  int slot_ = -1;  // in the list of temporary files a fatal signal removes
};

// Writes bytes to path whole or not at all. False with the reason in error
// (the target is then unchanged and no temporary file is left).
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     Existing existing = Existing::Replace, Sync sync = Sync::No);

// Reads a regular file whole into text, at most max_bytes. A link is not
// followed and a FIFO or device is refused without blocking.
bool ReadRegularFile(const std::string& path, std::string& text, std::string& error,
                     size_t max_bytes = 64u << 20);

// Why path must not be written over, or empty when it may: nothing there yet,
// or a regular file with no other name.
std::string WhyNotReplaceable(const std::string& path);

// Opens a log for writing: created or emptied, never blocking at the open, so a
// FIFO with no reader is refused at once (ENXIO); a link is followed (a log may
// be /dev/stderr). Writes to it then block as usual. Null with the reason in error.
std::FILE* OpenLog(const std::string& path, std::string& error);

// Appends text to an existing regular file (a note at the end of a script left
// behind), not following a link and never blocking at the open.
bool AppendToRegularFile(const std::string& path, std::string_view text, std::string& error);

// Removes every temporary file still open. Async-signal-safe: the fatal
// signal handlers and the timeout watchdog call it on the way out.
void RemoveTemporaryFiles();

}  // namespace platform
