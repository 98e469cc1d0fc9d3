// SPDX-License-Identifier: GPL-2.0-or-later
// The numbers the physics review mended on the topic pages, each recomputed
// from the constants and the pages' own physics and looked for, to the figures
// shown, in the page's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>

#include "physics/compton.h"
#include "physics/constants.h"
#include "physics/hydrogen.h"
#include "physics/nucleus.h"
#include "physics/photoelectric.h"
#include "physics/quantum.h"
#include "platform/graph.h"
#include "shell/topic_page.h"
#include "tests/unit/null_backend.h"
#include "toolkit/drawing_kit.h"
#include "toolkit/session.h"

namespace {

std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Parts joined by appending: GCC 12 at -O3 takes a literal joined onto the
// front of a string for an overlapping copy (a false -Wrestrict).
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

bool PageQuotes(Topic topic, const std::string& text) {
  for (const TopicRow& row : TopicPageFor(topic).rows) {
    if (std::string(row.text).find(text) != std::string::npos) return true;
  }
  return false;
}

struct Quote {
  Topic topic;
  std::string text;
};

void ExpectQuoted(const std::vector<Quote>& quotes) {
  for (const Quote& q : quotes) {
    EXPECT_TRUE(PageQuotes(q.topic, q.text)) << TopicPageFor(q.topic).title << ": " << q.text;
  }
}

// The Sun's net reaction gives 26.7 MeV only with the two electrons whose
// annihilation with the positrons it counts; with the positrons among the
// products it is 24.7 MeV.
TEST(TopicMends, NucleusNumbers) {
  using namespace constants;
  const double q_electrons = (4 * kHydrogenAtomU - kHeliumAtomU) * kAtomicMassUnitMev;
  const double q_positrons = q_electrons - 4 * kElectronMassMev;
  EXPECT_NEAR(q_positrons, 24.69, 0.005);
  const double at_1_fm = -NucleonPotential(1.0) / CoulombEnergyMev(1, 1, 1.0);
  ExpectQuoted({
      {Topic::Fusion,
       Cat({"4 ^{1}_{1}H + 2 e^{-}  →  ^{4}_{2}He + 2 ν + ", Fixed(q_electrons, 1), " MeV"})},
      {Topic::NuclearForce,
       Cat({"its energy is ", Fixed(10 * std::round(at_1_fm / 10), 0), " times"})},
      {Topic::CarbonDating, Cat({"shows ", Fixed(kLivingCarbonPerMinute, 1), " decays per"})},
      {Topic::CarbonDating, Cat({"(", Fixed(kLivingCarbonPerMinute / 60, 3), " Bq/g)"})},
      {Topic::CarbonDating, Cat({"gives ", Fixed(std::round(kLivingCarbonPerMinute * 10) / 40, 2),
                                 " decays per minute"})},
      {Topic::CarbonDating, Cat({"t = ", Fixed(5730 / std::numbers::ln2, 0), " y × ln 4"})},
  });
  EXPECT_FALSE(PageQuotes(Topic::Fusion, "2 e^{+}"));
}

// The pictures' numbers: each drawing is run with its texts held back and the
// texts searched.
class TopicMendsInPictures : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    StartGraphics();
  }
  bool Shows(Topic topic, const std::string& text) {
    SaveGraphState();
    drawing_kit::LabelHold hold;
    TopicPageFor(topic).drawing();
    RestoreGraphState();
    for (const drawing_kit::HeldText& t : hold.texts()) {
      if (t.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(TopicMendsInPictures, QuantumAndAtomsNumbers) {
  using namespace constants;
  const double kt = kBoltzmannEv * 3000, step = kHcEvNm / 500;
  const double ke = StoppingVoltageV(400, 2.75);
  const double delay_hours = quantum::ClassicalDelaySeconds(2.30, 1e-3, 1e-20) / 3600;
  struct Case {
    Topic topic;
    std::string text;
  };
  const Case cases[] = {
      {Topic::PlancksTheory, Cat({"kT = ", Fixed(kt, 2), " eV"})},
      {Topic::PlancksTheory, Cat({"h f = ", Fixed(step, 2), " eV"})},
      {Topic::PlancksTheory,
       Cat({"e^{-hf/kT} = ", drawing_kit::Scientific(std::exp(-step / kt), 1)})},
      {Topic::StefansLaw, Cat({"At 3500 K: ", Fixed(std::pow(3500.0 / 3000, 4), 2), " times"})},
      {Topic::LightWaves, Cat({"wave: ", Fixed(delay_hours, 1), " hours"})},
      {Topic::PhotonsPhotoelectric, Cat({"h f = ", Fixed(kHcEvNm / 400, 2), " eV"})},
      {Topic::PhotonsPhotoelectric, Cat({"KE = ", Fixed(ke, 2), " eV"})},
      {Topic::ComptonEffect, Cat({"really ", Fixed(100 * ComptonShiftPm(60) / 71.1, 1), " %"})},
      {Topic::AtomicTransitions, Cat({Fixed(HydrogenLineVacuumNm(2, 1), 1), " nm"})},
      {Topic::AtomicTransitions, Cat({Fixed(HydrogenLineVacuumNm(3, 1), 1), " nm"})},
      {Topic::AtomicTransitions, Cat({"3p → 2s: ", Fixed(HydrogenLineVacuumNm(3, 2), 0), " nm"})},
      {Topic::WaveOrbits, Cat({"r_{5} = ", Fixed(25.0 / 9, 1), " r_{3}"})},
      // The line c = f λ through three waves, each worked out from c.
      {Topic::EmWaveFormulas, Cat({"100 MHz, ", Fixed(kLightSpeed / 100e6, 2), " m"})},
      {Topic::EmWaveFormulas, Cat({drawing_kit::Scientific(kLightSpeed / 550e-9, 3), " Hz"})},
      {Topic::EmWaveFormulas, Cat({drawing_kit::Scientific(kLightSpeed / 0.1e-9, 2), " Hz"})},
      {Topic::ComptonEffect, Cat({"for 71.1 pm X rays at 60°"})},
      // The worked shot of the game: b = (d/2) cot(θ/2) for θ = 18°, and the
      // angle the stepped path itself turns through.
      {Topic::AlphaGameInstructions,
       Cat({"× cot 9° = ", Fixed(29.5 / 2 / std::tan(9 * std::numbers::pi / 180), 0), " fm"})},
      {Topic::AlphaGameInstructions,
       Cat({"θ = ", Fixed(2 * std::atan(29.5 / 2 / 93.13) * 180 / std::numbers::pi, 0), "°"})},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(Shows(k.topic, k.text)) << TopicPageFor(k.topic).title << ": " << k.text;
  }
  // The worked numbers worked out by hand: 2.48 eV against 0.26 eV, a factor
  // of about 7×10^-5; a (0.1 nm)^2 potassium atom (2.30 eV = 3.68×10^-19 J) in
  // 1 mW/m^2, which gathers 10^-23 W, needs 36 850 s, 10.24 hours.
  EXPECT_NEAR(std::exp(-step / kt), 7e-5, 0.5e-5);
  EXPECT_NEAR(delay_hours, 10.24, 0.01);
}

// On the Stefan's law chart, cut off at 6000 nm, the drawn areas stand within
// 1 % of the ratio of the powers, T^4.
TEST(TopicMends, StefanChartAreasStandInTheRatioOfThePowers) {
  const auto area = [](double kelvin) {
    double sum = 0;
    for (double nm = 20; nm <= 6000; nm += 1) sum += quantum::PlanckSpectrum(nm, kelvin);
    return sum;
  };
  EXPECT_NEAR(area(3500) / area(3000) / std::pow(3500.0 / 3000, 4), 1.0, 0.01);
  // The classical law meets Planck's only far out: x = hc/λkT small.
  EXPECT_NEAR(quantum::RayleighJeansSpectrum(1e6, 3000) / quantum::PlanckSpectrum(1e6, 3000), 1.0,
              0.01);
  EXPECT_NEAR(quantum::StepOverKT(500, 3000), 9.59, 0.01);
}

}  // namespace
