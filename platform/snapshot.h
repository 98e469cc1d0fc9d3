// SPDX-License-Identifier: GPL-2.0-or-later
// Snapshots of the screen: the framebuffer as an 8-bit paletted PNG whose pixel
// values are the palette indices and whose palette is the one in force. The
// mouse cursor is never part of the framebuffer, so never part of a snapshot.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace platform {

// The PNG file's bytes into png; on failure returns false and says why in error.
bool EncodeSnapshot(const platform::Framebuffer& screen, std::string& png, std::string& error);

}  // namespace platform
