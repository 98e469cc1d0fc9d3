// SPDX-License-Identifier: GPL-2.0-or-later
// The physics behind the NUCLEUS pages' drawings and the alpha particle game:
// Coulomb paths against the Rutherford angle, the mass formula against measured
// binding energies, the density profile, the nuclear potential, carbon-14 decay
// and the game's score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "physics/nucleus.h"
#include "platform/framebuffer.h"
#include "shell/topic_page.h"
#include "shell/topics/alpha_particle_game.h"
#include "shell/topics/stable_nuclides.h"
#include "tests/unit/null_backend.h"
#include "toolkit/session.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(RutherfordPaths, DeflectionMatchesTheRutherfordAngle) {
  constexpr double kD = 10.0;
  for (double b_over_d : {0.1, 0.25, 0.5, 1.0, 2.0, 4.0}) {
    SCOPED_TRACE(b_over_d);
    const double expected = 2.0 * std::atan(1.0 / (2.0 * b_over_d));
    const auto path = RutherfordPath(kD, b_over_d * kD, 200 * kD);
    EXPECT_NEAR(ScatteringAngleOf(path), expected, 0.5 * kDegree);
    // Energy is kept: far away again the speed is that of the start.
    const AlphaState& last = path.back();
    EXPECT_NEAR(std::hypot(last.vx, last.vy), 1.0, 0.01);
  }
}

TEST(RutherfordPaths, HeadOnShotTurnsBackAtTheClosestApproach) {
  constexpr double kD = 12.0;
  const auto path = RutherfordPath(kD, 0.0, 100 * kD);
  double nearest = 1e9;
  for (const AlphaState& s : path) nearest = std::min(nearest, std::hypot(s.x, s.y));
  EXPECT_NEAR(nearest, kD, 0.02 * kD);
  EXPECT_LT(path.back().vx, -0.99);  // straight back
}

// Measured binding energies per nucleon (atomic mass evaluation) against the
// mass formula, which is good to about 1 % for medium and heavy nuclei.
TEST(MassFormula, BindingEnergiesAndTheValleyOfStability) {
  struct Case {
    int A, Z;
    double measured_per_nucleon;
  };
  for (const Case& c :
       {Case{56, 26, 8.790}, Case{120, 50, 8.505}, Case{208, 82, 7.868}, Case{238, 92, 7.570}}) {
    SCOPED_TRACE(c.A);
    EXPECT_NEAR(SemfBindingEnergy(c.A, c.Z) / c.A, c.measured_per_nucleon, 0.08);
    EXPECT_NEAR(StableZ(c.A), c.Z, 1.0);
  }
  // The curve peaks near iron at about 8.8 MeV.
  int peak_A = 0;
  double peak = 0;
  for (int A = 10; A <= 240; ++A) {
    if (ValleyBindingPerNucleon(A) > peak) peak = ValleyBindingPerNucleon(A), peak_A = A;
  }
  EXPECT_GE(peak_A, 50);
  EXPECT_LE(peak_A, 70);
  EXPECT_NEAR(peak, 8.8, 0.1);
  // Pairing: even-even nuclei are bound more tightly than odd-odd neighbours.
  EXPECT_GT(SemfBindingEnergy(56, 26), SemfBindingEnergy(56, 26, false));
  EXPECT_LT(SemfBindingEnergy(58, 27), SemfBindingEnergy(58, 27, false));
}

// A 7.7 MeV alpha on gold comes to 29.5 fm; a deuteron and a triton touch at
// 3.24 fm, under a Coulomb barrier of 0.44 MeV.
TEST(NuclearStructure, RadiiAndCoulombEnergies) {
  EXPECT_NEAR(NuclearRadiusFm(208), 7.11, 0.01);
  EXPECT_NEAR(CoulombEnergyMev(2, 79, 1.0) / 7.7, 29.5, 0.05);
  const double touching = NuclearRadiusFm(2) + NuclearRadiusFm(3);
  EXPECT_NEAR(touching, 3.24, 0.01);
  EXPECT_NEAR(CoulombEnergyMev(1, 1, touching), 0.44, 0.005);
}

// The tabulated stable nuclides: about 250 of them, every element up to lead
// but technetium and promethium, none heavier, and all within a few protons of
// the mass formula's valley.
TEST(StableNuclides, TheBandOfStabilityFollowsTheValley) {
  const std::vector<Nuclide>& nuclides = StableNuclides();
  EXPECT_EQ(nuclides.size(), 252u);
  std::set<int> elements;
  for (const Nuclide& n : nuclides) {
    elements.insert(n.Z);
    const int A = n.Z + n.N;
    if (A >= 20) {
      EXPECT_NEAR(n.Z, StableZ(A), 4.0) << "Z " << n.Z << " N " << n.N;
    }
  }
  EXPECT_EQ(elements.size(), 80u);
  EXPECT_EQ(elements.count(43) + elements.count(61), 0u);
  EXPECT_EQ(*elements.rbegin(), 82);
  // Tin has the most, ten; lead-208 ends the table with N = 126.
  EXPECT_EQ(
      std::count_if(nuclides.begin(), nuclides.end(), [](const Nuclide& n) { return n.Z == 50; }),
      10);
  EXPECT_EQ(nuclides.back().N, 126);
}

TEST(NuclearStructure, DensityProfileAndPotential) {
  // Full density inside, half at R = 1.2 fm A^(1/3), gone 3 fm further out.
  const double r_lead = 1.2 * std::cbrt(208.0);
  EXPECT_NEAR(DensityProfile(208, 0.0), 1.0, 1e-3);
  EXPECT_NEAR(DensityProfile(208, r_lead), 0.5, 1e-9);
  EXPECT_LT(DensityProfile(208, r_lead + 3.0), 0.01);
  // A repulsive core, a well some tens of MeV deep near 0.8 fm, nearly nothing at 3 fm.
  EXPECT_GT(NucleonPotential(0.3), 100.0);
  double deepest_r = 0, deepest = 0;
  for (double r = 0.2; r < 3.0; r += 0.01) {
    if (NucleonPotential(r) < deepest) deepest = NucleonPotential(r), deepest_r = r;
  }
  EXPECT_GT(deepest_r, 0.6);
  EXPECT_LT(deepest_r, 1.1);
  EXPECT_LT(deepest, -40.0);
  EXPECT_GT(NucleonPotential(3.0), -5.0);
}

TEST(Decay, ActivityHalvesEachHalfLife) {
  // Living carbon: 0.226 Bq per gram, 13.56 decays a minute.
  EXPECT_DOUBLE_EQ(CarbonActivity(0), 13.56);
  EXPECT_NEAR(CarbonActivity(5730), 6.78, 1e-9);
  EXPECT_NEAR(CarbonActivity(11460), 3.39, 1e-9);
  // Iodine-131: the page's example, 1/8 left after 24.06 days, and e^(-0.0864 t).
  EXPECT_NEAR(IodineFraction(24.06), 0.125, 1e-9);
  EXPECT_NEAR(IodineFraction(10.0), std::exp(-0.0864 * 10.0), 2e-4);
}

TEST(AlphaParticleGame, ScoreFallsTwoPointsAPixelAndFiveAShotAfterTheFirstToZero) {
  struct Case {
    double distance;
    int shots, score;
  };
  for (const Case& c :
       {Case{0, 1, 100}, Case{0.4, 1, 100}, Case{10, 1, 80}, Case{49.6, 1, 0}, Case{300, 1, 0},
        Case{0, 0, 100}, Case{0, 2, 95}, Case{0, 10, 55}, Case{10, 4, 65}, Case{40, 10, 0}}) {
    EXPECT_EQ(AlphaGameScore(c.distance, c.shots), c.score) << c.distance << " px, " << c.shots;
  }
}

// The deflection printed beside each path is page 313's θ = 2 arctan(d / 2b),
// and the path the game steps from the Coulomb force leaves at that angle.
TEST(AlphaParticleGame, PrintedDeflectionIsTheFormulaAndThePathsOwn) {
  constexpr double d = 12;  // the game's head-on distance in pixels
  EXPECT_DOUBLE_EQ(AlphaDeflectionDegrees(0, d), 180);
  EXPECT_NEAR(AlphaDeflectionDegrees(d / 2, d), 90, 1e-9);
  EXPECT_NEAR(AlphaDeflectionDegrees(4 * d, d), 14.25, 0.01);
  for (const double b : {2.0, 6.0, 20.0, 60.0}) {
    AlphaState a{-2000, b, 1, 0};
    while (std::hypot(a.x, a.y) < 4000) StepAlpha(a, d);
    const double exit_degrees = std::atan2(a.vy, a.vx) * 180 / std::numbers::pi;
    EXPECT_NEAR(exit_degrees, AlphaDeflectionDegrees(b, d), 0.5) << "b = " << b;
  }
}

// After ten shots, each text the game drew (the paths' numbers where they
// left, the list's rows with θ and b) stands clear of every other text and of
// every path: the game is drawn once, then each text alone on a cleared screen
// gives its box, in which the game's picture may hold only that text's pixels.
class AlphaGameLabels : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    StartGraphics();
  }
};

struct PixelBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Meets(const PixelBox& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
};

TEST_F(AlphaGameLabels, TenShotsLeaveEveryNumberAndRowReadable) {
  struct Game {
    const char* name;
    int nucleus_x, nucleus_y;
    std::vector<int> aims;
  };
  const Game games[] = {
      // Paths that leave close together near one edge point.
      {"bunched", 398, 288, {331, 319, 343, 339, 335, 331, 327, 331, 335, 339}},
      {"spread", 300, 330, {250, 267, 284, 301, 318, 335, 352, 369, 386, 403}},
      {"close passes", 260, 300, {300, 302, 298, 304, 296, 306, 294, 308, 292, 300}},
  };
  for (const Game& game : games) {
    SCOPED_TRACE(game.name);
    ClearDevice();
    const std::vector<AlphaGameText> texts =
        DrawAlphaGameShots(game.nucleus_x, game.nucleus_y, game.aims);
    const auto picture = platform::Screen().pixels;
    ASSERT_EQ(texts.size(), 1 + 2 * game.aims.size());  // the list's header, numbers and rows
    EXPECT_EQ(texts.back().text.substr(0, 4), "10: ");
    std::vector<PixelBox> boxes;
    for (const AlphaGameText& t : texts) {
      ClearDevice();
      SetColor(15);
      SetTextStyle(SmallFont, HorizDir, 4);
      SetTextJustify(LeftText, CenterText);
      OutTextXY(t.x, t.y, t.text);
      PixelBox box;
      std::vector<bool> own(picture.size());
      for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
          if (Pixel(x, y) == 0) continue;
          own[static_cast<size_t>(y) * platform::kScreenWidth + x] = true;
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                 std::max(box.bottom, y)};
        }
      }
      ASSERT_GE(box.right, box.left) << t.text;
      EXPECT_TRUE(box.left >= 0 && box.right < platform::kScreenWidth) << t.text;
      int foreign = 0;
      for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
          const size_t at = static_cast<size_t>(y) * platform::kScreenWidth + x;
          foreign += picture[at] != 0 && !own[at];
        }
      }
      EXPECT_EQ(foreign, 0) << "\"" << t.text << "\" at " << t.x << ", " << t.y;
      for (size_t b = 0; b < boxes.size(); ++b) {
        EXPECT_FALSE(box.Meets(boxes[b]))
            << "\"" << t.text << "\" meets \"" << texts[b].text << "\"";
      }
      boxes.push_back(box);
    }
  }
}

}  // namespace
