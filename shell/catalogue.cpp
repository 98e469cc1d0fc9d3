// SPDX-License-Identifier: GPL-2.0-or-later
// The menu tree as one table: the main menu, the area menus and the submenus
// (titles, items, item fonts, choice variables, what each item opens, the name
// of each page and lesson), and the one menu loop that runs any of them on the
// shared menu table and menu widget. Item numbers and counts come from the
// table's order.
#include "shell/catalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
// All twelve variables defined above are handed over here, so a new one has to be added in both
// places.
const StartValues kSubmenuChoicesStart(ParticlesWavesChoice, WaveFunctionChoice, SchrodingerChoice,
                                       EmWavesChoice, LargerAtomsChoice, LasersChoice,
                                       RutherfordChoice, NuclearStructureChoice,
                                       RadioactiveDecayChoice, LeptonsChoice, ForceCarriersChoice,
                                       ConservationLawsChoice);

namespace {

// The values are indexes into kMenus, so their order is the order of its rows. Count stays last:
// it sizes the table and also stands for "no menu" in an Opens that leads elsewhere.
enum class MenuId : uint8_t {
  Main,
  QuantumMechanics,
  Atoms,
  NuclearPhysics,
  ElementaryParticles,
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

// Tells OpenItem which field of an Opens to use. Return leads nowhere and marks the item that
// leaves the menu.
enum class OpensKind : uint8_t { Return, Page, Lesson, Menu };

// What choosing an item leads to. Only the field that belongs to kind is meaningful; the others
// keep their fillers (Count, nullptr, an empty name). The defaults make a Return, so the unused
// places at the end of a menu's items are Returns as well.
struct Opens {
  OpensKind kind = OpensKind::Return;
  Topic page = Topic::Count;
  // Takes the choice variable of the menu that opened it by reference, so a lesson can leave a
  // number there; OpenItem clears it afterwards.
  void (*lesson)(int16_t& choice) = nullptr;
  MenuId menu = MenuId::Count;
  std::string_view name;  // a page's or lesson's stable address
};

// The name is what MenuDigitsOf looks up, so it should stay the same when the page moves to
// another place in the table.
constexpr Opens Page(Topic t, std::string_view name) {
  return {OpensKind::Page, t, nullptr, MenuId::Count, name};
}
constexpr Opens Lesson(void (*entry)(int16_t& choice), std::string_view name) {
  return {OpensKind::Lesson, Topic::Count, entry, MenuId::Count, name};
}
// Carries no name, because an address leads to a page or lesson and not to a menu;
// TableIsConsistent refuses a menu item that has a well-formed one.
constexpr Opens Menu(MenuId m) { return {OpensKind::Menu, Topic::Count, nullptr, m, {}}; }
constexpr Opens Return() { return {}; }

// An item as the table writes it: its text without the number, which the
// item's place gives ("STEFAN'S LAW" second in its menu shows "2. STEFAN'S LAW").
struct Item {
  // An empty label ends the menu: count() stops there, and items after it would not be seen.
  std::string_view label;
  Opens opens;
};

// Menus in their own triplex set the item font themselves and put the default
// back when left; the others show whatever font their parent left.
enum class ItemFont : uint8_t { Inherited, OwnTriplex };

// CONSERVATION LAWS fills all eight places, its Quit included. A longer menu does not compile
// until this is raised, and from ten items on the address digits would no longer be one per level.
constexpr size_t kMostItems = 8;

// One menu as constant data; what changes while it runs is kept in the shared menu globals and in
// the variable that choice points to.
struct MenuEntry {
  MenuId id;
  std::string_view title;
  ItemFont font;
  // Not one variable per menu: the main menu and the four area menus all point to MainMenuChoice,
  // so a submenu may overwrite the number its parent is working with. RunMenuOf is written to
  // allow for that.
  int16_t* choice;
  std::array<Item, kMostItems> items;  // the first ones; the rest unlabelled

  // The number of labelled items, the return item among them. The bound is tested before the
  // label, so a full menu of eight is not read past its end.
  constexpr int count() const {
    int n = 0;
    while (n < static_cast<int>(kMostItems) && !items[n].label.empty()) ++n;
    return n;
  }
};

using T = Topic;
using M = MenuId;
constexpr ItemFont kInherited = ItemFont::Inherited;
constexpr ItemFont kTriplex = ItemFont::OwnTriplex;

// Rows stand in MenuId order, so THERMAL RADIATION, whose id is 6, is row 6. The order of the
// items within a row gives both the numbers on the screen and the address digits: an item put in
// ahead of others shifts their digits but not their names.
constexpr std::array<MenuEntry, static_cast<size_t>(MenuId::Count)> kMenus = {{
    {M::Main,
     "VELMORA",
     kInherited,
     &MainMenuChoice,
     {{{"QUANTUM MECHANICS", Menu(M::QuantumMechanics)},
       {"ATOMS", Menu(M::Atoms)},
       {"NUCLEUS", Menu(M::NuclearPhysics)},
       {"ELEMENTARY PARTICLES", Menu(M::ElementaryParticles)},
       {"QUIT", Return()}}}},
    {M::QuantumMechanics,
     "QUANTUM MECHANICS",
     kInherited,
     &MainMenuChoice,
     {{{"FOUNDATIONS OF QM", Menu(M::FoundationsOfQm)},
       {"PARTICLES AND WAVES", Menu(M::ParticlesAndWaves)},
       {"WAVE FUNCTION", Menu(M::WaveFunction)},
       {"SCHRODINGER EQUATION", Menu(M::SchrodingerEquation)},
       {"QUIT", Return()}}}},
    {M::Atoms,
     "ATOMS",
     kTriplex,
     &MainMenuChoice,
     {{{"ELECTROMAGNETIC WAVES & SPECTRA", Menu(M::ElectromagneticWaves)},
       {"HYDROGEN ATOMS", Menu(M::HydrogenAtoms)},
       {"LARGER ATOMS", Menu(M::LargerAtoms)},
       {"LASERS", Menu(M::Lasers)},
       {"QUIT", Return()}}}},
    {M::NuclearPhysics,
     "NUCLEAR PHYSICS",
     kTriplex,
     &MainMenuChoice,
     {{{"Rutherford Scattering", Menu(M::RutherfordScattering)},
       {"Nuclear Structure", Menu(M::NuclearStructure)},
       {"Stability & Radioactive Decay", Menu(M::RadioactiveDecay)},
       {"Reactors", Menu(M::Reactors)},
       {"Quit", Return()}}}},
    {M::ElementaryParticles,
     "ELEMENTARY PARTICLES",
     kInherited,
     &MainMenuChoice,
     {{{"Leptons", Menu(M::Leptons)},
       {"Quarks", Menu(M::Quarks)},
       {"Force Carriers", Menu(M::ForceCarriers)},
       {"Conservation Laws", Menu(M::ConservationLaws)},
       {"Quit", Return()}}}},
    {M::FoundationsOfQm,
     "QUANTUM MECHANICS",
     kInherited,
     &QuantumMenuChoice,
     {{{"THERMAL RADIATION", Menu(M::ThermalRadiation)},
       {"PHOTOELECTRIC EFFECT", Menu(M::PhotoelectricEffect)},
       {"X RAYS", Menu(M::XRays)},
       {"COMPTON EFFECT", Menu(M::ComptonEffect)},
       {"QUIT", Return()}}}},
    {M::ThermalRadiation,
     "THERMAL RADIATION",
     kInherited,
     &ThermalRadiationChoice,
     {{{"WIEN'S LAW", Lesson(WiensLawLesson, "wiens-law")},
       {"STEFAN'S LAW", Page(T::StefansLaw, "stefan-law")},
       {"RAYLEIGH-JEANS THEORY", Page(T::ClassicalRadiation, "rayleigh-jeans")},
       {"PLANCK'S THEORY", Page(T::PlancksTheory, "planck-theory")},
       {"QUIT", Return()}}}},
    {M::PhotoelectricEffect,
     "PHOTOELECTRIC EFFECT",
     kInherited,
     &QuantumMenuChoice,
     {{{"What is it ?", Page(T::PhotoelectricWhat, "photoelectric-effect")},
       {"Wave Explantion", Page(T::LightWaves, "light-waves")},
       {"Photon Explantion", Page(T::PhotonsPhotoelectric, "photon-explanation")},
       {"Data and Problem", Page(T::PhotoelectricData, "photoelectric-data")},
       {"Quiz", Page(T::PhotoelectricQuiz, "photoelectric-quiz")},
       {"Quit", Return()}}}},
    {M::XRays,
     "X RAYS",
     kInherited,
     &QuantumMenuChoice,
     {{{"Making X Rays", Page(T::MakingXRays, "making-x-rays")},
       {"Bremsstrahlung", Page(T::Bremsstrahlung, "bremsstrahlung")},
       {"K - Shell Electrons", Page(T::KShellXRays, "k-shell-x-rays")},
       {"Mosley's Plot", Page(T::MoseleyPlot, "moseley-plot")},
       {"Quit", Return()}}}},
    {M::ComptonEffect,
     "COMPTON EFFECT",
     kInherited,
     &QuantumMenuChoice,
     {{{"What is it ?", Page(T::ComptonEffect, "compton-effect")},
       {"Theory", Page(T::ComptonScattering, "compton-theory")},
       {"Experimental Results", Page(T::ComptonExperiment, "compton-experiment")},
       {"Quiz", Page(T::ComptonQuiz, "compton-quiz")},
       {"Quit", Return()}}}},
    {M::ParticlesAndWaves,
     "PARTICLES AND WAVES",
     kInherited,
     &ParticlesWavesChoice,
     {{{"Photons", Page(T::PhotonsParticleOrWave, "photons-particle-or-wave")},
       {"Particles", Page(T::MatterAndWaves, "matter-waves")},
       {"Quit", Return()}}}},
    {M::WaveFunction,
     "WAVE FUNCTION",
     kInherited,
     &WaveFunctionChoice,
     {{{"Waves and Probability", Page(T::WavesAndProbability, "waves-and-probability")},
       {"Wave Packet", Page(T::WavePackets, "wave-packets")},
       {"Uncertainty Principle", Page(T::UncertaintyPrinciple, "uncertainty-principle")},
       {"Quit", Return()}}}},
    {M::SchrodingerEquation,
     "SCHRODINGER EQUATION",
     kInherited,
     &SchrodingerChoice,
     {{{"What is it ?", Page(T::SchrodingerWhat, "schrodinger-equation")},
       {"Free Particles", Page(T::FreeParticle, "free-particle")},
       {"Square Well / Box", Page(T::ParticleInABox, "particle-in-a-box")},
       {"Simple Harmonic Motion", Page(T::SimpleHarmonicMotion, "harmonic-oscillator")},
       {"Quit", Return()}}}},
    {M::ElectromagneticWaves,
     "ELECTROMAGNETIC WAVES",
     kTriplex,
     &EmWavesChoice,
     {{{"What Are Electromagnetic Waves ?", Page(T::EmWavesWhat, "em-waves")},
       {"Formulas", Page(T::EmWaveFormulas, "em-wave-formulas")},
       {"Making EM Waves", Page(T::MakingEmWaves, "making-em-waves")},
       {"The Electromagnetic Spectrum", Page(T::EmSpectrum, "em-spectrum")},
       {"Quit", Return()}}}},
    {M::HydrogenAtoms,
     "HYDROGEN ATOMS",
     kInherited,
     &HydrogenAtomsChoice,
     {{{"The Spectrum", Page(T::BalmerSeries, "balmer-series")},
       {"Bohr's Model", Page(T::BohrModel, "bohr-model")},
       {"Wave Orbits", Page(T::WaveOrbits, "wave-orbits")},
       {"Schrodinger Equation", Page(T::HydrogenSchrodinger, "hydrogen-schrodinger")},
       {"Electron Clouds", Lesson(RunElectronCloudsLesson, "electron-clouds")},
       {"Quit", Return()}}}},
    {M::LargerAtoms,
     "LARGER ATOMS",
     kInherited,
     &LargerAtomsChoice,
     {{{"Quantum Numbers", Page(T::QuantumNumbers, "quantum-numbers")},
       {"Pauli's Exlusion Principe", Page(T::PauliExclusion, "pauli-exclusion")},
       {"Atomic Transitions", Page(T::AtomicTransitions, "atomic-transitions")},
       {"Quit", Return()}}}},
    {M::Lasers,
     "LASERS",
     kTriplex,
     &LasersChoice,
     {{{"Stimulated Emission", Page(T::StimulatedEmission, "stimulated-emission")},
       {"Helium and Neon Energy Levels", Page(T::HeliumNeonLevels, "helium-neon-levels")},
       {"Laser Construction", Page(T::LaserConstruction, "laser-construction")},
       {"Watch It Operate", Page(T::LaserOperation, "laser-operation")},
       {"Quit", Return()}}}},
    {M::RutherfordScattering,
     "RUTHERFORD SCATTERING",
     kTriplex,
     &RutherfordChoice,
     {{{"Introduction", Page(T::RutherfordIntro, "rutherford-scattering")},
       {"Distance of Closest Approach", Page(T::ClosestApproach, "closest-approach")},
       {"Scattering angle", Page(T::ScatteringAngle, "scattering-angle")},
       {"Game Instructions and Secret Trick",
        Page(T::AlphaGameInstructions, "alpha-game-instructions")},
       {"Play the Game", Page(T::AlphaGame, "alpha-game")},
       {"Quit", Return()}}}},
    {M::NuclearStructure,
     "NUCLEAR STRUCTURE",
     kInherited,
     &NuclearStructureChoice,
     {{{"Size / Shape / Density", Page(T::NuclearSize, "nuclear-size")},
       {"Mass and Binding Energy", Page(T::BindingEnergy, "binding-energy")},
       {"Nuclear Force", Page(T::NuclearForce, "nuclear-force")},
       {"Quit", Return()}}}},
    {M::RadioactiveDecay,
     "RADIOACTIVE DECAY",
     kInherited,
     &RadioactiveDecayChoice,
     {{{"Z-N Curve", Page(T::NeutronProtonRatio, "neutron-proton-ratio")},
       {"Decay Modes", Page(T::DecayModes, "decay-modes")},
       {"Decay Rate Equations", Page(T::DecayRateEquations, "decay-rate")},
       {"Carbon Dating", Page(T::CarbonDating, "carbon-dating")},
       {"Quit", Return()}}}},
    {M::Reactors,
     "REACTORS",
     kTriplex,
     &ReactorsChoice,
     {{{"Fusion", Page(T::Fusion, "fusion")},
       {"Uranium Reactions", Lesson(RunFissionLesson, "fission")},
       {"PWR (Pressurized Water Reactor)",
        Page(T::PressurizedWaterReactor, "pressurized-water-reactor")},
       {"Quit", Return()}}}},
    {M::Leptons,
     "LEPTONS",
     kInherited,
     &LeptonsChoice,
     {{{"Lepton List", Page(T::LeptonList, "lepton-list")},
       {"Lepton Interactions", Page(T::LeptonInteractions, "lepton-interactions")},
       {"Quit", Return()}}}},
    {M::Quarks,
     "QUARKS - STANDARD MODEL",
     kTriplex,
     &QuarksChoice,
     {{{"List of Quarks", Page(T::QuarkList, "quark-list")},
       {"Meson Structure", Lesson(ShowMesonStructure, "meson-structure")},
       {"Baryon Structure", Page(T::BaryonStructure, "baryon-structure")},
       {"Observing a Quark: Confinement", Page(T::QuarkConfinement, "quark-confinement")},
       {"Quit", Return()}}}},
    {M::ForceCarriers,
     "FORCE CARRIERS",
     kInherited,
     &ForceCarriersChoice,
     {{{"Photon", Page(T::ForcePhotons, "photon-force")},
       {"W and Z Bosons", Page(T::WZBosons, "w-z-bosons")},
       {"Gluons", Page(T::Gluons, "gluons")},
       {"Graviton", Page(T::Graviton, "graviton")},
       {"Quit", Return()}}}},
    {M::ConservationLaws,
     "CONSERVATION  LAWS",
     kInherited,
     &ConservationLawsChoice,
     {{{"Mass-Energy", Page(T::MassEnergy, "mass-energy")},
       {"Momentum", Page(T::Momentum, "momentum")},
       {"Angular Momentum", Page(T::AngularMomentum, "angular-momentum")},
       {"Charge", Page(T::ChargeConservation, "charge-conservation")},
       {"Baryons", Page(T::BaryonConservation, "baryon-conservation")},
       {"Leptons", Page(T::LeptonConservation, "lepton-conservation")},
       {"Others", Page(T::MoreConservationLaws, "more-conservation-laws")},
       {"Quit", Return()}}}},
}};

// Every entry sits at its own place, ends with its return item and has no
// other; every page and lesson has a name of lower-case letters, digits and
// dashes, and no two the same.
constexpr bool IsAddressName(std::string_view name) {
  // The test for empty comes first because front() and back() need at least one character. An
  // empty name counts as no address, which is what TableIsConsistent expects of menus and return
  // items.
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

// Runs during compilation, in the static_assert below, so a row that breaks a rule stops the build
// instead of misleading the menu loop.
constexpr bool TableIsConsistent() {
  // Room for a name in each place of each menu, 25 times 8 or 200, so named cannot run past the
  // end.
  std::array<std::string_view, kMenus.size() * kMostItems> names{};
  size_t named = 0;
  for (size_t i = 0; i < kMenus.size(); ++i) {
    const MenuEntry& m = kMenus[i];
    const int count = m.count();
    // EntryOf indexes by id without searching, so a row out of order would open the wrong menu. A
    // count below 3 means fewer than two items besides the return.
    if (static_cast<size_t>(m.id) != i || count < 3) return false;
    for (int k = 0; k < count; ++k) {
      const Opens& opens = m.items[k].opens;
      // Holds both ways: the last item must be a Return and no earlier one may be. RunMenuOf
      // depends on it, as it leaves when the choice equals the item count. In a menu of five, only
      // k = 4 may return.
      if ((opens.kind == OpensKind::Return) != (k == count - 1)) return false;
      const bool leaf = opens.kind == OpensKind::Page || opens.kind == OpensKind::Lesson;
      // Also works both ways: a page or lesson needs a well-formed name, and a menu or return item
      // must not have one.
      if (leaf != IsAddressName(opens.name)) return false;
      if (!leaf) continue;
      // Compares with the names of all earlier rows too, since an address is looked up across the
      // whole tree.
      for (size_t j = 0; j < named; ++j) {
        if (names[j] == opens.name) return false;
      }
      names[named++] = opens.name;
    }
  }
  return true;
}
static_assert(TableIsConsistent());

// Needs a real menu's id; Count would index one past the last row.
const MenuEntry& EntryOf(MenuId id) { return kMenus[static_cast<size_t>(id)]; }

// Copies a row into the globals that the menu widget shares between all menus, and resets the
// choice and the highlight. A submenu overwrites the same globals, so RunMenuOf calls this again
// whenever an item returns.
void SetUpMenu(const MenuEntry& m) {
  const int count = m.count();
  for (int k = 0; k < count; ++k) {
    // MenuItems is filled from index 1, so that an item's index is the number it shows: items[0]
    // becomes MenuItems[1], "1. ...". Texts beyond the count may be left from a longer menu;
    // MenuCount marks where this one ends.
    MenuItems[k + 1] = std::to_string(k + 1) + ". " + std::string(m.items[k].label);
  }
  // Doubles as the number of the return item, which the loop in RunMenuOf compares with the
  // choice.
  MenuCount = static_cast<int16_t>(count);
  *m.choice = 0;
  MenuTitle = std::string(m.title);
  MenuSelected = 1;
  // An inherited menu leaves the style alone, so HYDROGEN ATOMS, opened from ATOMS, appears in the
  // triplex font its parent set.
  if (m.font == ItemFont::OwnTriplex) {
    MenuStyle.Font = TriplexFont;
    MenuStyle.CharSize = 2;
  }
  ClearScreen();
}

// Draws from the globals, so SetUpMenu has to run first.
void DrawMenuScreen() {
  DrawBanner(MenuTitle, MenuBannerStyle);
  DrawMenu(MenuItems);
}

// Declared ahead because OpenItem and RunMenuOf call each other, once for each level of the tree.
void RunMenuOf(MenuId id);

// Opens one item and comes back when it is left. It does not restore the menu that called it;
// RunMenuOf does that.
void OpenItem(const MenuEntry& m, const Opens& opens) {
  switch (opens.kind) {
    case OpensKind::Page:
      ShowTopicPage(opens.page, *m.choice);
      break;
    case OpensKind::Menu:
      // Stays here until the submenu is left. By then the title, the items and the count in the
      // globals are the submenu's.
      RunMenuOf(opens.menu);
      break;
    case OpensKind::Lesson:
      // The lesson can write to the menu's own variable, so its last value is wiped before it
      // could be taken for an item number.
      opens.lesson(*m.choice);
      *m.choice = 0;
      ClearScreen();
      break;
    case OpensKind::Return:
      break;
  }
}

// The one loop every menu runs. After an item returns, the menu is built
// afresh with that item highlighted; only the last item (or Esc, which the
// widget answers as the last item) leaves.
void RunMenuOf(MenuId id) {
  const MenuEntry& m = EntryOf(id);
  SetUpMenu(m);
  DrawMenuScreen();
  do {
    *m.choice = RunMenu();
    // Kept in a local because opening an item changes *m.choice. Choose ATOMS (2) in the main menu
    // and quit it with 5: MainMenuChoice is now 5, which is the main menu's QUIT too. SetUpMenu
    // sets it back to 0, so the main menu stays, and the 2 kept here highlights ATOMS again.
    const int16_t chosen = *m.choice;
    // The last item is left out and ends the loop below. A number outside the menu opens nothing,
    // and the widget is run again.
    if (chosen >= 1 && chosen < m.count()) {
      CloseMenu();
      OpenItem(m, m.items[chosen - 1].opens);
      // Must come before the loop's test, as MenuCount may still be a submenu's: 6 after HYDROGEN
      // ATOMS, where ATOMS itself has 5.
      SetUpMenu(m);
      // Only after SetUpMenu, which moves the highlight to the first item.
      MenuSelected = chosen;
      DrawMenuScreen();
    }
  } while (*m.choice != MenuCount);
  // Puts the default back for a parent that inherits its font, such as the main menu. A parent
  // with its own triplex, such as ATOMS after LASERS, sets it again in the SetUpMenu that follows
  // in its loop.
  if (m.font == ItemFont::OwnTriplex) {
    MenuStyle.Font = DefaultFont;
    MenuStyle.CharSize = 2;
  }
  CloseMenu();
}

// Calls visit(opens, digits) for every page and lesson below the menu, in order.
template <typename Visit>
void EachLeaf(MenuId id, const std::string& digits, Visit&& visit) {
  // The walk goes down the table itself and touches none of the menu globals, so it can run while
  // a menu is showing. It ends because no menu in the table leads back to one above it; a row that
  // did would make it endless.
  const MenuEntry& m = EntryOf(id);
  for (int k = 0; k < m.count(); ++k) {
    const Opens& opens = m.items[k].opens;
    // Adds one digit per level: "1", "11", "111" and then "1112" for STEFAN'S LAW. With at most
    // eight items in a menu, each level takes exactly one character.
    const std::string path = digits + std::to_string(k + 1);
    if (opens.kind == OpensKind::Menu) EachLeaf(opens.menu, path, visit);
    // Return items match neither test, so "1115", the QUIT of THERMAL RADIATION, is not an
    // address.
    if (opens.kind == OpensKind::Page || opens.kind == OpensKind::Lesson) visit(opens, path);
  }
}

}  // namespace

void RunMainMenu() { RunMenuOf(MenuId::Main); }

// Starts from the main menu with no digits, so each path is complete from the top. A submenu's
// pages are listed before the next item of its parent.
std::vector<MenuAddress> MenuAddresses() {
  std::vector<MenuAddress> found;
  EachLeaf(MenuId::Main, "", [&](const Opens& opens, const std::string& digits) {
    found.push_back({std::string(opens.name), digits});
  });
  return found;
}

std::string MenuDigitsOf(std::string_view address) {
  // The list is built anew for each call and lives until the loop ends; the digits are returned as
  // a copy. Both "stefan-law" and "1112" give "1112", while "111" stops at a menu, is not in the
  // list and gives the empty string.
  for (const MenuAddress& a : MenuAddresses()) {
    if (address == a.name || address == a.digits) return a.digits;
  }
  return "";
}
