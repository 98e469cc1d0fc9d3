// SPDX-License-Identifier: GPL-2.0-or-later
// The topic catalogue: the twenty submenus below the area menus as one table
// (titles, items, item fonts, what each item opens) and the one submenu loop
// that runs any of them on the shared menu table and menu widget.
#include "shell/catalogue.h"

#include <array>
#include <string_view>

#include "lessons/electron_clouds.h"
#include "lessons/fission.h"
#include "lessons/meson.h"
#include "lessons/wiens_law.h"
#include "shell/choices.h"
#include "shell/topic_page.h"
#include "toolkit/menu.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

// The submenus without a lesson of their own keep their answers here; the
// others share the variables handed to their lessons (shell/choices.h).
int16_t ParticlesWavesChoice = 0;
int16_t WaveFunctionChoice = 0;
int16_t SchrodingerChoice = 0;
int16_t EmWavesChoice = 0;
int16_t LargerAtomsChoice = 0;
int16_t LasersChoice = 0;
int16_t RutherfordChoice = 0;
int16_t NuclearStructureChoice = 0;
int16_t RadioactiveDecayChoice = 0;
int16_t LeptonsChoice = 0;
int16_t ForceCarriersChoice = 0;
int16_t ConservationLawsChoice = 0;
// Takes the twelve answer variables defined above. The ones the table borrows from elsewhere, such
// as QuantumMenuChoice and ReactorsChoice, are not in this list.
const StartValues kSubmenuChoicesStart(ParticlesWavesChoice, WaveFunctionChoice, SchrodingerChoice,
                                       EmWavesChoice, LargerAtomsChoice, LasersChoice,
                                       RutherfordChoice, NuclearStructureChoice,
                                       RadioactiveDecayChoice, LeptonsChoice, ForceCarriersChoice,
                                       ConservationLawsChoice);

namespace {

// The values double as indexes into kSubmenus, so the order here and the order of the table's rows
// must agree. Count gives the table its size and also stands for "no submenu" in Opens. An
// enumerator added without its row leaves a zero-filled last entry whose id is 0, and the
// consistency check below then refuses to compile.
enum class Submenu : uint8_t {
  FoundationsOfQm,
  ThermalRadiation,
  PhotoelectricEffect,
  XRays,
  ComptonEffect,
  ParticlesAndWaves,
  WaveFunction,
  SchrodingerEquation,
  ElectromagneticWaves,
  HydrogenAtoms,
  LargerAtoms,
  Lasers,
  RutherfordScattering,
  NuclearStructure,
  RadioactiveDecay,
  Reactors,
  Leptons,
  Quarks,
  ForceCarriers,
  ConservationLaws,
  Count
};

// Return comes first and is the default in Opens, so the unused slots at the end of a row's eight
// items count as Return, with empty text.
enum class OpensKind : uint8_t { Return, Page, Lesson, Menu };

// A tagged choice: kind says which one of page, lesson and menu is meaningful, and the other two
// hold Count or nullptr. Read kind before any of them, as OpenItem and MenuPathOpensPage do.
struct Opens {
  OpensKind kind = OpensKind::Return;
  Topic page = Topic::Count;
  void (*lesson)(int16_t& choice) = nullptr;
  Submenu menu = Submenu::Count;
};

// These four helpers set the kind together with its matching field, so a table row cannot name a
// page and carry the kind of a lesson.
constexpr Opens Page(Topic t) { return {OpensKind::Page, t, nullptr, Submenu::Count}; }
constexpr Opens Lesson(void (*entry)(int16_t& choice)) {
  return {OpensKind::Lesson, Topic::Count, entry, Submenu::Count};
}
// Used in the FoundationsOfQm row alone, and the four submenus it leads to open no further ones,
// so submenus nest two deep at most.
constexpr Opens Menu(Submenu m) { return {OpensKind::Menu, Topic::Count, nullptr, m}; }
constexpr Opens Return() { return {}; }

// The text is a view of a string literal, which lives as long as the program; SetUpSubmenu makes
// the std::string copies that the menu widget's table holds.
struct Item {
  std::string_view text;
  Opens opens;
};

// Own triplex submenus set the item font themselves and put the default back
// when left; the others show whatever font their parent left.
enum class ItemFont : uint8_t { Inherited, OwnTriplex };

// One row of the table. count includes the closing return item, so it is also the answer that
// leaves the menu. choice points at a global, and rows may share one: FoundationsOfQm,
// PhotoelectricEffect, XRays and ComptonEffect all use QuantumMenuChoice, even though the first
// runs the other three from inside its own loop.
struct SubmenuEntry {
  Submenu id;
  std::string_view title;
  ItemFont font;
  int16_t* choice;
  int count;
  std::array<Item, 8> items;
};

using T = Topic;
using S = Submenu;
constexpr ItemFont kInherited = ItemFont::Inherited;
constexpr ItemFont kTriplex = ItemFont::OwnTriplex;

// To add an item, put it before the return item, raise count and keep within eight. The number at
// the start of each text is plain text: the answer comes from the position, so renumber the texts
// by hand.
constexpr std::array<SubmenuEntry, static_cast<size_t>(Submenu::Count)> kSubmenus = {{
    {S::FoundationsOfQm,
     "QUANTUM MECHANICS",
     kInherited,
     &QuantumMenuChoice,
     5,
     {{{"1. THERMAL RADIATION", Menu(S::ThermalRadiation)},
       {"2. PHOTOELECTRIC EFFECT", Menu(S::PhotoelectricEffect)},
       {"3. X RAYS", Menu(S::XRays)},
       {"4. COMPTON EFFECT", Menu(S::ComptonEffect)},
       {"5. QUIT", Return()}}}},
    {S::ThermalRadiation,
     "THERMAL RADIATION",
     kInherited,
     &ThermalRadiationChoice,
     5,
     {{{"1. WIEN'S LAW", Lesson(WiensLawLesson)},
       {"2. STEFAN'S LAW", Page(T::StefansLaw)},
       {"3. RAYLEIGH-JEANS THEORY", Page(T::ClassicalRadiation)},
       {"4. PLANCK'S THEORY", Page(T::PlancksTheory)},
       {"5. QUIT", Return()}}}},
    {S::PhotoelectricEffect,
     "PHOTOELECTRIC EFFECT",
     kInherited,
     &QuantumMenuChoice,
     6,
     {{{"1. What is it ?", Page(T::PhotoelectricWhat)},
       {"2. Wave Explantion", Page(T::LightWaves)},
       {"3. Photon Explantion", Page(T::PhotonsPhotoelectric)},
       {"4. Data and Problem", Page(T::PhotoelectricData)},
       {"5. Quiz", Page(T::PhotoelectricQuiz)},
       {"6. Quit", Return()}}}},
    {S::XRays,
     "X RAYS",
     kInherited,
     &QuantumMenuChoice,
     5,
     {{{"1. Making X Rays", Page(T::MakingXRays)},
       {"2. Bremsstrahlung", Page(T::Bremsstrahlung)},
       {"3. K - Shell Electrons", Page(T::KShellXRays)},
       {"4. Mosley's Plot", Page(T::MoseleyPlot)},
       {"5. Quit", Return()}}}},
    {S::ComptonEffect,
     "COMPTON EFFECT",
     kInherited,
     &QuantumMenuChoice,
     5,
     {{{"1. What is it ?", Page(T::ComptonEffect)},
       {"2. Theory", Page(T::ComptonScattering)},
       {"3. Experimental Results", Page(T::ComptonExperiment)},
       {"4. Quiz", Page(T::ComptonQuiz)},
       {"5. Quit", Return()}}}},
    {S::ParticlesAndWaves,
     "PARTICLES AND WAVES",
     kInherited,
     &ParticlesWavesChoice,
     3,
     {{{"1. Photons", Page(T::PhotonsParticleOrWave)},
       {"2. Particles", Page(T::MatterAndWaves)},
       {"3. Quit", Return()}}}},
    {S::WaveFunction,
     "WAVE FUNCTION",
     kInherited,
     &WaveFunctionChoice,
     4,
     {{{"1. Waves and Probability", Page(T::WavesAndProbability)},
       {"2. Wave Packet", Page(T::WavePackets)},
       {"3. Uncertainty Principle", Page(T::UncertaintyPrinciple)},
       {"4. Quit", Return()}}}},
    {S::SchrodingerEquation,
     "SCHRODINGER EQUATION",
     kInherited,
     &SchrodingerChoice,
     5,
     {{{"1. What is it ?", Page(T::SchrodingerWhat)},
       {"2. Free Particles", Page(T::FreeParticle)},
       {"3. Square Well / Box", Page(T::ParticleInABox)},
       {"4. Simple Harmonic Motion", Page(T::SimpleHarmonicMotion)},
       {"5. Quit", Return()}}}},
    {S::ElectromagneticWaves,
     "ELECTROMAGNETIC WAVES",
     kTriplex,
     &EmWavesChoice,
     5,
     {{{"1. What Are Electromagnetic Waves ?", Page(T::EmWavesWhat)},
       {"2. Formulas", Page(T::EmWaveFormulas)},
       {"3. Making EM Waves", Page(T::MakingEmWaves)},
       {"4. The Electromagnetic Spectrum", Page(T::EmSpectrum)},
       {"5. Quit", Return()}}}},
    {S::HydrogenAtoms,
     "HYDROGEN ATOMS",
     kInherited,
     &HydrogenAtomsChoice,
     6,
     {{{"1. The Spectrum", Page(T::BalmerSeries)},
       {"2. Bohr's Model", Page(T::BohrModel)},
       {"3. Wave Orbits", Page(T::WaveOrbits)},
       {"4. Schrodinger Equation", Page(T::HydrogenSchrodinger)},
       {"5. Electron Clouds", Lesson(RunElectronCloudsLesson)},
       {"6. Quit", Return()}}}},
    {S::LargerAtoms,
     "LARGER ATOMS",
     kInherited,
     &LargerAtomsChoice,
     4,
     {{{"1. Quantum Numbers", Page(T::QuantumNumbers)},
       {"2. Pauli's Exlusion Principe", Page(T::PauliExclusion)},
       {"3. Atomic Transitions", Page(T::AtomicTransitions)},
       {"4. Quit", Return()}}}},
    {S::Lasers,
     "LASERS",
     kTriplex,
     &LasersChoice,
     5,
     {{{"1. Stimulated Emission", Page(T::StimulatedEmission)},
       {"2. Helium and Neon Energy Levels", Page(T::HeliumNeonLevels)},
       {"3. Laser Construction", Page(T::LaserConstruction)},
       {"4. Watch It Operate", Page(T::LaserOperation)},
       {"5. Quit", Return()}}}},
    {S::RutherfordScattering,
     "RUTHERFORD SCATTERING",
     kTriplex,
     &RutherfordChoice,
     6,
     {{{"1. Introduction", Page(T::RutherfordIntro)},
       {"2. Distance of Closest Approach", Page(T::ClosestApproach)},
       {"3. Scattering angle", Page(T::ScatteringAngle)},
       {"4. Game Instructions and Secret Trick", Page(T::AlphaGameInstructions)},
       {"5. Play the Game", Page(T::AlphaGame)},
       {"6. Quit", Return()}}}},
    {S::NuclearStructure,
     "NUCLEAR STRUCTURE",
     kInherited,
     &NuclearStructureChoice,
     4,
     {{{"1. Size / Shape / Density", Page(T::NuclearSize)},
       {"2. Mass and Binding Energy", Page(T::BindingEnergy)},
       {"3. Nuclear Force", Page(T::NuclearForce)},
       {"4. Quit", Return()}}}},
    {S::RadioactiveDecay,
     "RADIOACTIVE DECAY",
     kInherited,
     &RadioactiveDecayChoice,
     5,
     {{{"1. Z-N Curve", Page(T::NeutronProtonRatio)},
       {"2. Decay Modes", Page(T::DecayModes)},
       {"3. Decay Rate Equations", Page(T::DecayRateEquations)},
       {"4. Carbon Dating", Page(T::CarbonDating)},
       {"5. Quit", Return()}}}},
    {S::Reactors,
     "REACTORS",
     kTriplex,
     &ReactorsChoice,
     4,
     {{{"1. Fusion", Page(T::Fusion)},
       {"2. Uranium Reactions", Lesson(RunFissionLesson)},
       {"3. PWR (Pressurized Water Reactor)", Page(T::PressurizedWaterReactor)},
       {"4. Quit", Return()}}}},
    {S::Leptons,
     "LEPTONS",
     kInherited,
     &LeptonsChoice,
     3,
     {{{"1. Lepton List", Page(T::LeptonList)},
       {"2. Lepton Interactions", Page(T::LeptonInteractions)},
       {"3. Quit", Return()}}}},
    {S::Quarks,
     "QUARKS - STANDARD MODEL",
     kTriplex,
     &QuarksChoice,
     5,
     {{{"1. List of Quarks", Page(T::QuarkList)},
       {"2. Meson Structure", Lesson(ShowMesonStructure)},
       {"3. Baryon Structure", Page(T::BaryonStructure)},
       {"4. Observing a Quark: Confinement", Page(T::QuarkConfinement)},
       {"5. Quit", Return()}}}},
    {S::ForceCarriers,
     "FORCE CARRIERS",
     kInherited,
     &ForceCarriersChoice,
     5,
     {{{"1. Photon", Page(T::ForcePhotons)},
       {"2. W and Z Bosons", Page(T::WZBosons)},
       {"3. Gluons", Page(T::Gluons)},
       {"4. Graviton", Page(T::Graviton)},
       {"5. Quit", Return()}}}},
    {S::ConservationLaws,
     "CONSERVATION  LAWS",
     kInherited,
     &ConservationLawsChoice,
     8,
     {{{"1. Mass-Energy", Page(T::MassEnergy)},
       {"2. Momentum", Page(T::Momentum)},
       {"3. Angular Momentum", Page(T::AngularMomentum)},
       {"4. Charge", Page(T::ChargeConservation)},
       {"5. Baryons", Page(T::BaryonConservation)},
       {"6. Leptons", Page(T::LeptonConservation)},
       {"7. Others", Page(T::MoreConservationLaws)},
       {"8. Quit", Return()}}}},
}};

// The table is indexed by submenu; every entry must sit at its own place and
// end with its return item.
constexpr bool TableIsConsistent() {
  for (size_t i = 0; i < kSubmenus.size(); ++i) {
    const SubmenuEntry& m = kSubmenus[i];
    // The test of count must come before the next line, which uses count - 1 as an index into the
    // eight slots. The lower limit of 3 means two items that open something plus the return item.
    if (static_cast<size_t>(m.id) != i || m.count < 3 || m.count > 8) return false;
    if (m.items[m.count - 1].opens.kind != OpensKind::Return) return false;
    for (int k = 0; k < m.count - 1; ++k) {
      // RunSubmenu leaves by position, not by kind, so a Return placed earlier would open nothing
      // and merely redraw the menu.
      if (m.items[k].opens.kind == OpensKind::Return) return false;
    }
  }
  return true;
}
// Checked while compiling, so RunSubmenu can index the table by id with no check at run time.
static_assert(TableIsConsistent());

// The submenus of the items 1..4 of each area menu.
constexpr Submenu kAreaSubmenus[4][4] = {
    {S::FoundationsOfQm, S::ParticlesAndWaves, S::WaveFunction, S::SchrodingerEquation},
    {S::ElectromagneticWaves, S::HydrogenAtoms, S::LargerAtoms, S::Lasers},
    {S::RutherfordScattering, S::NuclearStructure, S::RadioactiveDecay, S::Reactors},
    {S::Leptons, S::Quarks, S::ForceCarriers, S::ConservationLaws},
};

// Loads one row into the shared menu globals. It runs on entry and again after every opened item,
// because a nested submenu overwrites the same globals with its own items, title and count.
void SetUpSubmenu(const SubmenuEntry& m) {
  // MenuItems is filled from index 1, so items[0] lands in MenuItems[1] and answers count from 1.
  // Slots above count are not cleared and may keep the text of a longer menu shown before;
  // MenuCount marks where the current one ends.
  for (int k = 0; k < m.count; ++k) MenuItems[k + 1] = std::string(m.items[k].text);
  MenuCount = static_cast<int16_t>(m.count);
  *m.choice = 0;
  MenuTitle = std::string(m.title);
  MenuSelected = 1;
  // Set on each rebuild, not just on entry, so the menu gets its font back whatever the opened
  // item did to MenuStyle.
  if (m.font == ItemFont::OwnTriplex) {
    MenuStyle.Font = TriplexFont;
    MenuStyle.CharSize = 2;
  }
  ClearScreen();
}

// Draws from the globals alone, so SetUpSubmenu must have run first.
void DrawSubmenu() {
  DrawBanner(MenuTitle, MenuBannerStyle);
  DrawMenu(MenuItems);
}

// Declared ahead because OpenItem and RunSubmenu call each other.
void RunSubmenu(Submenu id);

// Runs one item to its end and then returns to RunSubmenu, which has closed the menu beforehand
// and rebuilds it afterwards.
void OpenItem(const SubmenuEntry& m, const Opens& opens) {
  switch (opens.kind) {
    case OpensKind::Page:
      ShowTopicPage(opens.page, *m.choice);
      break;
    case OpensKind::Menu:
      // The nested submenu runs its whole loop here and may leave its own last answer in the
      // variable that m.choice also points to.
      RunSubmenu(opens.menu);
      break;
    case OpensKind::Lesson:
      // The lesson receives the variable by reference and may leave any value in it, so it is
      // zeroed afterwards and cannot be taken for this menu's answer.
      opens.lesson(*m.choice);
      *m.choice = 0;
      ClearScreen();
      break;
    // Not reached from RunSubmenu, which passes items before the last one, and the table check
    // keeps Return out of those.
    case OpensKind::Return:
      break;
  }
}

// The one loop every submenu runs. After an item returns, the menu is built
// afresh with that item highlighted; only the last item (or Esc, which the
// widget answers as the last item) leaves.
void RunSubmenu(Submenu id) {
  // id must be a real submenu: Count would index one past the end of the table.
  const SubmenuEntry& m = kSubmenus[static_cast<size_t>(id)];
  SetUpSubmenu(m);
  DrawSubmenu();
  do {
    *m.choice = RunMenu();
    // Copied because *m.choice does not survive the item: the item may write it and SetUpSubmenu
    // zeroes it, while the number is still needed for the highlight.
    const int16_t chosen = *m.choice;
    // An answer outside 1..count opens nothing and does not end the loop; RunMenu is simply called
    // again on the menu already drawn.
    if (chosen >= 1 && chosen < m.count) {
      // Each drawn menu is closed once: here before an item opens, or after the loop when the last
      // item was chosen.
      CloseMenu();
      OpenItem(m, m.items[chosen - 1].opens);
      // Besides restoring the globals, this zeroes *m.choice, which the loop condition depends on.
      // Leaving X RAYS puts 5 in QuantumMenuChoice, and its parent QUANTUM MECHANICS also has 5
      // items; without the reset the parent would see 5 == MenuCount and close as well.
      SetUpSubmenu(m);
      // Must follow SetUpSubmenu, which puts the highlight on item 1.
      MenuSelected = chosen;
      DrawSubmenu();
    }
  } while (*m.choice != MenuCount);
  // Restores DefaultFont itself, not whatever font was set before entry. Inherited submenus leave
  // MenuStyle alone.
  if (m.font == ItemFont::OwnTriplex) {
    MenuStyle.Font = DefaultFont;
    MenuStyle.CharSize = 2;
  }
  CloseMenu();
}

}  // namespace

// Numbers outside 1..4 are ignored and nothing is drawn. Area 2, item 4 reads kAreaSubmenus[1][3],
// which is Lasers.
void RunAreaSubmenu(int area, int item) {
  if (area < 1 || area > 4 || item < 1 || item > 4) return;
  RunSubmenu(kAreaSubmenus[area - 1][item - 1]);
}

// Walks the same tables as the menus do but runs and draws nothing. For "1112", the digits 1 and 1
// give FoundationsOfQm, the next 1 moves on to ThermalRadiation, and 2 finds a page with no digits
// left, so the answer is true.
bool MenuPathOpensPage(std::string_view digits) {
  // The shortest path to a page has three digits; the check also makes the two reads below valid.
  if (digits.size() < 3) return false;
  // Characters that are not digits need no test of their own: they give numbers outside 1..9 and
  // fail the range checks here and in the loop.
  const int area = digits[0] - '0', item = digits[1] - '0';
  if (area < 1 || area > 4 || item < 1 || item > 4) return false;
  Submenu at = kAreaSubmenus[area - 1][item - 1];
  for (size_t i = 2; i < digits.size(); ++i) {
    const SubmenuEntry& m = kSubmenus[static_cast<size_t>(at)];
    const int k = digits[i] - '0';
    if (k < 1 || k >= m.count) return false;  // no such item, or the way back
    const Opens& opens = m.items[static_cast<size_t>(k - 1)].opens;
    // A page or lesson must use up the path: "11121" reaches the page at its fourth digit with one
    // left over and gives false.
    if (opens.kind != OpensKind::Menu) return i + 1 == digits.size();
    at = opens.menu;
  }
  return false;  // ends on a submenu
}
