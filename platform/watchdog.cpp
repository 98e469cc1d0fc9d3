// SPDX-License-Identifier: GPL-2.0-or-later
// The watchdog's thread: two timed waits on a condition variable, ended early
// by Stop.
#include "platform/watchdog.h"

#include <chrono>
#include <utility>

#include "platform/program_start.h"

namespace platform {

void Watchdog::Start(long long seconds, long long grace_ms, int code, std::string message) {
  // Joins any earlier thread, so no Keep reads the fields set below; assigning to a still joinable
  // std::thread would terminate the program.
  Stop();
  expired_ = false;
  stopping_ = false;
  code_ = code;
  message_ = std::move(message);
  thread_ = std::thread([this, seconds, grace_ms] { Keep(seconds, grace_ms); });
}

void Watchdog::Stop() {
  if (!thread_.joinable()) return;
  {
    // Without the mutex, the wakeup could fall between Keep's test of stopping_ and its sleep and
    // be lost.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Keep(long long seconds, long long grace_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  if (wake_.wait_until(lock, deadline, [this] { return stopping_; })) return;
  expired_ = true;
  // Counted from the deadline: with 10 s and 2000 ms, expiry comes at 10 s and EndNow at 12 s.
  const auto last = deadline + std::chrono::milliseconds(grace_ms);
  if (wake_.wait_until(lock, last, [this] { return stopping_; })) return;
  EndNow(code_, message_);
}

}  // namespace platform
