#pragma once
// The drawing of a plot as data: every mark, line, symbol and text of a plot window's record at
// its pixel place, for the screen (scale 1) or a printed page (scale S, every length times S).
// A painter then only draws the items in order; the rules live here, where tests can read them.
#include <QPoint>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

#include "common/core/number_text.h"
#include "plots/core/plot_records.h"

namespace zoqedit {

// The plot area in pixels: left, right, top and bottom.
struct PlotArea {
  int H0 = 100;
  int HMax = 400;
  int VMax = 20;
  int V0 = 225;
  friend bool operator==(const PlotArea&, const PlotArea&) = default;
};

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(QPoint p) const { return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom; }
  void extend(int x, int y);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The fixed looks of every plot: the axis font, the border, tick lengths and the grid colour.
struct PlotLooks {
  int AxisSizeNo = 12;
  int BorderColorNo = 0;
  bool BorderPenThick = false;
  int MajorTickSize = 4;
  int MinorTickSize = 3;
  int GridLineColorNo = 9;
};

// The colour table: 0xRRGGBB of a colour number; 15 repeats 6, numbers outside 0 to 15 are black.
std::uint32_t PlotColor(int ColorNo);

enum class PenStyle { Solid, Dot, Dash, DashDot };
struct PenSpec {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  int colorNo = 0;
  friend bool operator==(const PenSpec&, const PenSpec&) = default;
};
// The pen of a pen code at scale S; an unknown code keeps the style of current.
PenSpec SetPen(int Code, int ColorNo, long double S, PenSpec current = {});
// The pen of a line style (LineNo 1 to 3); false for style 0 and unknown styles, which draw no line.
bool LinePen(int LineNo, int ColorNo, long double S, PenSpec& pen);

// A symbol number reduced into 0 to 15.
int SymbolShape(int SymbolNo);
// The symbol's corner points around (X, Y) with half size r: the polygon of shapes 2 to 7, the two
// segments of shape 15 (four points), none for the circle and for 0.
std::vector<QPoint> SymbolPoints(int shape, int X, int Y, int r);

struct FontSpec {
  int pixelSize = 12;
  bool bold = false;
  bool vertical = false;  // turned 90 degrees, read upwards
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Text sizes come from the painter's fonts.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int width(const FontSpec& font, const QString& text) const = 0;
  virtual int height(const FontSpec& font, const QString& text) const = 0;
};

// Round half to even, as every length of the drawing is rounded.
int RoundPixel(long double v);

// The pixel of value V on an axis (0 X, 1 Y), clamped to -32600 .. 32600; a log axis takes
// log10. Not finite for a value the axis cannot place (NaN, or not above 0 on a log axis).
long double AxisFraction(const PlotWindowInfoRec& info, int axis, long double V);
int AxisPixel(const PlotWindowInfoRec& info, const PlotArea& area, int axis, long double V);

struct AxisTick {
  long double value = 0;
  bool labelled = false;
};
// The major ticks of an axis from MinV to MaxV; empty for an axis that cannot be drawn.
std::vector<AxisTick> AxisTicks(const PlotWindowInfoRec& info, int axis);

// A tick label: a plain text, or the parts of a power of ten (mantissa, small "x", "10", exponent).
struct TickLabel {
  QString text;  // the whole label when it has no exponent
  bool scientific = false;
  QString mantissa;  // empty for a mantissa of 1, "-" for -1
  bool times = false;
  QString exponent;  // without "+" and leading zero
};
TickLabel MakeTickLabel(long double value, DecForm form);

// ---- the items of a drawing -------------------------------------------------------------------------
struct SceneLine {
  QPoint a, b;
  PenSpec pen;
};
struct ScenePolyline {  // clipped to the plot area
  std::vector<QPoint> points;
  PenSpec pen;
};
struct SceneSymbols {
  std::vector<QPoint> at;
  int shape = 0;
  int colorNo = 0;
  int r = 3;
  int penWidth = 1;
  bool clipped = true;  // to the plot area (the legend's are not)
};
struct SceneText {  // at: top left of the text (vertical text: its start, read upwards)
  QPoint at;
  QString text;
  FontSpec font;
};
struct SceneRect {
  PixelRect rect;
  bool fillWhite = true;
  bool framed = false;
  PenSpec pen;
};
using SceneItem = std::variant<SceneRect, SceneLine, ScenePolyline, SceneSymbols, SceneText>;

struct PlotScene {
  std::vector<SceneItem> items;
  PixelRect PlotClipRect;
  PixelRect PlotMinMax;  // everything drawn outside the clipped data
  int MaxYAxisWidth = 0;
};

struct DrawRequest {
  long double S = 1;           // the drawing scale
  bool screen = true;          // the legend box is drawn on the screen only
  bool paintsPlotArea = true;  // false when the painted region misses the plot area
};

// The whole plot: plot area, axes, labels and titles, lines, symbols, border and legend.
PlotScene DisplayPlot(const PlotWindowInfoRec& info, const PlotArea& area, const PlotLooks& looks,
                      const TextMeasure& measure, const DrawRequest& request);

}  // namespace zoqedit
