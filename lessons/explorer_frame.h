// SPDX-License-Identifier: GPL-2.0-or-later
// The frame every explorer shares: its screen with a title, the control panel
// at the bottom with the status line under it, the poll, presses and drags on
// the pictures, stepping a setting within its range, the F1 about box,
// readouts, a moving marker, and the values the dumps list.
// Built on the control panel (toolkit/panel.h), the session and the drawing
// kit (toolkit/drawing_kit.h), which draws the explorers' labels, charts,
// discs, arrows and numbers.
//
// Adding an explorer:
//  1. physics/NAME.{h,cpp}: the physics as pure functions, with a
//     table-driven test in tests/unit against independently computed values.
//  2. lessons/NAME_explorer.{h,cpp}: one entry, void RunNameExplorer(int16_t&
//     choice). It calls OpenExplorer (its screen: screens::kNameExplorer, a
//     line of toolkit/screens.h; its title,
//     its buttons, the Quit slot, the pairs + and - press, its about text),
//     draws its parts, then loops
//       while ((choice = PollExplorer()) != kQuit) { act; redraw what changed; }
//     (an explorer with moving parts steps them and calls
//     PaceFrame(PaceKind::ExplorerFrame) once a loop), and ends with
//     CloseExplorer. Settings move with StepSetting (the limit sounds at the
//     ends); every setting and readout goes into SetScreenValue for the dumps.
//     A picture that can be pressed or dragged is an ExplorerArea: after each
//     poll PointerIn tells where the left button holds it, and the explorer
//     sets the value the picture shows there.
//  3. The topic page's description gets `.start = ExplorerStart(RunNameExplorer)`
//     (shell/topic_page.h): its return hint becomes the explore line, and Enter
//     or a click on it opens the explorer; Quit or Esc returns to the menu.
//  4. tests/scenarios/test_NAME_explorer.py, reaching it by key and by click.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph.h"
#include "toolkit/about_box.h"
#include "toolkit/screens.h"

// A panel button: its slot (1..4 upper row, 5..8 lower row) and caption lines.
struct ExplorerButton {
  int16_t slot;
  std::string_view upper, lower;
};

// A setting with a button each way: + presses `more`, - presses `less`, with
// either of the two selected. Held down, the two step again and again, as a
// held key repeats; a choice among a few views or things (kOnce) steps once a
// click, as do all the other buttons (switches, Start, Clear, Quit).
enum class StepHeld { Repeats, Once };
constexpr StepHeld kOnce = StepHeld::Once;
struct ExplorerStep {
  int16_t more, less;
  StepHeld held = StepHeld::Repeats;
};

// Clears the screen, names it for the dumps (its values start empty), draws
// the title at (20, 25), the panel with the given buttons (Esc presses
// quit_slot) and the status line. F1 shows `about` (kept by the caller while
// the explorer runs), from which F1 goes on to the button help. The content
// area is y 45 to 372.
void OpenExplorer(const ScreenInfo& screen, std::string_view title,
                  std::initializer_list<ExplorerButton> buttons, int16_t quit_slot,
                  std::initializer_list<ExplorerStep> steps, const AboutText& about);
// One look at the panel and the pointer: the button pressed, or 0. Ctrl+S
// redraws the status line.
int16_t PollExplorer();

// A picture the user can press or drag on, inclusive screen pixels.
struct ExplorerArea {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
// Where the left button holds the area as the last poll saw it: a press that
// began inside it, followed as it drags (clamped to the area, so a drag past
// an edge sets the end value). `fresh` on the poll the press began.
struct ExplorerPointer {
  int x, y;
  bool fresh;
};
bool PointerIn(const ExplorerArea& area, ExplorerPointer& at);
// The same, the position not clamped: a drag that began on a small handle
// (a wall) and moves away from it.
bool PointerFrom(const ExplorerArea& area, ExplorerPointer& at);
// Gives Esc back to the navigation bar's slot 5 and drops the screen's values.
void CloseExplorer();

// The run of an explorer that plays over time, moved by its Start, Pause and
// Reset buttons, and its name in the dumps ("ready", "running", "paused",
// "finished").
enum class RunState { Ready, Running, Paused, Finished };
std::string_view RunStateName(RunState state);

// Moves value by step; a step past lowest or highest leaves it where it is and
// plays the limit sounds (SoundTick, SoundLimit). True when the value changed.
bool StepSetting(int& value, int step, int lowest, int highest);

// A readout: a label of the drawing kit (toolkit/drawing_kit.h), or with
// Caption a caption, its left end at x and centre line y, its box cleared
// first so a new value replaces the old; the box reaches to x + width. Drawn
// with the graphics library only, so it can run inside an animation without
// flushing the keyboard.
enum class ReadoutText { Label, Caption };
void DrawReadout(std::string_view text, int x, int y, int width, int colour,
                 ReadoutText as = ReadoutText::Label);
// A column of label readouts, row r's centre line at first_y + r * step.
struct ReadoutColumn {
  int x, first_y, step, width;
  void Row(int row, std::string_view text, int colour = 15) const {
    DrawReadout(text, x, first_y + row * step, width, colour);
  }
};

// A small marker drawn over a picture and taken off again without redrawing
// it: the pixels it covers are kept and put back.
class PixelMarker {
 public:
  // A filled ring of the given radius in colour at (x, y); the old one goes first.
  void ShowDot(int x, int y, int radius, int colour);
  void Hide();
  bool Shown() const { return !under_.empty(); }

 private:
  struct Pixel {
    int x, y, colour;
  };
  std::vector<Pixel> under_;
};
