// Fuzz target that plays arbitrary bytes as a user of the whole program: at
// each idle point the next bytes become a key, a mouse state (often on a menu
// item or button), a key in the middle of drawing, a window closed mid-drawing,
// a few idle polls or an image memory limit. The screen's invariants are
// checked at every idle point; the run ends when the input is used up.
// Relies on the soak's screen checks and the platform's input hooks.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "platform/random.h"
#include "shell/velmora.h"
#include "tools/soak/quiet_backend.h"
#include "tools/soak/screen_checks.h"

namespace {

// The run's own ending, apart from the program's codes 0 and 1.
constexpr int kInputUsedUp = 100;
// Events per input: enough to reach the deepest screens and play in them.
constexpr int kMaxEvents = 1000;
// Graphics operations allowed without an idle point before it counts as a hang.
constexpr long long kMaxSteps = 20'000'000;

constexpr long long kMemoryLimits[] = {-1, 0, 500, 5'000, 40'000, 200'000};

class FuzzBackend : public soak::QuietBackend {
 public:
  FuzzBackend(const uint8_t* data, size_t size) : in_(data, size) {
    uint8_t setup = in_.ConsumeIntegral<uint8_t>();
    const int mouse = setup % 6;  // 0..3 a mouse, 4 none, 5 one that answers late
    Restart(mouse == 4   ? soak::MouseKind::Missing
            : mouse == 5 ? soak::MouseKind::Late
                         : soak::MouseKind::Present);
    image_memory_bytes_ = kMemoryLimits[(setup / 6) % std::size(kMemoryLimits)];
  }

  long long ImageMemoryBytes() const { return image_memory_bytes_; }

  void AfterGraphicsOp() override {
    if (close_after_ > 0 && --close_after_ == 0) platform::ExitProgram(0);  // window closed
    if (key_after_ > 0 && --key_after_ == 0) soak::Push(delayed_key_);
    if (++steps_ > kMaxSteps)
      Fail("hang: no idle point in " + std::to_string(steps_) + " operations");
  }

  void BeforeMouseStatus() override {
    if (key_with_mouse_) {
      key_with_mouse_ = false;
      soak::Push(mouse_key_);
    }
  }

  void IdlePoint() override {
    steps_ = 0;
    if (key_with_mouse_) {
      BeforeMouseStatus();
      return;
    }
    std::string violation = soak::IdleViolation();
    if (!violation.empty()) Fail(violation);
    if (polls_left_ > 0) {
      --polls_left_;
      return;
    }
    if (in_.remaining_bytes() == 0 || events_ >= kMaxEvents) platform::ExitProgram(kInputUsedUp);
    ++events_;
    Turn();
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    std::fprintf(stderr, "fuzz_input: event %d: %s\n", events_, what.c_str());
    std::abort();
  }

  soak::Key NextKey() {
    uint8_t b = in_.ConsumeIntegral<uint8_t>();
    if (b < std::size(soak::kKnownKeys)) return soak::kKnownKeys[b];
    uint8_t code = in_.ConsumeIntegral<uint8_t>();
    if (b & 1) return {true, code};
    return {false, static_cast<unsigned char>(code == 0 ? 1 : code)};
  }

  void Mouse(bool with_key) {
    int x, y;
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
    platform::MousePointerMoved(x, y);
    platform::MouseButtonsChanged(in_.ConsumeIntegralInRange(0, 7));
    if (with_key) {
      mouse_key_ = NextKey();
      key_with_mouse_ = true;
    }
  }

  void Turn() {
    switch (in_.ConsumeIntegralInRange(0, 15)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        soak::Push(NextKey());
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
      case 12:
        key_after_ = in_.ConsumeIntegralInRange(1, 60'000);
        delayed_key_ = NextKey();
        break;
      case 13:
        polls_left_ = in_.ConsumeIntegralInRange(1, 4) - 1;
        break;
      case 14:
        platform::SetImageMemoryLimit(
            kMemoryLimits[in_.ConsumeIntegralInRange<size_t>(0, std::size(kMemoryLimits) - 1)]);
        break;
      default:
        close_after_ = in_.ConsumeIntegralInRange(1, 200'000);
        break;
    }
  }

  FuzzedDataProvider in_;
  long long image_memory_bytes_ = -1;
  long long steps_ = 0;
  int events_ = 0;
  int polls_left_ = 0;
  long long key_after_ = 0;
  soak::Key delayed_key_{};
  long long close_after_ = 0;
  bool key_with_mouse_ = false;
  soak::Key mouse_key_{};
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
