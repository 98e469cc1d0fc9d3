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
#include "toolkit/screens.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

Topic TopicShown = Topic::Count;
const StartValues kTopicShownStart(TopicShown);

namespace {

// ---- Layout ---------------------------------------------------------------

constexpr int kLeftMargin = 18;
constexpr int kFirstRowY = 64;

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

void DrawLine(const StartLine& line) {
  TextStyle style = SmallTextStyle;
  style.Color = line.colour;
  DrawStyledText(line.text, StartLineLeft(line), line.y, style);
}

void DrawReturnHint() { DrawLine({kReturnHint, -1, kHintY, kHintColour}); }

// What the start line's wait ended on.
enum class StartAnswer { Start, Ended };

// The start line's wait: Enter or a left click in the target starts. Any other
// key or click has ended the page, as on every page (the helpers' flush after a
// key would lose a key put back; a click is answered once, so the page does not
// wait for another).
StartAnswer StartChosen(const PageStart& start) {
  const MenuRect target = StartTarget(start);
  const KeyOrClick in = NextKeyOrClick();
  if (!in.click) return in.IsKey(keys::kEnter) ? StartAnswer::Start : StartAnswer::Ended;
  if (in.buttons != 1 || !StrictlyInside(target, in.x, in.y)) return StartAnswer::Ended;
  WaitForButtonsUp();
  return StartAnswer::Start;
}

// How the page goes on after its start line.
enum class AfterStart { Wait, Ended, ScreenShown };

// Runs the page's start line: Enter or a click started something, or another
// key or click answered and so ended the page. Something with a screen of its
// own ends the page; after a game on the page it waits, unless the game has
// waited for the page's last key or click itself.
AfterStart RunStart(const PageStart& start, int16_t& choice) {
  DrawLine(start.line);
  if (StartChosen(start) == StartAnswer::Ended) return AfterStart::Ended;
  if (start.on == StartsOn::OwnScreen) {
    start.action(choice);
    return AfterStart::ScreenShown;
  }
  SaveGraphState();
  start.action(choice);
  RestoreGraphState();
  return start.on == StartsOn::ThePageToItsEnd ? AfterStart::Ended : AfterStart::Wait;
}

}  // namespace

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
  ScreenName = screens::kTopic.id;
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
