// SPDX-License-Identifier: GPL-2.0-or-later
// The quiet machine's mouse driver and clock.
#include "platform/headless/quiet_backend.h"

namespace headless {

bool QuietBackend::MouseResetAnswers() {
  ++mouse_resets;
  if (machine.mouse == MouseKind::Missing) return false;
  return !(machine.mouse == MouseKind::Late && mouse_resets == 1);
}

void QuietBackend::Wait(int ms) {
  if (ms > 0) now_ms += static_cast<uint32_t>(ms);
}

void QuietBackend::Restart() {
  now_ms = 0;
  mouse_resets = 0;
}

}  // namespace headless
