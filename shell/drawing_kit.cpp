// Small pieces the topic page drawings share.
#include "shell/drawing_kit.h"

#include <cmath>
#include <cstdio>

#include "platform/graph.h"

namespace drawing_kit {

// Helpers that turn computed values into pixels and text; Round sends halves away from zero.
int Round(double value) { return static_cast<int>(std::lround(value)); }

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void Arrow(int x1, int y1, int x2, int y2, int colour) {
  SetColor(colour);
  Line(x1, y1, x2, y2);
  const double angle = std::atan2(y2 - y1, x2 - x1);
  // Each barb runs back from the tip, 0.45 radians off the shaft: a rightward arrow ending at
  // (100, 50) gets (93, 53) and (93, 47).
  for (const double side : {-0.45, 0.45}) {
    Line(x2, y2, x2 - Round(8 * std::cos(angle + side)), y2 - Round(8 * std::sin(angle + side)));
  }
}

}  // namespace drawing_kit
