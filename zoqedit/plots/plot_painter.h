#pragma once
// Draws the plot's items with a QPainter, on the screen or a printer alike, and the symbol and
// colour that the dialogs' previews show.
#include <QColor>
#include <QFont>

#include "plots/core/plot_drawing.h"

class QPainter;

namespace zoqedit {

QColor PlotQColor(int ColorNo);
QFont PlotFont(const FontSpec& font);

// Text sizes by the fonts the painter will use.
class QtTextMeasure : public TextMeasure {
 public:
  int width(const FontSpec& font, const QString& text) const override;
  int height(const FontSpec& font, const QString& text) const override;
};

// The symbol's shape at (X, Y) with half size r: 1 to 7 white inside, 8 to 14 filled with the colour.
void DrawSymbol(QPainter& painter, int X, int Y, int SymbolNo, int ColorNo, int r = 3, int penWidth = 1);

// Every item in order; clipped items are clipped to the scene's plot area.
void PaintPlotScene(QPainter& painter, const PlotScene& scene);

}  // namespace zoqedit
