// SPDX-License-Identifier: GPL-2.0-or-later
// The page navigation bar, its help box and status line, and the plain wait
// for a key or click. Relies on the session's helpers, sounds and mouse
// wrappers (toolkit/session.h) and shares the status line with the menu widget.
#include "toolkit/navbar.h"

#include <algorithm>
#include <string_view>

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "toolkit/help_box.h"
#include "toolkit/screen_state.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

ButtonStyleRecord ButtonStyle{};
ButtonLabelTable ButtonLabels;
ButtonFlagTable ButtonEnabled{};
ButtonFlagTable ButtonRepeats{};
std::array<MenuRect, 7> ButtonRects{};
int16_t SelectedButton = 0;
int16_t HighlightedButton = 1;
int16_t EscapeButton = kEscapeSlot;
const StartValues kNavbarStart(ButtonStyle, ButtonLabels, ButtonEnabled, ButtonRepeats, ButtonRects,
                               SelectedButton, HighlightedButton, EscapeButton);

namespace {

constexpr int kSlots = 6;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 14;
constexpr int kCornerCut = 4;

// Only slots 1..6 have rectangles; the shared highlight may name a panel
// button (7 or 8) that this bar must not draw.
bool SlotShown(int slot) { return slot >= 1 && slot <= kSlots && ButtonEnabled[slot] != 0; }

// Three widths and four gaps share the screen width. With GetMaxX() 639, w is 159 and s is 39, so
// slots 1 to 3 start at x 39, 237 and 435, and slots 4 to 6 repeat those columns. With GetMaxY()
// 479 the rows start at 395 and 437; the lower one ends at 465, just above the status line, which
// starts at 467.
void LayOutSlots() {
  int w = GetMaxX() / 4;
  int s = w / 4;
  int upper = GetMaxY() - 2 * kButtonHeight - 2 * kButtonGap;
  int lower = GetMaxY() - kButtonHeight - kButtonGap;
  for (int i = 1; i <= kSlots; ++i) {
    bool top_row = i <= 3;
    int left = top_row ? (i - 1) * w + i * s : (i - 4) * w + (i - 3) * s;
    int top = top_row ? upper : lower;
    ButtonRects[i] = MenuRect{static_cast<int16_t>(top), static_cast<int16_t>(top + kButtonHeight),
                              static_cast<int16_t>(left), static_cast<int16_t>(left + w)};
  }
}

// The two-pixel inset keeps the fill off the frame, which is drawn separately.
void Face(const MenuRect& r) { Bar(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2); }

void Frame(const MenuRect& r, int colour, int thickness) {
  SetColor(colour);
  SetLineStyle(ButtonStyle.LineStyle, 0, thickness);
  DrawRoundedFrame(r.Left, r.Top, r.Right, r.Bottom, kCornerCut);
}

// Centres the text only if the caller has already set CenterText both ways; the justification is
// not set here.
void Caption(const MenuRect& r, std::string_view text, int colour) {
  SetColor(colour);
  SetTextStyle(ButtonStyle.Font, HorizDir, ButtonStyle.CharSize);
  OutTextXY(r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2, text);
}

// The thick highlight frame is wiped in the background before the thin one.
void DrawPlain(int slot) {
  const MenuRect& r = ButtonRects[slot];
  SetFillPattern(ButtonStyle.Pattern, ButtonStyle.NormalFill);
  Face(r);
  Frame(r, BackColor, ButtonStyle.HighlightThickness);
  Frame(r, ButtonStyle.NormalFrame, ButtonStyle.NormalThickness);
  Caption(r, ButtonLabels[slot], ButtonStyle.NormalText);
}

void DrawHighlighted(int slot) {
  const MenuRect& r = ButtonRects[slot];
  SetFillStyle(SolidFill, BackColor);
  Face(r);
  SetFillPattern(ButtonStyle.Pattern, ButtonStyle.HighlightFill);
  Face(r);
  Frame(r, ButtonStyle.HighlightFrame, ButtonStyle.HighlightThickness);
  Caption(r, ButtonLabels[slot], ButtonStyle.HighlightText);
}

void DrawPressed(int slot) {
  const MenuRect& r = ButtonRects[slot];
  SetFillPattern(ButtonStyle.Pattern, BackColor);
  Face(r);
  SetFillPattern(ButtonStyle.Pattern, ButtonStyle.PressedFill);
  Face(r);
  Frame(r, ButtonStyle.PressedFrame, ButtonStyle.PressedThickness);
  Caption(r, ButtonLabels[slot], ButtonStyle.PressedText);
}

// The mouse presses any slot shown; keys stop only on slots enabled with 1.
bool Clickable(int slot) { return ButtonEnabled[slot] != 0; }
bool KeyStop(int slot) { return ButtonEnabled[slot] == 1; }
bool Repeats(int slot) { return ButtonRepeats[slot] != 0; }

int16_t MouseHit() {
  return PressEntriesUnderPointer(ButtonRects.data(), kSlots, Clickable, PressButton, Repeats);
}

// With no slot a key may stop on, the selection stays where it is.
void SelectAndHighlight(int16_t slot) {
  if (slot == 0) return;
  SelectedButton = slot;
  HighlightButton(SelectedButton);
}

void StepSelection(int direction) {
  SelectAndHighlight(StepEntry(SelectedButton, direction, kSlots, KeyStop));
}

// Searches inward from one end of the bar, so the end slot itself is tried first.
void JumpSelection(int first, int direction) {
  SelectAndHighlight(FirstEntryFrom(first, direction, kSlots, KeyStop));
}

void ExtendedBarKey(unsigned char scan) {
  switch (scan) {
    case keys::kF1:
      ShowBarHelp();
      break;
    case keys::kUp:
    case keys::kLeft:
      StepSelection(-1);
      break;
    case keys::kRight:
    case keys::kDown:
      StepSelection(+1);
      break;
    case keys::kPgUp:
      JumpSelection(1, +1);
      break;
    case keys::kPgDn:
      JumpSelection(kSlots, -1);
      break;
    default:
      break;
  }
}

// A key that chooses a button overrides the mouse result passed in; other keys hand that result
// back, so a click in the same poll is not lost.
int16_t BarKey(unsigned char code, int16_t result) {
  switch (code) {
    case keys::kCtrlS:
      SoundOn = !SoundOn;
      DrawBarStatusLine();
      return result;
    case keys::kEnter:
    case keys::kSpace:
      PressButton(SelectedButton);
      return SelectedButton;
    case keys::kEsc:
      PressButton(EscapeButton);
      return EscapeButton;
    // The scan code has to be read now, or the next poll would take it for a keystroke of its own:
    // Down arrives as 0, then 80.
    case 0:
      ExtendedBarKey(static_cast<unsigned char>(ReadKey()));
      return result;
    default:
      return result;
  }
}

constexpr const char* kArrowLine = "Keys  ,  ,  ,   - to select button.";
constexpr const char* kEnterLine = "ENTER - to press the selected button.";

constexpr HelpLine kBarHelp[] = {
    {2, kArrowLine},
    {2, kEnterLine},
    {2, "OR"},
    {2, "Move the mouse cursor to a button"},
    {2, "and then press any mouse button."},
    {4, "CTRL+S - Sound ON / OFF"},
    {0, "Press any key ... "},
};

// The four arrows fill the blanks of the key line, measured from its left end.
void DrawBarHelpText(int x, int top, int text_width, int line_height) {
  constexpr int kLength = 14, kColour = 15;
  SetColor(11);  // the arrows switch to 15, so only "HELP" keeps this colour
  int y = top + line_height;
  OutTextXY(x, y, "HELP");
  NoteScreenText({x, y, SmallFont, false, "HELP"});
  y += 2 * line_height;
  int xl = x - text_width / 2;
  DrawArrowDown(xl + 50, y - 5, kLength, kColour);
  DrawArrowLeft(xl + 85, y + 2, kLength, kColour);
  DrawArrowUp(xl + 110, y + 9, kLength, kColour);
  DrawArrowRight(xl + 135, y + 2, kLength, kColour);
  for (const HelpLine& line : kBarHelp) {
    OutTextXY(x, y, line.Text);
    const bool arrows = std::string_view(line.Text) == kArrowLine;
    NoteScreenText({x, y, SmallFont, false,
                    arrows ? WithArrowNames(line.Text, "Down, Left, Up, Right") : line.Text});
    y += line.Advance * line_height;
  }
}

// Every set shows its own slots and nothing else, with Esc on slot 5.
void WriteButtonSet(std::initializer_list<std::pair<int, const char*>> slots) {
  for (int i = 1; i <= kSlots; ++i) ButtonEnabled[i] = ButtonRepeats[i] = 0;
  for (const auto& [slot, caption] : slots) {
    ButtonLabels[slot] = caption;
    ButtonEnabled[slot] = 1;
  }
  EscapeButton = kEscapeSlot;
}

void SelectSlot(int16_t slot) {
  SelectedButton = slot;
  HighlightedButton = slot;
}

}  // namespace

void SetButtonStyleDefaults() {
  ButtonStyle = ButtonStyleRecord{11,          1,  3,  9, 12,      15,        3,
                                  11,          15, 15, 3, SolidLn, NormWidth, DensityPatterns[8],
                                  DefaultFont, 2};
}

void WaitForKeyOrClick() {
  for (;;) {
    PointerState click;
    if (TakeClick(click)) return;
    if (KeyPressed()) return;
  }
}

void DrawNavigationBar(ButtonLabelTable labels, ButtonFlagTable enabled) {
  platform::MouseScreenStarts();
  SaveGraphState();
  LayOutSlots();
  MouseHide();
  SetFillStyle(SolidFill, GetBkColor());
  if (enabled[1] != 0) Bar(0, ButtonRects[1].Top - kButtonGap, GetMaxX(), GetMaxY());
  if (enabled[5] != 0) Bar(0, ButtonRects[5].Top - 3, GetMaxX(), GetMaxY());
  DrawBarStatusLine();
  SetFillPattern(ButtonStyle.Pattern, ButtonStyle.NormalFill);
  SetTextJustify(CenterText, CenterText);
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (enabled[slot] == 0) continue;
    const MenuRect& r = ButtonRects[slot];
    SetColor(ButtonStyle.NormalFrame);
    Face(r);
    SetLineStyle(ButtonStyle.LineStyle, 0, ButtonStyle.NormalThickness);
    DrawRoundedFrame(r.Left, r.Top, r.Right, r.Bottom, kCornerCut);
    Caption(r, labels[slot], ButtonStyle.NormalText);
  }
  MouseShow();
  // Every slot was just drawn plain: the button another screen's bar or panel
  // left highlighted is none of this bar's to put back.
  HighlightedButton = 0;
  HighlightButton(SelectedButton);
  RestoreGraphState();
}

int16_t PollNavigationBar() {
  int16_t result = MouseHit();
  if (!KeyPressed()) return result;
  return BarKey(static_cast<unsigned char>(ReadKey()), result);
}

// The old slot is repainted before HighlightedButton is overwritten. A number without a slot here
// is still remembered, though nothing is drawn for it.
void HighlightButton(int16_t slot) {
  MouseHide();
  SetTextJustify(CenterText, CenterText);
  if (SlotShown(HighlightedButton)) DrawPlain(HighlightedButton);
  HighlightedButton = slot;
  if (SlotShown(slot)) DrawHighlighted(slot);
  SoundPress();
  MouseShow();
}

// The pressed look lasts as long as the press beep.
void PressButton(int16_t slot) {
  MouseHide();
  SetTextJustify(CenterText, CenterText);
  if (SlotShown(HighlightedButton)) DrawPlain(HighlightedButton);
  if (SlotShown(slot)) DrawPressed(slot);
  SoundPress();
  if (SlotShown(slot)) DrawHighlighted(slot);
  // Comes last because the repainting above still needs the old HighlightedButton. Unlike a menu
  // press, this moves the selection too.
  SelectSlot(slot);
  MouseShow();
}

void ShowBarHelp() { ShowButtonHelp(Refusal::Sound); }

void ShowButtonHelp(Refusal refusal) {
  SaveGraphState();
  SetTextStyle(SmallFont, HorizDir, 6);
  SetTextJustify(CenterText, CenterText);
  int text_width = TextWidth(kArrowLine);
  int line_height = TextHeight("I");
  // The widest line sets the box; the arrows go by the key line's own width.
  HelpBox box = CenteredHelpBox(std::max(text_width, TextWidth(kEnterLine)) + 40, 18 * line_height);
  if (OpenHelpBox(box, refusal)) {
    OpenHelpBoxGuard held(box);
    HelpScreen showing_help;
    DrawBarHelpText(GetMaxX() / 2, box.Top, text_width, line_height);
    CloseHelpBox(box);
  }
  RestoreGraphState();  // its flush takes an extended key's second code
}

// The bar's status line is the menu's, drawn the same way.
void DrawBarStatusLine() { DrawMenuStatusLine(); }

void SetEscapeAheadBar() {
  WriteButtonSet({{kEscapeSlot, "Escape"}, {kAheadSlot, "Ahead"}});
  // Must precede the drawing, which highlights whatever SelectedButton names.
  SelectSlot(kAheadSlot);
  DrawNavigationBar(ButtonLabels, ButtonEnabled);
}

// Makes no selection of its own: the slot selected on the previous bar stays selected and is
// highlighted if this set shows it.
void SetBackEscapeAheadBar() {
  WriteButtonSet({{kBackSlot, "Back"}, {kEscapeSlot, "Escape"}, {kAheadSlot, "Ahead"}});
  DrawNavigationBar(ButtonLabels, ButtonEnabled);
}

void SetBackEscapeBar() {
  WriteButtonSet({{kBackSlot, "Back"}, {kEscapeSlot, "Escape"}});
  SelectSlot(kEscapeSlot);
  DrawNavigationBar(ButtonLabels, ButtonEnabled);
}

void SetOkBar() {
  WriteButtonSet({{kOkSlot, "OK"}});
  SelectSlot(kOkSlot);
  DrawNavigationBar(ButtonLabels, ButtonEnabled);
}
