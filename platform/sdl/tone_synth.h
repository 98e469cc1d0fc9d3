// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker's square wave as audio samples. Tone changes are stamped with the
// wall clock when the program makes them and placed at the same distances in
// the sample stream, so a 15 ms beep lasts 15 ms whatever the audio buffer
// size. Pure: the SDL audio callback calls Render under the device lock.
#pragma once

#include <cstdint>
#include <deque>

namespace platform::sdl {

class ToneSynth {
 public:
  // latency_samples: how far after the buffer being rendered a tone change
  // lands (about one buffer, so that changes are never late).
  ToneSynth(int sample_rate, int latency_samples);

  // The tone becomes hz (0 = silence) at wall time wall_ms.
  void Schedule(double wall_ms, int hz);
  // The next n samples of the output stream.
  void Render(int16_t* out, int n);
  // Nothing playing and nothing waiting to play.
  bool Silent() const;

  static constexpr int16_t kAmplitude = 6000;  // about a fifth of full scale
  static constexpr double kRampMs = 3.0;       // fade in and out, against clicks

 private:
  struct Change {
    double wall_ms;
    int hz;
    bool placed = false;
    uint64_t sample = 0;
  };
  void Place(Change& change, uint64_t buffer_start, int n);

  int rate_;
  int latency_;
  std::deque<Change> pending_;
  uint64_t rendered_ = 0;  // samples produced so far
  bool anchored_ = false;
  double anchor_wall_ms_ = 0;
  uint64_t anchor_sample_ = 0;
  int hz_ = 0;        // the tone asked for
  int sounding_ = 0;  // the frequency heard (kept while fading out)
  double phase_ = 0;  // 0..1 within a period
  double gain_ = 0;   // 0..1 envelope
};

}  // namespace platform::sdl
