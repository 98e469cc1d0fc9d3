// SPDX-License-Identifier: GPL-2.0-or-later
// The ELEMENTARY PARTICLES pages' physics, from CODATA and Particle Data Group
// values (physics/constants.h), and the table of conserved numbers each
// particle carries.
#include "physics/particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "physics/constants.h"

namespace particles {

namespace {

using namespace constants;

// The rows of the table fill these fields by position. The five integers share a type, so two
// swapped columns would still compile and only the tallies would go wrong.
struct ParticleNumbers {
  std::string_view key, markup;
  int charge, baryon, electron, muon, strangeness;
};

// An antiparticle needs a row of its own with its signs reversed, since nothing derives it from
// the particle. Keys must hold no space, because ForEachKey splits the reaction at spaces.
constexpr std::array kParticles = {
    ParticleNumbers{"e-", "e^{-}", -1, 0, 1, 0, 0},
    ParticleNumbers{"e+", "e^{+}", 1, 0, -1, 0, 0},
    ParticleNumbers{"ve", "ν_{e}", 0, 0, 1, 0, 0},
    ParticleNumbers{"~ve", "ν̄_{e}", 0, 0, -1, 0, 0},
    ParticleNumbers{"mu-", "μ^{-}", -1, 0, 0, 1, 0},
    ParticleNumbers{"mu+", "μ^{+}", 1, 0, 0, -1, 0},
    ParticleNumbers{"vm", "ν_{μ}", 0, 0, 0, 1, 0},
    ParticleNumbers{"~vm", "ν̄_{μ}", 0, 0, 0, -1, 0},
    ParticleNumbers{"g", "γ", 0, 0, 0, 0, 0},
    ParticleNumbers{"p", "p", 1, 1, 0, 0, 0},
    ParticleNumbers{"n", "n", 0, 1, 0, 0, 0},
    ParticleNumbers{"pi+", "π^{+}", 1, 0, 0, 0, 0},
    ParticleNumbers{"pi-", "π^{-}", -1, 0, 0, 0, 0},
    ParticleNumbers{"pi0", "π^{0}", 0, 0, 0, 0, 0},
    ParticleNumbers{"K0", "K^{0}", 0, 0, 0, 0, 1},
    ParticleNumbers{"K+", "K^{+}", 1, 0, 0, 0, 1},
    ParticleNumbers{"L", "Λ", 0, 1, 0, 0, -1},
};

// The reference points into the constant table, so it stays valid for the whole run. Throwing on
// an unknown key keeps a mistyped particle from being tallied as zero.
const ParticleNumbers& Find(std::string_view key) {
  for (const ParticleNumbers& p : kParticles) {
    if (p.key == key) return p;
  }
  throw std::invalid_argument("no particle \"" + std::string(key) + "\"");
}

int NumberOf(const ParticleNumbers& p, Quantity quantity) {
  switch (quantity) {
    case Quantity::Charge:
      return p.charge;
    case Quantity::BaryonNumber:
      return p.baryon;
    case Quantity::ElectronNumber:
      return p.electron;
    case Quantity::MuonNumber:
      return p.muon;
    case Quantity::Strangeness:
      // Leaves the switch for the return below, so that every path through the function returns a
      // value.
      break;
  }
  return p.strangeness;
}

// Calls visit(key, after) for each particle key of the reaction, in order.
template <typename Visit>
void ForEachKey(std::string_view reaction, Visit visit) {
  bool after = false;
  bool arrow = false;
  size_t i = 0;
  while (i < reaction.size()) {
    // find gives npos when no space follows; min turns that into the end of the text, so the last
    // key is cut correctly and i then steps past the end.
    const size_t end = std::min(reaction.find(' ', i), reaction.size());
    const std::string_view key = reaction.substr(i, end - i);
    if (key == "->") {
      after = arrow = true;
    } else if (!key.empty()) {
      // Two spaces in a row give an empty key, which is skipped rather than looked up.
      visit(key, after);
    }
    i = end + 1;
  }
  // The arrow can only be missed after the whole text is read, so visit has already run for each
  // key by the time this throws.
  if (!arrow) throw std::invalid_argument("no arrow in \"" + std::string(reaction) + "\"");
}

}  // namespace

// For "uud" the sum is 2 + 2 - 1 = 3 thirds, a charge of +1; for "uD" it is 2 + 1 = 3 as well, the
// capital turning -1 into +1. Empty text gives 0.
int ChargeInThirds(std::string_view quarks) {
  int thirds = 0;
  for (char q : quarks) {
    const bool anti = q >= 'A' && q <= 'Z';
    const char flavour = anti ? static_cast<char>(q - 'A' + 'a') : q;
    int charge = 0;
    if (flavour == 'u' || flavour == 'c' || flavour == 't') {
      charge = 2;
    } else if (flavour == 'd' || flavour == 's' || flavour == 'b') {
      charge = -1;
    } else {
      throw std::invalid_argument("no quark '" + std::string(1, q) + "'");
    }
    thirds += anti ? -charge : charge;
  }
  return thirds;
}

// The two terms cancel at r = sqrt(0.10 / 0.90) = 1/3 fm: negative below, rising almost linearly
// beyond. r must be above 0.
double QuarkPotential(double r_fm) { return -kCoulombStrength / r_fm + kStringTension * r_fm; }

double CoulombForceN(double r_m) {
  return kCoulombConstant * kElementaryCharge * kElementaryCharge / std::pow(r_m, 2);
}

// GeV fm over GeV leaves femtometres; the factor 1e-15 makes them metres.
double RangeOfForce(double mass_gev) { return kHbarCGevFm / mass_gev * 1e-15; }

Strengths ProtonForceStrengths() {
  return {
      .strong = 1.0,  // of order one at the size of a proton
      .electromagnetic = kFineStructure,
      .weak = kFermiConstantGev * kProtonMassGev * kProtonMassGev,
      .gravity = kGravitation * kProtonMassKg * kProtonMassKg / (kHbar * kLightSpeed),
  };
}

double BetaSpectrum(double t_mev, double q_mev) {
  // Beyond q the squared factor below would grow again, and just below 0 the root would be of a
  // negative number, so both sides are cut to 0.
  if (t_mev <= 0 || t_mev >= q_mev) return 0;
  const double energy = t_mev + kElectronMassMev;
  const double momentum = std::sqrt(energy * energy - kElectronMassMev * kElectronMassMev);
  return momentum * energy * (q_mev - t_mev) * (q_mev - t_mev);
}

// For s = 1/2 the cosine is 0.5 / sqrt(0.75) = 0.577, an angle of about 54.7 degrees. s must be
// above 0, where the quotient is defined.
double SpinAngle(double s) {
  return std::acos(s / std::sqrt(s * (s + 1))) * 180 / std::numbers::pi;
}

Tally TallyOf(std::string_view reaction, Quantity quantity) {
  Tally tally{0, 0};
  ForEachKey(reaction, [&](std::string_view key, bool after) {
    (after ? tally.after : tally.before) += NumberOf(Find(key), quantity);
  });
  return tally;
}

std::string ReactionMarkup(std::string_view reaction) {
  std::string text;
  bool after_side = false;
  bool first = true;
  ForEachKey(reaction, [&](std::string_view key, bool after) {
    // The arrow is written when the first key after it arrives, in place of a plus sign.
    if (after != after_side) {
      text += "  →  ";
      after_side = after;
    } else if (!first) {
      text += " + ";
    }
    first = false;
    text += Find(key).markup;
  });
  return text;
}

bool KeepsTheConservedNumbers(std::string_view reaction) {
  // Strangeness is left out because weak decays change it: "L -> p pi-" takes it from -1 to 0 and
  // still passes here.
  for (Quantity q :
       {Quantity::Charge, Quantity::BaryonNumber, Quantity::ElectronNumber, Quantity::MuonNumber}) {
    const Tally t = TallyOf(reaction, q);
    if (t.before != t.after) return false;
  }
  return true;
}

}  // namespace particles
