// SPDX-License-Identifier: GPL-2.0-or-later
// Tests of the ELEMENTARY PARTICLES pages' physics: quark charges, the quark
// potential, force ranges and strengths, the beta spectrum, the spin angle,
// the reaction tallies, the markup of the antineutrino, capital lambda and
// approximately-equal sign, and that every sign on the pages has a glyph.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "physics/particles.h"
#include "platform/fonts/font_tables.h"
#include "shell/topic_page.h"

using namespace particles;

TEST(ParticlesPhysics, HadronChargesAddUpFromTheirQuarks) {
  struct Case {
    const char* quarks;
    int thirds;
  };
  const Case cases[] = {{"uud", 3},  {"udd", 0}, {"uds", 0}, {"uuu", 6},
                        {"sss", -3}, {"uD", 3},  {"dU", -3}, {"cC", 0}};  // pi+, pi-, J/psi
  for (const Case& c : cases) EXPECT_EQ(ChargeInThirds(c.quarks), c.thirds) << c.quarks;
  EXPECT_THROW(ChargeInThirds("uux"), std::invalid_argument);
}

TEST(ParticlesPhysics, QuarkPotentialCrossesZeroAndGrowsByTheTension) {
  EXPECT_NEAR(QuarkPotential(std::sqrt(kCoulombStrength / kStringTension)), 0.0, 1e-12);
  EXPECT_NEAR(QuarkPotential(1.0), 0.80, 1e-12);
  EXPECT_NEAR(QuarkPotential(2.0) - QuarkPotential(1.0), 0.95, 1e-12);  // k + a/2
  EXPECT_LT(QuarkPotential(0.1), -0.9);  // the Coulomb part rules close in
}

TEST(ParticlesPhysics, RangesFollowFromTheCarriersMasses) {
  EXPECT_NEAR(RangeOfForce(80.37), 2.455e-18, 0.005e-18);   // W
  EXPECT_NEAR(RangeOfForce(91.19), 2.164e-18, 0.005e-18);   // Z
  EXPECT_NEAR(RangeOfForce(0.1396), 1.414e-15, 0.005e-15);  // pion: the nuclear force
}

// Hydrogen's electron one Bohr radius from the proton: 8.24×10^-8 N, falling as 1/r².
TEST(ParticlesPhysics, CoulombForceAtTheBohrRadius) {
  EXPECT_NEAR(CoulombForceN(5.29177e-11), 8.239e-8, 0.001e-8);
  EXPECT_NEAR(CoulombForceN(2 * 5.29177e-11), 8.239e-8 / 4, 0.001e-8);
}

TEST(ParticlesPhysics, GravityBetweenProtonsIsTenToTheThirtySixWeaker) {
  const Strengths s = ProtonForceStrengths();
  // k e^2 / (G m_p^2) worked out directly in SI units.
  const double coulomb = 8.9875517923e9 * std::pow(1.602176634e-19, 2);
  const double gravity = 6.67430e-11 * std::pow(1.67262192369e-27, 2);
  EXPECT_NEAR(s.electromagnetic / s.gravity / (coulomb / gravity), 1.0, 1e-6);
  EXPECT_NEAR(s.electromagnetic / s.gravity, 1.2355e36, 0.001e36);
  EXPECT_NEAR(s.gravity, 5.906e-39, 0.002e-39);
  EXPECT_NEAR(s.weak, 1.027e-5, 0.002e-5);
  EXPECT_GT(s.strong, s.electromagnetic);
}

TEST(ParticlesPhysics, BetaSpectrumVanishesAtBothEndsOnly) {
  constexpr double kQ = 0.782;
  EXPECT_EQ(BetaSpectrum(0.0, kQ), 0.0);
  EXPECT_EQ(BetaSpectrum(kQ, kQ), 0.0);
  EXPECT_EQ(BetaSpectrum(1.0, kQ), 0.0);
  // At 0.3 MeV: p = sqrt(E^2 - m^2) with E = 0.811 MeV, times E (Q - T)^2.
  const double e = 0.3 + 0.51099895;
  EXPECT_NEAR(BetaSpectrum(0.3, kQ), std::sqrt(e * e - 0.51099895 * 0.51099895) * e * 0.482 * 0.482,
              1e-9);
  EXPECT_GT(BetaSpectrum(0.2, kQ), BetaSpectrum(0.7, kQ));  // most electrons get well under Q
}

TEST(ParticlesPhysics, SpinNeverLiesAlongTheAxis) {
  EXPECT_NEAR(SpinAngle(0.5), 54.7356, 1e-4);
  EXPECT_NEAR(SpinAngle(1.0), 45.0, 1e-9);
}

TEST(ParticlesReactions, TalliesDecideWhatIsAllowed) {
  struct Case {
    const char* reaction;
    Quantity quantity;
    int before, after;
    bool allowed;
  };
  using enum Quantity;
  const Case cases[] = {
      {"n -> p e- ~ve", Charge, 0, 0, true},
      {"n -> p e- ~ve", ElectronNumber, 0, 0, true},
      {"n -> p g", Charge, 0, 1, false},
      {"e- -> ve g", Charge, -1, 0, false},
      {"p p -> p n pi+", BaryonNumber, 2, 2, true},
      {"n -> pi+ pi-", BaryonNumber, 1, 0, false},
      {"p -> e+ pi0", BaryonNumber, 1, 0, false},
      {"mu- -> e- ~ve vm", MuonNumber, 1, 1, true},
      {"mu- -> e- g", MuonNumber, 1, 0, false},
      {"pi- -> mu- ~ve", ElectronNumber, 0, -1, false},
      {"~ve p -> n e+", ElectronNumber, -1, -1, true},
      {"pi- p -> K0 L", Strangeness, 0, 0, true},
      {"L -> p pi-", Strangeness, -1, 0, true},  // the weak decay changes S
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reaction);
    const Tally t = TallyOf(c.reaction, c.quantity);
    EXPECT_EQ(t.before, c.before);
    EXPECT_EQ(t.after, c.after);
    EXPECT_EQ(KeepsTheConservedNumbers(c.reaction), c.allowed);
  }
  EXPECT_THROW(TallyOf("n -> p x", Quantity::Charge), std::invalid_argument);
  EXPECT_THROW(TallyOf("n p e-", Quantity::Charge), std::invalid_argument);
}

TEST(ParticlesReactions, ReactionsArePrintedInTheRowMarkup) {
  EXPECT_EQ(ReactionMarkup("n -> p e- ~ve"), "n  →  p + e^{-} + ν̄_{e}");
  EXPECT_EQ(ReactionMarkup("pi- p -> K0 L"), "π^{-} + p  →  K^{0} + Λ");
}

TEST(ParticlesMarkup, AntineutrinoLambdaAndApproximatelyEqualHaveTheirOwnCodes) {
  using enum RunShift;
  EXPECT_EQ(ParseRowMarkup("ν̄_{e}"), (std::vector<TextRun>{{"\x16", Base}, {"e", Lowered}}));
  EXPECT_EQ(ParseRowMarkup("ν_{μ} Λ"),
            (std::vector<TextRun>{{"\xEF", Base}, {"\xE6", Lowered}, {" \x17", Base}}));
  EXPECT_EQ(ParseRowMarkup("a ≈ 0.10"), (std::vector<TextRun>{{"a \xF7 0.10", Base}}));
}

// A code without a glyph draws nothing, so a sign would silently vanish from the page.
// Rows are set in the small font (2) and formulas in the sans-serif font (3), with
// their raised and lowered figures in the small font: every byte needs both.
TEST(ParticlesMarkup, EverySignOnThePagesHasAGlyphInTheBodyAndFormulaFonts) {
  using platform::fonts::kSansSerifFont, platform::fonts::kSmallFont;
  for (int i = static_cast<int>(Topic::LeptonList);
       i <= static_cast<int>(Topic::MoreConservationLaws); ++i) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(i));
    for (const TopicRow& row : page.rows) {
      for (const TextRun& run : ParseRowMarkup(row.text)) {
        for (unsigned char c : run.text) {
          if (c == ' ') continue;
          EXPECT_GT(kSmallFont.glyphs[c].count, 0)
              << page.title << ": code " << int{c} << " in \"" << row.text << "\"";
          EXPECT_GT(kSansSerifFont.glyphs[c].count, 0) << page.title << ": code " << int{c};
        }
      }
    }
  }
}
