// SPDX-License-Identifier: GPL-2.0-or-later
// The about box: its three headed lists drawn with the drawing kit's fine
// labels, its wait for a key or a click, and the way on to the button help.
#include "toolkit/about_box.h"

#include "platform/graph.h"
#include "platform/key_codes.h"
#include "platform/mouse_driver.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/help_box.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"

namespace {

// Shows a screen's help text in a box over it, waits for one answer and may pass on to the button
// help. ShowAboutBox opens the box and puts the screen back; DrawAbout fills it, each list
// returning the y at which the next begins.
constexpr int kWidth = 600, kHeight = 300, kMargin = 16, kLineStep = 14, kHeadingColour = 14,
              kTextColour = 15;

int DrawLines(int x, int y, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    drawing_kit::FineLabel(x + 10, y, line, kTextColour);
    y += kLineStep;
  }
  return y;
}

// The returned y includes a 6-pixel gap: from y 100, three lines sit at 116, 130 and 144, and the
// result is 164.
int DrawList(int x, int y, std::string_view heading, std::span<const std::string_view> lines) {
  drawing_kit::Label(x, y, heading, kHeadingColour);
  return DrawLines(x, y + kLineStep + 2, lines) + 6;
}

void DrawAbout(const HelpBox& box, const AboutText& about,
               std::span<const std::string_view> common_keys, bool button_help) {
  const int x = box.Left + kMargin;
  int y = box.Top + 16;
  drawing_kit::Label(x, y, about.title, kHeadingColour);
  y += kLineStep + 10;
  y = DrawList(x, y, "What it shows", about.shows);
  y = DrawList(x, y, "Try first", about.tries);
  // Taking the 6 off again closes that gap, so the common keys read as a continuation of the
  // screen's own.
  DrawLines(x, DrawList(x, y, "Keys and clicks", about.keys) - 6, common_keys);
  drawing_kit::FineLabel(box.Left + kWidth / 2, box.Bottom - 14,
                         button_help
                             ? "F1 - help on the buttons.   Any other key or a click returns."
                             : "Any key or a click returns.",
                         kTextColour, CenterText);
}

}  // namespace

void ShowAboutBox(const AboutText& about, std::span<const std::string_view> common_keys,
                  void (*button_help)()) {
  SaveGraphState();
  HelpBox box = CenteredHelpBox(kWidth, kHeight);
  // Starts true so that a box that cannot open falls through to the button help.
  bool wants_button_help = true;
  if (OpenHelpBox(box, Refusal::Silent)) {
    OpenHelpBoxGuard held(box);
    KeyOrClick answer;
    {
      HelpScreen showing_help(screens::kAbout);
      DrawAbout(box, about, common_keys, button_help != nullptr);
      answer = NextKeyOrClick();
      if (answer.click) WaitForButtonsUp();  // the box stays until the button is up
    }
    // The extended flag matters: a plain 59 is a semicolon.
    wants_button_help = !answer.click && answer.extended && answer.code == keys::kF1;
    // Must come before the guard leaves its scope, which frees the saved image.
    PutImage(box.Left, box.Top, box.Saved, CopyPut);
    platform::MouseScreenStarts();  // the screen beneath waits afresh
  }
  RestoreGraphState();
  if (wants_button_help && button_help != nullptr) button_help();
}
