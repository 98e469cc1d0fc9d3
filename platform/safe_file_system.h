// SPDX-License-Identifier: GPL-2.0-or-later
// The system calls under the safe files (safe_file.cpp), one small function
// each, in safe_file_posix.cpp and safe_file_windows.cpp. A failure is a
// system error number: errno's on Linux; on Windows errno's where the C
// library's own are meant, a negated GetLastError code otherwise.
#pragma once

#include <string>
#include <string_view>

namespace platform::file_system {

// The characters that end a folder's name in a path: "/" ("/\\" on Windows).
extern const char* const kFolderSeparators;

// Creates path for writing in binary, failing when anything is at the name
// (EEXIST then), without following a link and without blocking. A descriptor,
// or -1 with error set.
int CreateExclusive(const std::string& path, int& error);
// Every byte, or false with error set.
bool WriteAll(int fd, std::string_view bytes, int& error);
// The bytes forced to the disk: 0 or the error.
int Sync(int fd);
// 0 or the error.
int Close(int fd);
// temp renamed over target (a plain file there is replaced): 0 or the error.
int Replace(const std::string& temp, const std::string& target);
// temp given the name target only when nothing is there: 0, EEXIST, or the error.
int PlaceBeside(const std::string& temp, const std::string& target);
// Removes a file by a name kept in a fixed buffer; safe in a signal handler.
void RemoveName(const char* path);
// A number that differs between the processes running now.
unsigned long long ProcessNumber();
// The text of an error.
std::string Reason(int error);

}  // namespace platform::file_system
