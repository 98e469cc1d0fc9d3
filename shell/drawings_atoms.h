// The drawings of the ATOMS pages (electromagnetic waves, hydrogen, larger
// atoms, lasers) and the physics they are computed from (hydrogen's levels and
// lines come from lessons/hydrogen_physics.h). The drawings keep to
// the page's drawing part (y 235 to 445) and use the graphics library only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/hydrogen_physics.h"

// ---- The physics ------------------------------------------------------------

// Radial probability density r^2 R(n,l)^2 of hydrogen, r in Bohr radii; its
// integral over r is 1.
double RadialProbability(int n, int l, double r);

// Electrons in each subshell by the filling order (1s, 2s, 2p, 3s, 3p, 4s,
// 3d, ...), for an atom of atomic number z up to 36. The order alone gives the
// ground state of most atoms; a few (chromium, copper) differ by one electron.
struct Subshell {
  int n, l, electrons;
};
std::vector<Subshell> GroundConfiguration(int z);

// The orbitals of a subshell as boxes, each with 0, 1 (spin up) or 2 electrons:
// one electron to each box before any pairs up.
std::vector<int> OrbitalBoxes(int l, int electrons);

// Energy levels of the helium-neon laser, in eV above each atom's ground state,
// from the tabulated term values in cm^-1.
constexpr double kEvPerWavenumber = 1.239841984e-4;
constexpr double kHeliumSinglet = 166277.440 * kEvPerWavenumber;   // He 1s2s, long-lived
constexpr double kHeliumTriplet = 159855.974 * kEvPerWavenumber;   // He 1s2s, long-lived
constexpr double kNeonUpper = 166658.484 * kEvPerWavenumber;       // Ne 2p5 5s, fed by helium
constexpr double kNeonLower = 150860.508 * kEvPerWavenumber;       // Ne 2p5 3p, lower laser level
constexpr double kNeonMetastable = 134041.840 * kEvPerWavenumber;  // Ne 2p5 3s, emptied at the walls

// The laser between its mirrors, as the animation runs it: atoms along the
// tube, each excited or not, and photons running along it. A photon passing an
// excited atom may stimulate a twin; an excited atom now and then falls by
// itself, and only some of those photons run along the axis; a photon at the
// output mirror may leave as part of the beam; the discharge re-excites atoms
// that have given up their energy (the lower laser level empties at once).
class LaserCavity {
 public:
  static constexpr int kLength = 400;  // tube length in steps of photon travel
  static constexpr int kAtoms = 120;
  static constexpr int kMaxPhotons = 300;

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
  int beam() const { return beam_; }            // photons that left through the output mirror
  int stimulated() const { return stimulated_; }  // twins made so far
  int pumped() const { return pumped_; }          // atoms the discharge re-excited
  int spontaneous() const { return spontaneous_; }  // atoms that fell by themselves
  int spontaneous_along_axis() const { return along_axis_; }  // of those, photons kept in the tube

 private:
  int (*random_)(int);
  std::vector<Atom> atoms_;
  std::vector<Photon> photons_;
  int beam_ = 0, stimulated_ = 0, pumped_ = 0, spontaneous_ = 0, along_axis_ = 0;
};

// ---- The drawings ----------------------------------------------------------

void DrawEmWave();
void DrawDipoleAntenna();
void DrawEmSpectrum();
void DrawBalmerSeries();
void DrawBohrModel();
void DrawWaveOrbits();
void DrawRadialProbabilities();
void DrawShellTable();
void DrawConfigurations();
void DrawAllowedTransitions();
void DrawThreeProcesses();
void DrawHeliumNeonLevels();
void DrawLaserConstruction();
void RunLaserAnimation();
