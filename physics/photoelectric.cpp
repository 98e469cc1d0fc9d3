// SPDX-License-Identifier: GPL-2.0-or-later
// The photoelectric effect's numbers. Constants: physics/constants.h; work
// functions: the handbook's polycrystalline values (H. B. Michaelson, J. Appl.
// Phys. 48, 4729 (1977)).
#include "physics/photoelectric.h"

#include <algorithm>

#include "physics/constants.h"
#include "physics/light.h"

namespace {

using constants::kHcEvNm;
constexpr double kPlanckEvPerThz = constants::kPlanckEv * 1e12;  // h in eV per THz

}  // namespace

double FrequencyThz(double wavelength_nm) {
  // E = hf solved for f: light of 500 nm has about 2.48 eV, which gives about 600 THz.
  return PhotonEnergyEv(wavelength_nm) / kPlanckEvPerThz;
}

double ThresholdWavelengthNm(double work_function_ev) { return kHcEvNm / work_function_ev; }

double ThresholdFrequencyThz(double work_function_ev) { return work_function_ev / kPlanckEvPerThz; }

double MaxKineticEnergyEv(double wavelength_nm, double work_function_ev) {
  return std::max(0.0, PhotonEnergyEv(wavelength_nm) - work_function_ev);
}

double StoppingVoltageV(double wavelength_nm, double work_function_ev) {
  return MaxKineticEnergyEv(wavelength_nm, work_function_ev);  // in eV per e: volts
}

double StoppingLineV(double frequency_thz, double work_function_ev) {
  // Not clamped at 0 as StoppingVoltageV is, so it stays one straight line in frequency, crossing
  // zero at the threshold.
  return kPlanckEvPerThz * frequency_thz - work_function_ev;
}

bool FreesElectrons(double wavelength_nm, double work_function_ev) {
  // The comparison is strict: a photon exactly at the threshold frees nothing, in step with a
  // greatest kinetic energy of 0.
  return PhotonEnergyEv(wavelength_nm) > work_function_ev;
}

double PhotonRatePerS(double power_w, double wavelength_nm) {
  return power_w * wavelength_nm * 1e-9 / (constants::kPlanck * constants::kLightSpeed);
}

double AnodeCurrentA(double photons_per_s, double wavelength_nm, double work_function_ev,
                     double voltage_v) {
  const double stopping = StoppingVoltageV(wavelength_nm, work_function_ev);
  // Returning here also keeps the division by stopping below away from zero.
  if (!FreesElectrons(wavelength_nm, work_function_ev) || stopping <= 0) return 0;
  // With a stopping voltage of 2 V, an anode at -0.5 V collects 1 - 0.25 = 0.75 of the electrons,
  // and one at -2 V or lower none.
  const double share = voltage_v >= 0 ? 1.0 : std::max(0.0, 1.0 + voltage_v / stopping);
  return constants::kElementaryCharge * photons_per_s * share;
}

LineFit FitLine(const double* x, const double* y, int count) {
  LineFit fit;
  if (count < 2) return fit;
  double mx = 0, my = 0;
  for (int i = 0; i < count; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= count;
  my /= count;
  double sxx = 0, sxy = 0;
  for (int i = 0; i < count; ++i) {
    sxx += (x[i] - mx) * (x[i] - mx);
    sxy += (x[i] - mx) * (y[i] - my);
  }
  // Points that all share one x have no spread to divide by, so the fit goes back with valid still
  // false.
  if (sxx <= 0) return fit;
  fit.slope = sxy / sxx;
  // The fitted line passes through the mean point. For (0, 1) and (2, 5) the means are 1 and 3,
  // the slope 4 / 2 = 2 and the intercept 3 - 2 = 1.
  fit.intercept = my - fit.slope * mx;
  fit.valid = true;
  return fit;
}
