// SPDX-License-Identifier: GPL-2.0-or-later
// Pacing of animations and long computations: one call per frame or column.
// The rates live together in pacing.cpp so they can be tuned in one place.
#pragma once

enum class PaceKind {
  TitleFrame,        // title screen animation
  FissionFlyIn,      // one pixel step of the incoming neutron
  FissionDropFrame,  // one frame of the splitting drop
  QuarkFrame,        // one frame of the quark and gluon animation
  CloudColumn,       // one column of the electron cloud sweep
  TopicAnimation,    // one frame of an animated or played topic page
  ExplorerFrame,     // one frame of an explorer's moving parts
};

void PaceFrame(PaceKind kind);
// As PaceFrame, but input ends the wait: true when the frame is due, false
// when input came first (draw no frame then; the next call waits for it).
bool PaceFrameUnlessInput(PaceKind kind);

namespace platform {
// For backends on a real clock: the deadline of the next frame at rate_hz,
// one period after the last (next_frame_ms, updated). A new animation, a
// change of rate or a frame far behind counts frames afresh from now instead
// of rushing to catch up.
double NextFrameMs(double& next_frame_ms, double now_ms, double rate_hz);
}  // namespace platform
