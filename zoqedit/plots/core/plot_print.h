#pragma once
// Where a plot goes on a printed page and how large: the drawing scale from the page and the
// window's client size, the height the plot needs, and its plot area on the page.
#include <QSize>

#include "plots/core/plot_drawing.h"

namespace zoqedit {

// S: the page less an eleventh of its long side, over the client width; in landscape the smaller
// of that and the same over the client height. A client side below 1 counts as 1.
long double PlotPrintScale(int pageWidth, int pageHeight, bool landscape, QSize client);

// The height a printed plot needs below PrintY, its labels and titles included.
int PlotPrintHeight(const PlotArea& area, long double S);

// The plot area on the page: the screen drawing's bounds scaled by S, from twice the left margin,
// centred across the page, and from `top` down with room for the caption above it.
PlotArea PrintedPlotArea(const PlotArea& area, const PixelRect& screenMinMax, long double S, int pageWidth,
                         int marginX, int top);

}  // namespace zoqedit
