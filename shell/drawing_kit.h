// Small pieces the topic page drawings share: rounding to pixels, numbers as
// text, and an arrow with an open head. Graphics library only, like the
// drawings themselves (shell/topic_page_drawings.h).
#pragma once

#include <string>

namespace drawing_kit {

int Round(double value);
// value with the given number of decimals ("3.40").
std::string Fixed(double value, int decimals);
// A line in the colour from (x1, y1) to (x2, y2) with an 8-pixel head at its end.
void Arrow(int x1, int y1, int x2, int y2, int colour);

}  // namespace drawing_kit
