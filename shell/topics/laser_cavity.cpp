// SPDX-License-Identifier: GPL-2.0-or-later
// The laser cavity's steps: photons along the tube, stimulated twins,
// spontaneous decay, the output mirror and the discharge's pumping.
#include "shell/topics/laser_cavity.h"

#include <algorithm>
#include <cstdlib>

LaserCavity::LaserCavity(int (*random)(int)) : random_(random) {
  photons_.reserve(kMaxPhotons + 1);
  for (int k = 0; k < kAtoms; ++k) {
    atoms_.push_back({static_cast<int16_t>(8 + random_(kLength - 16)),
                      static_cast<int16_t>(random_(29) - 14), true});
  }
}

void LaserCavity::AddPhoton(int x, int y, int direction) {
  if (static_cast<int>(photons_.size()) < kMaxPhotons) {
    photons_.push_back(
        {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int8_t>(direction)});
  }
}

int LaserCavity::excited() const {
  return static_cast<int>(
      std::count_if(atoms_.begin(), atoms_.end(), [](const Atom& a) { return a.excited; }));
}

// One step: each photon moves on by four; an excited atom within reach of
// its path gives up a twin one time in kTwinChance; the full mirror reflects,
// the output mirror lets one photon in three through (far more than a real one,
// so that the beam shows within seconds). Then excited atoms decay now and then
// by themselves, at random places and times, and one such photon in three is
// kept along the axis (in a real tube far fewer); the discharge lifts atoms back
// up. Seeded all along the tube, the light fills it and the beam leaves
// steadily, where one seed would grow into a clump that leaves in bursts once
// a round trip; the photons settle where the twins made match the photons lost
// (about 120, well under the cap).
void LaserCavity::Step() {
  constexpr int kSpeed = 4, kReach = 5;
  const size_t moving = photons_.size();
  for (size_t p = 0; p < moving; ++p) {
    Photon& photon = photons_[p];
    const int from = photon.x;
    photon.x = static_cast<int16_t>(photon.x + kSpeed * photon.direction);
    for (Atom& atom : atoms_) {
      const bool passed = std::min(from, static_cast<int>(photon.x)) <= atom.x &&
                          atom.x <= std::max(from, static_cast<int>(photon.x));
      if (!atom.excited || !passed || std::abs(atom.y - photon.y) > kReach) continue;
      if (static_cast<int>(photons_.size()) >= kMaxPhotons || random_(kTwinChance) != 0) continue;
      atom.excited = false;
      ++stimulated_;
      const Photon twin = {atom.x, static_cast<int16_t>(atom.y), photon.direction};
      photons_.push_back(twin);  // may reallocate: photon is not used after this
      break;
    }
  }
  std::vector<Photon> staying;
  for (Photon photon : photons_) {
    if (photon.x <= 0) {
      photon.x = static_cast<int16_t>(-photon.x);
      photon.direction = 1;
    } else if (photon.x >= kLength) {
      if (random_(3) == 0) {
        ++beam_;
        continue;
      }
      photon.x = static_cast<int16_t>(2 * kLength - photon.x);
      photon.direction = -1;
    }
    staying.push_back(photon);
  }
  photons_ = std::move(staying);
  for (Atom& atom : atoms_) {
    if (atom.excited && random_(kDecayChance) == 0) {
      atom.excited = false;
      ++spontaneous_;
      if (random_(kAxisChance) == 0 && static_cast<int>(photons_.size()) < kMaxPhotons) {
        ++along_axis_;
        photons_.push_back({atom.x, atom.y, static_cast<int8_t>(random_(2) == 0 ? 1 : -1)});
      }
    } else if (!atom.excited && random_(kPumpChance) == 0) {
      atom.excited = true;
      ++pumped_;
    }
  }
}
