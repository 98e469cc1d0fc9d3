// SPDX-License-Identifier: GPL-2.0-or-later
// For the Windows implementations (*_windows.cpp) only: the program's strings
// are UTF-8 and Windows' own calls take UTF-16, so every name goes through the
// wide calls and is never narrowed to the ANSI code page.
#pragma once

#include <string>

namespace platform::windows {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// A path as Windows writes it back: '\' turned to '/', and the "\\?\" of a
// long path dropped.
std::string PortablePath(const std::wstring& wide);
// The text of a Windows error code (GetLastError), in English where it can be.
std::string ErrorText(unsigned long code);

}  // namespace platform::windows
