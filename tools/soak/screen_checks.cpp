// The idle-point invariants and click targets shared by the soak and the input
// fuzzer. Relies on the screen name, the toolkit's tables and the lessons' state.
#include "tools/soak/screen_checks.h"

#include "lessons/electron_clouds.h"
#include "lessons/wiens_law.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "shell/choices.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

namespace soak {

std::string IdleViolation() {
  const platform::MouseState& mouse = platform::Mouse();
  // The title screen and the help boxes wait inside a save and restore of
  // the drawing state, which hides the cursor once.
  int expected = ScreenName == "title" || ScreenName == "help" ? -1 : 0;
  // The alpha particle game is played inside its page's drawing bracket,
  // with its own cross as the pointer, before the page waits as usual.
  bool game = ScreenName == "topic" && PageTitle == "ALPHA PARTICLE GAME";
  if (MousePresent && mouse.hide_counter != expected && !(game && mouse.hide_counter == -1)) {
    return "mouse hide counter " + std::to_string(mouse.hide_counter) + " at an idle point";
  }
  if (ScreenName == "clouds-explorer") {
    int n = HydrogenAtomsChoice, l = CloudL, m = CloudM;
    if (n < 1 || n > 3 || l < 0 || l > n - 1 || m < -l || m > l) {
      return "illegal quantum numbers n=" + std::to_string(n) + " l=" + std::to_string(l) +
             " m=" + std::to_string(m);
    }
  }
  if (ScreenName == "wien-explorer" && (WienTemperature < 2200 || WienTemperature > 3000)) {
    return "temperature " + std::to_string(WienTemperature) + " K out of 2200..3000";
  }
  if (ScreenName != "help" && ScreenName != "title" && platform::ImageMemoryInUse() != 0) {
    return std::to_string(platform::ImageMemoryInUse()) +
           " bytes of image memory held outside a help box";
  }
  return "";
}

std::vector<Rect> LiveTargets() {
  std::vector<Rect> rects;
  auto add = [&](const MenuRect& r) { rects.push_back({r.Top, r.Bottom, r.Left, r.Right}); };
  if (ScreenName == "menu") {
    for (int k = 1; k <= MenuCount && k <= 10; ++k) add(MenuItemRects[k]);
  } else if (ScreenName == "clouds-explorer") {
    for (int k = 1; k <= 8; ++k) {
      if (PanelEnabled[k] != 0) add(PanelRects[k]);
    }
  } else if (ScreenName != "title" && ScreenName != "topic" && ScreenName != "help") {
    for (int k = 1; k <= 6; ++k) {
      if (ButtonEnabled[k] != 0) add(ButtonRects[k]);
    }
  }
  return rects;
}

}  // namespace soak
