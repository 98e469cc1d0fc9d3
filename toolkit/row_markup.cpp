// SPDX-License-Identifier: GPL-2.0-or-later
// The row markup: its signs and their font codes, parsing a text into runs,
// and placing and drawing the runs in a row kind's styles. Relies on the
// session's text styles and the graphics library's TextWidth.
#include "toolkit/row_markup.h"

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "toolkit/screen_state.h"

namespace {

// Signs written as themselves in the page texts, with the code the small and
// sans-serif fonts both draw each as; the minus sign is drawn as the hyphen.
// "·" is the raised product dot; the dot on the baseline (250) is the Wien's law
// screens' own and is not written in the pages.
struct Symbol {
  std::string_view utf8;
  const char* code;
};

// "ν̄" (ν and a combining macron) comes before "ν", which would match it first.
constexpr std::array kSymbols = {
    Symbol{"ν\u0304", "\x16"}, Symbol{"Λ", "\x17"}, Symbol{"λ", "\xA2"}, Symbol{"π", "\xA7"},
    Symbol{"η", "\x9E"},       Symbol{"·", "\xF9"}, Symbol{"°", "\xF8"}, Symbol{"×", "\xFC"},
    Symbol{"√", "\xFB"},       Symbol{"½", "\xAB"}, Symbol{"±", "\xF1"}, Symbol{"α", "\xE0"},
    Symbol{"β", "\xE1"},       Symbol{"γ", "\xE2"}, Symbol{"Δ", "\xE4"}, Symbol{"σ", "\xE5"},
    Symbol{"μ", "\xE6"},       Symbol{"τ", "\xE7"}, Symbol{"θ", "\xE9"}, Symbol{"Ω", "\xEA"},
    Symbol{"δ", "\xEB"},       Symbol{"∞", "\xEC"}, Symbol{"φ", "\xED"}, Symbol{"ε", "\xEE"},
    Symbol{"ν", "\xEF"},       Symbol{"ρ", "\xF0"}, Symbol{"ψ", "\xF2"}, Symbol{"Ψ", "\xF3"},
    Symbol{"ω", "\xF4"},       Symbol{"ħ", "\xF5"}, Symbol{"↑", "\x18"}, Symbol{"↓", "\x19"},
    Symbol{"→", "\x1A"},       Symbol{"←", "\x1B"}, Symbol{"≈", "\xF7"}, Symbol{"−", "-"},
    Symbol{"≤", "\x1C"},       Symbol{"≥", "\x1D"}, Symbol{"≠", "\x1E"}, Symbol{"∝", "\x1F"},
};

// Every sign starts with a byte beyond ASCII, so a plain character is no sign
// and costs no search: labels are measured and drawn at every redraw.
constexpr bool SignsStartBeyondAscii() {
  for (const Symbol& symbol : kSymbols)
    if (symbol.utf8.empty() || static_cast<unsigned char>(symbol.utf8[0]) < 0x80) return false;
  return true;
}
static_assert(SignsStartBeyondAscii(), "a sign starting with a plain character would be missed");

// Matches a sign at the start of text; returns its length in bytes, or 0.
size_t MatchSymbol(std::string_view text, const Symbol*& found) {
  if (text.empty() || static_cast<unsigned char>(text[0]) < 0x80) return 0;
  for (const Symbol& symbol : kSymbols) {
    if (text.substr(0, symbol.utf8.size()) == symbol.utf8) {
      found = &symbol;
      return symbol.utf8.size();
    }
  }
  return 0;
}

void AppendRun(std::vector<TextRun>& runs, std::string_view text, RunShift shift) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().shift == shift) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), shift});
  }
}

}  // namespace

RowLayout LayoutFor(RowKind kind) {
  switch (kind) {
    case RowKind::Bold:
      return {BodyBoldTextStyle, SmallBoldTextStyle, 5, 4, 0, 19};
    case RowKind::Formula:
      return {FormulaTextStyle, SmallTextStyle, 7, 6, 5, 28};
    case RowKind::FormulaBold:
      return {FormulaBoldTextStyle, SmallBoldTextStyle, 7, 6, 5, 28};
    case RowKind::Gap:
      return {BodyTextStyle, SmallTextStyle, 0, 0, 0, 10};
    case RowKind::Text:
      break;
  }
  return {BodyTextStyle, SmallTextStyle, 5, 4, 0, 19};
}

namespace {

int RunWidth(std::string_view text, const TextStyle& style) {
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  return TextWidth(text);
}

}  // namespace

std::vector<PlacedRun> PlaceMarkup(std::string_view text, RowKind kind, int x, int y, int& right) {
  const RowLayout layout = LayoutFor(kind);
  std::vector<PlacedRun> placed;
  RunShift previous = RunShift::Base;
  int previous_x = x;
  int previous_width = 0;
  for (TextRun& run : ParseRowMarkup(text)) {
    const TextStyle style = run.shift == RunShift::Base ? layout.base : layout.shifted;
    const bool stacked =
        run.shift != RunShift::Base && previous != RunShift::Base && run.shift != previous;
    if (stacked) x = previous_x;
    const int dy = run.shift == RunShift::Raised    ? -layout.raise
                   : run.shift == RunShift::Lowered ? layout.lower
                                                    : 0;
    const int width = RunWidth(run.text, style);
    placed.push_back({std::move(run.text), x, y + dy, style});
    if (stacked) {
      x = previous_x + std::max(width, previous_width);
      previous = RunShift::Base;  // a stack holds two runs
    } else {
      previous = run.shift;
      previous_x = x;
      previous_width = width;
      x += width;
    }
  }
  right = x;
  return placed;
}

std::vector<TextRun> ParseRowMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  RunShift shift = RunShift::Base;
  size_t plain_start = 0;
  size_t i = 0;
  auto flush_plain = [&](size_t end) {
    AppendRun(runs, text.substr(plain_start, end - plain_start), shift);
  };
  while (i < text.size()) {
    const Symbol* symbol = nullptr;
    if (shift == RunShift::Base && (text[i] == '^' || text[i] == '_') && i + 1 < text.size() &&
        text[i + 1] == '{') {
      flush_plain(i);
      shift = text[i] == '^' ? RunShift::Raised : RunShift::Lowered;
      i += 2;
      plain_start = i;
    } else if (shift != RunShift::Base && text[i] == '}') {
      flush_plain(i);
      shift = RunShift::Base;
      plain_start = ++i;
    } else if (const size_t length = MatchSymbol(text.substr(i), symbol); length > 0) {
      flush_plain(i);
      AppendRun(runs, symbol->code, shift);
      i += length;
      plain_start = i;
    } else {
      ++i;
    }
  }
  flush_plain(text.size());  // an unclosed brace simply runs to the end of the row
  return runs;
}

int MarkupWidth(std::string_view text, RowKind kind) {
  int right = 0;
  PlaceMarkup(text, kind, 0, 0, right);
  return right;
}

int DrawMarkup(std::string_view text, RowKind kind, int x, int y, int colour) {
  NoteScreenText({x, y, LayoutFor(kind).base.Font, true, std::string(text)});
  int right = 0;
  for (const PlacedRun& run : PlaceMarkup(text, kind, x, y, right)) {
    SetColor(colour);
    SetTextStyle(run.style.Font, HorizDir, run.style.CharSize);
    SetTextJustify(run.style.HorizJustify, run.style.VertJustify);
    OutTextXY(run.x, run.y, run.text);
    if (run.style.Bold) OutTextXY(run.x - 1, run.y, run.text);
  }
  return right;
}

namespace {

// Superscript and subscript forms of the figures and signs that have them.
constexpr std::string_view kPlainFigures = "0123456789+-=()";
constexpr std::array<std::string_view, 15> kSuperscripts = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷",
                                                            "⁸", "⁹", "⁺", "⁻", "⁼", "⁽", "⁾"};
constexpr std::array<std::string_view, 15> kSubscripts = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇",
                                                          "₈", "₉", "₊", "₋", "₌", "₍", "₎"};

std::string ShiftedForReading(std::string_view bytes, RunShift shift) {
  const auto& forms = shift == RunShift::Raised ? kSuperscripts : kSubscripts;
  std::string out;
  for (char c : bytes) {
    const size_t at = kPlainFigures.find(c);
    if (at == std::string_view::npos) {
      std::string marked(1, shift == RunShift::Raised ? '^' : '_');
      return marked.append(FontTextAsUtf8(bytes));
    }
    out += forms[at];
  }
  return out;
}

}  // namespace

std::string FontTextAsUtf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code < 127) {
      out += c;
      continue;
    }
    if (code == 250) {  // the Wien's law screens' dot on the baseline
      out += "·";
      continue;
    }
    for (const Symbol& symbol : kSymbols) {
      if (symbol.code[0] == c && symbol.code[1] == '\0') {
        out += symbol.utf8;
        break;
      }
    }
  }
  return out;
}

std::string MarkupAsReadText(std::string_view text) {
  std::string out;
  for (const TextRun& run : ParseRowMarkup(text)) {
    out += run.shift == RunShift::Base ? FontTextAsUtf8(run.text)
                                       : ShiftedForReading(run.text, run.shift);
  }
  return out;
}
