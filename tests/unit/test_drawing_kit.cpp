// SPDX-License-Identifier: GPL-2.0-or-later
// The drawing kit the topic pages and the explorers draw with: numbers as
// text, a chart's mapping of its ranges onto its box, plots that lift the pen
// outside the chart, and labels in their two sizes.
#include "test_toolkit_fixture.h"
#include "toolkit/drawing_kit.h"

namespace {

using toolkit_test::ToolkitTest;
using namespace drawing_kit;

using DrawingKitTest = ToolkitTest;

TEST_F(DrawingKitTest, FixedRoundsAndDropsTheSignOfZero) {
  EXPECT_EQ(Fixed(3.104, 2), "3.10");
  EXPECT_EQ(Fixed(2.4263, 3), "2.426");
  EXPECT_EQ(Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(Fixed(-0.4, 0), "0");
  EXPECT_EQ(Fixed(-1.5, 1), "-1.5");
  EXPECT_EQ(Fixed(71.1, 0), "71");
  EXPECT_EQ(Scientific(2.5e-18, 2), "2.5×10^{-18}");
  EXPECT_EQ(Scientific(3.0, 2), "3.0");
  EXPECT_EQ(Scientific(9.993e7, 2), "1.0×10^{8}");  // rounds up into the next power
  EXPECT_EQ(Scientific(9.993e7, 4), "9.993×10^{7}");
  // A negative value (a falling line's slope) and zero.
  EXPECT_EQ(Scientific(-1.34e-14, 3), "-1.34×10^{-14}");
  EXPECT_EQ(Scientific(-9.996e-15, 3), "-1.00×10^{-14}");
  EXPECT_EQ(Scientific(0, 3), "0.00");
}

// Caesium's 2.14 eV against 580 nm light's 2.1377 eV needs three decimals.
TEST_F(DrawingKitTest, DecimalsToTellTwoValuesApart) {
  struct Case {
    double a, b;
    int decimals;
  } cases[] = {
      {2.1377, 2.14, 3}, {3.10, 2.75, 2}, {2.14, 2.14, 4}, {2.14004, 2.14, 4}, {1.00049, 1.0, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(drawing_kit::DecimalsToTellApart(c.a, c.b, 2, 4), c.decimals) << c.a << " " << c.b;
  }
}

TEST_F(DrawingKitTest, ChartMapsItsRangesOntoItsBox) {
  const Chart c{100, 250, 200, 200, 0.0, 10.0, -1.0, 1.0};
  EXPECT_EQ(c.X(0.0), 100);
  EXPECT_EQ(c.X(10.0), 300);
  EXPECT_EQ(c.X(2.5), 150);
  EXPECT_EQ(c.Y(-1.0), 250);
  EXPECT_EQ(c.Y(1.0), 50);
  EXPECT_EQ(c.Y(0.0), 150);
}

TEST_F(DrawingKitTest, PlotsLiftThePenOutsideTheChart) {
  const Chart c{100, 250, 200, 200, 0.0, 10.0, 0.0, 10.0};
  Plot(
      c, [](double x) { return x > 3 && x < 5 ? 50.0
                               : x > 7        ? NAN
                                              : 5.0; }, 0, 10, 4);
  EXPECT_EQ(Pixel(c.X(1), c.Y(5)), 4);
  EXPECT_EQ(Pixel(c.X(6), c.Y(5)), 4);
  EXPECT_EQ(Pixel(c.X(4), c.Y(5)), 0) << "no line through the values outside";
  EXPECT_EQ(Pixel(c.X(8), c.Y(5)), 0) << "none where the value is not a number";
  EXPECT_EQ(Count(4, 0, 0, 639, 49), 0);
}

TEST_F(DrawingKitTest, AFineLabelIsTheSmallerAndRaisesItsMarkup) {
  EXPECT_LT(FineLabelWidth("n = 3:  3.384 eV"), LabelWidth("n = 3:  3.384 eV"));
  auto top_row = [this](int x1, int x2) {
    for (int y = 0; y < 200; ++y)
      if (Count(4, x1, y, x2, y) > 0) return y;
    return -1;
  };
  FineLabel(100, 100, "L^{2}", 4);
  FineLabel(300, 100, "L2", 4);
  EXPECT_EQ(Count(4, 100 + FineLabelWidth("L^{2}") + 1, 80, 299, 120), 0) << "its width measured";
  EXPECT_LT(top_row(100, 200), top_row(300, 400)) << "the raised 2 stands above a plain one";
}

}  // namespace
