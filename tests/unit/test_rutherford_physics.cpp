// SPDX-License-Identifier: GPL-2.0-or-later
// Rutherford scattering as the explorer computes it: head-on distances,
// angles and closest approaches against values worked out by hand from
// d = 2Z k e²/E, θ = 2 atan(d/2b) and r = d/2 (1 + √(1 + (2b/d)²)), and the
// hyperbola against the paths the topic pages integrate step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/nucleus.h"
#include "physics/rutherford.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(RutherfordPhysics, AnglesAndClosestApproachesForTheExplorersTargets) {
  struct Case {
    int Z;
    double mev, b_fm;
    double head_on_fm, angle_deg, closest_fm;
  };
  const Case cases[] = {
      {79, 5.0, 0, 45.503, 180.0, 45.503},    {79, 7.7, 0, 29.547, 180.0, 29.547},
      {79, 5.0, 10, 45.503, 132.55, 47.604},  {79, 5.0, 50, 45.503, 48.93, 77.684},
      {47, 2.0, 20, 67.678, 118.83, 73.147},  {13, 10.0, 2, 3.744, 86.21, 4.611},
      {13, 1.0, 100, 37.439, 21.21, 120.457}, {79, 1.0, 200, 227.514, 59.26, 343.846},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Z " << c.Z << ", " << c.mev << " MeV, b " << c.b_fm);
    const double d = HeadOnDistanceFm(c.Z, c.mev);
    EXPECT_NEAR(d, c.head_on_fm, 0.001);
    EXPECT_NEAR(ScatteringAngleRad(c.b_fm, d) / kDegree, c.angle_deg, 0.01);
    EXPECT_NEAR(ClosestApproachFm(c.b_fm, d), c.closest_fm, 0.001);
  }
}

// Aluminium at 10 MeV is the case where the Coulomb law was first seen to
// fail: the alpha reaches the nucleus. Gold never lets it come that close.
TEST(RutherfordPhysics, WhereTheAlphaTouchesTheNucleus) {
  EXPECT_NEAR(NuclearRadiusFm(27), 3.6, 1e-9);
  EXPECT_TRUE(AlphaTouchesNucleus(ClosestApproachFm(0, HeadOnDistanceFm(13, 10)), 27));
  EXPECT_FALSE(AlphaTouchesNucleus(ClosestApproachFm(10, HeadOnDistanceFm(13, 10)), 27));
  EXPECT_FALSE(AlphaTouchesNucleus(ClosestApproachFm(0, HeadOnDistanceFm(79, 10)), 197));
}

// The hyperbola comes in at height b, turns at the closest approach and
// leaves at the Rutherford angle; the step-by-step integration of the
// Coulomb force follows the same curve.
TEST(RutherfordPhysics, TheHyperbolaIsThePathTheForceGives) {
  constexpr double kReach = 4000;
  for (const double d : {3.744, 45.5, 227.5}) {
    for (const double b : {2.0, 10.0, 50.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << "d " << d << ", b " << b);
      const std::vector<PathPoint> path = CoulombPath(b, d, kReach);
      const PathPoint first = path.front(), last = path.back();
      EXPECT_NEAR(std::hypot(first.x, first.y), kReach, 1e-6 * kReach);
      EXPECT_NEAR(std::hypot(last.x, last.y), kReach, 1e-6 * kReach);
      EXPECT_LT(first.x, 0);
      // Far out the way in is nearly the line y = b.
      EXPECT_NEAR(first.y, b, 0.02 * b + d * d / kReach);
      double nearest = 1e9;
      for (const PathPoint& p : path) nearest = std::min(nearest, std::hypot(p.x, p.y));
      EXPECT_NEAR(nearest, ClosestApproachFm(b, d), 1e-3 * nearest);
      const PathPoint before = path[path.size() - 2];
      const double out = std::atan2(last.y - before.y, last.x - before.x);
      EXPECT_NEAR(out, ScatteringAngleRad(b, d), 0.2 * kDegree);

      // Near the nucleus, where the path bends, each integrated point lies
      // close to the hyperbola. The integration starts at a finite distance,
      // short of the full speed it would have come from afar, which moves its
      // curve a little (about 1 % of the distance from the nucleus).
      const double near = 10 * std::max(b, d);
      const std::vector<PathPoint> curve = CoulombPath(b, d, 1.2 * near, 4000);
      const std::vector<AlphaState> integrated = RutherfordPath(d, b, 200 * std::max(b, d));
      for (size_t i = 0; i < integrated.size(); i += 7) {
        const AlphaState& s = integrated[i];
        const double r = std::hypot(s.x, s.y);
        if (r > near) continue;
        double off = 1e9;
        for (const PathPoint& p : curve) off = std::min(off, std::hypot(p.x - s.x, p.y - s.y));
        EXPECT_LT(off, 0.015 * r) << "at " << s.x << ", " << s.y;
      }
    }
  }
}

TEST(RutherfordPhysics, AHeadOnShotGoesStraightBackFromTheHeadOnDistance) {
  const std::vector<PathPoint> path = CoulombPath(0, 45.5, 300);
  double nearest = 1e9;
  for (const PathPoint& p : path) {
    EXPECT_EQ(p.y, 0);
    nearest = std::min(nearest, std::hypot(p.x, p.y));
  }
  EXPECT_NEAR(nearest, 45.5, 1e-9);
  EXPECT_EQ(path.front().x, -300);
  EXPECT_EQ(path.back().x, -300);
}

}  // namespace
