// The topic page renderer: parses the row markup into runs, lays the runs out
// with TextWidth, draws the title, rows, drawing and return hint, then waits
// for a key or click. Relies on the styled-text helpers and WaitForKeyOrClick.
#include "shell/topic_page.h"

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

const char kReturnHint[] = "Press any key or click a mouse button to return.";

namespace {

// Signs written as themselves in the page texts, with the code a stroked font
// draws each as. Signs without a glyph get a plain-text stand-in (font 0).
struct Symbol {
  std::string_view utf8;
  const char* code;
  int8_t font;
};

constexpr std::array kSymbols = {
    Symbol{"λ", "\xA2", SansSerifFont}, Symbol{"π", "\xA7", SansSerifFont},
    Symbol{"η", "\x9E", SansSerifFont}, Symbol{"·", "\xFA", SansSerifFont},
    Symbol{"°", "\xF8", SmallFont},     Symbol{"×", "x", 0},
    Symbol{"−", "-", 0},                 Symbol{"±", "+/-", 0},
    Symbol{"→", "->", 0},                Symbol{"≥", ">=", 0},
    Symbol{"½", "1/2", 0},               Symbol{"√", "sqrt", 0},
    Symbol{"ψ", "psi", 0},               Symbol{"Δ", "delta ", 0},
    Symbol{"σ", "sigma", 0},             Symbol{"μ", "mu", 0},
    Symbol{"ν", "nu", 0},                Symbol{"τ", "tau", 0},
    Symbol{"θ", "theta", 0},             Symbol{"φ", "phi", 0},
    Symbol{"ħ", "h-bar", 0},             Symbol{"ω", "omega", 0},
    Symbol{"α", "alpha", 0},             Symbol{"β", "beta", 0},
    Symbol{"γ", "gamma", 0},             Symbol{"ε", "epsilon", 0},
};

// Matches a sign at the start of text; returns its length in bytes, or 0.
size_t MatchSymbol(std::string_view text, const Symbol*& found) {
  for (const Symbol& symbol : kSymbols) {
    if (text.substr(0, symbol.utf8.size()) == symbol.utf8) {
      found = &symbol;
      return symbol.utf8.size();
    }
  }
  return 0;
}

void AppendRun(std::vector<TextRun>& runs, std::string_view text, RunShift shift, int8_t font) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().shift == shift && runs.back().font == font) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), shift, font});
  }
}

// ---- Layout ---------------------------------------------------------------

constexpr int kLeftMargin = 18;
constexpr int kFirstRowY = 64;
constexpr int kHintY = 466;

struct RowLayout {
  TextStyle base;
  TextStyle shifted;
  int raise;   // pixels the raised runs sit above the row's centre line
  int lower;   // pixels the lowered runs sit below it
  int height;  // distance to the next row
};

RowLayout LayoutFor(RowKind kind) {
  switch (kind) {
    case RowKind::Bold: return {BodyBoldTextStyle, SmallBoldTextStyle, 5, 4, 19};
    case RowKind::Formula: return {FormulaTextStyle, SmallTextStyle, 6, 5, 25};
    case RowKind::FormulaBold: return {FormulaBoldTextStyle, SmallBoldTextStyle, 6, 5, 25};
    case RowKind::Gap: return {BodyTextStyle, SmallTextStyle, 0, 0, 10};
    case RowKind::Text: break;
  }
  return {BodyTextStyle, SmallTextStyle, 5, 4, 19};
}

// The style a run is drawn in: a symbol of another font in that font, at the
// size that matches the row's text.
TextStyle StyleOfRun(const TextRun& run, const RowLayout& layout) {
  TextStyle style = run.shift == RunShift::Base ? layout.base : layout.shifted;
  if (run.font != 0 && run.font != style.Font) {
    style.CharSize = run.font == SansSerifFont ? 1 : (run.shift == RunShift::Base ? 6 : 5);
    style.Font = run.font;
  }
  return style;
}

int RunWidth(std::string_view text, const TextStyle& style) {
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  return TextWidth(text);
}

// A lowered run right after a raised one (or the other way round) is stacked
// under it, as in a nucleus written with its mass number over its charge.
void DrawRow(const TopicRow& row, int y) {
  const RowLayout layout = LayoutFor(row.kind);
  int x = kLeftMargin + row.indent;
  RunShift previous = RunShift::Base;
  int previous_x = x;
  int previous_width = 0;
  for (const TextRun& run : ParseRowMarkup(row.text)) {
    const TextStyle style = StyleOfRun(run, layout);
    const bool stacked = run.shift != RunShift::Base && previous != RunShift::Base &&
                         run.shift != previous;
    if (stacked) x = previous_x;
    const int dy = run.shift == RunShift::Raised ? -layout.raise
                   : run.shift == RunShift::Lowered ? layout.lower
                                                    : 0;
    DrawStyledText(run.text, x, y + dy, style);
    const int width = RunWidth(run.text, style);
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
}

void DrawRows(const std::vector<TopicRow>& rows) {
  int y = kFirstRowY;
  for (const TopicRow& row : rows) {
    if (row.kind != RowKind::Gap) DrawRow(row, y);
    y += LayoutFor(row.kind).height;
  }
}

void DrawReturnHint() {
  TextStyle hint = SmallTextStyle;
  hint.Color = 1;  // the titles' blue: part of the page frame, not of its content
  const int x = (GetMaxX() - RunWidth(kReturnHint, hint)) / 2;
  DrawStyledText(kReturnHint, x, kHintY, hint);
}

}  // namespace

std::vector<TextRun> ParseRowMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  RunShift shift = RunShift::Base;
  size_t plain_start = 0;
  size_t i = 0;
  auto flush_plain = [&](size_t end) {
    AppendRun(runs, text.substr(plain_start, end - plain_start), shift, 0);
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
      AppendRun(runs, symbol->code, shift, symbol->font);
      i += length;
      plain_start = i;
    } else {
      ++i;
    }
  }
  flush_plain(text.size());  // an unclosed brace simply runs to the end of the row
  return runs;
}

void ShowTopicPage(Topic id) {
  const TopicPage& page = TopicPageFor(id);
  ScreenName = "topic";
  PageTitle = std::string(page.title);
  ClearScreen();
  DrawStyledText(page.title, 20, 25, TitleTextStyle);
  DrawRows(page.rows);
  if (page.drawing != nullptr) {
    SaveGraphState();
    page.drawing();
    RestoreGraphState();
  }
  DrawReturnHint();
  WaitForKeyOrClick();
  ClearScreen();
}
