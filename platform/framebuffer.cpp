// SPDX-License-Identifier: GPL-2.0-or-later
// The one screen, and EGA colour values as RGB.
#include "platform/framebuffer.h"

#include "platform/machine.h"

namespace platform {

Framebuffer& Screen() { return Machine().screen; }

Rgb EgaToRgb(int ega_value) {
  auto channel = [ega_value](int primary_bit, int secondary_bit) {
    return static_cast<uint8_t>(170 * ((ega_value >> primary_bit) & 1) +
                                85 * ((ega_value >> secondary_bit) & 1));
  };
  return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

}  // namespace platform
