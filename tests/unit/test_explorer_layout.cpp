// SPDX-License-Identifier: GPL-2.0-or-later
// The explorers' and their experiments' words stay apart and inside the
// screen's content area: each screen is driven by clicks on its panel to a
// few states (its start, the ends of its settings, its views), and there every
// label and caption still on the screen must be clear of every other and lie
// within y 45 to 372 and the screen's width.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lessons/box_explorer.h"
#include "lessons/compton_explorer.h"
#include "lessons/decay_explorer.h"
#include "lessons/explorer_frame.h"
#include "lessons/hydrogen_explorer.h"
#include "lessons/photoelectric_explorer.h"
#include "lessons/rutherford_explorer.h"
#include "platform/program_exit.h"
#include "platform/random.h"
#include "test_toolkit_fixture.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/panel.h"
#include "toolkit/screens.h"

namespace {

using toolkit_test::ToolkitTest;

// Both limits are inclusive and are compared with rows that hold ink, so a letter touching row 45
// or row 372 still passes.
constexpr int kContentTop = 45, kContentBottom = 372;

// Clicks on a panel slot, one a poll.
struct Presses {
  // Slots count from 1: RunTo places 1 to 4 in the panel's upper row and 5 to 8 in the lower one.
  int slot, times;
};
// One state to check. The presses are played in order on whatever screen is up at the time, so a
// click that opens an experiment changes what the later ones act on. `screen` is a reference, so
// it must name an object that outlives the case.
struct LayoutCase {
  const char* what;
  void (*run)(int16_t&);
  const ScreenInfo& screen;  // the screen the presses lead to
  std::vector<Presses> presses;
  // Each poll moves the clock on 20 ms, so 20 polls leave the screen 0.4 s and 120 polls 2.4 s to
  // run on before its picture is taken.
  int idle_after = 3;  // polls left to the screen after the last click
};

// The box around a text's ink, with all four edges inclusive. It starts inside out (left at the
// screen's width, right at -1), so the first pixel folded in by min and max sets every edge, and a
// box that never got a pixel reports Empty.
struct Inked {
  int left = platform::kScreenWidth, top = platform::kScreenHeight, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  bool Meets(const Inked& o) const {
    // Sharing a single row or column already counts as meeting: a box ending at y 60 meets one
    // starting at 60, but not one starting at 61. An empty box meets nothing.
    return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom &&
           o.top <= bottom;
  }
};

// Each case is run twice from identical starts, once for the finished picture and once for the
// list of texts, and the two are then compared. This depends on both runs being the same poll for
// poll, which is why RunTo resets everything and fixes the random seed.
class ExplorerLayout : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    InstallMouse();
  }
  // EscapeButton is a global that the explorers share with other screens, so its start value of 5
  // is put back here for whatever test runs next.
  void TearDown() override {
    ClearScreenValues();
    EscapeButton = 5;
    ToolkitTest::TearDown();
  }

  // Runs the case's screen from a fresh start to its state and returns the
  // picture there; with `hold`, the texts noted instead of drawn.
  std::vector<uint8_t> RunTo(const LayoutCase& c, std::vector<drawing_kit::HeldText>* held);
  void ExpectTextsClear(const LayoutCase& c);
};

// The idle hook is the driver: it is called from inside the explorer's own loop, plays the clicks,
// takes the picture and then leaves by ExitProgram, whose exception unwinds the explorer back to
// here.
std::vector<uint8_t> ExplorerLayout::RunTo(const LayoutCase& c,
                                           std::vector<drawing_kit::HeldText>* held) {
  // The reset has to come first, because it drops the backend, the mouse state and any fixed seed;
  // the lines after it put them back. The same seed in both runs gives the same random events.
  platform::ResetMachine();
  StartFresh(backend);
  InstallMouse();
  platform::SetFixedSeed(7);
  // Each click: the button down at one idle point, up at the next.
  std::vector<int> downs;
  // Flattens the presses to one entry a click: {4, 1}, {1, 45} becomes 46 entries, slot 4 and then
  // slot 1 forty-five times.
  for (const Presses& p : c.presses)
    for (int i = 0; i < p.times; ++i) downs.push_back(p.slot);
  std::vector<uint8_t> picture;
  std::unique_ptr<drawing_kit::LabelHold> hold;
  // The hold must exist before the explorer draws its first text. It ends with this function, so
  // the caller can draw the texts for real afterwards.
  if (held != nullptr) hold = std::make_unique<drawing_kit::LabelHold>();
  size_t step = 0;
  // A click takes two polls. One click with 20 idle polls gives 2 + 20 = 22: steps 0 and 1 are the
  // click, 2 to 21 pass idle, and step 22 takes the picture.
  const size_t last = 2 * downs.size() + static_cast<size_t>(c.idle_after);
  backend.on_idle = [&](int) {
    backend.now_ms += 20;
    if (step < 2 * downs.size()) {
      const int slot = downs[step / 2];
      // Column and row of the slot's button: slot 6 gives (6 - 1) % 4 = 1, so x = 153 + 85 = 238
      // in the lower row at y 449; slot 4 gives x = 544 at y 403.
      const int x = (slot - 1) % 4 * 153 + 85, y = slot <= 4 ? 403 : 449;
      Pointer(x, y, step % 2 == 0 ? 1 : 0);
    } else if (step >= last) {
      // Everything wanted from the run is collected before ExitProgram, since nothing after that
      // call in the hook is reached.
      picture = Picture();
      EXPECT_EQ(ScreenName, c.screen.id);
      if (hold) *held = hold->texts();
      platform::ExitProgram(0);
    }
    ++step;
  };
  int16_t choice = 0;
  try {
    c.run(choice);
  } catch (const platform::ProgramExit&) {
  }
  // The hook captures this function's locals by reference, so it must be removed before they go
  // out of scope.
  backend.on_idle = nullptr;
  EXPECT_FALSE(picture.empty()) << "the screen ended before its state was reached";
  return picture;
}

void ExplorerLayout::ExpectTextsClear(const LayoutCase& c) {
  const std::vector<uint8_t> shown = RunTo(c, nullptr);
  std::vector<drawing_kit::HeldText> texts;
  // The second run lists every text noted along the way, including those wiped or replaced before
  // the end, so the loop below has to sort out which are still visible.
  RunTo(c, &texts);
  // A text still there: drawn alone, its ink is (almost all) on the screen as
  // shown, and the gaps between its letters are not all of its colour there
  // (a text cleared since, under a bar of its colour, is gone).
  std::vector<std::pair<const drawing_kit::HeldText*, Inked>> live;
  for (const drawing_kit::HeldText& t : texts) {
    // On a cleared screen any pixel that isn't 0 belongs to this text, which gives its exact ink
    // and box whatever surrounds it on the real screen.
    ClearDevice();
    drawing_kit::DrawHeld(t);
    const std::vector<uint8_t> alone = Picture();
    Inked box;
    int ink = 0, kept = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y) * platform::kScreenWidth + x;
        if (alone[i] == 0) continue;
        ++ink;
        kept += shown[i] == alone[i];
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    // Matching ink alone isn't proof: under a solid bar of the text's colour all its ink still
    // matches. The background pixels within the box tell the two apart, as the bar fills them as
    // well.
    int gaps = 0, filled = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        const size_t i = static_cast<size_t>(y) * platform::kScreenWidth + x;
        if (alone[i] != 0) continue;
        ++gaps;
        filled += shown[i] == t.colour;
      }
    }
    // Whole-number forms of "at least 90% of the ink kept" and "at most half the gaps filled".
    // With 200 ink pixels 180 must match; with 300 gaps, 150 filled still passes and 151 drops the
    // text. A text without ink is dropped too.
    if (ink == 0 || kept * 10 < ink * 9 || filled * 2 > gaps) continue;
    // The entry points into `texts`, so that vector must not grow or shrink while `live` is in
    // use.
    live.emplace_back(&t, box);
  }
  // Without this, a run that noted no texts, or whose texts were all filtered out, would pass with
  // nothing compared.
  EXPECT_FALSE(live.empty()) << "no words found on the screen";
  for (size_t a = 0; a < live.size(); ++a) {
    const drawing_kit::HeldText& t = *live[a].first;
    const Inked& box = live[a].second;
    // The width is measured, not taken from the ink box: pixels beyond the screen's edge never
    // reach the picture, so the box of a cut-off text would look as if it fitted.
    const int width = t.caption ? drawing_kit::CaptionWidth(t.text)
                      : t.fine  ? drawing_kit::FineLabelWidth(t.text)
                                : drawing_kit::LabelWidth(t.text);
    // The left edge follows from the justification: a centred text at x 600 with width 100 starts
    // at 550 and ends at 650, past 640, and fails. An end of exactly 640 is still inside.
    const int left = t.justify == CenterText  ? t.x - width / 2
                     : t.justify == RightText ? t.x - width
                                              : t.x;
    EXPECT_TRUE(left >= 0 && left + width <= platform::kScreenWidth)
        << "\"" << t.text << "\" runs off the screen";
    EXPECT_TRUE(box.top >= kContentTop && box.bottom <= kContentBottom)
        << "\"" << t.text << "\" leaves the content area (y " << box.top << " to " << box.bottom
        << ")";
    // Starting at a + 1 compares each pair once and never a text with itself.
    for (size_t b = a + 1; b < live.size(); ++b) {
      EXPECT_FALSE(box.Meets(live[b].second))
          << "\"" << t.text << "\" meets \"" << live[b].first->text << "\" (y " << box.top << " to "
          << box.bottom << " and " << live[b].second.top << " to " << live[b].second.bottom << ")";
    }
  }
}

// The experiment's button on each explorer's panel, and the ends reached by
// pressing a setting's button more often than it has steps.
constexpr int kEnds = 45;

TEST_F(ExplorerLayout, EveryExplorerAndExperimentKeepsItsWordsApartAndInside) {
  // The same slot does different things on different screens. In the detector case {6, kEnds}, {3,
  // 1}, {1, kEnds}, slot 6 acts on the explorer, slot 3 opens the detector, and slot 1 then acts
  // there. RunTo checks the final screen's name, so a sequence that ends elsewhere is reported.
  const LayoutCase cases[] = {
      {"photoelectric at the start", RunPhotoelectricExplorer, screens::kPhotoelectricExplorer, {}},
      {"photoelectric, longest light, brightest",
       RunPhotoelectricExplorer,
       screens::kPhotoelectricExplorer,
       {{1, kEnds}, {2, kEnds}}},
      {"photoelectric, shortest light, dimmest, last metal",
       RunPhotoelectricExplorer,
       screens::kPhotoelectricExplorer,
       {{5, kEnds}, {6, kEnds}, {7, 1}}},
      {"photoelectric circuit",
       RunPhotoelectricExplorer,
       screens::kPhotoelectricCircuit,
       {{4, 1}},
       20},
      {"photoelectric circuit, highest voltage, longest light, kept, revealed",
       RunPhotoelectricExplorer,
       screens::kPhotoelectricCircuit,
       {{4, 1}, {1, kEnds}, {2, kEnds}, {4, 1}, {7, 1}},
       20},
      {"photoelectric circuit, lowest voltage, shortest light, next intensity",
       RunPhotoelectricExplorer,
       screens::kPhotoelectricCircuit,
       {{4, 1}, {5, kEnds}, {6, kEnds}, {3, 1}, {4, 1}},
       20},
      {"compton at the start", RunComptonExplorer, screens::kComptonExplorer, {}},
      {"compton, largest angle, longest wavelength",
       RunComptonExplorer,
       screens::kComptonExplorer,
       {{1, kEnds}, {2, kEnds}}},
      {"compton, smallest angle, shortest wavelength",
       RunComptonExplorer,
       screens::kComptonExplorer,
       {{5, kEnds}, {6, kEnds}}},
      {"compton detector", RunComptonExplorer, screens::kComptonDetector, {{3, 1}}, 20},
      {"compton detector at its ends",
       RunComptonExplorer,
       screens::kComptonDetector,
       {{6, kEnds}, {3, 1}, {1, kEnds}},
       20},
      {"compton detector at its other end",
       RunComptonExplorer,
       screens::kComptonDetector,
       {{3, 1}, {5, kEnds}},
       20},
      {"box at the start", RunBoxExplorer, screens::kBoxExplorer, {}},
      {"box, highest n, widest, next view",
       RunBoxExplorer,
       screens::kBoxExplorer,
       {{1, kEnds}, {2, kEnds}, {3, 1}}},
      {"box, lowest n, narrowest, last view",
       RunBoxExplorer,
       screens::kBoxExplorer,
       {{5, kEnds}, {6, kEnds}, {7, 1}}},
      {"box lab", RunBoxExplorer, screens::kBoxLab, {{4, 1}}, 20},
      {"box lab, highest n and m, most weight, measured",
       RunBoxExplorer,
       screens::kBoxLab,
       {{4, 1}, {1, kEnds}, {2, kEnds}, {3, kEnds}, {4, 1}},
       20},
      {"box lab, lowest n and m, least weight",
       RunBoxExplorer,
       screens::kBoxLab,
       {{6, kEnds}, {4, 1}, {5, kEnds}, {6, kEnds}, {7, kEnds}},
       20},
      {"hydrogen at the start", RunHydrogenExplorer, screens::kHydrogenExplorer, {}},
      {"hydrogen, highest levels, absorption",
       RunHydrogenExplorer,
       screens::kHydrogenExplorer,
       {{1, kEnds}, {2, kEnds}, {3, 1}}},
      {"hydrogen, lowest levels, lines cleared",
       RunHydrogenExplorer,
       screens::kHydrogenExplorer,
       {{5, kEnds}, {6, kEnds}, {4, 1}}},
      {"hydrogen spectroscope",
       RunHydrogenExplorer,
       screens::kHydrogenSpectroscope,
       {{1, 3}, {7, 1}},
       20},
      {"hydrogen spectroscope, chosen lines, hot gas",
       RunHydrogenExplorer,
       screens::kHydrogenSpectroscope,
       {{1, 3}, {7, 1}, {1, 1}, {2, 1}},
       20},
      {"decay at the start", RunDecayExplorer, screens::kDecayExplorer, {}},
      {"decay running, longest half-life, fastest",
       RunDecayExplorer,
       screens::kDecayExplorer,
       {{5, kEnds}, {4, 3}, {1, 1}},
       60},
      {"decay paused, shortest half-life",
       RunDecayExplorer,
       screens::kDecayExplorer,
       {{6, kEnds}, {1, 1}, {2, 1}},
       60},
      {"decay counter", RunDecayExplorer, screens::kDecayCounter, {{7, 1}}, 20},
      {"decay counter running, largest sample, log view",
       RunDecayExplorer,
       screens::kDecayCounter,
       {{7, 1}, {4, 2}, {7, 1}, {1, 1}},
       120},
      {"decay counter, longest half-life, paused",
       RunDecayExplorer,
       screens::kDecayCounter,
       {{7, 1}, {5, kEnds}, {1, 1}, {2, 1}},
       60},
      {"rutherford at the start", RunRutherfordExplorer, screens::kRutherfordExplorer, {}},
      {"rutherford, biggest b, highest energy, next target",
       RunRutherfordExplorer,
       screens::kRutherfordExplorer,
       {{1, kEnds}, {2, kEnds}, {3, 1}},
       40},
      {"rutherford, smallest b, lowest energy",
       RunRutherfordExplorer,
       screens::kRutherfordExplorer,
       {{5, kEnds}, {6, kEnds}},
       40},
      {"rutherford beam", RunRutherfordExplorer, screens::kRutherfordBeam, {{7, 1}}, 60},
      {"rutherford beam, biggest angle, highest energy, plum pudding",
       RunRutherfordExplorer,
       screens::kRutherfordBeam,
       {{7, 1}, {1, kEnds}, {2, kEnds}, {7, 1}},
       60},
      {"rutherford beam, smallest angle, lowest energy, next target, off",
       RunRutherfordExplorer,
       screens::kRutherfordBeam,
       {{7, 1}, {5, kEnds}, {6, kEnds}, {3, 1}, {4, 1}},
       60},
  };
  // The checks are EXPECTs, so a failing case doesn't stop the rest, and the trace names the case
  // in each failure.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTextsClear(c);
  }
}

}  // namespace
