/*
 * Fits a screen plot onto a printed page: one function finds the scale, the others use it for the
 * plot's height and its area on paper.
 */
#include "plots/core/plot_print.h"

#include <algorithm>
#include <cmath>

namespace zoqedit {

long double PlotPrintScale(int pageWidth, int pageHeight, bool landscape, QSize client) {
  const long double u = (landscape ? pageWidth : pageHeight) / 11;
  const long double width = std::max(client.width(), 1), height = std::max(client.height(), 1);
  const long double across = (pageWidth - u) / width;
  if (!landscape) return across;
  // Landscape 1100 by 850 with a 500 by 400 client gives u = 100, and 1.875 as the smaller of 750
  // / 400 and 1000 / 500.
  return std::min((pageHeight - u) / height, across);
}

int PlotPrintHeight(const PlotArea& area, long double S) { return RoundPixel((area.V0 - area.VMax + 100) * S); }

PlotArea PrintedPlotArea(const PlotArea& area, const PixelRect& screenMinMax, long double S, int pageWidth,
                         int marginX, int top) {
  const auto x = [&](int v) { return static_cast<int>(std::trunc((v - screenMinMax.left) * S)) + 2 * marginX; };
  const auto y = [&](int v) { return static_cast<int>(std::trunc((v - screenMinMax.top) * S)) + top; };
  // Half of the width left over moves the plot to the middle.
  const int centre = (pageWidth - 2 * marginX - RoundPixel((screenMinMax.right - screenMinMax.left) * S)) / 2;
  const int below = RoundPixel(20 * S);
  return {x(area.H0) + centre, x(area.HMax) + centre, y(area.VMax) + below, y(area.V0) + below};
}

}  // namespace zoqedit
