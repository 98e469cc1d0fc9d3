// SPDX-License-Identifier: GPL-2.0-or-later
// The explorers' shared frame: the screen with its control panel and status
// line, the poll with the sound toggle shown and the left button followed over
// the pictures, limited steps, readouts and markers. Relies on the control panel, the session's
// helpers and sounds, the drawing kit and the graphics library.
#include "lessons/explorer_frame.h"

#include <algorithm>

#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

// The left button's press on the pictures as the polls follow it: where it
// began, and where the pointer is while it stays down.
struct HeldPress {
  bool down = false, fresh = false;
  int start_x = 0, start_y = 0, x = 0, y = 0;
};
HeldPress held;
const StartValues kHeldStart(held);

// A left click the panel did not take starts a press, at the place it was
// made; later polls follow the pointer until the button is up.
void FollowPointer() {
  PointerState click;
  if (TakeMissedClick(click)) {
    held = HeldPress{};
    if (click.buttons == 1) held = {true, true, click.x, click.y, click.x, click.y};
    return;
  }
  held.fresh = false;
  held.down = held.down && ClickStillHeld();
  if (!held.down) return;
  const PointerState p = ReadPointer();
  held.x = p.x;
  held.y = p.y;
}

}  // namespace

void OpenExplorer(const ScreenInfo& screen, std::string_view title,
                  std::initializer_list<ExplorerButton> buttons, int16_t quit_slot,
                  std::initializer_list<ExplorerStep> steps, const AboutText& about) {
  ScreenName = screen.id;
  ClearScreenValues();
  ClearScreen();
  DrawStyledText(title, 20, 25, TitleTextStyle);
  for (auto& label : PanelLabels) label.clear();
  for (int slot = 1; slot <= 8; ++slot) PanelEnabled[slot] = PanelRepeats[slot] = 0;
  for (const ExplorerButton& b : buttons) {
    PanelLabels[b.slot] = std::string(b.upper);
    PanelLabels[8 + b.slot] = std::string(b.lower);
    PanelEnabled[b.slot] = 1;
  }
  EscapeButton = quit_slot;
  PanelMore.fill(0);
  PanelLess.fill(0);
  for (const ExplorerStep& step : steps) {
    for (int16_t slot : {step.more, step.less}) {
      PanelMore[slot] = step.more;
      PanelLess[slot] = step.less;
      PanelRepeats[slot] = step.held == StepHeld::Repeats ? 1 : 0;
    }
  }
  PanelAbout = &about;
  held = HeldPress{};
  DrawControlPanel(PanelLabels);
  SaveGraphState();
  DrawBarStatusLine();
  RestoreGraphState();
}

int16_t PollExplorer() {
  const bool sound_was = SoundOn;
  const int16_t pressed = PollControlPanel();
  FollowPointer();
  if (SoundOn != sound_was) {
    SaveGraphState();
    DrawBarStatusLine();
    RestoreGraphState();
  }
  return pressed;
}

bool PointerIn(const ExplorerArea& area, ExplorerPointer& at) {
  if (!held.down || !area.Holds(held.start_x, held.start_y)) return false;
  at = {std::clamp(held.x, area.left, area.right), std::clamp(held.y, area.top, area.bottom),
        held.fresh};
  return true;
}

bool PointerFrom(const ExplorerArea& area, ExplorerPointer& at) {
  if (!held.down || !area.Holds(held.start_x, held.start_y)) return false;
  at = {held.x, held.y, held.fresh};
  return true;
}

void CloseExplorer() {
  EscapeButton = kEscapeSlot;
  PanelAbout = nullptr;
  PanelMore.fill(0);
  PanelLess.fill(0);
  ClearScreenValues();
}

bool StepSetting(int& value, int step, int lowest, int highest) {
  const int next = value + step;
  // Checked before storing: 7 stepped by +1 with highest 7 gives 8, so value stays 7.
  if (next < lowest || next > highest) {
    SoundTick();
    SoundLimit();
    return false;
  }
  value = next;
  return true;
}

void DrawReadout(std::string_view text, int x, int y, int width, int colour, ReadoutText as) {
  SetTextStyle(SmallFont, HorizDir, as == ReadoutText::Caption ? 6 : 5);
  // Measures the font just set, so the style must come first.
  const int half = TextHeight("I") / 2 + 3;
  SetFillStyle(EmptyFill, 0);
  Bar(x, y - half, x + width, y + half);
  if (as == ReadoutText::Caption)
    drawing_kit::Caption(x, y, text, colour);
  else
    drawing_kit::Label(x, y, text, colour);
}

std::string_view RunStateName(RunState state) {
  switch (state) {
    case RunState::Ready:
      return "ready";
    case RunState::Running:
      return "running";
    case RunState::Paused:
      return "paused";
    case RunState::Finished:
      return "finished";
  }
  return "";
}

void PixelMarker::ShowDot(int x, int y, int radius, int colour) {
  // Must precede the GetPixel calls, or the old dot's colour would be saved as picture.
  Hide();
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = drawing_kit::DiscHalfWidth(radius, dy);
    for (int dx = -half; dx <= half; ++dx) {
      const int px = x + dx, py = y + dy;
      under_.push_back({px, py, GetPixel(px, py)});
      PutPixel(px, py, colour);
    }
  }
}

void PixelMarker::Hide() {
  for (auto it = under_.rbegin(); it != under_.rend(); ++it) PutPixel(it->x, it->y, it->colour);
  // Emptying the list makes Shown false and a second Hide harmless.
  under_.clear();
}
