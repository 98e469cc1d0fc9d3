// The numbers the physics review mended on the topic pages, each recomputed
// from the constants and the pages' own physics and looked for, to the figures
// shown, in the page's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "lessons/physical_constants.h"
#include "shell/topic_page.h"
#include "shell/topics/physics_nucleus.h"

namespace {

std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

bool PageQuotes(Topic topic, const std::string& text) {
  for (const TopicRow& row : TopicPageFor(topic).rows) {
    if (std::string(row.text).find(text) != std::string::npos) return true;
  }
  return false;
}

struct Quote {
  Topic topic;
  std::string text;
};

void ExpectQuoted(const std::vector<Quote>& quotes) {
  for (const Quote& q : quotes) {
    EXPECT_TRUE(PageQuotes(q.topic, q.text)) << TopicPageFor(q.topic).title << ": " << q.text;
  }
}

// The Sun's net reaction gives 26.7 MeV only with the two electrons whose
// annihilation with the positrons it counts; with the positrons among the
// products it is 24.7 MeV.
TEST(TopicMends, NucleusNumbers) {
  using namespace constants;
  const double q_electrons = (4 * kHydrogenAtomU - kHeliumAtomU) * kAtomicMassUnitMev;
  const double q_positrons = q_electrons - 4 * kElectronMassMev;
  EXPECT_NEAR(q_positrons, 24.69, 0.005);
  const double at_1_fm = -NucleonPotential(1.0) / CoulombEnergyMev(1, 1, 1.0);
  ExpectQuoted({
      {Topic::Fusion,
       "4 ^{1}_{1}H + 2 e^{-}  →  ^{4}_{2}He + 2 ν + " + Fixed(q_electrons, 1) + " MeV"},
      {Topic::NuclearForce, "its energy is " + Fixed(10 * std::round(at_1_fm / 10), 0) + " times"},
      {Topic::CarbonDating, "shows " + Fixed(kLivingCarbonPerMinute, 1) + " decays per"},
      {Topic::CarbonDating, "(" + Fixed(kLivingCarbonPerMinute / 60, 3) + " Bq/g)"},
      {Topic::CarbonDating,
       "gives " + Fixed(std::round(kLivingCarbonPerMinute * 10) / 40, 2) + " decays per minute"},
      {Topic::CarbonDating, "t = " + Fixed(5730 / std::numbers::ln2, 0) + " y × ln 4"},
  });
  EXPECT_FALSE(PageQuotes(Topic::Fusion, "2 e^{+}"));
}

}  // namespace
