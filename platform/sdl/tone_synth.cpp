// SPDX-License-Identifier: GPL-2.0-or-later
// Square wave with a short linear envelope, and the mapping from wall-clock
// stamps to sample positions.
#include "platform/sdl/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

ToneSynth::ToneSynth(int sample_rate, int latency_samples)
    : rate_(sample_rate), latency_(latency_samples) {}

void ToneSynth::Schedule(double wall_ms, int hz) {
  // A stalled stream (a paused device) must not hoard changes without bound.
  if (pending_.size() >= 256) pending_.pop_front();
  pending_.push_back({wall_ms, hz < 0 ? 0 : hz});
}

bool ToneSynth::Silent() const { return pending_.empty() && hz_ == 0 && gain_ == 0; }

void ToneSynth::Place(Change& change, uint64_t buffer_start, int n) {
  if (anchored_) {
    double offset = (change.wall_ms - anchor_wall_ms_) * rate_ / 1000.0;
    double at = static_cast<double>(anchor_sample_) + std::round(offset);
    // Late (the program ran ahead of the stream) or far ahead (the stream
    // stalled): start timing afresh from this change.
    if (at >= static_cast<double>(buffer_start) &&
        at <= static_cast<double>(buffer_start + 4 * static_cast<uint64_t>(n + latency_))) {
      change.sample = static_cast<uint64_t>(at);
      change.placed = true;
      return;
    }
  }
  anchored_ = true;
  anchor_wall_ms_ = change.wall_ms;
  anchor_sample_ = buffer_start + static_cast<uint64_t>(latency_);
  change.sample = anchor_sample_;
  change.placed = true;
}

void ToneSynth::Render(int16_t* out, int n) {
  const uint64_t start = rendered_;
  for (Change& change : pending_) {
    if (!change.placed) Place(change, start, n);
  }
  const double step = 1000.0 / (kRampMs * rate_);
  for (int i = 0; i < n; ++i) {
    const uint64_t s = start + static_cast<uint64_t>(i);
    while (!pending_.empty() && pending_.front().sample <= s) {
      hz_ = pending_.front().hz;
      pending_.pop_front();
      if (hz_ > 0) {
        if (gain_ == 0) phase_ = 0;  // a fresh tone starts on a rising edge
        sounding_ = hz_;
      }
    }
    const double target = hz_ > 0 ? 1.0 : 0.0;
    if (gain_ < target) gain_ = std::min(target, gain_ + step);
    if (gain_ > target) gain_ = std::max(target, gain_ - step);
    if (gain_ == 0 || sounding_ == 0) {
      out[i] = 0;
      continue;
    }
    const double level = phase_ < 0.5 ? 1.0 : -1.0;
    out[i] = static_cast<int16_t>(std::lround(level * gain_ * kAmplitude));
    phase_ += static_cast<double>(sounding_) / rate_;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  }
  rendered_ = start + static_cast<uint64_t>(n);
}

}  // namespace platform::sdl
