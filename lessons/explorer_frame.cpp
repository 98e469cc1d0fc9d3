// SPDX-License-Identifier: GPL-2.0-or-later
// The explorers' shared frame: the screen with its control panel and status
// line, the poll with the sound toggle shown, limited steps, readouts and
// markers. Relies on the control panel, the session's helpers and sounds, the
// drawing kit and the graphics library.
#include "lessons/explorer_frame.h"

#include "platform/graph.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

void OpenExplorer(std::string_view screen, std::string_view title,
                  std::initializer_list<ExplorerButton> buttons, int16_t quit_slot) {
  ScreenName = std::string(screen);
  ClearScreenValues();
  ClearScreen();
  DrawStyledText(title, 20, 25, TitleTextStyle);
  for (auto& label : PanelLabels) label.clear();
  for (int slot = 1; slot <= 8; ++slot) PanelEnabled[slot] = PanelRepeats[slot] = 0;
  for (const ExplorerButton& b : buttons) {
    PanelLabels[b.slot] = std::string(b.upper);
    PanelLabels[8 + b.slot] = std::string(b.lower);
    PanelEnabled[b.slot] = 1;
    PanelRepeats[b.slot] = b.kind == ButtonKind::Repeats ? 1 : 0;
  }
  EscapeButton = quit_slot;
  DrawControlPanel(PanelLabels);
  SaveGraphState();
  DrawBarStatusLine();
  RestoreGraphState();
}

int16_t PollExplorer() {
  const bool sound_was = SoundOn;
  const int16_t pressed = PollControlPanel();
  if (SoundOn != sound_was) {
    SaveGraphState();
    DrawBarStatusLine();
    RestoreGraphState();
  }
  return pressed;
}

void CloseExplorer() {
  EscapeButton = kEscapeSlot;
  ClearScreenValues();
}

bool StepSetting(int& value, int step, int lowest, int highest) {
  const int next = value + step;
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
  const int half = TextHeight("I") / 2 + 3;
  SetFillStyle(EmptyFill, 0);
  Bar(x, y - half, x + width, y + half);
  if (as == ReadoutText::Caption)
    drawing_kit::Caption(x, y, text, colour);
  else
    drawing_kit::Label(x, y, text, colour);
}

void PixelMarker::ShowDot(int x, int y, int radius, int colour) {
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
  under_.clear();
}
