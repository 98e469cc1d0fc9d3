// SPDX-License-Identifier: GPL-2.0-or-later
// What a page starts on Enter: the explore line of an explorer's page, and the
// box a click on a start line must fall in.
#include "platform/graph.h"
#include "shell/topics/topic_types.h"
#include "toolkit/session.h"

const char kReturnHint[] = "Press any key or click a mouse button to return.";
const char kExploreHint[] = "Press Enter or click here to explore. Any other key returns.";

int StartLineLeft(const StartLine& line) {
  if (line.x >= 0) return line.x;
  SetTextStyle(SmallTextStyle.Font, HorizDir, SmallTextStyle.CharSize);
  return (GetMaxX() - TextWidth(line.text)) / 2;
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
