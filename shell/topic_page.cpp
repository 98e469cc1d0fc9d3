// The topic page renderer: parses the row markup into runs, lays the runs out
// with TextWidth, draws the title, rows, drawing and return hint (or the start
// line of what the page starts on Enter), then waits for a key or click.
// Relies on the styled-text helpers, the pointer calls and WaitForKeyOrClick.
#include "shell/topic_page.h"

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "platform/key_codes.h"
#include "platform/mouse_driver.h"
#include "toolkit/navbar.h"
#include "toolkit/screen_state.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

Topic TopicShown = Topic::Count;
const StartValues kTopicShownStart(TopicShown);

const char kReturnHint[] = "Press any key or click a mouse button to return.";
const char kExploreHint[] = "Press Enter or click here to explore. Any other key returns.";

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

void AppendRun(std::vector<TextRun>& runs, std::string_view text, RunShift shift) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().shift == shift) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), shift});
  }
}

// ---- Layout ---------------------------------------------------------------

constexpr int kLeftMargin = 18;
constexpr int kFirstRowY = 64;
constexpr int kHintY = 466;

struct RowLayout {
  TextStyle base;
  TextStyle shifted;
  int raise;    // pixels the raised runs sit above the row's centre line
  int lower;    // pixels the lowered runs sit below it
  int padding;  // extra room above the row, for its raised figures
  int height;   // distance to the next row
};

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

int RunWidth(std::string_view text, const TextStyle& style) {
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  return TextWidth(text);
}

struct PlacedRun {
  std::string text;
  int x, y;
  TextStyle style;
};

// Places the runs of a row whose centre line is y, each after the one before.
// A lowered run right after a raised one (or the other way round) is stacked
// under it, as in a nucleus written with its mass number over its charge.
std::vector<PlacedRun> PlaceRow(const TopicRow& row, int y, int& right) {
  const RowLayout layout = LayoutFor(row.kind);
  std::vector<PlacedRun> placed;
  int x = kLeftMargin + row.indent;
  RunShift previous = RunShift::Base;
  int previous_x = x;
  int previous_width = 0;
  for (TextRun& run : ParseRowMarkup(row.text)) {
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

// Calls place(row, centre line) for each row that shows, top to bottom.
template <typename Place>
void ForEachRow(const std::vector<TopicRow>& rows, Place place) {
  int y = kFirstRowY;
  for (const TopicRow& row : rows) {
    const RowLayout layout = LayoutFor(row.kind);
    if (row.kind != RowKind::Gap) place(row, y + layout.padding);
    y += layout.height;
  }
}

void DrawRows(const std::vector<TopicRow>& rows) {
  ForEachRow(rows, [](const TopicRow& row, int y) {
    int right = 0;
    for (const PlacedRun& run : PlaceRow(row, y, right)) {
      DrawStyledText(run.text, run.x, run.y, run.style);
    }
  });
}

// The return hint and the start lines are set alike, in the small style.
constexpr int16_t kHintColour = 1;  // the titles' blue: part of the page frame, not of its content

int StartLineLeft(const StartLine& line) {
  return line.x >= 0 ? line.x : (GetMaxX() - RunWidth(line.text, SmallTextStyle)) / 2;
}

void DrawLine(const StartLine& line) {
  TextStyle style = SmallTextStyle;
  style.Color = line.colour;
  DrawStyledText(line.text, StartLineLeft(line), line.y, style);
}

void DrawReturnHint() { DrawLine({kReturnHint, -1, kHintY, kHintColour}); }

// What the start line's wait ended on.
enum class StartAnswer { Start, Key, Click };

// The start line's wait: Enter or a left click in the target starts. Any other
// key has ended the page (the helpers' flush after it would lose a key put
// back); any other click is left down for the page's wait, which ends on it.
StartAnswer StartChosen(const PageStart& start) {
  const MenuRect target = StartTarget(start);
  const KeyOrClick in = NextKeyOrClick();
  if (!in.click) return in.IsKey(keys::kEnter) ? StartAnswer::Start : StartAnswer::Key;
  if (in.buttons != 1 || !StrictlyInside(target, in.x, in.y)) {
    return StartAnswer::Click;
  }
  WaitForButtonsUp();
  return StartAnswer::Start;
}

// How the page goes on after its start line.
enum class AfterStart { Wait, KeyEnded, ScreenShown };

// Runs the page's start line: Enter or a click started something, or another
// key or click answered. Something with a screen of its own ends the page; a
// key has ended it already; after a game on the page, or a click, it waits,
// unless the game has waited for the page's last key or click itself.
AfterStart RunStart(const PageStart& start, int16_t& choice) {
  DrawLine(start.line);
  switch (StartChosen(start)) {
    case StartAnswer::Key:
      return AfterStart::KeyEnded;
    case StartAnswer::Click:
      return AfterStart::Wait;
    case StartAnswer::Start:
      break;
  }
  if (start.on == StartsOn::OwnScreen) {
    start.action(choice);
    return AfterStart::ScreenShown;
  }
  SaveGraphState();
  start.action(choice);
  RestoreGraphState();
  return start.on == StartsOn::ThePageToItsEnd ? AfterStart::KeyEnded : AfterStart::Wait;
}

}  // namespace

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
  PlaceRow(TopicRow{kind, text, 0}, 0, right);
  return right - kLeftMargin;
}

int DrawMarkup(std::string_view text, RowKind kind, int x, int y, int colour) {
  int right = 0;
  const TopicRow row{kind, text, static_cast<int16_t>(x - kLeftMargin)};
  for (const PlacedRun& run : PlaceRow(row, y, right)) {
    SetColor(colour);
    SetTextStyle(run.style.Font, HorizDir, run.style.CharSize);
    SetTextJustify(run.style.HorizJustify, run.style.VertJustify);
    OutTextXY(run.x, run.y, run.text);
    if (run.style.Bold) OutTextXY(run.x - 1, run.y, run.text);
  }
  return right;
}

PageStart ExplorerStart(void (*explorer)(int16_t& choice)) {
  return {explorer, StartsOn::OwnScreen, {kExploreHint, -1, kHintY, kHintColour}, {}};
}

// The line's own box: its text's width and the small style's height, with a
// few pixels round it so that a click on the line's ends still counts.
MenuRect StartTarget(const PageStart& start) {
  const MenuRect& t = start.target;
  if (t.Top != 0 || t.Bottom != 0 || t.Left != 0 || t.Right != 0) return t;
  SetTextStyle(SmallTextStyle.Font, HorizDir, SmallTextStyle.CharSize);
  const int half_height = TextHeight("I") / 2 + 3;
  const int left = StartLineLeft(start.line);
  return {static_cast<int16_t>(start.line.y - half_height),
          static_cast<int16_t>(start.line.y + half_height), static_cast<int16_t>(left - 4),
          static_cast<int16_t>(left + TextWidth(start.line.text) + 4)};
}

std::vector<RowExtent> LayOutRows(const TopicPage& page) {
  std::vector<RowExtent> extents;
  ForEachRow(page.rows, [&extents](const TopicRow& row, int y) {
    int right = 0;
    PlaceRow(row, y, right);
    extents.push_back({right, y});
  });
  return extents;
}

void ShowTopicPage(Topic id, int16_t& choice) {
  const TopicPage& page = TopicPageFor(id);
  TopicShown = id;
  ScreenName = "topic";
  PageTitle = std::string(page.title);
  ClearScreenValues();  // a game on the page lists its own
  // Before the page's drawing: a game on the page takes its clicks as the page's.
  platform::MouseScreenStarts();
  ClearScreen();
  DrawStyledText(page.title, 20, 25, TitleTextStyle);
  DrawRows(page.rows);
  if (page.drawing != nullptr) {
    SaveGraphState();
    page.drawing();
    RestoreGraphState();
  }
  const AfterStart after =
      page.start.action != nullptr ? RunStart(page.start, choice) : AfterStart::Wait;
  if (after != AfterStart::ScreenShown) {
    DrawReturnHint();
    if (after == AfterStart::Wait) WaitForKeyOrClick();
  }
  ClearScreen();
}
