// SPDX-License-Identifier: GPL-2.0-or-later
// The backend the benchmarks run on: nothing is shown and nothing ever waits,
// so a job runs at the speed of its drawing. It notes the clock at every frame
// (pacing call) and can type a key at a chosen frame to end an animation, or
// at every idle point to work a screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/headless/quiet_backend.h"

namespace bench {

// The quiet machine without a mouse, counting operations and noting frames.
class BenchBackend : public headless::QuietBackend {
 public:
  using Clock = std::chrono::steady_clock;

  BenchBackend() : QuietBackend({true, true, headless::MouseKind::Missing}) {}
  void AfterGraphicsOp() override { ++graphics_ops; }
  void IdlePoint() override {
    ++idle_points;
    if (on_idle) on_idle();
  }
  void Pace(double) override;

  // From the frame of this number on (counted from 1), every frame types key.
  void KeyFromFrame(int frame, unsigned char key) {
    key_frame_ = frame;
    key_ = key;
  }
  // Forget the frames noted so far, and any key to come.
  void ResetFrames() {
    frame_times.clear();
    key_frame_ = 0;
  }
  // Seconds from the first noted frame to the last, over the frames between.
  double SecondsPerFrame() const;

  // Called at every frame, after it is noted (the present benchmarks record
  // what each frame changed).
  std::function<void()> on_frame;
  // Called at every idle point, before the keyboard test answers (a key put
  // in the keyboard then is seen by that test).
  std::function<void()> on_idle;

  long long graphics_ops = 0;
  long long idle_points = 0;
  std::vector<Clock::time_point> frame_times;

 private:
  int key_frame_ = 0;
  unsigned char key_ = 0;
};

// The one backend of the benchmark run, installed with the graphics session.
BenchBackend& Backend();

// The drawing settings as a screen finds them, whatever the benchmark before
// left (benchmarks run in a shuffled order under the guard): thin solid lines,
// the bitmap font at the top left, solid white fills and ink.
void ResetDrawing();

}  // namespace bench
