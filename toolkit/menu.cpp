// SPDX-License-Identifier: GPL-2.0-or-later
// The menu widget: layout, drawing, the poll, the closing wipe and the help box.
// Relies on the drawing helpers, sounds and mouse wrappers of the session
// (toolkit/session.h) and the graphics library.
#include "toolkit/menu.h"

#include <cstdlib>
#include <string_view>

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "toolkit/help_box.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

MenuItemTable MenuItems;
int16_t MenuCount = 0;
std::string MenuTitle;
int16_t MenuSelected = 1;
int16_t MenuPrevHighlight = 1;
std::array<MenuRect, 11> MenuItemRects{};
MenuStyleRecord MenuStyle{};
const StartValues kMenuStart(MenuItems, MenuCount, MenuTitle, MenuSelected, MenuPrevHighlight,
                             MenuItemRects, MenuStyle);

namespace {

constexpr int kMaxMenuItems = 10;  // the size of the rectangle table
constexpr int kItemPitch = 45;
constexpr int kItemHeight = 30;
constexpr int kCornerCut = 3;

struct ItemLook {
  int16_t fill, frame, text;
};

ItemLook NormalLook() {
  return {MenuStyle.NormalFill, MenuStyle.NormalFrame, MenuStyle.NormalText};
}
ItemLook HighlightLook() {
  return {MenuStyle.HighlightFill, MenuStyle.HighlightFrame, MenuStyle.HighlightText};
}
ItemLook PressedLook() {
  return {MenuStyle.PressedFill, MenuStyle.PressedFrame, MenuStyle.PressedText};
}

// Items beyond the rectangle table are never laid out nor drawn, whatever the
// count says, so a bad count cannot reach past the table.
int ItemsShown() {
  return MenuCount < 0 ? 0 : (MenuCount > kMaxMenuItems ? kMaxMenuItems : MenuCount);
}
bool IsShownItem(int item) { return item >= 1 && item <= ItemsShown(); }

void LayOutItems() {
  int width = (GetMaxX() / 4) * 3;
  int left = width / 6;
  int n = ItemsShown();
  for (int i = n; i >= 1; --i) {
    MenuRect& r = MenuItemRects[i];
    r.Top = static_cast<int16_t>(GetMaxY() - (n + 1 - i) * kItemPitch);
    r.Bottom = static_cast<int16_t>(r.Top + kItemHeight);
    r.Left = static_cast<int16_t>(left);
    r.Right = static_cast<int16_t>(left + width);
  }
}

void DrawItemFace(const MenuRect& r, std::string_view text, ItemLook look) {
  SetFillPattern(MenuStyle.Pattern, look.fill);
  Bar(r.Left + 2, r.Top, r.Right - 2, r.Bottom);
  SetColor(look.frame);
  SetLineStyle(SolidLn, 0, ThickWidth);
  DrawRoundedFrame(r.Left, r.Top, r.Right, r.Bottom, kCornerCut);
  SetColor(look.text);
  SetTextStyle(MenuStyle.Font, HorizDir, MenuStyle.CharSize);
  OutTextXY(r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2, text);
}

// The old face is wiped first: a highlighted or pressed frame leaves pixels
// outside the plain one.
void RedrawItem(int item, ItemLook look) {
  if (!IsShownItem(item)) return;
  const MenuRect& r = MenuItemRects[item];
  SetFillStyle(SolidFill, BackColor);
  Bar(r.Left, r.Top, r.Right, r.Bottom);
  SetTextJustify(CenterText, CenterText);
  DrawItemFace(r, MenuItems[item], look);
}

// The shared body of HighlightMenuItem and PressMenuItem.
void MarkItem(int16_t item, ItemLook look, int16_t now_marked) {
  MouseHide();
  RedrawItem(MenuPrevHighlight, NormalLook());
  MenuPrevHighlight = now_marked;
  RedrawItem(item, look);
  MouseShow();
  SoundPress();
}

// Every item shown takes a click and a key stop.
bool AnyItem(int) { return true; }

int16_t MouseChoice() {
  return PressEntriesUnderPointer(MenuItemRects.data(), ItemsShown(), AnyItem, PressMenuItem,
                                  NeverRepeats);
}

void MoveSelection(int16_t item) {
  MenuSelected = item;
  HighlightMenuItem(MenuSelected);
}

void ExtendedMenuKey(unsigned char scan) {
  switch (scan) {
    case keys::kF1:
      ShowMenuHelp();
      break;
    case keys::kUp:
    case keys::kLeft:
      MoveSelection(StepEntry(MenuSelected, -1, MenuCount, AnyItem));
      break;
    case keys::kRight:
    case keys::kDown:
      MoveSelection(StepEntry(MenuSelected, +1, MenuCount, AnyItem));
      break;
    case keys::kPgDn:
      MoveSelection(MenuCount);
      break;
    case keys::kPgUp:
      MoveSelection(1);
      break;
    default:
      break;
  }
}

// Acts on one keystroke; returns the item it chose, or `result` unchanged.
int16_t MenuKey(unsigned char code, int16_t result) {
  if (code >= '1' && code <= '9') {
    int16_t k = static_cast<int16_t>(code - '0');
    if (k > MenuCount) return result;
    MenuSelected = k;
    PressMenuItem(k);
    return k;
  }
  switch (code) {
    case keys::kCtrlS:
      SoundOn = !SoundOn;
      DrawMenuStatusLine();
      return result;
    case keys::kEsc:
      MenuSelected = MenuCount;
      PressMenuItem(MenuCount);
      return MenuCount;
    case keys::kEnter:
    case keys::kSpace:
      PressMenuItem(MenuSelected);
      return MenuSelected;
    case 0:
      ExtendedMenuKey(static_cast<unsigned char>(ReadKey()));
      return result;
    default:
      return result;
  }
}

constexpr HelpLine kMenuHelp[] = {
    {1, "HELP"},
    {2, "Keys  ,   -  to select next menu item."},
    {2, "Keys  ,   - to select previous menu item."},
    {2, "ENTER - to press select menu item."},
    {2, "OR"},
    {2, "Move the mouse cursor to a menu"},
    {2, "item and press a mouse button."},
    {2, "CTRL+S - Sound ON/OFF"},
    {4, "Press any key ... "},
};

// The arrow glyphs sit in the blanks the two key lines leave for them.
void DrawMenuHelpArrows(int line, int x, int y) {
  constexpr int kLength = 14, kColour = 15;
  if (line == 1) {
    int w = TextWidth(" - to select next menu item.");
    DrawArrowDown(x - w / 2 + 5, y - 5, kLength, kColour);
    DrawArrowRight(x - w / 2 + 31, y + 2, kLength, kColour);
  } else if (line == 2) {
    int w = TextWidth("Keys      - to select previous menu item.");
    DrawArrowUp(x - w / 2 + 50, y + 9, kLength, kColour);
    DrawArrowLeft(x - w / 2 + 89, y + 2, kLength, kColour);
  }
}

void DrawMenuHelpText(int x, int top, int line_height) {
  SetColor(11);  // the arrows switch to 15, so only "HELP" keeps this colour
  int y = top;
  int line = 0;
  for (const HelpLine& h : kMenuHelp) {
    y += h.Advance * line_height;
    DrawMenuHelpArrows(line++, x, y);
    OutTextXY(x, y, h.Text);
    const std::string read = line == 2   ? WithArrowNames(h.Text, "Down, Right")
                             : line == 3 ? WithArrowNames(h.Text, "Up, Left")
                                         : std::string(h.Text);
    NoteScreenText({x, y, SmallFont, false, read});
  }
}

}  // namespace

void SetMenuStyleDefaults() {
  MenuStyle = MenuStyleRecord{11, 3, 1, DefaultFont, 2, 12, 15, 9, 12, 15, 11, DensityPatterns[4]};
}

void DrawMenu(const MenuItemTable& items) {
  ScreenName = screens::kMenu.id;
  platform::MouseScreenStarts();
  SaveGraphState();
  LayOutItems();
  MouseHide();
  DrawMenuStatusLine();
  for (int i = 1; i <= ItemsShown(); ++i) DrawItemFace(MenuItemRects[i], items[i], NormalLook());
  MouseShow();
  MenuPrevHighlight = MenuSelected;
  HighlightMenuItem(MenuSelected);
  RestoreGraphState();
}

int16_t RunMenu() {
  int16_t result = MouseChoice();
  if (!KeyPressed()) return result;
  return MenuKey(static_cast<unsigned char>(ReadKey()), result);
}

void CloseMenu() {
  SaveGraphState();
  const MenuRect& first = MenuItemRects[1];
  const MenuRect& last = MenuItemRects[IsShownItem(MenuCount) ? MenuCount : 1];
  int mid_y = first.Top + std::abs(last.Bottom - first.Top) / 2;
  int mid_x = first.Left + std::abs(first.Right - first.Left) / 2;
  int t = first.Top - 5, b = GetMaxY(), l = first.Left - 5, r = first.Right + 5;
  constexpr int kStep = 10;
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  // The strips close in from all four sides until both pairs have met.
  while (t <= mid_y || l <= mid_x) {
    Bar(l, t, l + kStep, b);
    Bar(l, t, r, t + kStep);
    Bar(r, t, r - kStep, b);
    Bar(l, b, r, b - kStep);
    l += kStep;
    t += kStep;
    r -= kStep;
    b -= kStep;
  }
  RestoreGraphState();
}

void HighlightMenuItem(int16_t item) { MarkItem(item, HighlightLook(), item); }

// The pressed item is not made the selection: a click leaves MenuSelected alone.
void PressMenuItem(int16_t item) { MarkItem(item, PressedLook(), MenuSelected); }

void DrawMenuStatusLine() {
  SetFillStyle(SolidFill, 0);
  Bar(0, GetMaxY() - 12, GetMaxX(), GetMaxY());
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(CenterText, CenterText);
  SetColor(ForeColor);
  OutTextXY(GetMaxX() / 2, GetMaxY() - TextHeight("I") / 2 - 1, StatusLineText());
}

std::string StatusLineText() {
  return std::string(SoundOn ? "Sound ON." : "Sound OFF.") + " For help press <F1>.";
}

void ShowMenuHelp() {
  SaveGraphState();
  SetTextStyle(SmallFont, HorizDir, 6);
  SetTextJustify(CenterText, CenterText);
  // The box is sized on a line that is measured only, never shown.
  int width = TextWidth("Keys  ,   - select previous menu item.") + 40;
  int line_height = TextHeight("I");
  HelpBox box = CenteredHelpBox(width, 20 * line_height);
  if (OpenHelpBox(box)) {
    OpenHelpBoxGuard held(box);
    HelpScreen showing_help;
    DrawMenuHelpText(GetMaxX() / 2, box.Top, line_height);
    CloseHelpBox(box);
  }
  RestoreGraphState();  // its flush takes an extended key's second code
}
