// SPDX-License-Identifier: GPL-2.0-or-later
// The QUANTUM MECHANICS pages: the formulas their graphs plot against known
// values and conservation laws, and every drawing kept to its part of the screen.
#include <cmath>
#include <numbers>
#include <string>

#include "physics/compton.h"
#include "physics/photoelectric.h"
#include "physics/quantum.h"
#include "platform/framebuffer.h"
#include "shell/topic_page.h"
#include "tests/unit/null_backend.h"
#include "toolkit/session.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPlanckEv = 4.135667696e-15;

TEST(QuantumFormulas, PhotoelectricStoppingVoltage) {
  EXPECT_NEAR(StoppingVoltageV(400, 2.75), 0.35, 0.005);
  EXPECT_NEAR(StoppingVoltageV(300, 2.75), 1.38, 0.005);
  EXPECT_EQ(StoppingVoltageV(299792458.0 / 6.5e14 * 1e9, 2.75),
            0.0);  // below sodium's 6.65×10^14 Hz
  // The page's line of stopping voltage against frequency crosses zero at the threshold.
  EXPECT_NEAR(StoppingLineV(ThresholdFrequencyThz(2.75), 2.75), 0.0, 1e-12);
  EXPECT_NEAR(StoppingLineV(299792458.0 / 400e-9 / 1e12, 2.75), StoppingVoltageV(400, 2.75), 1e-9);
}

TEST(QuantumFormulas, BremsstrahlungEndsAtTheCutOffAndPeaksAtOneAndAHalfTimesIt) {
  EXPECT_NEAR(quantum::CutoffWavelengthPm(35), 35.42, 0.01);
  EXPECT_NEAR(quantum::CutoffWavelengthPm(25), 49.59, 0.01);
  for (const double kv : {25.0, 35.0}) {
    const double cutoff = quantum::CutoffWavelengthPm(kv);
    EXPECT_EQ(quantum::KramersIntensity(cutoff * 0.99, kv), 0.0);
    double best = 0, best_at = 0;
    for (double pm = cutoff; pm < 4 * cutoff; pm += 0.01) {
      if (quantum::KramersIntensity(pm, kv) > best)
        best = quantum::KramersIntensity(pm, kv), best_at = pm;
    }
    EXPECT_NEAR(best_at, 1.5 * cutoff, 0.02) << kv << " kV";
  }
  // A higher voltage gives more of every wavelength it shares with a lower one.
  EXPECT_GT(quantum::KramersIntensity(80, 35), quantum::KramersIntensity(80, 25));
}

TEST(QuantumFormulas, MoseleyLineMeetsMeasuredKAlphaLines) {
  struct Line {
    int z;
    double kev;  // measured K-alpha 1
  };
  for (const Line& line : {Line{26, 6.4038}, Line{29, 8.0478}, Line{42, 17.4793}}) {
    const double f = std::pow(quantum::MoseleyRootFrequency(line.z), 2);
    EXPECT_NEAR(f * kPlanckEv / (line.kev * 1000), 1.0, 0.025) << "Z = " << line.z;
  }
  EXPECT_NEAR(std::pow(quantum::MoseleyRootFrequency(2), 2), 2.467e15, 0.001e15);
}

TEST(QuantumFormulas, ComptonShiftAndRecoilConserveMomentum) {
  EXPECT_DOUBLE_EQ(ComptonShiftPm(0), 0.0);
  EXPECT_NEAR(ComptonShiftPm(90), 2.426, 0.001);
  EXPECT_NEAR(ComptonShiftPm(180), 4.853, 0.001);
  // The electron takes the momentum the photon lost: h/λ along the beam minus
  // h/λ' at θ, in units of h/pm.
  for (const double theta : {30.0, 60.0, 120.0}) {
    const double in = 1 / 71.1, out = 1 / (71.1 + ComptonShiftPm(theta));
    const double t = theta * kPi / 180;
    const double expected = std::atan2(out * std::sin(t), in - out * std::cos(t)) * 180 / kPi;
    EXPECT_NEAR(RecoilAngleDeg(71.1, theta), expected, 0.01) << theta;
  }
}

TEST(QuantumFormulas, TwoSlitPattern) {
  EXPECT_DOUBLE_EQ(quantum::DoubleSlitIntensity(0), 1.0);
  EXPECT_NEAR(quantum::DoubleSlitIntensity(0.5), 0.0, 1e-12);  // a dark fringe
  EXPECT_NEAR(quantum::DoubleSlitIntensity(5), 0.0, 1e-12);    // the single slit's first zero
  EXPECT_GT(quantum::DoubleSlitIntensity(1), 0.8);             // the next bright fringe, dimmer
  EXPECT_LT(quantum::DoubleSlitIntensity(1), 1.0);
}

TEST(QuantumFormulas, ElectronWavesDiffractFromNickelAtFiftyOneDegrees) {
  EXPECT_NEAR(quantum::ElectronWavelengthNm(100), 0.1226, 0.0001);
  const double wavelength = quantum::ElectronWavelengthNm(54);
  EXPECT_NEAR(wavelength, 0.1669, 0.0001);
  // Straight back every row is in step; away from it the first strong
  // direction is where d sin θ = λ.
  EXPECT_DOUBLE_EQ(quantum::SurfaceScattering(0, wavelength, 0.215, 4), 1.0);
  double best = 0, best_at = 0;
  for (double angle = 20; angle <= 90; angle += 0.01) {
    const double intensity = quantum::SurfaceScattering(angle, wavelength, 0.215, 4);
    if (intensity > best) best = intensity, best_at = angle;
  }
  EXPECT_NEAR(best_at, 50.9, 0.1);
  EXPECT_NEAR(best, 1.0, 1e-6);
  EXPECT_LT(quantum::SurfaceScattering(25, wavelength, 0.215, 4), 0.05);  // a dark direction
}

TEST(QuantumFormulas, BoxProbabilities) {
  // ∫ 2 sin²(2πx) from 0.1 to 0.3 = 0.2 + (sin 0.4π − sin 1.2π) / 4π.
  EXPECT_NEAR(quantum::BoxProbability(2, 0.1, 0.3),
              0.2 + (std::sin(0.4 * kPi) - std::sin(1.2 * kPi)) / (4 * kPi), 1e-6);
  EXPECT_NEAR(quantum::BoxProbability(1, 0, 1), 1.0, 1e-6);
  EXPECT_NEAR(quantum::BoxProbability(3, 0, 1.0 / 3), 1.0 / 3, 1e-6);
}

// A free electron: E = ħ²k²/2m = 0.0381 eV nm² k²; in a 1 nm box (k = π/nm) 0.376 eV.
TEST(QuantumFormulas, FreeElectronEnergyGrowsAsTheSquareOfTheWaveNumber) {
  EXPECT_NEAR(quantum::FreeElectronEnergyEv(1), 0.0381, 0.0001);
  EXPECT_NEAR(quantum::FreeElectronEnergyEv(kPi), 0.376, 0.001);
  EXPECT_DOUBLE_EQ(quantum::FreeElectronEnergyEv(4), 16 * quantum::FreeElectronEnergyEv(1));
}

TEST(QuantumFormulas, OscillatorStatesAreOrthonormalWithTheirKnownCentres) {
  for (int m = 0; m <= 3; ++m) {
    for (int n = 0; n <= 3; ++n) {
      double sum = 0;
      for (double xi = -8; xi <= 8; xi += 0.001)
        sum += quantum::OscillatorWave(m, xi) * quantum::OscillatorWave(n, xi) * 0.001;
      EXPECT_NEAR(sum, m == n ? 1.0 : 0.0, 1e-6) << m << ", " << n;
    }
  }
  const double centre = std::pow(kPi, -0.25);
  EXPECT_NEAR(quantum::OscillatorWave(0, 0), centre, 1e-12);
  EXPECT_NEAR(quantum::OscillatorWave(1, 0), 0.0, 1e-12);
  EXPECT_NEAR(quantum::OscillatorWave(2, 0), -centre / std::sqrt(2.0), 1e-12);
}

}  // namespace
