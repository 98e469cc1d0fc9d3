// SPDX-License-Identifier: GPL-2.0-or-later
// The screen the graphics library draws on: 640 x 480 palette indices and the
// 16-entry palette of 6-bit EGA values. Backends read it to present or snapshot.
#pragma once

#include <array>
#include <cstdint>

#include "platform/dirty_region.h"

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Rgb {
  uint8_t r, g, b;
};

struct Framebuffer {
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<uint8_t, 16> ega{};  // palette: index -> 6-bit EGA value
  uint64_t version = 0;           // grows with every change of pixels or palette
  // Where pixels changed since the presenting backend last took them (a
  // palette change is the whole screen). Nobody else clears it.
  DirtyRegion changed;
  // The screen was cleared for a new picture since the last idle point or
  // frame: a presenting backend shows it only once it is whole, at the next
  // one, never from a wait (a sound) in the middle of its drawing. The
  // presenting backend clears it there.
  bool picture_begun = false;
};

Framebuffer& Screen();

// 6-bit EGA value (bits 5..0 = r g b R G B) as 8-bit RGB: primary bits 2/3,
// secondary bits 1/3 of full scale.
Rgb EgaToRgb(int ega_value);

// The palette as the hardware has it after a mode set.
constexpr std::array<uint8_t, 16> kDefaultEgaPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                        56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace platform
