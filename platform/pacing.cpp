// SPDX-License-Identifier: GPL-2.0-or-later
// The rates at which animations and the cloud sweep are shown, in one place.
#include "platform/pacing.h"

#include <algorithm>

#include "platform/backend.h"

namespace {

double RateHz(PaceKind kind) {
  switch (kind) {
    case PaceKind::TitleFrame:
      return 60.0;
    case PaceKind::FissionFlyIn:
      return 205.0;  // the 205 pixel steps of the flight take about a second
    case PaceKind::FissionDropFrame:
      return 4.0;
    case PaceKind::QuarkFrame:
      return 30.0;
    case PaceKind::CloudColumn:
      return 40.0;
    case PaceKind::TopicAnimation:
    case PaceKind::ExplorerFrame:
      return 30.0;
  }
  return 60.0;
}

}  // namespace

void PaceFrame(PaceKind kind) { platform::ActiveBackend().Pace(RateHz(kind)); }

bool PaceFrameUnlessInput(PaceKind kind) {
  return platform::ActiveBackend().PaceUnlessInput(RateHz(kind));
}

namespace platform {

double NextFrameMs(double& next_frame_ms, double now_ms, double rate_hz) {
  const double period = 1000.0 / std::max(rate_hz, 0.1);
  next_frame_ms += period;
  if (now_ms - next_frame_ms > std::max(50.0, 2 * period) || next_frame_ms - now_ms > period) {
    next_frame_ms = now_ms + period;
  }
  return next_frame_ms;
}

}  // namespace platform
