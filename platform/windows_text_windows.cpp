// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 and UTF-16 for the Windows calls.
#include <windows.h>

#include "platform/windows_text.h"

namespace platform::windows {

// Converts text between the program's UTF-8 and Windows' UTF-16 in two calls, one that measures
// and one that fills a string of exactly that length. PortablePath and ErrorText do their work on
// wide text and pass the result through Utf8. Empty input returns early, as the API takes a source
// length of 0 for an error.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                      nullptr, nullptr);
  return utf8;
}

std::string PortablePath(const std::wstring& wide) {
  std::wstring path = wide;
  // The longer prefix has to be tried first, since the shorter one matches it too:
  // "\\?\UNC\server\share" loses 8 characters, gets its two backslashes back and ends as
  // "//server/share".
  if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    path = L"\\\\" + path.substr(8);
  } else if (path.rfind(L"\\\\?\\", 0) == 0) {
    path = path.substr(4);
  }
  std::string utf8 = Utf8(path);
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  return utf8;
}

std::string ErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  // The system allocates the buffer and stores its address in text, hence the cast; it is freed
  // once message holds a copy. Inserts stay unexpanded because no arguments are given for them.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<LPWSTR>(&text),
      0, nullptr);
  std::wstring message = n > 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L'.' || message.back() == L' ')) {
    message.pop_back();
  }
  if (message.empty()) return "Windows error " + std::to_string(code);
  // The system's sentences begin with a capital; the program's messages go on in lower case.
  std::string utf8 = Utf8(message);
  // "Access is denied" becomes "access is denied", while a word in capitals such as "DLL" stays as
  // it is.
  if (!utf8.empty() && utf8[0] >= 'A' && utf8[0] <= 'Z' && (utf8.size() < 2 || utf8[1] >= 'a')) {
    utf8[0] = static_cast<char>(utf8[0] - 'A' + 'a');
  }
  return utf8;
}

}  // namespace platform::windows
