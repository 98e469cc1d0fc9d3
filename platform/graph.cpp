// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics library's operations (all but text): session, colours, lines,
// shapes, fills, images and settings. Each counts as one operation; the pixel
// work is done by the primitives of raster.h, which count nothing.
#include "platform/graph.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/machine.h"
#include "platform/raster.h"

using platform::raster::CountOp;

namespace {

// The machine's screen and drawing state, reached without a call.
platform::Framebuffer& Screen() { return platform::Machine().screen; }
platform::raster::GraphState& State() { return platform::Machine().graph; }

constexpr int kGrError = -11;
constexpr int kGrInvalidMode = -10;
constexpr int kGrInvalidFont = -13;
constexpr int kScreenMode = 2;  // 640 x 480, 16 colours
constexpr int kLastPutMode = NotPut;

// Positions are summed in 64 bits and saturate here, so a move past the int range stays at INT_MAX
// or INT_MIN instead of wrapping to the other side.
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Line in the current colour, style and thickness; no current position.
void StyledLine(long long x1, long long y1, long long x2, long long y2) {
  const auto& s = State();
  const unsigned pattern = platform::raster::LineStylePattern(s.line.LineStyle, s.line.Pattern);
  // Only a thin line with the solid pattern takes the plain path. A thick solid line goes through
  // DrawPatternLine too, since that is the call that is given the thickness.
  if (s.line.Thickness < ThickWidth && pattern == platform::raster::kSolidLinePattern)
    platform::raster::DrawSolidLine(x1, y1, x2, y2, s.color);
  else
    platform::raster::DrawPatternLine(x1, y1, x2, y2, s.color, s.line.Thickness, pattern);
}

// Draws to the point and makes it the current position.
void LineToPoint(long long x, long long y) {
  auto& s = State();
  // The line must be drawn before the position moves, because it starts at the old one. It runs to
  // the unclamped end point; only the stored position is clamped, so a far-off end does not bend
  // the line.
  StyledLine(s.cp_x, s.cp_y, x, y);
  s.cp_x = ClampToInt(x);
  s.cp_y = ClampToInt(y);
}

void ResetMode() {
  auto& s = State();
  // Assigning a fresh GraphState resets colours, position, line and fill settings at once, and
  // would wipe the pending result as well, so that is carried across.
  const int result = s.graph_result;
  s = platform::raster::GraphState{};
  s.graph_result = result;  // only GraphResult clears a reported failure
  Screen().ega = platform::kDefaultEgaPalette;
  Screen().pixels.fill(0);
  platform::raster::MarkScreenChanged();
}

// Images: a header of width and height (16 bits each, low byte first), then
// one palette index a pixel, row by row.
constexpr unsigned kImageHeader = 4;
// Largest side two header bytes can hold. It also keeps ImageSize within 32 bits: 65535 * 65535 +
// 4 is 4294836229, just below 2^32.
constexpr long long kMaxImageSide = 0xFFFF;

struct ImageRect {
  long long x1, y1, w, h;
  bool fits;  // both sides storable in the header
};

// Accepts the corners in either order and counts both edges, so x from 10 to 19 is 10 wide. The
// arithmetic is 64-bit because the distance between two ints can exceed an int.
ImageRect Normalise(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  const long long w = r - l + 1, h = b - t + 1;
  return {l, t, w, h, w <= kMaxImageSide && h <= kMaxImageSide};
}

// Combines one pixel, or eight packed in a word (every byte's high bits masked).
template <typename T>
T Combine(T dst, T src, int mode, T low_bits) {
  // With dst 12 and src 10, the modes give 6 for XorPut, 14 for OrPut, 8 for AndPut, 5 for NotPut
  // and 10 for a plain copy. XorPut and OrPut leave dst unmasked, so the result stays within 0..15
  // only if the screen already holds such values.
  switch (mode) {
    case XorPut:
      return dst ^ (src & low_bits);
    case OrPut:
      return dst | (src & low_bits);
    case AndPut:
      return dst & src & low_bits;
    case NotPut:
      return ~src & low_bits;
    default:
      return src & low_bits;
  }
}

// One row of the image onto the screen, eight pixels at a time.
void PutRow(uint8_t* to, const uint8_t* from, size_t n, int mode) {
  constexpr uint64_t kLow = 0x0F0F0F0F0F0F0F0FULL;
  size_t i = 0;
  // A row of 20 pixels takes two words and leaves four for the loop below. Every operation works
  // bit by bit with no carry between bytes, so the machine's byte order does not matter; memcpy
  // allows for rows that start at unaligned addresses.
  for (; i + 8 <= n; i += 8) {
    uint64_t d, s;
    std::memcpy(&d, to + i, 8);
    std::memcpy(&s, from + i, 8);
    d = Combine<uint64_t>(d, s, mode, kLow);
    std::memcpy(to + i, &d, 8);
  }
  for (; i < n; ++i) to[i] = Combine<uint8_t>(to[i], from[i], mode, 15);
}

// Clips the image to the screen, then combines the visible part row by row. There is no length to
// check against, so the caller's bitmap must hold the header and all width * height pixels it
// announces.
void PutImageRows(long long x, long long y, const uint8_t* image, int mode) {
  const long long w = image[0] | (image[1] << 8), h = image[2] | (image[3] << 8);
  const uint8_t* src = image + kImageHeader;
  const long long x_first = std::max<long long>(x, 0);
  const long long x_last = std::min<long long>(x + w - 1, platform::kScreenWidth - 1);
  const long long y_first = std::max<long long>(y, 0);
  const long long y_last = std::min<long long>(y + h - 1, platform::kScreenHeight - 1);
  // Catches an image wholly off the screen and one with a zero side, whose last column or row
  // falls before its first. Past this point n is at least 1.
  if (x_first > x_last || y_first > y_last) return;
  const size_t n = static_cast<size_t>(x_last - x_first + 1);
  for (long long row = y_first; row <= y_last; ++row) {
    // Skips the clipped rows and columns in the source. At x = -3 and width 10, columns 0 to 6 are
    // drawn, n is 7 and reading starts at the fourth pixel of each row.
    const uint8_t* from = src + (row - y) * w + (x_first - x);
    uint8_t* to = Screen().pixels.data() + row * platform::kScreenWidth + x_first;
    PutRow(to, from, n, mode);
  }
  platform::raster::MarkChanged(x_first, y_first, x_last, y_last);
}

}  // namespace

// ---------------------------------------------------------------------------
// Session

int RegisterDriver() {
  const int result = platform::ActiveBackend().DriverAvailable() ? 0 : grInvalidDriver;
  CountOp();
  return result;
}

// Gives the font number back on success. A failure is told only by the return value; GraphResult
// is not affected.
int RegisterFont(int font) {
  const int result = font >= DefaultFont && font <= SansSerifFont ? font : kGrInvalidFont;
  CountOp();
  return result;
}

// The arguments are ignored: the backend alone decides whether a screen opens. The result is set
// to grOk before ResetMode, which preserves whatever it finds there. On failure the pixels,
// palette and drawing settings stay as they were.
void InitGraph(int, int, std::string_view) {
  bool& screen_open = platform::Machine().screen_open;
  screen_open = platform::ActiveBackend().OpenScreen();
  if (screen_open) {
    State().graph_result = grOk;
    ResetMode();
  } else {
    State().graph_result = grNotDetected;
  }
  CountOp();
}

// Needs an open screen, and that is tested first, so a wrong mode on a closed screen reports
// grNotDetected. A successful call clears the screen and settings but not an earlier failure.
void SetGraphMode(int mode) {
  if (!platform::Machine().screen_open)
    State().graph_result = grNotDetected;
  else if (mode != kScreenMode)
    State().graph_result = kGrInvalidMode;
  else
    ResetMode();
  CountOp();
}

// Reading the result resets it, so a second call in a row returns grOk. A later failure overwrites
// an unread one.
int GraphResult() {
  const int result = State().graph_result;
  State().graph_result = grOk;
  CountOp();
  return result;
}

// Unlike ResetMode, this keeps the palette, colours and line and fill settings; it fills with the
// background colour and only moves the current position to the origin.
void ClearDevice() {
  auto& s = State();
  Screen().pixels.fill(static_cast<uint8_t>(s.bk_color & 15));
  Screen().picture_begun = true;
  platform::raster::MarkScreenChanged();
  s.cp_x = s.cp_y = 0;
  CountOp();
}

void CloseGraph() {
  bool& screen_open = platform::Machine().screen_open;
  // The backend is told only when a screen is open, so closing twice is harmless and still counts
  // as an operation.
  if (screen_open) platform::ActiveBackend().CloseScreen();
  screen_open = false;
  CountOp();
}

int GetMaxX() {
  CountOp();
  return platform::kScreenWidth - 1;
}

int GetMaxY() {
  CountOp();
  return platform::kScreenHeight - 1;
}

// ---------------------------------------------------------------------------
// Colours

void SetColor(int color) {
  State().color = color & 15;
  CountOp();
}

int GetColor() {
  CountOp();
  return State().color;
}

void SetBkColor(int color) {
  State().bk_color = color & 15;
  CountOp();
}

int GetBkColor() {
  CountOp();
  return State().bk_color;
}

void SetPalette(int index, int ega_value) {
  if (index < 0 || index > 15) {
    State().graph_result = kGrError;
  } else {
    uint8_t& entry = Screen().ega[static_cast<size_t>(index)];
    const uint8_t value = static_cast<uint8_t>(ega_value & 63);
    // Pixels store indices, so a new entry recolours the whole screen. Setting the value already
    // there marks nothing and spares the backend a needless redraw. Values are cut to six bits
    // first: 65 is the same as 1.
    if (entry != value) {
      entry = value;
      platform::raster::MarkScreenChanged();
    }
  }
  CountOp();
}

// ---------------------------------------------------------------------------
// Lines and shapes

void SetLineStyle(int style, unsigned pattern, int thickness) {
  auto& s = State();
  // A rejected call leaves the previous style, pattern and thickness all in force.
  if (style < SolidLn || style > 4 || (thickness != NormWidth && thickness != ThickWidth))
    s.graph_result = kGrError;
  else
    s.line = LineSettingsType{style, pattern, thickness};
  CountOp();
}

void MoveTo(int x, int y) {
  State().cp_x = x;
  State().cp_y = y;
  CountOp();
}

void MoveRel(int dx, int dy) {
  auto& s = State();
  s.cp_x = ClampToInt(static_cast<long long>(s.cp_x) + dx);
  s.cp_y = ClampToInt(static_cast<long long>(s.cp_y) + dy);
  CountOp();
}

void LineTo(int x, int y) {
  LineToPoint(x, y);
  CountOp();
}

void LineRel(int dx, int dy) {
  const auto& s = State();
  // Both sums are formed before LineToPoint updates the position, and in 64 bits, so the end may
  // lie outside the int range.
  LineToPoint(static_cast<long long>(s.cp_x) + dx, static_cast<long long>(s.cp_y) + dy);
  CountOp();
}

int GetX() {
  CountOp();
  return State().cp_x;
}

int GetY() {
  CountOp();
  return State().cp_y;
}

void Line(int x1, int y1, int x2, int y2) {
  StyledLine(x1, y1, x2, y2);
  CountOp();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  // Thick horizontals reach one pixel past the sides so the corners are square.
  const long long ext = State().line.Thickness >= ThickWidth ? 1 : 0;
  // The four sides follow one another round the outline: top rightwards, right side down, bottom
  // leftwards, left side up. Keep the direction of each when editing, since the end points are
  // passed on in that order to the pattern drawing.
  StyledLine(l - ext, t, r + ext, t);
  StyledLine(r, t, r, b);
  StyledLine(r + ext, b, l - ext, b);
  StyledLine(l, b, l, t);
  CountOp();
}

// Takes the current colour and thickness but not the line style or pattern.
void Circle(int x, int y, int radius) {
  const auto& s = State();
  platform::raster::DrawCircle(x, y, radius, s.color, s.line.Thickness);
  CountOp();
}

void PutPixel(int x, int y, int color) {
  platform::raster::PlotPixel(x, y, color);
  CountOp();
}

// A point off the screen reads as 0, the same as a pixel of index 0, and reports no failure.
int GetPixel(int x, int y) {
  int value = 0;
  if (x >= 0 && y >= 0 && x < platform::kScreenWidth && y < platform::kScreenHeight)
    value = Screen().pixels[static_cast<size_t>(y) * platform::kScreenWidth + x];
  CountOp();
  return value;
}

// ---------------------------------------------------------------------------
// Fills

void SetFillStyle(int pattern, int color) {
  auto& s = State();
  // A user pattern can only be set with its bitmap (SetFillPattern).
  if (pattern < EmptyFill || pattern >= UserFill)
    s.graph_result = kGrError;
  else
    s.fill = FillSettingsType{pattern, color & 15};
  CountOp();
}

// The bitmap is copied into the state, so the caller may reuse its own. A later SetFillStyle
// changes the pattern number but leaves this copy in place.
void SetFillPattern(const FillPattern& pattern, int color) {
  auto& s = State();
  s.user_pattern = pattern;
  s.fill = FillSettingsType{UserFill, color & 15};
  CountOp();
}

void Bar(int x1, int y1, int x2, int y2) {
  platform::raster::FillBar(x1, y1, x2, y2, platform::raster::CurrentFillTile());
  CountOp();
}

void FloodFill(int x, int y, int border) {
  platform::raster::FloodRegion(x, y, border, platform::raster::CurrentFillTile());
  CountOp();
}

// ---------------------------------------------------------------------------
// Images

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const ImageRect r = Normalise(x1, y1, x2, y2);
  unsigned size = 0;
  if (r.fits)
    size = kImageHeader + static_cast<unsigned>(r.w) * static_cast<unsigned>(r.h);
  else
    State().graph_result = kGrError;
  CountOp();
  return size;
}

void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  const ImageRect r = Normalise(x1, y1, x2, y2);
  // Too large for ImageSize means no buffer was sized for it: write nothing.
  if (bitmap == nullptr || !r.fits) {
    State().graph_result = kGrError;
  } else {
    auto* out = static_cast<uint8_t*>(bitmap);
    out[0] = static_cast<uint8_t>(r.w & 0xFF);
    out[1] = static_cast<uint8_t>(r.w >> 8);
    out[2] = static_cast<uint8_t>(r.h & 0xFF);
    out[3] = static_cast<uint8_t>(r.h >> 8);
    uint8_t* dst = out + kImageHeader;
    // Pixels beyond the screen edges are never copied below, so they must be zeroed here; the
    // image keeps its full requested size even when partly or wholly off the screen.
    std::memset(dst, 0, static_cast<size_t>(r.w * r.h));
    const long long x_first = std::max<long long>(r.x1, 0);
    const long long x_last = std::min<long long>(r.x1 + r.w - 1, platform::kScreenWidth - 1);
    const long long y_first = std::max<long long>(r.y1, 0);
    const long long y_last = std::min<long long>(r.y1 + r.h - 1, platform::kScreenHeight - 1);
    // Without this test a rectangle beside the screen would give a negative length, which becomes
    // huge as size_t. Rows need no such test, as their loop simply does not run.
    if (x_first <= x_last) {
      for (long long row = y_first; row <= y_last; ++row)
        std::memcpy(dst + (row - r.y1) * r.w + (x_first - r.x1),
                    Screen().pixels.data() + row * platform::kScreenWidth + x_first,
                    static_cast<size_t>(x_last - x_first + 1));
    }
  }
  CountOp();
}

// The mode is checked here because Combine treats an unknown one as a plain copy.
void PutImage(int x, int y, const void* bitmap, int mode) {
  if (bitmap == nullptr || mode < CopyPut || mode > kLastPutMode)
    State().graph_result = kGrError;
  else
    PutImageRows(x, y, static_cast<const uint8_t*>(bitmap), mode);
  CountOp();
}

// ---------------------------------------------------------------------------
// Settings

void GetLineSettings(LineSettingsType& settings) {
  settings = State().line;
  CountOp();
}

void GetFillSettings(FillSettingsType& settings) {
  settings = State().fill;
  CountOp();
}
