// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target that plays arbitrary bytes as a user of the whole program: at
// each idle point the next bytes become a key, a mouse state or a touch tap or
// long press (often on a menu item, button, quiz choice or page start line), a
// key in the middle of drawing, a window closed mid-drawing, a few idle polls
// or an image memory limit. The screen's invariants are
// checked at every idle point; the run ends when the input is used up.
// The input is played by the headless input player, as velmora-script plays a
// script, and a failure prints it as one. Relies on the soak's screen checks.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/input_player.h"
#include "platform/headless/quiet_backend.h"
#include "platform/headless/script.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "platform/run.h"
#include "shell/velmora.h"
#include "tools/soak/screen_checks.h"

namespace {

// The run's own ending, apart from the program's codes 0 and 1.
constexpr int kInputUsedUp = 100;
// Events per input: enough to reach the deepest screens and play in them.
constexpr int kMaxEvents = 1000;
// Graphics operations allowed without an idle point before it counts as a hang.
constexpr long long kMaxSteps = 20'000'000;

constexpr long long kMemoryLimits[] = {-1, 0, 500, 5'000, 40'000, 200'000};

class FuzzBackend : public headless::QuietBackend {
 public:
  FuzzBackend(const uint8_t* data, size_t size) : in_(data, size) {
    uint8_t setup = in_.ConsumeIntegral<uint8_t>();
    const int mouse = setup % 6;  // 0..3 a mouse, 4 none, 5 one that answers late
    machine.mouse = mouse == 4   ? headless::MouseKind::Missing
                    : mouse == 5 ? headless::MouseKind::Late
                                 : headless::MouseKind::Present;
    image_memory_bytes_ = kMemoryLimits[(setup / 6) % std::size(kMemoryLimits)];
  }

  long long ImageMemoryBytes() const { return image_memory_bytes_; }

  void AfterGraphicsOp() override {
    if (close_after_ > 0 && --close_after_ == 0) platform::ExitProgram(0);  // window closed
    player_.AfterGraphicsOp();
    if (player_.Hung()) {
      Fail("hang: no idle point in " + std::to_string(player_.StepsSinceIdle()) + " operations");
    }
  }

  void BeforeMouseStatus() override { player_.BeforeMouseStatus(); }

  void IdlePoint() override {
    const headless::InputPlayer::Idle idle = player_.IdlePoint(now_ms);
    if (idle == headless::InputPlayer::Idle::MouseKey) return;
    std::string violation = soak::IdleViolation();
    if (!violation.empty()) Fail(violation);
    if (idle == headless::InputPlayer::Idle::Passing) return;
    if (in_.remaining_bytes() == 0 || events_ >= kMaxEvents) platform::ExitProgram(kInputUsedUp);
    ++events_;
    Turn();
  }

 private:
  // Says what broke and the input so far as a velmora-script script that replays
  // it (a closed window, which scripts cannot do, as a comment).
  [[noreturn]] void Fail(const std::string& what) const {
    std::fprintf(stderr, "fuzz_input: event %d: %s\n", events_, what.c_str());
    std::string flags = " --seed 1";
    if (machine.mouse == headless::MouseKind::Missing) flags += " --no-mouse";
    if (machine.mouse == headless::MouseKind::Late) flags += " --mouse-late";
    if (image_memory_bytes_ >= 0) flags += " --image-memory " + std::to_string(image_memory_bytes_);
    std::fprintf(stderr, "fuzz_input: replay with velmora-script%s SCRIPT, SCRIPT being:\n",
                 flags.c_str());
    for (const std::string& line : played_) std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
  }

  void Play(const headless::Command& command) {
    played_.push_back(headless::ScriptLine(command));
    player_.Play(command);
  }

  soak::Key NextKey() {
    uint8_t b = in_.ConsumeIntegral<uint8_t>();
    if (b < std::size(soak::kKnownKeys)) return soak::kKnownKeys[b];
    uint8_t code = in_.ConsumeIntegral<uint8_t>();
    if (b & 1) return {true, code};
    return {false, static_cast<unsigned char>(code == 0 ? 1 : code)};
  }

  // A point on one of the screen's targets (menu items, buttons, a quiz's
  // choices, a page's start line) or anywhere.
  void Point(int& x, int& y) {
    std::vector<soak::Rect> targets = soak::LiveTargets();
    uint8_t aim = in_.ConsumeIntegral<uint8_t>();
    if (aim < 160 && !targets.empty()) {
      const soak::Rect& r = targets[aim % targets.size()];
      x = in_.ConsumeIntegralInRange(std::min(r.left, r.right), std::max(r.left, r.right));
      y = in_.ConsumeIntegralInRange(std::min(r.top, r.bottom), std::max(r.top, r.bottom));
    } else {
      x = in_.ConsumeIntegralInRange(-40, 679);
      y = in_.ConsumeIntegralInRange(-40, 519);
    }
  }

  void Mouse(bool with_key) {
    int x, y;
    Point(x, y);
    const int buttons = in_.ConsumeIntegralInRange(0, 7);
    std::optional<soak::Key> key;
    if (with_key) key = NextKey();
    Play(headless::MouseCommand(x, y, buttons, key));
  }

  void Turn() {
    switch (in_.ConsumeIntegralInRange(0, 17)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        Play(headless::KeyCommand(NextKey()));
        break;
      case 6:
      case 7:
      case 8:
      case 9:
        Mouse(false);
        break;
      case 10:
        Mouse(true);
        break;
      case 11:
      case 12: {
        const long long ops = in_.ConsumeIntegralInRange(1, 60'000);
        Play(headless::KeyAfterCommand(ops, NextKey()));
        break;
      }
      case 13:
        Play(headless::PollsCommand(in_.ConsumeIntegralInRange(1, 4)));
        break;
      case 14:
        // The idle point then passes without input, as "polls 1" says in a script.
        Play(headless::MemoryCommand(
            kMemoryLimits[in_.ConsumeIntegralInRange<size_t>(0, std::size(kMemoryLimits) - 1)]));
        Play(headless::PollsCommand(1));
        break;
      case 15:
      case 16: {
        // A touch tap (a click, or Space where no mouse is looked at) or a long press (F1).
        headless::Command touch;
        touch.kind =
            in_.ConsumeBool() ? headless::CommandKind::Touch : headless::CommandKind::TouchHold;
        Point(touch.x, touch.y);
        Play(touch);
        break;
      }
      default:
        close_after_ = in_.ConsumeIntegralInRange(1, 200'000);
        played_.push_back("# the window closes after " + std::to_string(close_after_) +
                          " more graphics operations");
        Play(headless::PollsCommand(1));
        break;
    }
  }

  FuzzedDataProvider in_;
  headless::InputPlayer player_{kMaxSteps};
  std::vector<std::string> played_;
  long long image_memory_bytes_ = -1;
  int events_ = 0;
  long long close_after_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each input starts on a fresh machine and courseware (RunToExit resets them).
  FuzzBackend backend(data, size);
  platform::RunSetup setup;
  setup.fixed_seed = 1;
  setup.image_memory_bytes = backend.ImageMemoryBytes();
  const int code = platform::RunToExit(backend, kVelmora, setup);
  if (code != 0 && code != kInputUsedUp) {
    std::fprintf(stderr, "fuzz_input: the program ended with code %d\n", code);
    std::abort();
  }
  return 0;
}
