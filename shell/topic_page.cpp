// SPDX-License-Identifier: GPL-2.0-or-later
// The topic page renderer: lays the rows out in the row markup
// (toolkit/row_markup.h), draws the title, rows, drawing and return hint (or
// the start line of what the page starts on Enter), then waits for a key or
// click. Relies on the styled-text helpers, the pointer calls and WaitForKeyOrClick.
#include "shell/topic_page.h"

#include <algorithm>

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

// ---- Layout ---------------------------------------------------------------

constexpr int kLeftMargin = 18;
constexpr int kFirstRowY = 64;
constexpr int kHintY = 466;

int RunWidth(std::string_view text, const TextStyle& style) {
  SetTextStyle(style.Font, HorizDir, style.CharSize);
  return TextWidth(text);
}

// Places the runs of a row whose centre line is y.
std::vector<PlacedRun> PlaceRow(const TopicRow& row, int y, int& right) {
  return PlaceMarkup(row.text, row.kind, kLeftMargin + row.indent, y, right);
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

// A row is read out whole, its raised and lowered figures with it, in place
// of the runs it is drawn in.
void NoteRow(const TopicRow& row, int y, const std::vector<PlacedRun>& runs) {
  std::erase_if(ScreenTexts, [&runs](const ScreenText& t) {
    return std::any_of(runs.begin(), runs.end(), [&t](const PlacedRun& run) {
      return !t.markup && t.x == run.x && t.y == run.y && t.text == run.text;
    });
  });
  NoteScreenText(
      {kLeftMargin + row.indent, y, LayoutFor(row.kind).base.Font, true, std::string(row.text)});
}

void DrawRows(const std::vector<TopicRow>& rows) {
  ForEachRow(rows, [](const TopicRow& row, int y) {
    int right = 0;
    const std::vector<PlacedRun> runs = PlaceRow(row, y, right);
    for (const PlacedRun& run : runs) DrawStyledText(run.text, run.x, run.y, run.style);
    NoteRow(row, y, runs);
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
