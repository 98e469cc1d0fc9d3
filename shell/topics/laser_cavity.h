// SPDX-License-Identifier: GPL-2.0-or-later
// The helium-neon laser between its mirrors as the laser animation runs it: a
// small simulation of atoms and photons along the tube, driven by a random
// number source so that tests can replay it.
#pragma once

#include <cstdint>
#include <vector>

// The laser between its mirrors, as the animation runs it: atoms along the
// tube, each excited or not, and photons running along it. A photon passing an
// excited atom may stimulate a twin; an excited atom now and then falls by
// itself, at a random place and time, and only some of those photons run along
// the axis, seeding the light all along the tube; a photon at the
// output mirror may leave as part of the beam; the discharge re-excites atoms
// that have given up their energy (the lower laser level empties at once).
class LaserCavity {
 public:
  static constexpr int kLength = 400;  // tube length in steps of photon travel
  static constexpr int kAtoms = 120;
  static constexpr int kMaxPhotons = 400;
  static constexpr int kPumpChance = 300;   // an atom the discharge re-excites: 1 in this a step
  static constexpr int kDecayChance = 150;  // an excited atom falls by itself: 1 in this a step
  static constexpr int kAxisChance = 3;     // of those photons, 1 in this runs along the axis
  static constexpr int kTwinChance = 32;    // a photon passing an excited atom stimulates a twin

  struct Atom {
    int16_t x, y;
    bool excited;
  };
  struct Photon {
    int16_t x, y;
    int8_t direction;  // +1 toward the output mirror, -1 back
  };

  // Atoms at random places, all excited; random(n) answers 0..n-1.
  explicit LaserCavity(int (*random)(int));
  void AddPhoton(int x, int y, int direction);
  void Step();

  const std::vector<Atom>& atoms() const { return atoms_; }
  const std::vector<Photon>& photons() const { return photons_; }
  int excited() const;
  int beam() const { return beam_; }                // photons that left through the output mirror
  int stimulated() const { return stimulated_; }    // twins made so far
  int pumped() const { return pumped_; }            // atoms the discharge re-excited
  int spontaneous() const { return spontaneous_; }  // atoms that fell by themselves
  int spontaneous_along_axis() const { return along_axis_; }  // of those, photons kept in the tube

 private:
  int (*random_)(int);
  std::vector<Atom> atoms_;
  std::vector<Photon> photons_;
  int beam_ = 0, stimulated_ = 0, pumped_ = 0, spontaneous_ = 0, along_axis_ = 0;
};
