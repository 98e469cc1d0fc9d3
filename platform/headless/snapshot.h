// Snapshots of the screen: the framebuffer as an 8-bit paletted PNG whose pixel
// values are the palette indices and whose palette is the one in force. The
// mouse cursor is never part of the framebuffer, so never part of a snapshot.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace headless {

// Writes the PNG; on failure returns false and says why in error.
bool WriteSnapshot(const std::string& path, const platform::Framebuffer& screen,
                   std::string& error);

}  // namespace headless
