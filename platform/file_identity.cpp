// SPDX-License-Identifier: GPL-2.0-or-later
// The parts of a file's identity that are the same on every system.
#include "platform/file_identity.h"

namespace platform {

std::string FileIdentity::Folder() const {
  const size_t slash = canonical.rfind('/');
  if (slash == std::string::npos) return canonical;
  // The root keeps its slash: "/" on Linux, "C:/" on Windows.
  return canonical.substr(0, canonical.find('/') == slash ? slash + 1 : slash);
}

std::string FileIdentity::Name() const { return canonical.substr(canonical.rfind('/') + 1); }

}  // namespace platform
