// The explorers' shared frame: the screen with its control panel and status
// line, the poll with the sound toggle shown, limited steps, readouts, charts
// and markers. Relies on the control panel, the session's helpers and sounds,
// and the graphics library.
#include "lessons/explorer_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/graph.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"

namespace {

constexpr int kLabelSize = 5;
constexpr int kInk = 15;

void Label(int x, int y, std::string_view text, int horizontal) {
  DrawLabel(x, y, text, kInk, horizontal);
}

}  // namespace

void DrawLabel(int x, int y, std::string_view text, int colour, int justify) {
  SetColor(colour);
  SetTextStyle(SmallFont, HorizDir, kLabelSize);
  SetTextJustify(justify, CenterText);
  OutTextXY(x, y, text);
}

void OpenExplorer(std::string_view screen, std::string_view title,
                  std::initializer_list<ExplorerButton> buttons, int16_t quit_slot) {
  ScreenName = std::string(screen);
  ClearScreenValues();
  ClearScreen();
  DrawStyledText(title, 20, 25, TitleTextStyle);
  for (auto& label : PanelLabels) label.clear();
  for (int slot = 1; slot <= 8; ++slot) PanelEnabled[slot] = 0;
  for (const ExplorerButton& b : buttons) {
    PanelLabels[b.slot] = std::string(b.upper);
    PanelLabels[8 + b.slot] = std::string(b.lower);
    PanelEnabled[b.slot] = 1;
  }
  EscapeButton = quit_slot;
  DrawControlPanel(PanelLabels);
  SaveGraphState();
  DrawBarStatusLine();
  RestoreGraphState();
}

int16_t PollExplorer() {
  const bool sound_was = SoundOn;
  const int16_t pressed = PollControlPanel();
  if (SoundOn != sound_was) {
    SaveGraphState();
    DrawBarStatusLine();
    RestoreGraphState();
  }
  return pressed;
}

void CloseExplorer() {
  EscapeButton = 5;
  ClearScreenValues();
}

bool StepSetting(int& value, int step, int lowest, int highest) {
  const int next = value + step;
  if (next < lowest || next > highest) {
    SoundTick();
    SoundLimit();
    return false;
  }
  value = next;
  return true;
}

int DrawExplorerText(std::string_view text, int x, int y, int size, int colour) {
  SetColor(colour);
  SetTextJustify(LeftText, CenterText);
  size_t start = 0;
  while (start < text.size()) {
    const size_t caret = text.find('^', start);
    const std::string_view plain = text.substr(start, caret - start);
    SetTextStyle(SmallFont, HorizDir, size);
    OutTextXY(x, y, plain);
    x += TextWidth(plain);
    if (caret == std::string_view::npos) break;
    size_t end = caret + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const std::string_view raised = text.substr(caret + 1, end - caret - 1);
    SetTextStyle(SmallFont, HorizDir, size - 1);
    OutTextXY(x, y - 4, raised);
    x += TextWidth(raised) + 1;
    start = end;
  }
  return x;
}

void DrawReadout(std::string_view text, int x, int y, int width, int colour, int size) {
  SetTextStyle(SmallFont, HorizDir, size);
  const int half = TextHeight("I") / 2 + 3;
  SetFillStyle(EmptyFill, 0);
  Bar(x, y - half, x + width, y + half);
  DrawExplorerText(text, x, y, size, colour);
}

std::string Decimals(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // A value that rounds to zero is written without a sign.
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

int ExplorerChart::X(double x) const {
  return left + static_cast<int>(std::lround((x - x_min) / (x_max - x_min) * (right - left)));
}

int ExplorerChart::Y(double y) const {
  return bottom - static_cast<int>(std::lround((y - y_min) / (y_max - y_min) * (bottom - top)));
}

void DrawChartAxes(const ExplorerChart& c, double x_step, int x_decimals, double y_step,
                   int y_decimals, std::string_view x_title, std::string_view y_title) {
  SetColor(kInk);
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(c.left, c.bottom, c.right, c.bottom);
  Line(c.left, c.bottom, c.left, c.top);
  const int x_ticks = static_cast<int>(std::floor((c.x_max - c.x_min) / x_step + 1e-9));
  for (int k = 0; k <= x_ticks; ++k) {
    const double v = c.x_min + k * x_step;
    SetColor(kInk);
    Line(c.X(v), c.bottom, c.X(v), c.bottom + 3);
    Label(c.X(v), c.bottom + 10, Decimals(v, x_decimals), CenterText);
  }
  const int y_ticks = static_cast<int>(std::floor((c.y_max - c.y_min) / y_step + 1e-9));
  for (int k = 0; k <= y_ticks; ++k) {
    const double v = c.y_min + k * y_step;
    SetColor(kInk);
    Line(c.left - 3, c.Y(v), c.left, c.Y(v));
    Label(c.left - 5, c.Y(v), Decimals(v, y_decimals), RightText);
  }
  Label((c.left + c.right) / 2, c.bottom + 22, x_title, CenterText);
  Label(c.left - 8, c.top - 12, y_title, LeftText);
}

void DrawChartCurve(const ExplorerChart& c, const std::vector<std::pair<double, double>>& points,
                    int colour) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, NormWidth);
  bool pen_down = false;
  for (const auto& [x, y] : points) {
    const bool inside =
        std::isfinite(y) && x >= c.x_min && x <= c.x_max && y >= c.y_min && y <= c.y_max;
    if (!inside) {
      pen_down = false;
      continue;
    }
    if (pen_down)
      LineTo(c.X(x), c.Y(y));
    else
      MoveTo(c.X(x), c.Y(y));
    pen_down = true;
  }
}

namespace {

int DiscHalfWidth(int radius, int dy) {
  return static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
}

}  // namespace

void DrawDisc(int x, int y, int radius, int colour) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = DiscHalfWidth(radius, dy);
    Line(x - half, y + dy, x + half, y + dy);
  }
}

void PixelMarker::ShowDot(int x, int y, int radius, int colour) {
  Hide();
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = DiscHalfWidth(radius, dy);
    for (int dx = -half; dx <= half; ++dx) {
      const int px = x + dx, py = y + dy;
      under_.push_back({px, py, GetPixel(px, py)});
      PutPixel(px, py, colour);
    }
  }
}

void PixelMarker::Hide() {
  for (auto it = under_.rbegin(); it != under_.rend(); ++it) PutPixel(it->x, it->y, it->colour);
  under_.clear();
}
