// SPDX-License-Identifier: GPL-2.0-or-later
// The row markup the topic pages' rows and the pictures' labels are written in,
// and how a row of it is set: "^{...}" raised and "_{...}" lowered in a smaller
// style, Greek letters and signs written as themselves. Relies on the session's
// text styles and the graphics library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/session.h"

// How a row is set: text in the body styles, formulas in the sans-serif
// formula styles, or a blank half row.
enum class RowKind : uint8_t { Text, Bold, Formula, FormulaBold, Gap };

// Greek letters and mathematical signs are written as themselves (UTF-8, e.g.
// "λ_{p}", "E = mc^{2}", "5.67×10^{-8}") and drawn with the stroked fonts'
// symbol codes (platform/fonts/font_tables.h). A row broken into runs that
// share a position, as they are drawn.
enum class RunShift : uint8_t { Base, Raised, Lowered };
struct TextRun {
  std::string text;  // bytes as the font draws them
  RunShift shift;
  bool operator==(const TextRun&) const = default;
};
std::vector<TextRun> ParseRowMarkup(std::string_view text);

// Text as a screen reader reads it, in UTF-8: font bytes with the signs above
// written as themselves again (other bytes beyond ASCII left out), and a row
// of the markup with its raised and lowered figures as superscripts and
// subscripts ("E = mc²"), or after ^ and _ where there are none ("λ_p").
std::string FontTextAsUtf8(std::string_view bytes);
std::string MarkupAsReadText(std::string_view text);

// The styles and spacing of a row of the kind.
struct RowLayout {
  TextStyle base;
  TextStyle shifted;
  int raise;    // pixels the raised runs sit above the row's centre line
  int lower;    // pixels the lowered runs sit below it
  int padding;  // extra room above the row, for its raised figures
  int height;   // distance to the next row
};
RowLayout LayoutFor(RowKind kind);

// A run where it comes to lie.
struct PlacedRun {
  std::string text;
  int x, y;
  TextStyle style;
};
// Places the runs of a text set as a row of the kind, its left end at x and
// its centre line at y, each run after the one before; right becomes its
// right end. A lowered run right after a raised one (or the other way round)
// is stacked under it, as in a nucleus written with its mass number over its
// charge.
std::vector<PlacedRun> PlaceMarkup(std::string_view text, RowKind kind, int x, int y, int& right);

// For pictures that label their parts in the row markup: the width of a text
// set as a row of the given kind, and the text drawn in colour with its left
// end at x and its centre line at y, with the graphics library only (no state
// saved); DrawMarkup returns the right end.
int MarkupWidth(std::string_view text, RowKind kind);
int DrawMarkup(std::string_view text, RowKind kind, int x, int y, int colour);
