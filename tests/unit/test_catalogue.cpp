// SPDX-License-Identifier: GPL-2.0-or-later
// The menu tree walked as a user walks it from the main menu: every menu's
// title, items, item font and highlight recall, every topic page's title, and
// the fonts after leaving the own-triplex menus, against the tree as the
// program is meant to show it (written out below, apart from the program's
// table). Also the pages' and lessons' addresses, the topic page data and markup.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "shell/catalogue.h"
#include "shell/choices.h"
#include "shell/topic_page.h"
#include "shell/topics/quiz.h"
#include "tests/unit/test_catalogue_driver.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"

namespace {

// The menu tree as the user should find it. Items open a page (its title), a
// lesson ("@lesson"), or a menu ("#NAME"); "" is the way back.
struct ExpectedMenu {
  // Compared whole with MenuTitle, so the two spaces in "CONSERVATION  LAWS" count.
  std::string title;
  int font;                                                // item font shown: 0 default, 1 triplex
  // In the order of the menu. The last pair is the way out and opens nothing, hence its empty
  // second string; Walk relies on it being last.
  std::vector<std::pair<std::string, std::string>> items;  // text, what it opens
};

const std::map<std::string, ExpectedMenu> kTree = {
    {"MAIN",
     {"VELMORA",
      0,
      {{"1. QUANTUM MECHANICS", "#QM"},
       {"2. ATOMS", "#ATOMS"},
       {"3. NUCLEUS", "#NUCLEUS"},
       {"4. ELEMENTARY PARTICLES", "#ELEMENTARY"},
       {"5. QUIT", ""}}}},
    {"QM",
     {"QUANTUM MECHANICS",
      0,
      {{"1. FOUNDATIONS OF QM", "#FOUNDATIONS"},
       {"2. PARTICLES AND WAVES", "#PARTICLES"},
       {"3. WAVE FUNCTION", "#WAVEFN"},
       {"4. SCHRODINGER EQUATION", "#SCHRODINGER"},
       {"5. QUIT", ""}}}},
    {"ATOMS",
     {"ATOMS",
      1,
      {{"1. ELECTROMAGNETIC WAVES & SPECTRA", "#EMWAVES"},
       {"2. HYDROGEN ATOMS", "#HYDROGEN"},
       {"3. LARGER ATOMS", "#LARGER"},
       {"4. LASERS", "#LASERS"},
       {"5. QUIT", ""}}}},
    {"NUCLEUS",
     {"NUCLEAR PHYSICS",
      1,
      {{"1. Rutherford Scattering", "#RUTHERFORD"},
       {"2. Nuclear Structure", "#STRUCTURE"},
       {"3. Stability & Radioactive Decay", "#DECAY"},
       {"4. Reactors", "#REACTORS"},
       {"5. Quit", ""}}}},
    {"ELEMENTARY",
     {"ELEMENTARY PARTICLES",
      0,
      {{"1. Leptons", "#LEPTONS"},
       {"2. Quarks", "#QUARKS"},
       {"3. Force Carriers", "#FORCES"},
       {"4. Conservation Laws", "#CONSERVATION"},
       {"5. Quit", ""}}}},
    {"FOUNDATIONS",
     {"QUANTUM MECHANICS",
      0,
      {{"1. THERMAL RADIATION", "#THERMAL"},
       {"2. PHOTOELECTRIC EFFECT", "#PHOTO"},
       {"3. X RAYS", "#XRAYS"},
       {"4. COMPTON EFFECT", "#COMPTON"},
       {"5. QUIT", ""}}}},
    {"THERMAL",
     {"THERMAL RADIATION",
      0,
      {{"1. WIEN'S LAW", "@wien"},
       {"2. STEFAN'S LAW", "STEFAN'S  LAW"},
       {"3. RAYLEIGH-JEANS THEORY", "Classical Thermal Radiation"},
       {"4. PLANCK'S THEORY", "PLANCK'S  THEORY"},
       {"5. QUIT", ""}}}},
    {"PHOTO",
     {"PHOTOELECTRIC EFFECT",
      0,
      {{"1. What is it ?", "WHAT IS THE PHOTOELECTRIC EFFECT?"},
       {"2. Wave Explantion", "LIGHT WAVES"},
       {"3. Photon Explantion", "PHOTONS and the PHOTOELECTRIC EFFECT"},
       {"4. Data and Problem", "PHOTOELECTRIC EFFECT"},
       {"5. Quiz", "QUIZ"},
       {"6. Quit", ""}}}},
    {"XRAYS",
     {"X RAYS",
      0,
      {{"1. Making X Rays", "MAKING  X  RAYS"},
       {"2. Bremsstrahlung", "BREMSSTRAHLUNG  X  RAYS"},
       {"3. K - Shell Electrons", "K SHELL X RAYS"},
       {"4. Mosley's Plot", "MOSELEY'S  X  RAY  PLOT"},
       {"5. Quit", ""}}}},
    {"COMPTON",
     {"COMPTON EFFECT",
      0,
      {{"1. What is it ?", "COMPTON  EFFECT"},
       {"2. Theory", "COMPTON  SCATTERING"},
       {"3. Experimental Results", "COMPTON EXPERIMENT"},
       {"4. Quiz", "QUIZ"},
       {"5. Quit", ""}}}},
    {"PARTICLES",
     {"PARTICLES AND WAVES",
      0,
      {{"1. Photons", "PHOTONS: Particle or Wave?"},
       {"2. Particles", "MATTER  and  WAVES"},
       {"3. Quit", ""}}}},
    {"WAVEFN",
     {"WAVE FUNCTION",
      0,
      {{"1. Waves and Probability", "WAVES  and  PROBABILITY"},
       {"2. Wave Packet", "WAVE PACKETS"},
       {"3. Uncertainty Principle", "UNCERTAINTY  PRINCIPLE"},
       {"4. Quit", ""}}}},
    {"SCHRODINGER",
     {"SCHRODINGER EQUATION",
      0,
      {{"1. What is it ?", "WHAT IS THE SCHRODINGER EQUATION?"},
       {"2. Free Particles", "FREE PARTICLE SCHRODINGER EQUATION"},
       {"3. Square Well / Box", "PARTICLE IN A BOX"},
       {"4. Simple Harmonic Motion", "SIMPLE HARMONIC MOTION"},
       {"5. Quit", ""}}}},
    {"EMWAVES",
     {"ELECTROMAGNETIC WAVES",
      1,
      {{"1. What Are Electromagnetic Waves ?", "WHAT ARE ELECTROMAGNETIC WAVES ?"},
       {"2. Formulas", "EM  WAVE  FORMULAS"},
       {"3. Making EM Waves", "MAKING ELECTROMAGNETIC WAVES ?"},
       {"4. The Electromagnetic Spectrum", "THE  ELECTROMAGNETIC  SPECTRUM"},
       {"5. Quit", ""}}}},
    {"HYDROGEN",
     {"HYDROGEN ATOMS",
      1,
      {{"1. The Spectrum", "HYDROGEN SPECTRUM-BALMER SERIES"},
       {"2. Bohr's Model", "BOHR'S MODEL OF HYDROGEN"},
       {"3. Wave Orbits", "HYDROGEN - WAVE ORBITS"},
       {"4. Schrodinger Equation", "HYDROGEN - SCHRODINGER EQUATION"},
       {"5. Electron Clouds", "@clouds"},
       {"6. Quit", ""}}}},
    {"LARGER",
     {"LARGER ATOMS",
      1,
      {{"1. Quantum Numbers", "QUANTUM  NUMBERS"},
       {"2. Pauli's Exlusion Principe", "PAULI'S EXCLUSION PRINCIPLE"},
       {"3. Atomic Transitions", "ATOMIC  TRANSITIONS"},
       {"4. Quit", ""}}}},
    {"LASERS",
     {"LASERS",
      1,
      {{"1. Stimulated Emission", "STIMULATED EMISSION"},
       {"2. Helium and Neon Energy Levels", "HELIUM  ENERGY  LEVELS"},
       {"3. Laser Construction", "HELIUM-NEON LASER CONSTRUCTION"},
       {"4. Watch It Operate", "LASER  OPERATION"},
       {"5. Quit", ""}}}},
    {"RUTHERFORD",
     {"RUTHERFORD SCATTERING",
      1,
      {{"1. Introduction", "INTRO to RUTHERFORD SCATTERING"},
       {"2. Distance of Closest Approach", "DISTANCE of CLOSEST APPROACH"},
       {"3. Scattering angle", "SCATTERING  ANGLE"},
       {"4. Game Instructions and Secret Trick", "ALPHA PARTICLE GAME INSTRUCTIONS"},
       {"5. Play the Game", "ALPHA PARTICLE GAME"},
       {"6. Quit", ""}}}},
    {"STRUCTURE",
     {"NUCLEAR STRUCTURE",
      1,
      {{"1. Size / Shape / Density", "NUCLEAR SIZE AND SHAPE"},
       {"2. Mass and Binding Energy", "NUCLEAR MASS AND BINDING ENERGY"},
       {"3. Nuclear Force", "THE  NUCLEAR  FORCE"},
       {"4. Quit", ""}}}},
    {"DECAY",
     {"RADIOACTIVE DECAY",
      1,
      {{"1. Z-N Curve", "NEUTRON-PROTON  RATIO"},
       {"2. Decay Modes", "NUCLEAR  DECAY  MODES"},
       {"3. Decay Rate Equations", "DECAY RATE EQUATIONS"},
       {"4. Carbon Dating", "CARBON DATING"},
       {"5. Quit", ""}}}},
    {"REACTORS",
     {"REACTORS",
      1,
      {{"1. Fusion", "FUSION"},
       {"2. Uranium Reactions", "@fission"},
       {"3. PWR (Pressurized Water Reactor)", "PRESSURIZED WATER REACTOR"},
       {"4. Quit", ""}}}},
    {"LEPTONS",
     {"LEPTONS",
      0,
      {{"1. Lepton List", "LEPTON  LIST"},
       {"2. Lepton Interactions", "LEPTON  INTERACTIONS"},
       {"3. Quit", ""}}}},
    {"QUARKS",
     {"QUARKS - STANDARD MODEL",
      1,
      {{"1. List of Quarks", "LIST  OF  QUARKS"},
       {"2. Meson Structure", "@meson"},
       {"3. Baryon Structure", "BARYON  STRUCTURE"},
       {"4. Observing a Quark: Confinement", "QUARK  CONFINEMENT"},
       {"5. Quit", ""}}}},
    {"FORCES",
     {"FORCE CARRIERS",
      0,
      {{"1. Photon", "PHOTONS"},
       {"2. W and Z Bosons", "W  and  Z  BOSONS"},
       {"3. Gluons", "GLUONS"},
       {"4. Graviton", "GRAVITON"},
       {"5. Quit", ""}}}},
    {"CONSERVATION",
     {"CONSERVATION  LAWS",
      0,
      {{"1. Mass-Energy", "Mass and Energy"},
       {"2. Momentum", "Momentum"},
       {"3. Angular Momentum", "ANGULAR MOMENTUM"},
       {"4. Charge", "CHARGE CONSERVATION"},
       {"5. Baryons", "BARYON  CONSERVATION"},
       {"6. Leptons", "LEPTON  CONSERVATION"},
       {"7. Others", "More Conservation Laws"},
       {"8. Quit", ""}}}},
};

// The pages and lessons of the tree with their menu digits, in menu order.
struct Leaf {
  std::string digits, text, opens;
};
void LeavesOf(const std::string& name, const std::string& digits, std::vector<Leaf>& out) {
  const ExpectedMenu& m = kTree.at(name);
  for (size_t k = 0; k < m.items.size(); ++k) {
    const std::string& opens = m.items[k].second;
    const std::string path = digits + std::to_string(k + 1);
    if (opens.starts_with("#")) {
      LeavesOf(opens.substr(1), path, out);
    } else if (!opens.empty()) {
      out.push_back({path, m.items[k].first, opens});
    }
  }
}

class CatalogueWalk : public ScriptedTest {
 protected:
  // Expects the menu `name` on screen with item `selected` highlighted.
  std::function<void()> MenuShown(const std::string& name, int selected) {
    return [this, name, selected] {
      const ExpectedMenu& m = kTree.at(name);
      SCOPED_TRACE("menu " + name + " expecting item " + std::to_string(selected));
      EXPECT_EQ(ScreenName, screens::kMenu.id);
      EXPECT_EQ(MenuTitle, m.title);
      ASSERT_EQ(MenuCount, static_cast<int>(m.items.size()));
      for (int k = 1; k <= MenuCount; ++k) EXPECT_EQ(MenuItems[k], m.items[k - 1].first);
      EXPECT_EQ(MenuSelected, selected);
      EXPECT_EQ(MenuStyle.Font, m.font);
      EXPECT_EQ(MenuStyle.CharSize, 2);
      ++menus_seen;
    };
  }

  // Visits every item of the menu, then leaves it with Esc. The parent shown
  // again checks the font the menu left: the default after an own triplex.
  void Walk(const std::string& name, int shown_selected) {
    const ExpectedMenu& m = kTree.at(name);
    int selected = shown_selected;
    for (size_t k = 1; k < m.items.size(); ++k) {
      const std::string& opens = m.items[k - 1].second;
      if (opens.starts_with("@") && opens != "@wien") continue;  // other lessons: their own tests
      Then('0' + static_cast<int>(k), MenuShown(name, selected));
      if (opens == "@wien") {
        Then(27, [] { EXPECT_EQ(ScreenName, screens::kWienIntro.id); });
      } else if (opens.starts_with("#")) {
        Walk(opens.substr(1), 1);
      } else {
        Then(' ', [this, opens] {
          EXPECT_EQ(ScreenName, screens::kTopic.id);
          EXPECT_EQ(PageTitle, opens);
          pages_seen.push_back(PageTitle);
        });
      }
      selected = static_cast<int>(k);
    }
    Then(27, MenuShown(name, selected));
  }

  int menus_seen = 0;
  // Titles in the order the pages came up, gathered over all sixteen submenus, since one fixture
  // object serves the whole test.
  std::vector<std::string> pages_seen;
};

TEST_F(CatalogueWalk, EveryMenuAndPageFromTheMainMenu) {
  Walk("MAIN", 1);
  ASSERT_NO_THROW(RunMainMenu());
  EXPECT_EQ(backend.next, backend.steps.size()) << "left the main menu before the script ended";
  EXPECT_EQ(MenuStyle.Font, 0);
  EXPECT_EQ(MenuStyle.CharSize, 2);
  std::vector<Leaf> leaves;
  LeavesOf("MAIN", "", leaves);
  std::vector<std::string> pages;
  for (const Leaf& leaf : leaves) {
    if (!leaf.opens.starts_with("@")) pages.push_back(leaf.opens);
  }
  EXPECT_EQ(pages_seen, pages);
}

TEST_F(CatalogueWalk, LessonEntryClearsTheChoiceAndRecallsItsItem) {
  Then('1', MenuShown("MAIN", 1));
  Then('1', MenuShown("QM", 1));
  Then('1', MenuShown("FOUNDATIONS", 1));
  Then('1', MenuShown("THERMAL", 1));
  Then(27, [] { EXPECT_EQ(ScreenName, screens::kWienIntro.id); });
  Then(kDown, [] {
    EXPECT_EQ(MenuSelected, 1);
    EXPECT_EQ(ThermalRadiationChoice, 0);  // cleared after the lesson, before the menu polls
  });
  Then('5', MenuShown("THERMAL", 2));
  Then(27, MenuShown("FOUNDATIONS", 1));
  Then(27, MenuShown("QM", 1));
  Then(27, MenuShown("MAIN", 1));
  RunMainMenu();
  EXPECT_EQ(backend.next, backend.steps.size());
}

TEST_F(CatalogueWalk, NoMenuOrPollResultBelowTheLastItemLeaves) {
  // 9 and 0 are no items of LEPTONS, 3 is its last: only 3 leaves.
  Then('4', MenuShown("MAIN", 1));
  Then('1', MenuShown("ELEMENTARY", 1));
  Then('9', MenuShown("LEPTONS", 1));
  Then('0', MenuShown("LEPTONS", 1));
  Then('3', MenuShown("LEPTONS", 1));
  Then(27, MenuShown("ELEMENTARY", 1));
  Then(27, MenuShown("MAIN", 4));
  RunMainMenu();
  EXPECT_EQ(backend.next, backend.steps.size());
}

class TopicPageLayout : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    StartGraphics();
  }
};

TEST_F(TopicPageLayout, EveryTopicHasItsOwnPageWhoseRowsFitTheScreen) {
  for (int i = 0; i < kTopicCount; ++i) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(i));
    SCOPED_TRACE(std::string(page.title));
    // The page found for a topic must carry that topic's own id, so a page filed under the wrong
    // topic fails here.
    EXPECT_EQ(page.id, static_cast<Topic>(i));
    const std::vector<RowExtent> rows = LayOutRows(page);
    EXPECT_GE(rows.size(), 3u);
    // Texts of the rows that are laid out, kept to name a row in a failure message. Gap rows get
    // no extent, so they are left out to keep shown[k] in step with rows[k].
    std::vector<std::string_view> shown;
    for (const TopicRow& row : page.rows) {
      if (row.kind != RowKind::Gap) shown.push_back(row.text);
    }
    ASSERT_EQ(rows.size(), shown.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_LE(rows[k].right, 632) << "row \"" << shown[k] << "\"";
    }
    // The expectation of three rows above does not stop the test, and back() on an empty vector is
    // undefined.
    ASSERT_FALSE(rows.empty());
    // Allows 10 pixels below the last row's centre, which may therefore be at y 225 at most above
    // a drawing and at y 440 on a page without one.
    EXPECT_LE(rows.back().centre_y + 10, page.drawing ? 235 : 450);
  }
}

// Each drawing puts a real picture on the screen, all of it between the rows
// above (to y 235) and the return line's text below (from y 455).
TEST_F(TopicPageLayout, EveryDrawingStaysInItsPartOfTheScreen) {
  for (int i = 0; i < kTopicCount; ++i) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(i));
    if (page.drawing == nullptr) continue;
    SCOPED_TRACE(std::string(page.title));
    ClearDevice();
    SaveGraphState();
    page.drawing();
    RestoreGraphState();
    int inside = 0, outside = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        // Colour 0 is the background. Every other pixel adds to exactly one of the two counts, and
        // rows 235 and 452 themselves count as inside.
        if (Pixel(x, y) == 0) continue;
        (y >= 235 && y <= 452 ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 400);
    EXPECT_EQ(outside, 0);
  }
}

// The pixels a text or a picture covers, as a box.
struct Box {
  // The starting edges are inside out, so the first pixel added sets all four through min and max.
  // A box that never gets a pixel keeps right < left, which is what Empty tests.
  int left = platform::kScreenWidth, top = platform::kScreenHeight, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  // Edges are inclusive: a box ending at x 10 meets one starting at x 10, but not one starting at
  // x 11. An empty box meets nothing.
  bool Meets(const Box& o) const {
    return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom &&
           o.top <= bottom;
  }
};

// A drawing's labels and captions lie clear of each other and of all else it
// draws (lines, curves, shapes), save what a label is set on by name
// (LabelOn): the picture is drawn once with its texts held back, then each
// text alone on a cleared screen gives its box.
class DrawingLabels : public TopicPageLayout {
 protected:
  void ExpectLabelsClear(void (*drawing)());
};

void DrawingLabels::ExpectLabelsClear(void (*drawing)()) {
  ClearDevice();
  SaveGraphState();
  std::vector<drawing_kit::HeldText> texts;
  {
    drawing_kit::LabelHold hold;
    drawing();
    texts = hold.texts();
  }
  const auto picture = platform::Screen().pixels;
  std::vector<Box> boxes;
  for (const drawing_kit::HeldText& text : texts) {
    ClearDevice();
    drawing_kit::DrawHeld(text);
    Box box;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        if (Pixel(x, y) == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    boxes.push_back(box);
  }
  RestoreGraphState();
  for (size_t a = 0; a < texts.size(); ++a) {
    const drawing_kit::HeldText& t = texts[a];
    const int width =
        t.caption ? drawing_kit::CaptionWidth(t.text) : drawing_kit::LabelWidth(t.text);
    const int left = t.justify == CenterText  ? t.x - width / 2
                     : t.justify == RightText ? t.x - width
                                              : t.x;
    EXPECT_TRUE(left >= 0 && left + width <= platform::kScreenWidth)
        << "\"" << t.text << "\" runs off the screen";
    if (boxes[a].Empty() || texts[a].on) continue;
    int covered = 0;
    for (int y = boxes[a].top; y <= boxes[a].bottom; ++y) {
      for (int x = boxes[a].left; x <= boxes[a].right; ++x) {
        covered += picture[static_cast<size_t>(y) * platform::kScreenWidth + x] != 0;
      }
    }
    EXPECT_EQ(covered, 0) << "\"" << texts[a].text << "\" lies over the picture";
    for (size_t b = a + 1; b < texts.size(); ++b) {
      EXPECT_FALSE(boxes[a].Meets(boxes[b]))
          << "\"" << texts[a].text << "\" meets \"" << texts[b].text << "\"";
    }
  }
}

// Every page's drawing; the game's target area is tested after a game
// (AlphaGameLabels), the quizzes' graphs below.
TEST_F(DrawingLabels, EveryDrawingsLabelsStayClearOfOtherLabelsAndOfLines) {
  for (int i = 0; i < kTopicCount; ++i) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(i));
    if (page.drawing == nullptr || page.id == Topic::AlphaGame) continue;
    SCOPED_TRACE(std::string(page.title));
    ExpectLabelsClear(page.drawing);
  }
}

// A quiz's graph: its labels clear, and all of it in the quiz screen's graph
// part, right of the choices.
TEST_F(DrawingLabels, EveryQuizGraphStaysInItsPartWithItsLabelsClear) {
  int graphs = 0;
  for (const Quiz* quiz : {&PhotoelectricQuiz(), &ComptonQuiz()}) {
    for (const QuizQuestion& q : quiz->questions) {
      if (q.graph == nullptr) continue;
      SCOPED_TRACE(std::string(q.text));
      ++graphs;
      ExpectLabelsClear(q.graph);
      ClearDevice();
      SaveGraphState();
      q.graph();
      RestoreGraphState();
      int inside = 0, outside = 0;
      for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
          if (Pixel(x, y) == 0) continue;
          const bool in = x >= kQuizGraphLeft && x <= kQuizGraphRight && y >= kQuizGraphTop &&
                          y <= kQuizGraphBottom;
          (in ? inside : outside) += 1;
        }
      }
      EXPECT_GT(inside, 300);
      EXPECT_EQ(outside, 0);
    }
  }
  EXPECT_GE(graphs, 2);
  EXPECT_LT(QuizChoiceBox(1, true).Right, kQuizGraphLeft);
}

struct MarkupCase {
  const char* text;
  std::vector<TextRun> runs;
};

TEST(TopicPages, MarkupSplitsRaisedLoweredAndSymbolRuns) {
  using enum RunShift;
  // Inputs are UTF-8, while the expected runs hold one-byte character codes. Some literals are
  // split because a hex escape takes every hex digit that follows: "\xFC10" would be read as a
  // single escape, as would "\xF8C". Adjacent markup gives no empty run between or before the
  // pieces, as the uranium case shows.
  const MarkupCase cases[] = {
      {"E = mc^{2}", {{"E = mc", Base}, {"2", Raised}}},
      {"λ_{p} T", {{"\xA2", Base}, {"p", Lowered}, {" T", Base}}},
      {"^{238}_{92}U", {{"238", Raised}, {"92", Lowered}, {"U", Base}}},
      {"e^{-λt}", {{"e", Base}, {"-\xA2t", Raised}}},
      {"2 ^ 3 and x_1", {{"2 ^ 3 and x_1", Base}}},  // no brace: plain text
      {"T^{4", {{"T", Base}, {"4", Raised}}},        // unclosed: runs to the end
      {"5.67×10^{-8} W/(m^{2}·K)",
       {{"5.67\xFC"
         "10",
         Base},
        {"-8", Raised},
        {" W/(m", Base},
        {"2", Raised},
        {"\xF9"
         "K)",
         Base}}},
      {"315 °C, ≥ 2, x ≤ y ≠ z ∝ w",
       {{"315 \xF8"
         "C, \x1D 2, x \x1C y \x1E z \x1F w",
         Base}}},
  };
  for (const MarkupCase& c : cases) EXPECT_EQ(ParseRowMarkup(c.text), c.runs) << c.text;
}

}  // namespace

// The addresses a link or --open may name: a page's or lesson's name, or the
// menu digits that end on it ("1111" is the Wien's law lesson, "121" a page
// one level up); none that stop short, run past a page, take the way back or
// name no item.
TEST(MenuAddresses, NamesAndDigitsOfPagesAndLessonsOnly) {
  const std::pair<const char*, const char*> good[] = {
      {"1112", "1112"},       {"1111", "1111"},      {"1124", "1124"},
      {"121", "121"},         {"447", "447"},        {"224", "224"},
      {"stefan-law", "1112"}, {"wiens-law", "1111"}, {"more-conservation-laws", "447"},
  };
  for (const auto& [address, digits] : good) EXPECT_EQ(MenuDigitsOf(address), digits) << address;
  for (const char* bad : {"", "1", "11", "111", "11121", "1115", "5111", "1511", "0111", "11a2",
                          "448", "1211", "4471", "1119", "Stefan-law", "stefan", "stefan-law "}) {
    EXPECT_EQ(MenuDigitsOf(bad), "") << bad;
  }
}

// docs/pages.md lists every address for the people who write links: the
// tree's leaves (from the expected tree above) each under the name the
// program's table gives it, in menu order, so neither can change unseen.
TEST(MenuAddresses, EveryLeafOfTheTreeHasTheNameDocsPagesMdGivesIt) {
  std::vector<Leaf> leaves;
  LeavesOf("MAIN", "", leaves);
  const std::vector<MenuAddress> addresses = MenuAddresses();
  ASSERT_EQ(addresses.size(), leaves.size());
  std::ostringstream table;
  for (size_t i = 0; i < leaves.size(); ++i) {
    EXPECT_EQ(addresses[i].digits, leaves[i].digits) << addresses[i].name;
    EXPECT_EQ(MenuDigitsOf(addresses[i].name), leaves[i].digits);
    const std::string& opens = leaves[i].opens;
    table << "| `" << addresses[i].name << "` | " << leaves[i].digits << " | " << leaves[i].text
          << " | " << (opens.starts_with("@") ? "a lesson" : "\"" + opens + "\"") << " |\n";
  }
  std::ifstream file(VELMORA_SOURCE_DIR "/docs/pages.md");
  std::ostringstream rows;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("| `")) rows << line << "\n";
  }
  EXPECT_EQ(rows.str(), table.str()) << "docs/pages.md should list, after its header:\n"
                                     << table.str();
}
