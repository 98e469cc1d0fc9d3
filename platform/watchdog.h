// SPDX-License-Identifier: GPL-2.0-or-later
// A real-time limit on a whole program run, kept by a thread of its own from
// the moment it is started: once the time is up, Expired() turns true for the
// program to stop at its next step with its own message; if it is still
// running a grace period later (blocked in an open, a read or a write), the
// watchdog ends the process itself (EndNow) with the same code and message.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Watchdog {
 public:
  Watchdog() = default;
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() { Stop(); }

  // seconds > 0; grace_ms after it the process ends with code and message.
  void Start(long long seconds, long long grace_ms, int code, std::string message);
  // No more limit (the run is over).
  void Stop();
  bool Expired() const { return expired_.load(std::memory_order_relaxed); }

 private:
  void Keep(long long seconds, long long grace_ms);

  std::atomic<bool> expired_{false};
  int code_ = 0;
  std::string message_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
