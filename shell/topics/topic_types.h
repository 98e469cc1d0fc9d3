// SPDX-License-Identifier: GPL-2.0-or-later
// Topic pages as data: the page ids, a page's title, rows of text and formulas
// in the row markup, an optional drawing procedure and what Enter starts. The
// area tables (topics_*.cpp) are written in these types, and TopicPageFor
// finds a page in them; the renderer that shows a page is shell/topic_page.h,
// above this folder.
#pragma once

#include <cstdint>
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

// The target of a page's start: the given one, or the start line's own box.
MenuRect StartTarget(const PageStart& start);
// Where a start line begins: its x, or the left end that centres it.
int StartLineLeft(const StartLine& line);

// The return hint and the explore line, on the hint row in the small style.
extern const char kReturnHint[];
extern const char kExploreHint[];
inline constexpr int16_t kHintY = 466;
inline constexpr int16_t kHintColour = 1;  // the titles' blue: part of the page frame
