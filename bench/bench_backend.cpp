// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark backend's frame clock and typed keys.
#include "bench/bench_backend.h"

#include "platform/graph.h"
#include "platform/keyboard_feed.h"

namespace bench {

void BenchBackend::Pace(double) {
  frame_times.push_back(Clock::now());
  if (on_frame) on_frame();
  // The count already includes this frame, so KeyFromFrame(3, key) first types at the third call;
  // 0 types nothing.
  if (key_frame_ > 0 && static_cast<int>(frame_times.size()) >= key_frame_) platform::PushKey(key_);
}

double BenchBackend::SecondsPerFrame() const {
  // One time bounds no interval, and front() and back() need a non-empty vector.
  if (frame_times.size() < 2) return 0;
  const std::chrono::duration<double> span = frame_times.back() - frame_times.front();
  // Five noted times spanning 0.2 s bound four intervals: 0.05 s each.
  return span.count() / static_cast<double>(frame_times.size() - 1);
}

void ResetDrawing() {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetFillStyle(SolidFill, 15);
  SetColor(15);
}

BenchBackend& Backend() {
  // Built on the first call, then shared by later callers.
  static BenchBackend backend;
  return backend;
}

}  // namespace bench
