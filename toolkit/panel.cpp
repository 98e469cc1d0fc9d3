// SPDX-License-Identifier: GPL-2.0-or-later
// The control panel of the electron cloud explorer: eight button slots in two
// rows, their three looks and the poll; its F1 help box is the bar's. Built on
// the session helpers (save/restore, rounded frame, sounds, mouse) and shares
// HighlightedButton and EscapeButton with the navigation bar.
#include "toolkit/panel.h"

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "toolkit/screen_state.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

PanelLabelTable PanelLabels;
PanelFlagTable PanelEnabled{};
PanelFlagTable PanelRepeats{};
std::array<MenuRect, 9> PanelRects{};
int16_t PanelSelected = 1;
ButtonStyleRecord PanelStyle{};
std::array<int16_t, 9> PanelMore{}, PanelLess{};
const AboutText* PanelAbout = nullptr;
const StartValues kPanelStart(PanelLabels, PanelEnabled, PanelRepeats, PanelRects, PanelSelected,
                              PanelStyle, PanelMore, PanelLess, PanelAbout);

namespace {

constexpr int kButtonHeight = 32;
constexpr int kRowGap = 14;
constexpr int kButtons = 8, kColumns = 4;

// The keys every panel takes, listed under a screen's own in its about box.
constexpr std::string_view kPanelKeys[] = {
    "Arrows: move on the buttons as drawn;  Enter or Space: press the selected one.",
    "+ and -: step the selected button's setting;  Esc: quit or back;  Ctrl+S: sound on / off.",
};

bool ValidButton(int b) { return b >= 1 && b <= kButtons; }

// Drawn and hit by the mouse: any nonzero flag. Keyboard moves stop only on 1.
bool Shown(int b) { return ValidButton(b) && PanelEnabled[b] != 0; }
bool Selectable(int b) { return ValidButton(b) && PanelEnabled[b] == 1; }

void FillPanelStyle() {
  PanelStyle.NormalFill = 11;
  PanelStyle.NormalFrame = 1;
  PanelStyle.NormalText = 3;
  PanelStyle.PressedFill = 9;
  PanelStyle.PressedFrame = 12;
  PanelStyle.PressedText = 15;
  PanelStyle.PressedThickness = 3;
  PanelStyle.HighlightFill = 11;
  PanelStyle.HighlightText = 15;
  PanelStyle.HighlightFrame = 15;
  PanelStyle.HighlightThickness = 3;
  PanelStyle.LineStyle = SolidLn;
  PanelStyle.NormalThickness = 1;
  PanelStyle.Pattern = DensityPatterns[8];
  PanelStyle.Font = SmallFont;
  PanelStyle.CharSize = 5;
}

void ComputePanelRects() {
  const int width = (GetMaxX() / 37) * 8;
  const int spacing = width / 8;
  for (int i = 1; i <= kButtons; ++i) {
    MenuRect& r = PanelRects[i];
    const bool upper = i <= 4;
    const int column = upper ? i - 1 : i - 5;
    r.Top = static_cast<int16_t>(upper ? GetMaxY() - 2 * kButtonHeight - 2 * kRowGap
                                       : GetMaxY() - kButtonHeight - kRowGap);
    r.Bottom = static_cast<int16_t>(r.Top + kButtonHeight);
    r.Left = static_cast<int16_t>(column * width + (column + 1) * spacing);
    r.Right = static_cast<int16_t>(r.Left + width);
  }
}

void BarInner(int b) {
  const MenuRect& r = PanelRects[b];
  Bar(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
}

void FrameButton(int b, int color, int thickness) {
  const MenuRect& r = PanelRects[b];
  SetColor(color);
  SetLineStyle(PanelStyle.LineStyle, 0, thickness);
  DrawRoundedFrame(r.Left, r.Top, r.Right, r.Bottom);
}

void DrawCaptions(int b, const PanelLabelTable& labels, int color) {
  const MenuRect& r = PanelRects[b];
  SetColor(color);
  SetTextStyle(PanelStyle.Font, HorizDir, PanelStyle.CharSize);
  const int x = r.Left + (r.Right - r.Left) / 2;
  const int quarter = (r.Bottom - r.Top) / 4;
  if (!labels[b].empty()) OutTextXY(x, r.Top + quarter, labels[b]);
  if (!labels[8 + b].empty()) OutTextXY(x, r.Top + 3 * quarter, labels[8 + b]);
}

void DrawNormalLook(int b, const PanelLabelTable& labels) {
  SetColor(PanelStyle.NormalFrame);
  BarInner(b);
  FrameButton(b, PanelStyle.NormalFrame, PanelStyle.NormalThickness);
  DrawCaptions(b, labels, PanelStyle.NormalText);
}

// Puts the button that HighlightedButton names back into the normal look,
// wiping its thick frame first.
void RestorePreviousHighlight() {
  const int h = HighlightedButton;
  if (!Shown(h)) return;
  SetFillPattern(PanelStyle.Pattern, PanelStyle.NormalFill);
  BarInner(h);
  FrameButton(h, BackColor, PanelStyle.HighlightThickness);
  FrameButton(h, PanelStyle.NormalFrame, PanelStyle.NormalThickness);
  DrawCaptions(h, PanelLabels, PanelStyle.NormalText);
}

void DrawHighlightedLook(int b) {
  if (!ValidButton(b)) return;
  SetFillStyle(SolidFill, BackColor);
  BarInner(b);
  SetFillPattern(PanelStyle.Pattern, PanelStyle.HighlightFill);
  BarInner(b);
  FrameButton(b, PanelStyle.HighlightFrame, PanelStyle.HighlightThickness);
  DrawCaptions(b, PanelLabels, PanelStyle.HighlightText);
}

void DrawPressedLook(int b) {
  SetFillPattern(PanelStyle.Pattern, BackColor);
  BarInner(b);
  SetFillPattern(PanelStyle.Pattern, PanelStyle.PressedFill);
  BarInner(b);
  FrameButton(b, PanelStyle.PressedFrame, PanelStyle.PressedThickness);
  DrawCaptions(b, PanelLabels, PanelStyle.PressedText);
}

void DrawPanelButtons(const PanelLabelTable& labels) {
  SetFillPattern(PanelStyle.Pattern, PanelStyle.NormalFill);
  SetTextJustify(CenterText, CenterText);
  for (int i = 1; i <= kButtons; ++i) {
    if (Shown(i)) DrawNormalLook(i, labels);
  }
}

// With no selectable button the selection stays (and is highlighted again).
int16_t OrSelection(int16_t button) { return button != 0 ? button : PanelSelected; }

int16_t FirstSelectable() { return OrSelection(FirstEntryFrom(1, +1, kButtons, Selectable)); }
int16_t LastSelectable() { return OrSelection(FirstEntryFrom(kButtons, -1, kButtons, Selectable)); }
int16_t StepSelection(int step) {
  return OrSelection(StepEntry(PanelSelected, step, kButtons, Selectable));
}

// Up or Down: the button in the other row under the selection, or the one
// nearest to it in that row (the left one of two as near); with none there
// the selection stays.
int16_t OtherRowSelection() {
  const int column = (PanelSelected - 1) % kColumns;
  const int row_start = PanelSelected <= kColumns ? kColumns + 1 : 1;
  for (int distance = 0; distance < kColumns; ++distance) {
    for (int c : {column - distance, column + distance}) {
      if (c >= 0 && c < kColumns && Selectable(row_start + c)) {
        return static_cast<int16_t>(row_start + c);
      }
    }
  }
  return PanelSelected;
}

void MoveSelection(int16_t to) {
  PanelSelected = to;
  HighlightPanelButton(PanelSelected);
}

int16_t HandleExtendedKey(char scan) {
  switch (scan) {
    case keys::kF1:
      if (PanelAbout != nullptr)
        ShowAboutBox(*PanelAbout, kPanelKeys, ShowPanelHelp);
      else
        ShowPanelHelp();
      break;
    case keys::kLeft:
      MoveSelection(StepSelection(-1));
      break;
    case keys::kRight:
      MoveSelection(StepSelection(+1));
      break;
    case keys::kUp:
    case keys::kDown:
      MoveSelection(OtherRowSelection());
      break;
    case keys::kPgUp:
      MoveSelection(FirstSelectable());
      break;
    case keys::kPgDn:
      MoveSelection(LastSelectable());
      break;
    default:
      break;
  }
  return 0;
}

// + or -: presses the button that steps the selected setting that way.
int16_t PressStep(const std::array<int16_t, 9>& table) {
  const int16_t pressed = ValidButton(PanelSelected) ? table[PanelSelected] : int16_t{0};
  if (!Selectable(pressed)) return 0;
  PressPanelButton(pressed);
  return pressed;
}

// One key; the answer is the button it pressed, or 0.
int16_t HandleKey(char key) {
  switch (key) {
    case '+':
    case '=':  // + without the shift key
      return PressStep(PanelMore);
    case '-':
      return PressStep(PanelLess);
    case keys::kSpace:
    case keys::kEnter: {
      const int16_t pressed = PanelSelected;
      PressPanelButton(pressed);
      return pressed;
    }
    case keys::kEsc: {
      const int16_t pressed = EscapeButton;
      PressPanelButton(pressed);
      return pressed;
    }
    case keys::kCtrlS:
      SoundOn = !SoundOn;
      return 0;
    case 0:
      return HandleExtendedKey(ReadKey());
    default:
      return 0;
  }
}

bool Repeats(int b) { return ValidButton(b) && PanelRepeats[b] != 0; }

// PressPanelButton makes the pressed button the selection.
int16_t PollMouse() {
  return PressEntriesUnderPointer(PanelRects.data(), kButtons, Shown, PressPanelButton, Repeats);
}

}  // namespace

// A new panel is a new screen; RedrawControlPanel below is the same one
// changed, where a held button goes on pressing.
void DrawControlPanel(const PanelLabelTable& labels) {
  platform::MouseScreenStarts();
  SaveGraphState();
  FillPanelStyle();
  PanelSelected = FirstSelectable();
  ComputePanelRects();
  if (MousePresent) MouseHide();
  SetFillStyle(SolidFill, GetBkColor());
  if (Shown(1)) Bar(0, PanelRects[1].Top - 14, GetMaxX(), GetMaxY());
  if (Shown(5)) Bar(0, PanelRects[5].Top - 3, GetMaxX(), GetMaxY());
  DrawPanelButtons(labels);
  if (MousePresent) MouseShow();
  // Every button was just drawn plain: the one another screen's bar or panel
  // left highlighted is none of this panel's to put back.
  HighlightedButton = 0;
  HighlightPanelButton(PanelSelected);
  RestoreGraphState();
}

void RedrawControlPanel(const PanelLabelTable& labels) {
  SaveGraphState();
  // The cursor is hidden once more here so that the show below balances it.
  if (MousePresent) MouseHide();
  SetFillStyle(SolidFill, GetBkColor());
  Bar(0, PanelRects[1].Top - 5, GetMaxX(), GetMaxY());
  DrawPanelButtons(labels);
  if (MousePresent) MouseShow();
  PanelSelected = FirstSelectable();
  HighlightPanelButton(PanelSelected);
  RestoreGraphState();
}

void HighlightPanelButton(int16_t button) {
  if (MousePresent) MouseHide();
  SetTextJustify(CenterText, CenterText);
  RestorePreviousHighlight();
  HighlightedButton = button;
  if (Shown(button)) DrawHighlightedLook(button);
  SoundPress();
  if (MousePresent) MouseShow();
}

void PressPanelButton(int16_t button) {
  if (MousePresent) MouseHide();
  SetTextJustify(CenterText, CenterText);
  RestorePreviousHighlight();
  if (Shown(button)) DrawPressedLook(button);
  SoundPress();  // the pressed look stays for the length of this sound
  DrawHighlightedLook(button);
  // The button now drawn highlighted is the one the next move must put back.
  HighlightedButton = button;
  PanelSelected = button;
  if (MousePresent) MouseShow();
}

int16_t PollControlPanel() {
  int16_t result = PollMouse();
  if (KeyPressed()) {
    const int16_t pressed = HandleKey(ReadKey());
    if (pressed != 0) result = pressed;
  }
  return result;
}

// The bar's help box; without memory for it the panel stays silent.
void ShowPanelHelp() { ShowButtonHelp(Refusal::Silent); }
