// The ATOMS pages' physics: Edlén's air dispersion, hydrogen's levels with the
// proton's recoil and the fine structure's centre, its radial functions, and the
// filling order of subshells.
#include "shell/topics/physics_atoms.h"

#include <algorithm>
#include <cmath>

using namespace constants;

namespace {
// The Rydberg constant of hydrogen: the electron's reduced mass with the proton.
constexpr double kRydbergHydrogen = kRydbergPerM / (1 + kElectronProtonMassRatio);

// Level n's energy in units of the Rydberg energy, with the relativistic fine
// structure averaged over the level's states (weight 2j + 1). A Balmer line is
// a close group of components; taking each level at its centre puts the line
// where a spectrometer that does not resolve them sees it, within 0.002 nm.
double LevelCentreInRydbergs(int n) {
  const double n2 = static_cast<double>(n) * n;
  double sum = 0, weight = 0;
  for (int l = 0; l < n; ++l) {
    for (double j : {l - 0.5, l + 0.5}) {
      if (j < 0) continue;
      const double shift = kFineStructure * kFineStructure / n2 * (n / (j + 0.5) - 0.75);
      sum += (2 * j + 1) * (1 + shift);
      weight += 2 * j + 1;
    }
  }
  return -sum / weight / n2;
}
}  // namespace

// Edlén's dispersion formula for standard air, sigma in inverse micrometres.
double AirWavelengthNm(double vacuum_nm) {
  const double sigma2 = std::pow(1000.0 / vacuum_nm, 2);
  const double n_minus_1 =
      (8342.13 + 2406030.0 / (130.0 - sigma2) + 15997.0 / (38.9 - sigma2)) * 1e-8;
  return vacuum_nm / (1 + n_minus_1);
}

// The series limit is asked for with n in the millions: the level sums work in doubles.
double BalmerVacuumNm(int n) {
  return 1e9 / (kRydbergHydrogen * (LevelCentreInRydbergs(n) - LevelCentreInRydbergs(2)));
}

double BohrEnergyEv(int n) {
  const double rydberg_ev = kRydbergHydrogen * 1e-9 * kHcEvNm;  // 13.598 eV
  return -rydberg_ev / (n * n);
}

double BohrRadiusNm(int n) { return n * n * kBohrRadiusNm; }

namespace {
// Generalised Laguerre polynomial L_k^alpha(x) by its three-term recurrence.
double Laguerre(int k, int alpha, double x) {
  double previous = 1, current = 1 + alpha - x;
  if (k == 0) return previous;
  for (int j = 1; j < k; ++j) {
    const double next = ((2 * j + 1 + alpha - x) * current - (j + alpha) * previous) / (j + 1);
    previous = current;
    current = next;
  }
  return current;
}

double Factorial(int k) { return k <= 1 ? 1.0 : k * Factorial(k - 1); }
}  // namespace

double RadialProbability(int n, int l, double r) {
  const double rho = 2 * r / n;
  const double norm =
      std::sqrt(std::pow(2.0 / n, 3) * Factorial(n - l - 1) / (2 * n * Factorial(n + l)));
  const double radial =
      norm * std::exp(-rho / 2) * std::pow(rho, l) * Laguerre(n - l - 1, 2 * l + 1, rho);
  return r * r * radial * radial;
}

std::vector<Subshell> GroundConfiguration(int z) {
  // Subshells fill in order of n + l, and of n where that is equal.
  std::vector<Subshell> order;
  for (int sum = 1; sum <= 8; ++sum) {
    for (int l = (sum - 1) / 2; l >= 0; --l) {
      const int n = sum - l;
      if (l < n) order.push_back({n, l, 0});
    }
  }
  std::vector<Subshell> filled;
  for (Subshell s : order) {
    if (z <= 0) break;
    s.electrons = std::min(z, 2 * (2 * s.l + 1));
    z -= s.electrons;
    filled.push_back(s);
  }
  return filled;
}

std::vector<int> OrbitalBoxes(int l, int electrons) {
  std::vector<int> boxes(2 * l + 1, 0);
  for (int e = 0; e < electrons; ++e) ++boxes[e % boxes.size()];
  return boxes;
}
