// SPDX-License-Identifier: GPL-2.0-or-later
// The start of every program on Windows: a standard stream that is not open
// (a GUI program's, or a closed one) goes to NUL; the three streams are in
// binary, so that a message or a log line ends in LF, not CR LF; Ctrl+C and a
// closed console remove the temporary files before the program ends as
// before. Windows has no SIGPIPE: a write to a reader gone fails by itself.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/program_start.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

void OpenNullOnClosedStreams() {
  const struct {
    std::FILE* stream;
    const wchar_t* mode;
  } streams[] = {{stdin, L"rb"}, {stdout, L"wb"}, {stderr, L"wb"}};
  for (const auto& s : streams) {
    const int fd = _fileno(s.stream);
    if (fd < 0 || _get_osfhandle(fd) == -1 || _get_osfhandle(fd) == -2) {
      if (_wfreopen(L"NUL", s.mode, s.stream) == nullptr) continue;
    }
    _setmode(_fileno(s.stream), _O_BINARY);
  }
}

BOOL WINAPI RemoveTemporariesAndEnd(DWORD) {
  RemoveTemporaryFiles();
  return FALSE;  // the next handler, at last the system's, ends the program
}

std::string_view last_word;

DWORD WINAPI WriteLastWord(void*) {
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (err != nullptr && err != INVALID_HANDLE_VALUE) {
    WriteFile(err, last_word.data(), static_cast<DWORD>(last_word.size()), &written, nullptr);
  }
  return 0;
}

}  // namespace

void StartProgram(Signals signals) {
  OpenNullOnClosedStreams();
  if (signals == Signals::RemoveTemporaries) SetConsoleCtrlHandler(RemoveTemporariesAndEnd, TRUE);
}

void EndNow(int code, std::string_view message) {
  RemoveTemporaryFiles();
  // The last word on a thread of its own, waited for a moment only: a full
  // pipe that nobody reads would hold the write.
  last_word = message;
  HANDLE writer = CreateThread(nullptr, 0, WriteLastWord, nullptr, 0, nullptr);
  if (writer != nullptr) WaitForSingleObject(writer, 200);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
  _exit(code);
}

}  // namespace platform
