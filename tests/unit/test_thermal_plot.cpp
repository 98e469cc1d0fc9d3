// SPDX-License-Identifier: GPL-2.0-or-later
// The thermal spectrum chart: where its curve peaks and starts, the cut-off
// that breaks a curve too tall for the chart, and the axis and tick labels.
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/thermal_plot.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/trace.h"
#include "tests/unit/null_backend.h"
#include "toolkit/session.h"

namespace {

constexpr int kColour = 14;

class ThermalPlot : public NullBackendTest {
 protected:
  void SetUp() override {
    NullBackendTest::SetUp();
    StartGraphics();
  }
  // The curve alone: the pixels a full plot sets that the axes and labels
  // (drawn without a curve, step wider than the axis) do not.
  std::vector<std::pair<int, int>> CurvePixels(int x0, int y0, int h, int w, int t) {
    ClearDevice();
    PlotThermalSpectrum(x0, y0, h, w, t, SolidLn, NormWidth, w + 1, kColour);
    const auto axes = platform::Screen().pixels;
    ClearDevice();
    PlotThermalSpectrum(x0, y0, h, w, t, SolidLn, NormWidth, 1, kColour);
    std::vector<std::pair<int, int>> curve;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y) * platform::kScreenWidth + x;
        if (platform::Screen().pixels[i] == kColour && axes[i] != kColour) curve.push_back({x, y});
      }
    }
    return curve;
  }
};

struct PeakCase {
  int x0, y0, h, w, t;
  int peak_p;       // pixels from the energy axis where the unrounded curve peaks
  int peak_height;  // pixels above the baseline
};

TEST_F(ThermalPlot, CurvesPeakWherePlancksLawPutsThem) {
  const PeakCase cases[] = {
      {409, 379, 179, 220, 2500, 85, 28},
      {409, 379, 179, 220, 3000, 71, 70},
      {200, 330, 200, 180, 2200, 79, 45},
      {200, 330, 200, 180, 3000, 58, 214},
  };
  for (const PeakCase& c : cases) {
    SCOPED_TRACE("T = " + std::to_string(c.t) + " K, W = " + std::to_string(c.w));
    const auto curve = CurvePixels(c.x0, c.y0, c.h, c.w, c.t);
    ASSERT_FALSE(curve.empty());
    int top = platform::kScreenHeight;
    for (const auto& [x, y] : curve) top = std::min(top, y);
    EXPECT_EQ(c.y0 - top, c.peak_height);
    // The flat top of the rounded curve spans the true peak.
    bool peak_column_on_top = false;
    for (const auto& [x, y] : curve) peak_column_on_top |= (y == top && x == c.x0 + c.peak_p);
    EXPECT_TRUE(peak_column_on_top);
  }
}

TEST_F(ThermalPlot, CurveStartsOnTheBaselineFivePixelsOutAndEndsAboveIt) {
  const auto curve = CurvePixels(200, 330, 200, 180, 2600);
  int left = platform::kScreenWidth, right = -1, right_y = 0;
  for (const auto& [x, y] : curve) {
    if (x < left) left = x;
    if (x > right) right = x, right_y = y;
  }
  // The start point (205, 330) lies on the axis; the first computed point,
  // too low to show, is lifted to one pixel above it.
  EXPECT_EQ(left, 206);
  EXPECT_EQ(platform::Screen().pixels[329 * platform::kScreenWidth + 206], kColour);
  EXPECT_EQ(right, 200 + 180 + 5);
  EXPECT_GE(330 - right_y, 6);
  EXPECT_LE(330 - right_y, 25);
}

TEST_F(ThermalPlot, CurveTooTallForTheChartIsBrokenNotJoined) {
  // At 4000 K the curve would peak far above H + 77 = 277 pixels.
  const auto curve = CurvePixels(200, 330, 200, 180, 4000);
  bool near_peak = false;
  for (const auto& [x, y] : curve) {
    EXPECT_GT(y, 330 - 277) << "curve pixel at or above the cut-off, x " << x;
    near_peak |= (x >= 240 && x <= 248);
  }
  EXPECT_FALSE(near_peak) << "the pieces on both sides of the peak were joined";
}

TEST_F(ThermalPlot, NoCurveWithoutAStepOrTemperature) {
  for (const auto& [t, step] : {std::pair{3000, 0}, std::pair{0, 1}, std::pair{3000, 181}}) {
    ClearDevice();
    PlotThermalSpectrum(200, 330, 200, 180, t, SolidLn, NormWidth, step, kColour);
    EXPECT_EQ(platform::Screen().pixels[(330 - 100) * platform::kScreenWidth + 258], 0)
        << "T " << t << " step " << step;
    EXPECT_EQ(platform::Screen().pixels[330 * platform::kScreenWidth + 300], kColour);
  }
}

TEST_F(ThermalPlot, LabelsSitAtTheirFixedOffsets) {
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  platform::Traces().text = log;
  PlotThermalSpectrum(200, 330, 200, 180, 2600, SolidLn, NormWidth, 1, kColour);
  platform::Traces().text = nullptr;
  std::rewind(log);
  std::vector<std::string> lines;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, log) != nullptr) lines.emplace_back(buffer);
  std::fclose(log);
  // time x y font size hjust vjust colour text
  const std::vector<std::string> want = {
      " 204 142 2 5 0 0 14 ENERGY\n", " 225 357 2 5 0 0 14 WAVELENGTH (nanometers)\n",
      " 240 344 2 5 0 0 14 1000\n",   " 300 344 2 5 0 0 14 2000\n",
      " 360 344 2 5 0 0 14 3000\n",
  };
  ASSERT_EQ(lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(lines[i].substr(lines[i].find(' ')), want[i]);
  }
}

}  // namespace
