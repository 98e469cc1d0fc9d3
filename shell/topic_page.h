// SPDX-License-Identifier: GPL-2.0-or-later
// Topic pages as data: a title, rows of text and formulas written in a small
// markup, and an optional drawing procedure. One renderer lays out and shows
// every page, then waits for a key or click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/menu.h"
#include "toolkit/row_markup.h"

// The seventy topic pages, in catalogue order. The two quizzes are separate pages.
enum class Topic : uint8_t {
  StefansLaw,
  ClassicalRadiation,
  PlancksTheory,
  PhotoelectricWhat,
  LightWaves,
  PhotonsPhotoelectric,
  PhotoelectricData,
  PhotoelectricQuiz,
  MakingXRays,
  Bremsstrahlung,
  KShellXRays,
  MoseleyPlot,
  ComptonEffect,
  ComptonScattering,
  ComptonExperiment,
  ComptonQuiz,
  PhotonsParticleOrWave,
  MatterAndWaves,
  WavesAndProbability,
  WavePackets,
  UncertaintyPrinciple,
  SchrodingerWhat,
  FreeParticle,
  ParticleInABox,
  SimpleHarmonicMotion,
  EmWavesWhat,
  EmWaveFormulas,
  MakingEmWaves,
  EmSpectrum,
  BalmerSeries,
  BohrModel,
  WaveOrbits,
  HydrogenSchrodinger,
  QuantumNumbers,
  PauliExclusion,
  AtomicTransitions,
  StimulatedEmission,
  HeliumNeonLevels,
  LaserConstruction,
  LaserOperation,
  RutherfordIntro,
  ClosestApproach,
  ScatteringAngle,
  AlphaGameInstructions,
  AlphaGame,
  NuclearSize,
  BindingEnergy,
  NuclearForce,
  NeutronProtonRatio,
  DecayModes,
  DecayRateEquations,
  CarbonDating,
  Fusion,
  PressurizedWaterReactor,
  LeptonList,
  LeptonInteractions,
  QuarkList,
  BaryonStructure,
  QuarkConfinement,
  ForcePhotons,
  WZBosons,
  Gluons,
  Graviton,
  MassEnergy,
  Momentum,
  AngularMomentum,
  ChargeConservation,
  BaryonConservation,
  LeptonConservation,
  MoreConservationLaws,
  Count
};
constexpr int kTopicCount = static_cast<int>(Topic::Count);

// A row of a page, in the row markup (toolkit/row_markup.h).
struct TopicRow {
  RowKind kind;
  std::string_view text;
  int16_t indent = 0;  // pixels to the right of the page's left margin
};

using TopicDrawing = void (*)();

// Something a page starts on Enter: a game played on the page itself, or an
// explorer on a screen of its own. The page shows its start line in place of
// the return hint; Enter, or a left click inside the target, starts; any other
// key or click returns as on every page. An action that plays on the page ends
// in the page's usual wait, or (ThePageToItsEnd) waits for the page's last key
// or click itself; one with its own screen returns to the menu, and keeps its
// answers in the choice variable of the menu that opened the page.
enum class StartsOn : uint8_t { ThePage, ThePageToItsEnd, OwnScreen };
struct StartLine {
  std::string_view text;
  int16_t x, y;  // left end and centre line; x < 0 centres the line
  int16_t colour;
};
struct PageStart {
  void (*action)(int16_t& choice) = nullptr;
  StartsOn on = StartsOn::OwnScreen;
  StartLine line;
  MenuRect target{};  // a click strictly inside starts; all 0: the line's own box
};

// The start of an explorer: its line on the return hint's row, and a click on
// that line. Adding an explorer to a page is this one entry in its description.
PageStart ExplorerStart(void (*explorer)(int16_t& choice));

struct TopicPage {
  Topic id;
  std::string_view title;
  std::vector<TopicRow> rows;
  TopicDrawing drawing = nullptr;  // drawn after the rows, in its own part of the screen
  PageStart start = {};            // what Enter starts, if anything
};

const TopicPage& TopicPageFor(Topic id);
// The page ShowTopicPage showed last (Topic::Count before the first): with
// ScreenName "topic" the page on screen, which its title alone does not tell
// (the two quiz pages share theirs).
extern Topic TopicShown;
// Shows the page and waits; choice is the opening menu's choice variable,
// which an explorer started from the page uses for its answers.
void ShowTopicPage(Topic id, int16_t& choice);
// The target of a page's start: the given one, or the start line's own box.
MenuRect StartTarget(const PageStart& start);

// Where the rows of a page come to lie: each shown row's right end and centre
// line. The page's rows must end left of x 632 and above its drawing (y 235)
// or, without one, above the return hint.
struct RowExtent {
  int right, centre_y;
};
std::vector<RowExtent> LayOutRows(const TopicPage& page);

extern const char kReturnHint[];
extern const char kExploreHint[];
