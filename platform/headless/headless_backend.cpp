// The scripted backend: idle points carry out the script, graphics operations
// count towards delayed keys and the hang guard, and time passes only in Delay.
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "platform/framebuffer.h"
#include "platform/headless/output_file.h"
#include "platform/headless/snapshot.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "platform/touch.h"
#include "platform/trace.h"

namespace headless {
namespace {

// Names the script line that asked for the output, the file and the reason.
[[noreturn]] void OutputFailed(const Script& script, const Command& command,
                               const std::string& path, const std::string& why) {
  std::fprintf(stderr, "velmora-script: %s:%lld: cannot write %s: %s\n", script.FileName().c_str(),
               command.line, path.c_str(), why.c_str());
  platform::ExitProgram(kExitBadInput);
}

}  // namespace

void PushKeystroke(Keystroke key) {
  if (key.extended) {
    platform::PushExtendedKey(key.code);
  } else {
    platform::PushKey(key.code);
  }
}

HeadlessBackend::HeadlessBackend(HeadlessOptions options, Script script)
    : options_(std::move(options)), script_(std::move(script)) {}

bool HeadlessBackend::DriverAvailable() { return !options_.no_driver; }
bool HeadlessBackend::OpenScreen() { return !options_.no_vga; }

bool HeadlessBackend::MouseResetAnswers() {
  ++mouse_resets_;
  if (options_.no_mouse) return false;
  return !(options_.mouse_late && mouse_resets_ == 1);
}

void HeadlessBackend::AfterGraphicsOp() {
  for (size_t i = 0; i < delayed_keys_.size();) {
    if (--delayed_keys_[i].ops_left <= 0) {
      PushKeystroke(delayed_keys_[i].key);
      delayed_keys_.erase(delayed_keys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  CheckTimeout();
  if (++steps_since_idle_ >= options_.max_steps) {
    std::fprintf(stderr,
                 "velmora-script: %lld graphics operations without an idle point; stopped\n",
                 steps_since_idle_);
    platform::ExitProgram(kExitHangGuard);
  }
}

// A mouse state's keystroke belongs to the poll that reads that state.
void HeadlessBackend::BeforeMouseStatus() {
  if (key_with_mouse_) {
    PushKeystroke(*key_with_mouse_);
    key_with_mouse_.reset();
  }
}

void HeadlessBackend::IdlePoint() {
  ++idle_points_;
  steps_since_idle_ = 0;
  // A log that could not be written ends the run; the driver says which.
  if (platform::Traces().failed != nullptr) platform::ExitProgram(kExitBadInput);
  CheckTimeout();
  if (key_with_mouse_) {  // no status call came: the key arrives here instead
    BeforeMouseStatus();
    return;
  }
  if (idle_points_to_skip_ > 0) {
    --idle_points_to_skip_;
    return;
  }
  if (!RunTurn()) platform::ExitProgram(kExitScriptUsedUp);
}

bool HeadlessBackend::RunTurn() {
  Command command;
  while (script_.Read(next_, command)) {
    switch (command.kind) {
      case CommandKind::Snap:
      case CommandKind::Dump:
        Output(command);
        break;
      case CommandKind::Memory:
        platform::SetImageMemoryLimit(command.memory_bytes);
        break;
      case CommandKind::Key:
        PushKeystroke(command.key);
        return true;
      case CommandKind::Mouse:
        platform::MousePointerMoved(command.x, command.y);
        platform::MouseButtonsChanged(command.buttons);
        if (command.has_key) key_with_mouse_ = command.key;
        return true;
      case CommandKind::Touch:
        platform::TouchTap(command.x, command.y);
        return true;
      case CommandKind::TouchHold:
        platform::TouchLongPress(command.x, command.y);
        return true;
      case CommandKind::KeyAfter:
        if (command.count == 0) {
          PushKeystroke(command.key);
        } else {
          delayed_keys_.push_back({command.count, command.key});
        }
        return true;
      case CommandKind::Polls:
        // polls 0 lets no idle point pass: the turn goes on.
        if (command.count == 0) break;
        idle_points_to_skip_ = command.count - 1;
        return true;
    }
  }
  return false;
}

void HeadlessBackend::Output(const Command& command) {
  const bool snap = command.kind == CommandKind::Snap;
  const std::string file_name = command.name + (snap ? ".png" : ".json");
  std::string bytes, error;
  bool ok = true;
  if (snap) {
    ok = EncodeSnapshot(platform::Screen(), bytes, error);
  } else {
    bytes = options_.state_dump();
  }
  if (ok) ok = WriteOutputFile(options_.out_dir, file_name, bytes, error);
  if (!ok) OutputFailed(script_, command, options_.out_dir + "/" + file_name, error);
}

void HeadlessBackend::CheckTimeout() {
  if (options_.timeout_s <= 0 || ++calls_since_clock_ < 1024) return;
  calls_since_clock_ = 0;
  if (std::chrono::steady_clock::now() - started_ < std::chrono::seconds(options_.timeout_s)) {
    return;
  }
  std::fprintf(stderr, "velmora-script: the run took longer than --timeout %lld s; stopped\n",
               options_.timeout_s);
  platform::ExitProgram(kExitHangGuard);
}

void HeadlessBackend::Wait(int ms) {
  if (ms > 0) now_ms_ += static_cast<uint32_t>(ms);
}

// Any value will do; runs that must repeat pass a fixed seed.
uint32_t HeadlessBackend::ClockSeed() { return 0x5EED0000u ^ now_ms_; }

}  // namespace headless
