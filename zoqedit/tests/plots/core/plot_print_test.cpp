#include "plots/core/plot_print.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(PlotPrint, ScaleFromThePageAndTheClientSize) {
  struct Case {
    int pageWidth, pageHeight;
    bool landscape;
    QSize client;
    long double S;
  };
  const Case cases[] = {
      {5100, 6600, false, {500, 340}, (5100 - 600) / 500.0L},      // portrait: the width decides
      {6600, 5100, true, {500, 500}, (5100 - 600) / 500.0L},       // landscape: the height is smaller here
      {6600, 5100, true, {500, 340}, (6600 - 600) / 500.0L},       // landscape: here the width
      {5100, 6600, false, {0, 0}, 5100 - 600},                      // a window of no width
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(double(PlotPrintScale(c.pageWidth, c.pageHeight, c.landscape, c.client)), double(c.S));
}

TEST(PlotPrint, HeightAndPlaceOnThePage) {
  const PlotArea area{100, 400, 20, 225};
  EXPECT_EQ(PlotPrintHeight(area, 9), (225 - 20 + 100) * 9);
  EXPECT_EQ(PlotPrintHeight(area, 2.5L), 762);  // 762.5 rounds to even
  // The screen drawing reaches from (40, 10) to (480, 260): 440 wide, so 3960 at S = 9, and the
  // page of 5100 with margins of 300 centres it by (5100 - 600 - 3960) div 2 = 270.
  const PixelRect screen{40, 10, 480, 260};
  const PlotArea printed = PrintedPlotArea(area, screen, 9, 5100, 300, 600);
  EXPECT_EQ(printed.H0, (100 - 40) * 9 + 600 + 270);
  EXPECT_EQ(printed.HMax, (400 - 40) * 9 + 600 + 270);
  EXPECT_EQ(printed.VMax, (20 - 10) * 9 + 600 + 180);
  EXPECT_EQ(printed.V0, (225 - 10) * 9 + 600 + 180);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
