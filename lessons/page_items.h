// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson page contents as data: styled texts and thin or thick rules at fixed
// places, drawn in the order listed. Relies on the session's drawing helpers.
#pragma once

#include <initializer_list>
#include <string_view>

#include "toolkit/session.h"

struct PageItem {
  enum Kind { Text, ThinRule, ThickRule } kind;
  std::string_view text;  // Text only
  int x, y;
  const TextStyle* style;  // Text only
  int x2;                  // rules: right end, on the same y
};

inline PageItem TextAt(std::string_view text, int x, int y, const TextStyle& style) {
  return {PageItem::Text, text, x, y, &style, 0};
}
inline PageItem ThinRuleAt(int x1, int x2, int y) {
  return {PageItem::ThinRule, {}, x1, y, nullptr, x2};
}
inline PageItem ThickRuleAt(int x1, int x2, int y) {
  return {PageItem::ThickRule, {}, x1, y, nullptr, x2};
}

inline void DrawPageItems(std::initializer_list<PageItem> items) {
  for (const PageItem& item : items) {
    if (item.kind == PageItem::Text)
      DrawStyledText(item.text, item.x, item.y, *item.style);
    else
      DrawThinOrThickLine(item.x, item.y, item.x2, item.y, item.kind == PageItem::ThickRule);
  }
}
