// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the ELEMENTARY PARTICLES pages, each computed from what it
// shows: particle data (Particle Data Group), the quark potential, the beta
// spectrum and the reaction tallies of physics/particles.h. Labels
// are captions in the row markup; all is drawn with the drawing kit.
#include "shell/topics/drawings_particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "physics/constants.h"
#include "physics/particles.h"
#include "platform/graph.h"
#include "toolkit/drawing_kit.h"

using namespace drawing_kit;

namespace {

using namespace particles;

// Built by appending to the sign: GCC 12 at -O3 takes a string joined onto
// the front of another for an overlapping copy (a false -Wrestrict).
std::string Signed(int n) {
  // Only a positive number needs a sign added: a negative one brings its own minus from to_string,
  // and zero stays bare. So 2 gives "+2", 0 gives "0" and -1 gives "-1".
  std::string text = n > 0 ? "+" : "";
  return text += std::to_string(n);
}

// Writes a charge counted in thirds of e. Multiples of three, zero and negatives included, go
// through Signed as whole charges: 6 gives "+2", -3 gives "-1". What is left is never zero, so one
// test picks the sign: 2 gives "+2/3", -1 gives "-1/3".
std::string SignedThirds(int thirds) {
  if (thirds % 3 == 0) return Signed(thirds / 3);
  std::string text = thirds > 0 ? "+" : "-";
  text += std::to_string(std::abs(thirds));
  return text += "/3";
}

// A matter particle's line with its arrow halfway; an antiparticle's arrow
// points back, against its motion.
void Fermion(int x1, int y1, int x2, int y2, int colour, bool anti = false) {
  SetColor(colour);
  Line(x1, y1, x2, y2);
  const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Swapping the differences turns the arrowhead round without moving it, so callers give an
  // antiparticle's end points in the order of its motion.
  if (anti)
    Arrowhead(mx, my, x1 - x2, y1 - y2);
  else
    Arrowhead(mx, my, x2 - x1, y2 - y1);
}

// Screen y grows downwards, so bottom is the larger number and the direction (0, -1) points up.
// The diagrams beside this arrow are read from below upwards.
void TimeArrow(int x, int bottom, int top) {
  SetColor(kGrey);
  Line(x, bottom, x, top);
  Arrowhead(x, top, 0, -1);
  Caption(x - 16, bottom + 12, "time", kGrey);
}

// A decay through a W^{-}: the decaying line rises to the vertex, the W leaves
// it to the right and becomes an electron and its antineutrino. Spectator
// quarks, if any, run straight up on the left.
struct WeakDecay {
  // The x of the decaying line. DrawWeakDecay places everything else at offsets from it, so
  // changing it shifts the whole diagram.
  int x;
  // Views do not own their text; the callers pass string literals, which outlive the drawing.
  std::string_view before, after;  // the decaying line below and above the vertex
  std::string_view bottom, top;    // the particle it is part of, or empty
  int spectators;
};

// Draws the diagram between fixed heights: the line changes its name at y = 360, and the W ends
// 120 pixels to the right and 50 higher, where the lepton pair starts. Rising means later here, so
// the W's far end must stay above its vertex.
void DrawWeakDecay(const WeakDecay& d) {
  constexpr int kBottom = 430, kTop = 258, kVertex = 360;
  const int bx = d.x + 120, by = 310;
  // Spectators stand 22 pixels apart to the left of the decaying line: for x = 130 and two of
  // them, at 108 and 86. With none the loop draws nothing.
  for (int k = 1; k <= d.spectators; ++k) Fermion(d.x - 22 * k, kBottom, d.x - 22 * k, kTop, kBlue);
  Fermion(d.x, kBottom, d.x, kVertex, kBlue);
  Fermion(d.x, kVertex, d.x, kTop, kBlue);
  WavyLine(d.x, kVertex, bx, by, kRed);
  Fermion(bx, by, bx + 60, kTop, kInk);
  // The line is still drawn outwards to the top, but its arrow points back to the vertex, marking
  // the antineutrino.
  Fermion(bx, by, bx - 30, kTop, kInk, true);
  Caption(d.x + 8, 410, d.before, kBlue);
  Caption(d.x + 8, 280, d.after, kBlue);
  Caption(d.x + 50, 316, "W^{-}", kRed);
  Caption(bx + 64, kTop + 4, "e^{-}");
  Caption(bx - 36, kTop + 2, "ν̄_{e}", kInk, RightText);
  // Eleven pixels per spectator is half their spacing, so the caption is centred under the whole
  // group: with two, the lines span x - 44 to x and the caption sits at x - 22. An empty name
  // leaves it out.
  if (!d.bottom.empty())
    Caption(d.x - 11 * d.spectators, kBottom + 12, d.bottom, kBlue, CenterText);
  if (!d.top.empty()) Caption(d.x - 11 * d.spectators, kTop - 14, d.top, kBlue, CenterText);
  // Keeps the time arrow 62 pixels left of the leftmost line, however many spectators there are.
  TimeArrow(d.x - 22 * d.spectators - 62, kBottom, kTop);
}

// A table whose cells are row markup, one colour a row; the header is bold.
struct TableRow {
  // Every row has five cells because the column array has five places; a table with fewer columns
  // fills the spare cells with empty strings.
  std::array<std::string_view, 5> cells;
  int colour;
};

void DrawTable(const std::array<int, 5>& columns, const TableRow& header,
               const std::vector<TableRow>& rows, int top, int step, int right = 630) {
  for (size_t c = 0; c < columns.size(); ++c)
    Caption(columns[c], top, header.cells[c], kInk, LeftText, true);
  SetColor(kGrey);
  Line(columns[0], top + 12, right, top + 12);
  int y = top + step + 4;
  for (const TableRow& row : rows) {
    for (size_t c = 0; c < columns.size(); ++c) Caption(columns[c], y, row.cells[c], row.colour);
    y += step;
  }
}

// One row per reaction, with the total before and after for each shown quantity. The reactions are
// spelled in plain text, such as "pi+ -> mu+ vm", and that same string feeds the markup, the
// tallies and the verdict, so they cannot disagree about which reaction is meant.
void DrawReactionTable(const std::vector<std::string_view>& reactions,
                       const std::vector<std::pair<Quantity, std::string_view>>& shown) {
  constexpr int kTop = 250, kStep = 25, kVerdictX = 548;
  Caption(24, kTop, "reaction", kInk, LeftText, true);
  // Quantity columns start at 320 and 430. A third would start at 540 and run into the verdict at
  // 548, so two is the most that fits.
  for (size_t c = 0; c < shown.size(); ++c)
    Caption(320 + 110 * static_cast<int>(c), kTop, shown[c].second, kInk, LeftText, true);
  Caption(kVerdictX, kTop, "verdict", kInk, LeftText, true);
  SetColor(kGrey);
  Line(24, kTop + 12, 630, kTop + 12);
  int y = kTop + kStep + 4;
  for (std::string_view reaction : reactions) {
    // The verdict is worked out from the reaction itself and not from the columns shown, so
    // leaving a quantity out of the table does not change it.
    const bool allowed = KeepsTheConservedNumbers(reaction);
    Caption(24, y, ReactionMarkup(reaction));
    for (size_t c = 0; c < shown.size(); ++c) {
      const Tally t = TallyOf(reaction, shown[c].first);
      // Red marks the quantity that fails to balance: the charge of "n -> p g" reads 0 → +1 in
      // red, while that of "n -> p e- ~ve" reads 0 → 0 in ink.
      Caption(320 + 110 * static_cast<int>(c), y, Signed(t.before) + " → " + Signed(t.after),
              t.before == t.after ? kInk : kRed);
    }
    Caption(kVerdictX, y, allowed ? "allowed" : "forbidden", allowed ? kGreen : kRed);
    y += kStep;
  }
}

// A log scale of mc^2 along a horizontal axis: `decade` pixels a power of
// ten, from 10^lowest MeV at `left`.
struct MassAxis {
  int left, decade, y, lowest;
  int X(double mev) const { return left + Round((std::log10(mev) - lowest) * decade); }
};

// The axis over the given decades, a tick at each, and a label every `step`
// ticks: just under the axis, to the right of its tick, so that stems passing
// on the left of a label stay clear of it.
void DrawMassAxis(const MassAxis& axis, int decades, int step,
                  std::initializer_list<std::string_view> labels) {
  SetColor(kInk);
  Line(axis.left, axis.y, axis.left + decades * axis.decade, axis.y);
  auto label = labels.begin();
  for (int d = 0; d <= decades; ++d) {
    const int x = axis.left + d * axis.decade;
    SetColor(kInk);
    Line(x, axis.y - 4, x, axis.y + 4);
    if (d % step == 0 && label != labels.end()) Label(x + 3, axis.y + 12, *label++, kGrey);
  }
}

}  // namespace

// ---- LEPTONS ----------------------------------------------------------------

// The six leptons on the quarks' log scale of mass, stretched down to the
// neutrinos: the three charged ones with their mean lives, each decaying into
// the lighter ones, and the neutrinos' upper limit below 1 eV.
void DrawLeptonMasses() {
  constexpr MassAxis axis{24, 44, 330, -7};
  DrawMassAxis(axis, 11, 3, {"0.1 eV", "100 eV", "100 keV", "100 MeV"});
  struct Charged {
    std::string_view name, life;
    double mev;
    int top;
    bool left;  // its labels left of its stem, clear of the heavier one's
  };
  constexpr Charged kCharged[] = {
      {"e^{-}  0.511 MeV", "stable", constants::kElectronMassMev, 302, true},
      {"μ^{-}  105.66 MeV", "lives 2.197×10^{-6} s", 105.6584, 270, true},
      {"τ^{-}  1776.9 MeV", "lives 2.903×10^{-13} s", 1776.93, 250, false}};
  for (const Charged& c : kCharged) {
    const int x = axis.X(c.mev);
    SetColor(kInk);
    Line(x, axis.y, x, c.top - 6);
    Disc(x, axis.y, 4, kInk);
    const int label_x = c.left ? x - 6 : x + 6, justify = c.left ? RightText : LeftText;
    Label(label_x, c.top, c.name, kInk, justify);
    Label(label_x, c.top + 16, c.life, kInk, justify);
  }
  // Each heavier one decays into the lighter: τ → μ → e.
  for (int k = 2; k > 0; --k) {
    const int from = axis.X(kCharged[k].mev), to = axis.X(kCharged[k - 1].mev);
    const int y = axis.y + 26 + 14 * (2 - k);
    Arrow(from, y, to + 4, y, kRed);
  }
  Label(axis.X(1776.93) + 8, axis.y + 26, "decays", kRed);
  // The neutrinos: a mass not yet measured, only bounded from above.
  const int limit = axis.X(1e-6);
  SetColor(kBlue);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(axis.left + 6, axis.y - 10, limit, axis.y - 10);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(limit, axis.y - 16, limit, axis.y - 4);
  Arrowhead(axis.left + 4, axis.y - 10, -1, 0);
  Label(axis.left, axis.y + 30, "ν_{e}, ν_{μ}, ν_{τ} (blue bar):", kBlue);
  Label(axis.left, axis.y + 48, "each under 1 eV, stable", kBlue);
  Label(24, 252, "mc^{2} on a log scale, as for the quarks", kInk);
  Label(24, 412, "charge -1 for e^{-}, μ^{-} and τ^{-}, 0 for the neutrinos", kInk);
}

void DrawMuonDecay() {
  // A muon is not part of a larger particle, so the names at the bottom and top are empty, which
  // DrawWeakDecay skips, and there are no spectators.
  DrawWeakDecay(
      {.x = 120, .before = "μ^{-}", .after = "ν_{μ}", .bottom = "", .top = "", .spectators = 0});
  // Which forces each kind of lepton feels.
  struct Feels {
    std::string_view force;
    // One answer for e, μ and τ together and one for the neutrinos: within each kind the three
    // generations feel the same forces.
    bool charged, neutral;
  };
  constexpr Feels kForces[] = {{"strong", false, false},
                               {"electromagnetic", true, false},
                               {"weak", true, true},
                               {"gravity", true, true}};
  Caption(360, 262, "feels", kInk, LeftText, true);
  Caption(520, 262, "e μ τ", kInk, LeftText, true);
  Caption(595, 262, "ν", kInk, LeftText, true);
  int y = 292;
  for (const Feels& f : kForces) {
    Caption(360, y, f.force);
    Caption(520, y, f.charged ? "yes" : "no", f.charged ? kGreen : kRed);
    Caption(595, y, f.neutral ? "yes" : "no", f.neutral ? kGreen : kRed);
    y += 26;
  }
}

// ---- QUARKS -----------------------------------------------------------------

// The six masses on a logarithmic scale from 1 MeV to 1 TeV, the charge +2/3
// quarks above the axis and the charge -1/3 quarks below, with the proton.
void DrawQuarkMasses() {
  constexpr MassAxis axis{50, 90, 330, 0};
  const auto x_of = [&](double mev) { return axis.X(mev); };
  DrawMassAxis(axis, 6, 1, {"1 MeV", "10 MeV", "100 MeV", "1 GeV", "10 GeV", "100 GeV", "1 TeV"});
  struct Quark {
    std::string_view label;
    double mev;
    bool up_type;
    int label_shift;  // pixels right of centred: clear of the proton's line and of each other
  };
  constexpr Quark kQuarks[] = {
      {"u  2.2 MeV", 2.16, true, 0},     {"c  1.27 GeV", 1273, true, 0},
      {"t  172.6 GeV", 172570, true, 0}, {"d  4.7 MeV", 4.70, false, 0},
      {"s  93.5 MeV", 93.5, false, 12},  {"b  4.18 GeV", 4183, false, 20},
  };
  for (const Quark& q : kQuarks) {
    const int x = x_of(q.mev);
    const int colour = q.up_type ? kBlue : kRed;
    SetColor(colour);
    Line(x, axis.y, x, q.up_type ? 296 : 364);
    Disc(x, axis.y, 4, colour);
    Caption(x + q.label_shift, q.up_type ? 285 : 376, q.label, colour, CenterText);
  }
  const int proton = x_of(938.272);
  DashedLine(proton, axis.y + 6, proton, 398, kGrey, 6, 10);
  Caption(proton, 410, "proton 938.3 MeV", kGrey, CenterText);
  Caption(24, 255, "charge +2/3", kBlue);
  Caption(24, 400, "charge -1/3", kRed);
  Caption(440, 255, "mc^{2}, log scale", kGrey);
}

void DrawBaryons() {
  struct Baryon {
    // The quarks string is used twice, one letter for each disc and as a whole for the charge, so
    // it must hold exactly three letters.
    std::string_view name, quarks, mass, spin;
  };
  constexpr Baryon kBaryons[] = {
      {"proton p", "uud", "938.3 MeV/c^{2}", "spin ½"},
      {"neutron n", "udd", "939.6 MeV/c^{2}", "spin ½"},
      {"lambda Λ", "uds", "1115.7 MeV/c^{2}", "spin ½"},
      {"delta Δ^{++}", "uuu", "1232 MeV/c^{2}", "spin 3/2"},
  };
  constexpr int kColours[] = {kRed, kGreen, kBlue};  // one of each colour charge
  int cx = 88;
  for (const Baryon& b : kBaryons) {
    constexpr int kCy = 318;
    Caption(cx, 252, b.name, kInk, CenterText);
    SetColor(kGrey);
    Circle(cx, kCy, 48);
    for (int j = 0; j < 3; ++j) {
      // Starts at the top and goes round in steps of 120 degrees; y is subtracted because the
      // screen's y grows downwards. The first disc is 24 pixels above the centre, the second 21
      // left and 12 below it. Discs of radius 13 then reach 37 pixels out, inside the circle of
      // 48.
      const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * j / 3;
      const int qx = cx + Round(24 * std::cos(angle)), qy = kCy - Round(24 * std::sin(angle));
      Disc(qx, qy, 13, kColours[j]);
      // A single char is not a string, so the letter gets its own terminator before it is passed
      // on as text.
      const char flavour[] = {b.quarks[j], '\0'};
      Caption(qx + 1, qy, flavour, 0, CenterText);
    }
    // The charge is added up from the quarks and not typed in: uds gives 2 - 1 - 1 = 0 and uuu
    // gives 6 thirds, shown as "+2".
    Caption(cx, 384, "charge " + SignedThirds(ChargeInThirds(b.quarks)), kInk, CenterText);
    Caption(cx, 406, b.mass, kInk, CenterText);
    Caption(cx, 428, b.spin, kInk, CenterText);
    cx += 154;
  }
}

// V(r) with its string part k r dashed, and the string breaking into two mesons.
void DrawConfinement() {
  const Chart a{60, 410, 260, 140, 0, 2.0, -1.0, 2.0};
  SetColor(kGrey);
  // The energy scale runs from -1 to 2 GeV, so zero lies a third of the way up and needs a line of
  // its own.
  Line(a.left, a.Y(0), a.left + a.width, a.Y(0));
  Axes(a, "r (fm)", "V (GeV)");
  for (double r : {0.5, 1.0, 1.5, 2.0}) TickX(a, r, Fixed(r, 1));
  for (int v : {-1, 0, 1, 2}) TickY(a, v, Signed(v));
  // Both curves start at 0.02 fm, since the -a/r part of the potential has no value at r = 0.
  Plot(
      a, [](double r) { return kStringTension * r; }, 0.02, a.x1, kGrey);
  Plot(a, QuarkPotential, 0.02, a.x1, kBlue);
  // The captions take their heights from the curves, so they follow if the constants of the
  // potential change.
  Caption(a.X(0.9), a.Y(QuarkPotential(0.9)) + 16, "V = -a/r + k r", kBlue);
  Caption(a.X(0.35), a.Y(kStringTension * 0.35) - 18, "k r", kGrey);
  // Three stages of pulling a red quark from its antired (cyan) antiquark.
  struct Stage {
    int y;
    std::array<int, 4> ends;  // quark, antiquark, quark, antiquark x; 0 for none
    std::string_view caption;
  };
  constexpr Stage kStages[] = {
      {262, {400, 440, 0, 0}, "close: little energy"},
      {322, {400, 600, 0, 0}, "apart: the tube holds k r"},
      {382, {400, 480, 520, 600}, "snapped: two mesons"},
  };
  for (const Stage& s : kStages) {
    // Takes the ends two at a time and stops at the first zero, which cannot be mistaken for a
    // position since the real ones start at 400. The first two stages draw one pair; the last
    // draws 400 to 480 and 520 to 600.
    for (int k = 0; k < 4 && s.ends[k] != 0; k += 2) {
      SetColor(kGrey);
      SetLineStyle(SolidLn, 0, ThickWidth);
      Line(s.ends[k], s.y, s.ends[k + 1], s.y);
      // The line style stays set until it is changed, so it goes back to normal before the discs
      // and whatever is drawn next.
      SetLineStyle(SolidLn, 0, NormWidth);
      Disc(s.ends[k], s.y, 7, kRed);
      Disc(s.ends[k + 1], s.y, 7, kCyan);
    }
    Caption(380, s.y + 22, s.caption);
  }
}

// ---- FORCE CARRIERS ----------------------------------------------------------

// Two electrons swap a photon and move apart; beside them the force of the
// hydrogen example, k e^2 / r^2, against distance in Bohr radii.
void DrawPhotonExchange() {
  Fermion(94, 430, 144, 345, kBlue);
  Fermion(144, 345, 94, 262, kBlue);
  Fermion(294, 430, 244, 345, kBlue);
  Fermion(244, 345, 294, 262, kBlue);
  // The photon is drawn level, at one height on the time axis, so the picture does not say which
  // electron sent it.
  WavyLine(144, 345, 244, 345, kRed);
  Caption(194, 328, "γ", kRed, CenterText);
  for (int x : {94, 294}) {
    Caption(x, 442, "e^{-}", kBlue, CenterText);
    Caption(x, 250, "e^{-}", kBlue, CenterText);
  }
  TimeArrow(30, 430, 262);

  const Chart a{380, 410, 230, 140, 0, 5.0, 0, 12.0};
  Axes(a, "r / a_{0}", "F (10^{-8} N)");
  for (int r = 1; r <= 5; ++r) TickX(a, r, std::to_string(r));
  for (int f : {5, 10}) TickY(a, f, std::to_string(f));
  // Takes r in Bohr radii and returns the force in units of 10^-8 N, the units of the two axes.
  // The caption at r = 1 multiplies by 1e-8 again to get back to newtons.
  auto force = [&](double r) { return CoulombForceN(r * constants::kBohrRadiusM) / 1e-8; };
  // Starts at half a Bohr radius because the inverse square grows without limit towards zero.
  Plot(a, force, 0.5, a.x1, kBlue);
  Disc(a.X(1), a.Y(force(1)), 3, kRed);
  Caption(a.X(1) + 8, a.Y(force(1)), Scientific(force(1) * 1e-8, 3) + " N", kRed);
}

void DrawBetaDecayThroughW() {
  // The neutron's other two quarks, u and d, are the spectators; only one d changes. The diagram's
  // lines then stand at 86, 108 and 130, with the names centred at 108.
  DrawWeakDecay({.x = 130,
                 .before = "d",
                 .after = "u",
                 .bottom = "n (udd)",
                 .top = "p (uud)",
                 .spectators = 2});
  // Ranges from the carriers' masses.
  struct Carrier {
    std::string_view name;
    double gev;
  };
  constexpr Carrier kCarriers[] = {{"W^{±}", 80.37}, {"Z^{0}", 91.19}, {"pion π", 0.1396}};
  Caption(360, 262, "carrier", kInk, LeftText, true);
  Caption(450, 262, "mass", kInk, LeftText, true);
  Caption(515, 262, "range", kInk, LeftText, true);
  int y = 292;
  for (const Carrier& c : kCarriers) {
    char mass[16];
    // Light carriers need more decimals: the pion's 0.1396 is written 0.140, where one decimal
    // would leave 0.1. The W and Z come out as 80.4 and 91.2.
    std::snprintf(mass, sizeof mass, c.gev < 1 ? "%.3f" : "%.1f", c.gev);
    Caption(360, y, c.name);
    Caption(450, y, mass);
    Caption(515, y, Scientific(RangeOfForce(c.gev), 2) + " m");
    y += 26;
  }
  // The photon's row is written by hand: with zero mass there is no finite range to compute.
  Caption(360, y, "photon γ");
  Caption(450, y, "0");
  Caption(515, y, "no limit");
  Caption(360, y + 30, "masses in GeV/c^{2}", kGrey);
  Caption(360, y + 50, "the pion: nuclear force", kGrey);
}

// Left: field lines of a plus and a minus charge, followed along E step by
// step. Right: the colour field of a quark and an antiquark squeezed into a tube.
void DrawColourField() {
  constexpr double kPlusX = 100, kMinusX = 240, kY = 340;
  constexpr int kLines = 16;
  SetColor(kBlue);
  for (int k = 0; k < kLines; ++k) {
    // The half step keeps every line off the axis through the two charges and makes the upper and
    // lower halves mirror images. Sixteen lines start at 11.25 degrees and go on in steps of 22.5.
    const double start = 2 * std::numbers::pi * (k + 0.5) / kLines;
    // Starts on the edge of the plus disc, 6 pixels out, because at the charge itself d1 would be
    // zero and the field could not be computed.
    double x = kPlusX + 6 * std::cos(start), y = kY + 6 * std::sin(start);
    MoveTo(Round(x), Round(y));
    for (int step = 0; step < 600; ++step) {
      const double d1 = std::hypot(x - kPlusX, y - kY), d2 = std::hypot(x - kMinusX, y - kY);
      // A line ends at the minus charge's disc or at the edge of the left half. The test comes
      // before the divisions, so d2 is never near zero there.
      if (d2 < 6 || x < 30 || x > 310 || y < 270 || y > 412) break;
      // Offset over distance cubed is the inverse-square field with its direction; the minus
      // charge enters with the opposite sign. Constants are left out since only the direction is
      // used.
      const double ex = (x - kPlusX) / (d1 * d1 * d1) - (x - kMinusX) / (d2 * d2 * d2);
      const double ey = (y - kY) / (d1 * d1 * d1) - (y - kY) / (d2 * d2 * d2);
      const double e = std::hypot(ex, ey);
      // Dividing by the field's size makes each step 2 pixels long, near the charges and far away
      // alike. The size cannot be zero: two equal and opposite charges leave no point where their
      // fields cancel.
      x += 2 * ex / e;
      y += 2 * ey / e;
      LineTo(Round(x), Round(y));
    }
  }
  // Drawn after the lines, so the discs cover their ends.
  Disc(static_cast<int>(kPlusX), static_cast<int>(kY), 6, kRed);
  Disc(static_cast<int>(kMinusX), static_cast<int>(kY), 6, kInk);
  Caption(170, 256, "two electric charges", kInk, CenterText);
  Caption(170, 430, "field spreads: force falls as 1/r^{2}", kInk, CenterText);

  constexpr int kQuarkX = 400, kAntiX = 580;
  SetColor(kGreen);
  // Seven lines, 3 pixels apart, fan out from the quark over 20 pixels, run parallel and close
  // again on the antiquark. The constant spacing is the point: unlike the lines on the left, these
  // do not spread.
  for (int offset = -9; offset <= 9; offset += 3) {
    MoveTo(kQuarkX, static_cast<int>(kY));
    LineTo(kQuarkX + 20, static_cast<int>(kY) + offset);
    LineTo(kAntiX - 20, static_cast<int>(kY) + offset);
    LineTo(kAntiX, static_cast<int>(kY));
  }
  Disc(kQuarkX, static_cast<int>(kY), 7, kRed);
  Disc(kAntiX, static_cast<int>(kY), 7, kCyan);
  Caption(490, 256, "quark and antiquark", kInk, CenterText);
  Caption(490, 430, "gluons hold the field in a tube", kInk, CenterText);
}

// The four forces' strengths between two protons on a log scale from 10^-40 to 1.
void DrawForceStrengths() {
  constexpr int kBarLeft = 278, kBarRight = 610, kDecades = 40;
  auto x_of = [](double strength) {
    // Maps 10^-40 to the left end at 278 and 1 to the right end at 610, 8.3 pixels a decade, so
    // 10^-20 falls at 444. The strength must be above zero for the logarithm.
    return kBarLeft + Round((std::log10(strength) + kDecades) / kDecades * (kBarRight - kBarLeft));
  };
  const Strengths s = ProtonForceStrengths();
  struct Shown {
    std::string_view name;
    double value;
    int colour;
  };
  const Shown bars[] = {{"strong", s.strong, kRed},
                        {"electromagnetic", s.electromagnetic, kBlue},
                        {"weak", s.weak, kGreen},
                        {"gravity", s.gravity, kInk}};
  Caption(24, 250, "strength between two protons (log scale)", kGrey);
  int y = 280;
  for (const Shown& b : bars) {
    Caption(24, y, b.name, b.colour);
    Caption(182, y, b.value == 1.0 ? "about 1" : Scientific(b.value, 2), b.colour);
    SetFillStyle(SolidFill, b.colour);
    // A bar is at least 2 pixels wide, so a strength at or below the left end of the scale still
    // shows and never runs backwards.
    Bar(kBarLeft, y - 6, std::max(x_of(b.value), kBarLeft + 2), y + 6);
    y += 30;
  }
  SetColor(kInk);
  // Here y is already one row past the last bar, at 400, so the axis lies at 390, just under the
  // bars.
  Line(kBarLeft, y - 10, kBarRight, y - 10);
  for (int d = -40; d <= 0; d += 10) {
    const int x = x_of(std::pow(10.0, d));
    Line(x, y - 14, x, y - 6);
    Caption(x, y + 6, d == 0 ? std::string("1") : "10^{" + std::to_string(d) + "}", kGrey,
            CenterText);
  }
  Caption(24, 430, "electromagnetic / gravity = " + Scientific(s.electromagnetic / s.gravity, 3));
}

// ---- CONSERVATION LAWS --------------------------------------------------------

void DrawAnnihilation() {
  constexpr int kY = 330;
  // The pair meets at rest: no velocity arrows, and no momentum before.
  Disc(120, kY, 7, kBlue);
  Disc(220, kY, 7, kRed);
  Caption(120, kY - 24, "e^{-}", kBlue, CenterText);
  Caption(220, kY - 24, "e^{+}", kRed, CenterText);
  Caption(170, kY + 26, "both at rest", kInk, CenterText);
  Caption(170, 270, "before: rest energy 2 × 0.511 MeV", kInk, CenterText);
  SetColor(kInk);
  Line(300, kY, 340, kY);
  Arrowhead(340, kY, 1, 0);
  WavyLine(490, kY, 380, kY, kRed);
  WavyLine(490, kY, 600, kY, kRed);
  Arrowhead(380, kY, -1, 0);
  Arrowhead(600, kY, 1, 0);
  Disc(490, kY, 3, kInk);
  Caption(420, kY - 24, "γ  0.511 MeV", kRed, CenterText);
  Caption(560, kY - 24, "γ  0.511 MeV", kRed, CenterText);
  Caption(490, 270, "after: two photons", kInk, CenterText);
  Caption(320, 400, "energy 1.022 MeV before and after; momentum 0 before and after", kInk,
          CenterText);
}

void DrawBetaSpectrum() {
  constexpr double kQ = 0.782;  // MeV: (m_n - m_p - m_e) c^2
  double peak = 0;
  // Finds the highest point by sampling 199 energies between 0 and Q. The plot below divides by
  // it, so the curve peaks at about 1 whatever units BetaSpectrum returns.
  for (int i = 1; i < 200; ++i) peak = std::max(peak, BetaSpectrum(kQ * i / 200, kQ));
  const Chart a{70, 410, 320, 140, 0, 0.9, 0, 1.1};
  Axes(a, "electron energy (MeV)", "number of electrons");
  for (int k = 0; k <= 4; ++k) TickX(a, 0.2 * k, Fixed(0.2 * k, 1));
  Plot(
      a, [&](double t) { return BetaSpectrum(t, kQ) / peak; }, 0.0, a.x1, kBlue);
  SetColor(kRed);
  SetLineStyle(SolidLn, 0, ThickWidth);
  // If the electron shared the energy with the proton alone, energy and momentum would fix its
  // energy, giving one line near Q and not a spread.
  Line(a.X(kQ), a.bottom, a.X(kQ), a.Y(1.0));
  SetLineStyle(SolidLn, 0, NormWidth);
  Caption(425, 290, "measured: any energy", kBlue);
  Caption(425, 310, "from 0 up to Q", kBlue);
  Caption(425, 350, "two bodies only: all", kRed);
  Caption(425, 370, "at Q = 0.782 MeV", kRed);
}

// Spin ½: the vector of length √(s(s+1)) ħ lies on a cone around z whose
// height is only ½ ħ, up or down.
void DrawSpinCones() {
  constexpr int kAxisX = 180, kOriginY = 340, kScale = 100;  // pixels per ħ
  // For s = ½, s(s+1) is 0.5 × 1.5 = 0.75, so the vector is 86.6 pixels long; with a height of 50
  // the cone's radius is √(7500 - 2500) = 70.7.
  const double length = std::sqrt(0.5 * 1.5) * kScale;
  const double height = 0.5 * kScale;
  const double radius = std::sqrt(length * length - height * height);
  SetColor(kInk);
  Line(kAxisX, 440, kAxisX, 250);
  Arrowhead(kAxisX, 250, 0, -1);
  Caption(kAxisX + 8, 254, "z");
  for (int sign : {1, -1}) {
    const int y = kOriginY - sign * Round(height);
    SetColor(kBlue);
    MoveTo(kAxisX + Round(radius), y);
    // The cone's rim is a circle seen almost edge-on: an ellipse 71 pixels to each side and 10 up
    // and down, in 72 chords of 5 degrees. The last chord ends where the first began and closes
    // it.
    for (int k = 1; k <= 72; ++k) {
      const double t = 2 * std::numbers::pi * k / 72;
      LineTo(kAxisX + Round(radius * std::cos(t)), y + Round(10 * std::sin(t)));
    }
    Line(kAxisX, kOriginY, kAxisX - Round(radius), y);
    SetColor(kRed);
    Line(kAxisX, kOriginY, kAxisX + Round(radius), y);
    // The height's sign is turned because the screen's y grows downwards: for spin up the arrow
    // points along (70.7, -50), up and to the right.
    Arrowhead(kAxisX + Round(radius), y, radius, -sign * height);
    DashedLine(kAxisX - 110, y, kAxisX - Round(radius) - 6, y, kGrey, 6, 10);
    Caption(kAxisX - 116, y, sign > 0 ? "+½ ħ" : "-½ ħ", kGrey, RightText);
  }
  // SpinAngle gives degrees, as the printed label uses them; sine and cosine need radians.
  const double theta = SpinAngle(0.5) * std::numbers::pi / 180;
  SetColor(kRed);
  MoveTo(kAxisX, kOriginY - 26);
  for (int k = 1; k <= 12; ++k) {
    const double t = theta * k / 12;
    // The angle is measured from the z axis, so sine gives x and cosine gives y. The arc starts
    // straight above the origin and ends on the upper red vector.
    LineTo(kAxisX + Round(26 * std::sin(t)), kOriginY - Round(26 * std::cos(t)));
  }
  char angle[48];
  std::snprintf(angle, sizeof angle, "θ = %.1f°", SpinAngle(0.5));
  Caption(kAxisX + Round(radius) + 8, kOriginY - Round(height) + 18, angle, kRed);
  Caption(352, 280, "length |S| = √3 ħ/2 = 0.866 ħ", kRed);
  Caption(352, 305, "z part S_{z} = +½ ħ or -½ ħ", kGrey);
  Caption(352, 330, "cos θ = 0.5 / 0.866", kInk);
  Caption(352, 370, "S never points along z: only", kInk);
  Caption(352, 390, "its z part is sharp", kInk);
}

// The last two reactions break charge, 0 → +1 and -1 → 0; the other four balance.
void DrawChargeReactions() {
  DrawReactionTable(
      {"n -> p e- ~ve", "pi+ -> mu+ vm", "pi0 -> g g", "p p -> p n pi+", "n -> p g", "e- -> ve g"},
      {{Quantity::Charge, "charge"}});
}

// Charge stands beside B to show that it is not enough: "p -> e+ pi0" keeps charge at +1 → +1 but
// takes B from +1 to 0, so it is forbidden.
void DrawBaryonReactions() {
  DrawReactionTable(
      {"n -> p e- ~ve", "L -> p pi-", "p p -> p n pi+", "p -> e+ pi0", "n -> pi+ pi-", "p -> e+ g"},
      {{Quantity::BaryonNumber, "B"}, {Quantity::Charge, "charge"}});
}

// Each family is counted by itself. In "mu- -> e- g" L_{μ} goes from +1 to 0 and L_{e} from 0 to
// +1: their sum is kept, but both columns turn red and the decay is forbidden.
void DrawLeptonReactions() {
  DrawReactionTable({"mu- -> e- ~ve vm", "pi- -> mu- ~vm", "~ve p -> n e+", "mu- -> e- g",
                     "pi- -> mu- ~ve", "mu- -> e- e+ e-"},
                    {{Quantity::ElectronNumber, "L_{e}"}, {Quantity::MuonNumber, "L_{μ}"}});
}

namespace {

// A cobalt-60 nucleus, its spin drawn as the way it turns (a flat loop round
// it, turning from left to right in front) and as the arrow that gives, up,
// and its beta electrons: three of four going the way `electrons` says (+1
// down, -1 up), one the other way.
void CobaltNucleus(int cx, int cy, int electrons) {
  constexpr double kPi = std::numbers::pi;
  SetColor(kBlue);
  for (int deg = 0; deg <= 360; deg += 6) {
    const int x = cx + Round(18 * std::cos(deg * kPi / 180)),
              y = cy + Round(5 * std::sin(deg * kPi / 180));
    if (deg == 0)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
  Arrowhead(cx + 2, cy + 5, 1, 0);
  Arrow(cx, cy - 8, cx, cy - 40, kBlue);
  Disc(cx, cy, 5, kRed);
  for (const double off : {-45.0, -20.0, 20.0, 45.0, 180 - 60.0}) {
    const double t = off * kPi / 180;
    const int length = off > 90 ? 20 : 36;
    Arrow(cx + Round(8 * std::sin(t)), cy + electrons * Round(8 * std::cos(t)),
          cx + Round(length * std::sin(t)), cy + electrons * Round(length * std::cos(t)), kInk);
  }
}

}  // namespace

// The laws each force keeps, and parity's fall: cobalt-60 in 1957 above its
// mirror image in a mirror under it, in which the spin turns the same way but
// the electrons go along it.
void DrawConservationByForce() {
  const TableRow header{{"kept by", "strong", "e.m.", "weak", ""}, kInk};
  const std::vector<TableRow> rows = {
      {{"energy, momentum", "yes", "yes", "yes", ""}, kInk},
      {{"angular momentum", "yes", "yes", "yes", ""}, kInk},
      {{"charge", "yes", "yes", "yes", ""}, kInk},
      {{"baryon, lepton numbers", "yes", "yes", "yes", ""}, kInk},
      {{"strangeness", "yes", "yes", "no", ""}, kRed},
      {{"parity (mirror image)", "yes", "yes", "no", ""}, kRed},
      {{"CP (mirror + antimatter)", "yes", "yes", "almost", ""}, kBlue},
  };
  DrawTable({24, 256, 322, 376, 440}, header, rows, 252, 24, 436);
  constexpr int kX = 486, kMirrorY = 344;
  CobaltNucleus(kX, 292, +1);
  DashedLine(450, kMirrorY, 632, kMirrorY, kGrey);
  Caption(632, kMirrorY + 10, "mirror", kGrey, RightText);
  CobaltNucleus(kX, 398, -1);
  Caption(kX + 6, 250, "spin", kBlue);
  LabelLines(524, 276, 14, kInk, {"cobalt-60,", "1957: most", "electrons go", "against spin"});
  LabelLines(524, 372, 14, kInk, {"its mirror", "image: along", "the spin,", "never seen"});
}
