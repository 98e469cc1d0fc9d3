// SPDX-License-Identifier: GPL-2.0-or-later
// The physics behind the ATOMS pages' drawings, checked against measured
// values (NIST hydrogen and neon lines in air) and the exact results of
// quantum mechanics, and the laser animation's bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "physics/atoms.h"
#include "physics/constants.h"
#include "shell/topic_page.h"
#include "shell/topics/laser_cavity.h"

namespace {

// With the fine structure the lines land within 0.002 nm of the measured
// ones, so the drawing's labels to 0.1 nm agree with them (434.0, not 434.1).
TEST(AtomsPhysics, BalmerLinesMatchTheMeasuredWavelengthsInAir) {
  struct Case {
    int n;
    double measured_nm;
  };
  const Case cases[] = {{3, 656.279}, {4, 486.133}, {5, 434.047}, {6, 410.174}, {7, 397.007}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AirWavelengthNm(BalmerVacuumNm(c.n)), c.measured_nm, 0.002) << "n = " << c.n;
  }
  EXPECT_NEAR(AirWavelengthNm(BalmerVacuumNm(1000000)), 364.6, 0.05);  // the series limit
}

TEST(AtomsPhysics, BohrLevelsAndRadii) {
  EXPECT_NEAR(BohrEnergyEv(1), -13.598, 0.001);
  EXPECT_NEAR(BohrEnergyEv(3) - BohrEnergyEv(2), 1.889, 0.001);
  EXPECT_NEAR(constants::kHcEvNm / (BohrEnergyEv(2) - BohrEnergyEv(1)), 121.57,
              0.01);  // Lyman alpha
  EXPECT_NEAR(BohrRadiusNm(1), 0.0529, 0.00005);
  EXPECT_NEAR(BohrRadiusNm(3), 9 * BohrRadiusNm(1), 1e-12);
}

// Each density integrates to one, and for l = n - 1 peaks at n² Bohr radii.
TEST(AtomsPhysics, RadialProbabilitiesAreNormalisedAndPeakAtBohrsRadii) {
  struct Case {
    int n, l;
    double mean_r;  // <r> = (3n² - l(l+1)) / 2
  };
  const Case cases[] = {{1, 0, 1.5}, {2, 0, 6}, {2, 1, 5}, {3, 0, 13.5}, {3, 2, 10.5}, {4, 3, 18}};
  for (const Case& c : cases) {
    double total = 0, moment = 0;
    constexpr double dr = 0.001;
    for (double r = dr / 2; r < 120; r += dr) {
      total += RadialProbability(c.n, c.l, r) * dr;
      moment += r * RadialProbability(c.n, c.l, r) * dr;
    }
    EXPECT_NEAR(total, 1.0, 1e-6) << c.n << "," << c.l;
    EXPECT_NEAR(moment, c.mean_r, 1e-4) << c.n << "," << c.l;
  }
  for (int n = 1; n <= 4; ++n) {
    const double peak = n * n;
    EXPECT_GT(RadialProbability(n, n - 1, peak), RadialProbability(n, n - 1, peak - 0.05));
    EXPECT_GT(RadialProbability(n, n - 1, peak), RadialProbability(n, n - 1, peak + 0.05));
  }
}

TEST(AtomsPhysics, ConfigurationsFillInOrderAndSpreadOverOrbitals) {
  auto written = [](int z) {
    std::string text;
    for (const Subshell& s : GroundConfiguration(z)) {
      if (!text.empty()) text += ' ';  // appended piece by piece: no false -Wrestrict at -O3
      text.append(std::to_string(s.n)).append(1, "spdf"[s.l]).append(std::to_string(s.electrons));
    }
    return text;
  };
  EXPECT_EQ(written(6), "1s2 2s2 2p2");
  EXPECT_EQ(written(11), "1s2 2s2 2p6 3s1");
  EXPECT_EQ(written(18), "1s2 2s2 2p6 3s2 3p6");
  EXPECT_EQ(written(26), "1s2 2s2 2p6 3s2 3p6 4s2 3d6");  // iron: 4s before 3d
  EXPECT_EQ(written(36), "1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6");
  EXPECT_EQ(OrbitalBoxes(1, 2), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(OrbitalBoxes(1, 4), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(OrbitalBoxes(2, 10), (std::vector<int>{2, 2, 2, 2, 2}));
}

TEST(AtomsPhysics, HeliumNeonLevelsGiveTheRedLine) {
  EXPECT_NEAR(AirWavelengthNm(constants::kHcEvNm / (kNeonUpper - kNeonLower)), 632.8, 0.02);
  EXPECT_NEAR(kHeliumSinglet, 20.62, 0.005);
  EXPECT_NEAR(kNeonUpper, 20.66, 0.005);
  EXPECT_NEAR(kNeonLower, 18.70, 0.005);
  EXPECT_NEAR(kNeonUpper - kHeliumSinglet, 0.047, 0.0005);
  // The gap the atoms' motion makes up is about kT in a discharge at 300 to 450 K.
  EXPECT_GT(kNeonUpper - kHeliumSinglet, constants::kBoltzmannEv * 300);
  EXPECT_LT(kNeonUpper - kHeliumSinglet, 1.5 * constants::kBoltzmannEv * 450);
}

// The numbers the pages quote, recomputed from CODATA 2018 constants and
// written to the figures each page shows.
std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}
std::string Sci(double v, int decimals) {
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(v))));
  return Fixed(v / std::pow(10.0, exponent), decimals) + "×10^{" + std::to_string(exponent) + "}";
}
bool PageQuotes(Topic topic, const std::string& text) {
  for (const TopicRow& row : TopicPageFor(topic).rows) {
    if (std::string(row.text).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(AtomsPages, WorkedExamplesQuoteWhatTheirFormulasGive) {
  constexpr double c = 299792458, h = 6.62607015e-34, e = 1.602176634e-19;
  constexpr double mu0 = 1.25663706212e-6, eps0 = 8.8541878128e-12, alpha = 7.2973525693e-3;
  const double photon_ev = h * c / 632.8e-9 / e;
  struct Case {
    Topic topic;
    std::string quoted;
  };
  const Case cases[] = {
      {Topic::EmWaveFormulas, Sci(1 / std::sqrt(mu0 * eps0), 2) + " m/s"},
      {Topic::EmWaveFormulas, "= " + Fixed(c / 100e6, 2) + " m"},
      {Topic::EmWaveFormulas, Sci(h * 100e6, 2) + " J"},
      {Topic::EmWaveFormulas, Sci(1.0 / c, 1) + " T"},
      {Topic::MakingEmWaves, "L = " + Fixed(c / (2 * 100e6), 2) + " m"},
      {Topic::EmSpectrum, Sci(c / 550e-9, 2) + " Hz"},
      {Topic::EmSpectrum, Fixed(h * c / 550e-9 / e, 2) + " eV"},
      {Topic::BalmerSeries, Sci(1.097e7 * (0.25 - 1.0 / 9), 3) + " /m"},
      {Topic::BohrModel, "= " + Fixed(13.6 / 4 - 13.6 / 9, 2) + " eV"},
      {Topic::BohrModel, Fixed(1240 / 1.89, 0) + " nm, the red line"},
      {Topic::WaveOrbits, Fixed(2 * std::numbers::pi * 0.0529, 3) + " nm"},
      {Topic::WaveOrbits, Sci(alpha * c, 2) + " m/s"},
      {Topic::AtomicTransitions,
       Fixed(BohrEnergyEv(2) - BohrEnergyEv(1), 1) + " eV (" +
           Fixed(constants::kHcEvNm / (BohrEnergyEv(2) - BohrEnergyEv(1)), 1) + " nm)"},
      {Topic::HeliumNeonLevels, Fixed(kHeliumSinglet, 3) + " eV"},
      {Topic::HeliumNeonLevels, "level at " + Fixed(kNeonUpper, 3) + " eV"},
      {Topic::HeliumNeonLevels, "makes up the " + Fixed(kNeonUpper - kHeliumSinglet, 3) + " eV"},
      {Topic::HeliumNeonLevels, "kT = " + Fixed(constants::kBoltzmannEv * 350, 2) + " to " +
                                    Fixed(constants::kBoltzmannEv * 450, 2) + " eV"},
      {Topic::HeliumNeonLevels, Fixed(constants::kHcEvNm / 1.96, 0) + " nm"},
      {Topic::LaserConstruction, Fixed(photon_ev, 2) + " eV = " + Sci(photon_ev * e, 2) + " J"},
      {Topic::LaserConstruction, Sci(1e-3 / (photon_ev * e), 1) + " photons"},
  };
  for (const Case& k : cases) {
    EXPECT_TRUE(PageQuotes(k.topic, k.quoted)) << TopicPageFor(k.topic).title << ": " << k.quoted;
  }
}

// A small repeatable generator for the cavity.
unsigned state = 1;
int TestRandom(int n) {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) % static_cast<unsigned>(n));
}

TEST(LaserCavity, OnePhotonGrowsIntoABeamAndEveryPhotonIsAccountedFor) {
  state = 7;
  LaserCavity cavity(TestRandom);
  EXPECT_EQ(cavity.excited(), LaserCavity::kAtoms);
  cavity.AddPhoton(2, 0, 1);
  size_t most = 0;
  for (int step = 0; step < 480; ++step) {
    cavity.Step();
    most = std::max(most, cavity.photons().size());
    ASSERT_LE(static_cast<int>(cavity.photons().size()), LaserCavity::kMaxPhotons);
    for (const LaserCavity::Photon& p : cavity.photons()) {
      ASSERT_GE(p.x, 0);
      ASSERT_LE(p.x, LaserCavity::kLength);
    }
    // Photons are made only by the seed, stimulation and axial decays; they
    // leave only through the output mirror.
    ASSERT_EQ(static_cast<int>(cavity.photons().size()) + cavity.beam(),
              1 + cavity.stimulated() + cavity.spontaneous_along_axis());
    ASSERT_EQ(cavity.excited(),
              LaserCavity::kAtoms - cavity.stimulated() - cavity.spontaneous() + cavity.pumped());
  }
  EXPECT_GT(most, 50u);
  EXPECT_GT(cavity.beam(), 10);
  EXPECT_GT(cavity.stimulated(), 2 * cavity.spontaneous_along_axis());  // amplified
}

// The animation's run, four steps a frame, with no seed but the atoms' own
// spontaneous photons: after the first avalanche the photons settle where the
// twins made balance the photons lost, well under the cap, with the inversion
// held near its threshold; the light fills the tube and the beam leaves
// steadily. One seed photon grows into a clump that leaves in bursts, once a
// round trip (200 steps): its quarter round trips alternate between tens of
// photons and none.
TEST(LaserCavity, SettlesToASteadyBeamFromTheWholeTubeBelowItsCap) {
  constexpr int kWindow = 50, kStretches = 20;
  double spread_sum = 0, filled_sum = 0;
  const unsigned seeds[] = {7u, 11u, 2024u, 5u, 99u, 123u};
  for (unsigned seed : seeds) {
    state = seed;
    LaserCavity cavity(TestRandom);
    size_t least = 1000, most = 0;
    std::vector<int> windows;
    int filled = 0, looks = 0, beam_before = 0;
    for (int step = 0; step < 960; ++step) {
      cavity.Step();
      if (step < 480) {
        beam_before = cavity.beam();
        continue;
      }
      least = std::min(least, cavity.photons().size());
      most = std::max(most, cavity.photons().size());
      EXPECT_LT(cavity.excited(), LaserCavity::kAtoms / 3) << seed;
      if ((step + 1) % kWindow == 0) {
        windows.push_back(cavity.beam() - beam_before);
        beam_before = cavity.beam();
      }
      if (step % 10 == 0) {
        std::array<bool, kStretches> lit{};
        for (const LaserCavity::Photon& p : cavity.photons()) {
          lit[std::min(kStretches - 1, p.x * kStretches / LaserCavity::kLength)] = true;
        }
        filled += static_cast<int>(std::count(lit.begin(), lit.end(), true));
        ++looks;
      }
    }
    EXPECT_GT(least, 60u) << seed;
    EXPECT_LT(most, static_cast<size_t>(LaserCavity::kMaxPhotons) * 2 / 3) << seed;
    EXPECT_GT(cavity.stimulated(), 2 * cavity.spontaneous_along_axis()) << seed;
    double mean = 0, square = 0;
    for (int w : windows) mean += w;
    mean /= static_cast<double>(windows.size());
    for (int w : windows) square += (w - mean) * (w - mean);
    spread_sum += std::sqrt(square / static_cast<double>(windows.size())) / mean;
    filled_sum += static_cast<double>(filled) / looks;
  }
  const double n = std::size(seeds);
  // A steady beam: quarter round trips within about half their mean of each
  // other (the counts of a few photons scatter that much by chance alone); a
  // clump's bursts spread by about their mean.
  EXPECT_LT(spread_sum / n, 0.6);
  EXPECT_GT(filled_sum / n, 15.0);  // of the tube's 20 stretches, most hold light
}

}  // namespace
