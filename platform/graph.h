// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics library: a classic procedural 2-D interface over one 640 x 480
// framebuffer of 16 palette indices. Both backends show exactly these pixels.
// Every operation counts as one graphics operation for the backend (pacing of
// presentation in the window, key-after and the hang guard in scripts).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using FillPattern = std::array<uint8_t, 8>;  // one byte a row, MSB leftmost

// Fonts, justification, styles and modes as the library numbers them.
enum : int {
  DefaultFont = 0,
  TriplexFont = 1,
  SmallFont = 2,
  SansSerifFont = 3,
  HorizDir = 0,
  LeftText = 0,
  CenterText = 1,
  RightText = 2,
  BottomText = 0,
  TopText = 2,
  SolidLn = 0,
  DottedLn = 1,
  NormWidth = 1,
  ThickWidth = 3,
  EmptyFill = 0,
  SolidFill = 1,
  UserFill = 12,
  CopyPut = 0,
  XorPut = 1,
  OrPut = 2,
  AndPut = 3,
  NotPut = 4,
  grOk = 0,
  grNotDetected = -2,
  grInvalidDriver = -4,
};

struct LineSettingsType {
  int LineStyle;
  unsigned Pattern;
  int Thickness;
};
struct FillSettingsType {
  int Pattern;
  int Color;
};
struct TextSettingsType {
  int Font;
  int Direction;
  int CharSize;
  int Horiz;
  int Vert;
};

// Session. RegisterDriver/RegisterFont return a negative value on failure.
int RegisterDriver();
int RegisterFont(int font);
void InitGraph(int driver, int mode, std::string_view path);
void SetGraphMode(int mode);
int GraphResult();
void ClearDevice();
void CloseGraph();
int GetMaxX();
int GetMaxY();

// Colours: palette indices 0..15; SetPalette gives an index a 6-bit EGA value.
void SetColor(int color);
int GetColor();
void SetBkColor(int color);
int GetBkColor();
void SetPalette(int index, int ega_value);

// Lines, with a current position that the line operations advance.
void SetLineStyle(int style, unsigned pattern, int thickness);
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
int GetX();
int GetY();
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);

// Fills. A user pattern's set bits take the colour, clear bits the background.
void SetFillStyle(int pattern, int color);
void SetFillPattern(const FillPattern& pattern, int color);
void Bar(int x1, int y1, int x2, int y2);
void FloodFill(int x, int y, int border);

// Text in the 8 x 8 bitmap font and the three stroked fonts.
void SetTextStyle(int font, int direction, int char_size);
void SetTextJustify(int horiz, int vert);
void OutText(std::string_view text);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// Images: ImageSize bytes hold GetImage of the rectangle; PutImage puts it back
// with its top-left corner at (x, y).
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, int mode);

// Settings, as SaveGraphState keeps them.
void GetLineSettings(LineSettingsType& settings);
void GetFillSettings(FillSettingsType& settings);
void GetTextSettings(TextSettingsType& settings);
