// SPDX-License-Identifier: GPL-2.0-or-later
// What the page's tests read: the framebuffer's palette indices and its
// palette as 6-bit EGA values, compared with velmora-script's snapshots, and
// whether the program waits at a poll (so that a key sent now is not flushed),
// and how long it took to answer the last input.
#include <emscripten.h>

#include "platform/framebuffer.h"
#include "platform/web/web_backend.h"

extern "C" {
EMSCRIPTEN_KEEPALIVE const uint8_t* velmora_probe_pixels() {
  return platform::Screen().pixels.data();
}
EMSCRIPTEN_KEEPALIVE const uint8_t* velmora_probe_palette() {
  return platform::Screen().ega.data();
}
EMSCRIPTEN_KEEPALIVE int velmora_probe_at_idle_point() {
  return platform::web::AtIdlePoint() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE unsigned velmora_probe_idle_points() {
  return platform::web::IdlePointsSoFar();
}
EMSCRIPTEN_KEEPALIVE double velmora_probe_response_ms() { return platform::web::LastResponseMs(); }
}
