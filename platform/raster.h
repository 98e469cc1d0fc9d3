// Inside the graphics library: the drawing state and the clipped pixel and line
// primitives that the shapes, fills, images and stroked text are built from.
#pragma once

#include "graph.h"

namespace platform::raster {

struct GraphState {
  int color = 15;
  int bk_color = 0;
  int cp_x = 0, cp_y = 0;  // current position
  LineSettingsType line{SolidLn, 0xFFFF, NormWidth};
  FillSettingsType fill{SolidFill, 15};
  FillPattern user_pattern{};
  TextSettingsType text{DefaultFont, HorizDir, 1, LeftText, TopText};
  int graph_result = grOk;
};

GraphState& State();

// Counts one graphics operation (tell the backend); every public operation calls it.
void CountOp();

// Clipped to the screen; any coordinates are safe.
void PlotPixel(int x, int y, int color);
// A solid line in the colour, 1 or 3 pixels thick, clipped; no style, no current position.
void DrawLine(int x1, int y1, int x2, int y2, int color, int thickness);

}  // namespace platform::raster
