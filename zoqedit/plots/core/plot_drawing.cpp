/*
 * Turns a plot window's record into a list of items with pixel places, in the order they are to be
 * painted. DisplayPlot hands the work to a SceneBuilder, which lays down the white area, then axes
 * and titles, data, border and legend. AxisTicks picks the values to mark, AxisMap turns values
 * into pixels for ticks and data alike, and MakeTickLabel splits the number texts. The builder
 * also measures PlotMinMax and MaxYAxisWidth as it goes; the Y title is placed by the latter, so
 * the Y labels must come first.
 */
#include "plots/core/plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zoqedit {
namespace {

constexpr int kPixelLimit = 32600;
// An axis walk stops here whatever its counts say, so a damaged record cannot hang the paint.
constexpr int kMaxTicks = 10000;

int trunc(long double v) { return static_cast<int>(std::trunc(v)); }

// Used for exponents and the times sign: size 12 gives 10, size 18 gives 12.
int smallFontSize(int size) { return size > 15 ? size * 2 / 3 : size - 2; }

}  // namespace

// The rectangle only grows, so it must start from a real one; build starts PlotMinMax from the
// plot area, as zeros would pull in the corner of the page.
void PixelRect::extend(int x, int y) {
  left = std::min(left, x);
  right = std::max(right, x);
  top = std::min(top, y);
  bottom = std::max(bottom, y);
}

std::uint32_t PlotColor(int ColorNo) {
  static constexpr std::uint32_t table[16] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000,
                                              0xFFFF00, 0x00FF00, 0x808000, 0x00FFFF, 0x808080, 0xFF00FF,
                                              0x000080, 0x008080, 0xC0C0C0, 0xFFFF00};
  return ColorNo >= 0 && ColorNo < 16 ? table[ColorNo] : 0x000000;
}

PenSpec SetPen(int Code, int ColorNo, long double S, PenSpec current) {
  // Scale 1 gives width 1, scale 4.7 gives 3.
  const int w = std::max(trunc(S) - 1, 1);
  PenSpec pen = current;
  pen.colorNo = ColorNo;
  switch (Code) {
    case 1: pen = {PenStyle::Solid, w, ColorNo}; break;
    case 2: pen = {PenStyle::Dot, w, ColorNo}; break;
    // The thick line is 2 wide at scale 1 and stays at 5 from scale 2.5 on.
    case 3: pen = {PenStyle::Solid, std::min(trunc(2 * S), 5), ColorNo}; break;
    case 4: pen.style = PenStyle::Dash; break;
    case 5: pen.style = PenStyle::DashDot; break;
    case 6: pen = {PenStyle::Solid, 1, ColorNo}; break;
    default: break;
  }
  return pen;
}

bool LinePen(int LineNo, int ColorNo, long double S, PenSpec& pen) {
  // Indexed by LineNo: 1 is solid, 2 thick solid, 3 dotted. Entry 0 only fills its place, as the
  // check below turns 0 away and leaves pen untouched.
  static constexpr int codes[4] = {0, 1, 3, 2};
  if (LineNo < 1 || LineNo > 3) return false;
  pen = SetPen(codes[LineNo], ColorNo, S);
  return true;
}

int SymbolShape(int SymbolNo) {
  // Steps of 15 keep a positive number within 1 to 15: 16 becomes 1 and 30 becomes 15. A plain
  // remainder would turn 30 into 0, which draws no symbol.
  if (SymbolNo <= 0) return 0;
  while (SymbolNo > 15) SymbolNo -= 15;
  return SymbolNo;
}

std::vector<QPoint> SymbolPoints(int shape, int X, int Y, int r) {
  // Shapes 8 to 14 reuse the outlines of 1 to 7, so 9 has the square of 2. The order of the points
  // matters: the edges of 4 and 6 cross at the centre and form two triangles, side by side for 4
  // and one above the other for 6.
  if (shape >= 8 && shape <= 14) shape -= 7;
  switch (shape) {
    case 2: return {{X - r, Y - r}, {X + r, Y - r}, {X + r, Y + r}, {X - r, Y + r}};
    case 3: return {{X, Y - r}, {X - r, Y + r}, {X + r, Y + r}};
    case 4: return {{X - r, Y + r}, {X + r, Y - r}, {X + r, Y + r}, {X - r, Y - r}};
    case 5: return {{X, Y + r}, {X - r, Y - r}, {X + r, Y - r}};
    case 6: return {{X - r, Y - r}, {X + r, Y + r}, {X - r, Y + r}, {X + r, Y - r}};
    case 7: return {{X, Y + r}, {X - r, Y}, {X, Y - r}, {X + r, Y}};
    case 15: return {{X - r, Y - r}, {X + r, Y + r}, {X + r, Y - r}, {X - r, Y + r}};
    default: return {};
  }
}

int RoundPixel(long double v) {
  // Half to even in the default rounding mode. rintl rounds alike without nearbyintl's saving and
  // restoring of the floating-point environment on every call, which a redraw of many thousand
  // points feels; the whole number it gives converts exactly through double.
  if (!(std::fabs(v) < 2e9L)) return static_cast<int>(std::nearbyintl(v));
  // Below 2e9 the result fits an int; 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(static_cast<double>(std::rintl(v)));
}

namespace {

// One axis's mapping from values to pixels, its constants worked out once per drawing; every
// value goes through the same operations as a single AxisPixel.
class AxisMap {
 public:
  // On a log axis min_ and span_ are in decades. The Y extent is negative because pixels grow
  // downwards: with V0 225 and VMax 20, a fraction of 0.5 lands at 122.5 and rounds to 122.
  AxisMap(const PlotWindowInfoRec& info, const PlotArea& area, int axis)
      : log_(info.LogLinear[axis] != 0),
        min_(log_ ? std::log10(info.MinV[axis]) : info.MinV[axis]),
        span_((log_ ? std::log10(info.MaxV[axis]) : info.MaxV[axis]) - min_),
        origin_(axis == 0 ? area.H0 : area.V0),
        extent_(axis == 0 ? area.HMax - area.H0 : area.VMax - area.V0) {}

  long double fraction(long double V) const { return ((log_ ? std::log10(V) : V) - min_) / span_; }

  int pixelOf(long double f) const {
    const long double p = origin_ + f * extent_;
    // std::clamp would pass a NaN on to the rounding, so it is caught first; infinities are left
    // to the clamp.
    if (std::isnan(p)) return 0;
    return RoundPixel(std::clamp<long double>(p, -kPixelLimit, kPixelLimit));
  }

 private:
  // span_ is worked out from log_ and min_, so these must stay declared in this order.
  bool log_;
  long double min_, span_;
  int origin_, extent_;
};

}  // namespace

long double AxisFraction(const PlotWindowInfoRec& info, int axis, long double V) {
  // The fraction does not depend on the plot area, so a default one will do.
  return AxisMap(info, PlotArea{}, axis).fraction(V);
}

int AxisPixel(const PlotWindowInfoRec& info, const PlotArea& area, int axis, long double V) {
  const AxisMap map(info, area, axis);
  return map.pixelOf(map.fraction(V));
}

std::vector<AxisTick> AxisTicks(const PlotWindowInfoRec& info, int axis) {
  std::vector<AxisTick> ticks;
  if (!AxisDrawable(info, axis)) return ticks;
  const long double min = info.MinV[axis], max = info.MaxV[axis];
  const bool log = info.LogLinear[axis] != 0;
  // A log axis from 1 to 1000 counts 3 decades and gets marks inside each; from 1 to 10000 it
  // counts 4 and steps from one power of ten to the next.
  const long double decades = log ? std::nearbyintl(std::log10(max) - std::log10(min)) : 0;
  // From 0 to 10 with MajorTicks 5 the step is 2, which makes six ticks with both ends.
  const long double step = log ? 0 : (max - min) / std::abs(info.MajorTicks[axis]);
  long double prev = min;
  ticks.push_back({min, true});
  while (static_cast<int>(ticks.size()) < kMaxTicks) {
    long double next;
    bool labelled = true;
    if (!log) {
      next = prev + step;
    } else {
      // Splits prev into m times a power of ten. Truncation goes towards zero, so below 1 the
      // exponent can come out one too high: 0.02 gives e = -1 and m = 0.2, which the next check
      // turns into -2 and 2.
      int e = trunc(std::log10(prev));
      long double m = prev / PowerOfBase(e, 10);
      if (m < 1) {
        e -= 1;
        m *= 10;
      }
      // A logarithm rounded down can leave m at nearly 10; it then counts as 1 in the next decade.
      if (m >= 9.9999999L) {
        e += 1;
        m /= 10;
      }
      int found = 0;
      // The factor 1.001 passes over the multiple prev already stands on, even when rounding left
      // m a hair below it. From 20 this finds 3 and moves to 30; from 90 it finds 10 and moves to
      // 100.
      for (int k = std::fabs(decades) > 3 ? 10 : 1; k <= 10; ++k)
        if (k > 1.001L * m) {
          found = k;
          break;
        }
      next = found ? found * PowerOfBase(e, 10) : prev * 10;
      // A step that does not move would otherwise repeat one tick until kMaxTicks.
      if (next == prev) {
        next = prev * 10;
        found = 0;
      }
      labelled = found == 10;
    }
    // The last tick is max itself, not the computed step, so the axis ends exactly there; the
    // negated test also ends the walk on a NaN. On a log axis from 1, a max of 500 stays
    // unlabelled while 1000 gets its label.
    if (!(next < max)) {
      ticks.push_back({max, labelled});
      break;
    }
    ticks.push_back({next, labelled});
    prev = next;
  }
  return ticks;
}

TickLabel MakeTickLabel(long double value, DecForm form) {
  TickLabel label;
  const QString text = FormatDecForm(form, value);
  // A text without an E is used as it is. Otherwise 2.5E-03 becomes mantissa 2.5, the times sign
  // and exponent -3, while 1E+05 leaves just 10 with exponent 5.
  const qsizetype e = text.indexOf(u'E');
  if (e < 0) {
    label.text = text;
    return label;
  }
  label.scientific = true;
  const QString mantissa = text.left(e);
  QString exponent = text.mid(e + 1);
  if (mantissa == QLatin1String("1"))
    label.mantissa.clear();
  else if (mantissa == QLatin1String("-1"))
    label.mantissa = QStringLiteral("-");
  else {
    label.mantissa = mantissa;
    label.times = true;
  }
  if (exponent.startsWith(QLatin1String("+0")))
    exponent.remove(0, 2);
  else if (exponent.startsWith(u'+'))
    exponent.remove(0, 1);
  else if (exponent.startsWith(QLatin1String("-0")))
    exponent.remove(1, 1);
  label.exponent = exponent;
  label.text = text;
  return label;
}

namespace {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// Builds the items of one DisplayPlot.
class SceneBuilder {
 public:
  SceneBuilder(const PlotWindowInfoRec& info, const PlotArea& area, const PlotLooks& looks, const TextMeasure& measure,
               const DrawRequest& request)
      : info_(info), area_(area), looks_(looks), measure_(measure), request_(request), S_(request.S) {
    axisFont_ = {RoundPixel(looks.AxisSizeNo * S_), false, false};
    smallFont_ = {RoundPixel(smallFontSize(looks.AxisSizeNo) * S_), false, false};
    titleFont_ = {RoundPixel((looks.AxisSizeNo + 2) * S_), true, false};
    legendFont_ = {RoundPixel(looks.AxisSizeNo * S_), true, false};
  }

  // Item order is paint order: the white area comes first or it would cover the rest, and the
  // border follows the data so that lines at the edge do not hide it. The scene is moved out, so a
  // builder serves one call.
  PlotScene build() {
    scene_.PlotClipRect = {area_.H0, area_.VMax, area_.HMax, area_.V0};
    scene_.PlotMinMax = scene_.PlotClipRect;
    scene_.items.push_back(SceneRect{scene_.PlotClipRect, true, false, {}});
    const int lines = std::clamp(info_.NPlots, 0, MaxPlotLines);
    if (lines > 0) drawAxes();
    // Data and border add nothing to PlotMinMax, so leaving them out does not change the measured
    // extent.
    if (request_.paintsPlotArea)
      for (int k = 0; k < lines; ++k) drawData(info_.PlotLine[k]);
    if (request_.paintsPlotArea) {
      const PenSpec border = SetPen(looks_.BorderPenThick ? 3 : 1, looks_.BorderColorNo, S_);
      scene_.items.push_back(SceneRect{scene_.PlotClipRect, false, true, border});
    }
    if (info_.Legend && lines > 0) drawLegend(lines);
    return std::move(scene_);
  }

 private:
  void line(QPoint a, QPoint b, const PenSpec& pen) {
    scene_.items.push_back(SceneLine{a, b, pen});
    scene_.PlotMinMax.extend(a.x(), a.y());
    scene_.PlotMinMax.extend(b.x(), b.y());
  }

  // Places a text by the alignment and returns its width.
  int text(int x, int y, const QString& s, const FontSpec& font, HAlign h, VAlign v) {
    const int w = measure_.width(font, s), ht = measure_.height(font, s);
    const int left = h == HAlign::Left ? x : h == HAlign::Centre ? x - w / 2 : x - w;
    const int top = v == VAlign::Top ? y : v == VAlign::Centre ? y - ht / 2 : y - ht;
    scene_.items.push_back(SceneText{{left, top}, s, font});
    scene_.PlotMinMax.extend(left, top);
    scene_.PlotMinMax.extend(left + w, top + ht);
    return w;
  }

  // Has to add up the same parts in the same fonts as label draws, or the label would sit off its
  // anchor.
  int labelWidth(const TickLabel& label) const {
    if (!label.scientific) return measure_.width(axisFont_, label.text);
    int w = measure_.width(axisFont_, label.mantissa) + measure_.width(axisFont_, QStringLiteral("10")) +
            measure_.width(smallFont_, label.exponent);
    if (label.times) w += measure_.width(smallFont_, QStringLiteral("x"));
    return w;
  }

  // A tick label at its anchor: centred (X) or right-aligned (Y) as a whole, parts side by side.
  int label(int x, int y, const TickLabel& lbl, HAlign h, VAlign v) {
    if (!lbl.scientific) return text(x, y, lbl.text, axisFont_, h, v);
    const int total = labelWidth(lbl);
    int left = h == HAlign::Centre ? x - total / 2 : x - total;
    // With a text height of 16 at scale 1 the exponent is raised by 6 - 1 = 5 pixels.
    const int raise = 3 * measure_.height(axisFont_, QStringLiteral("10")) / 8 - RoundPixel(S_);
    if (!lbl.mantissa.isEmpty()) left += text(left, y, lbl.mantissa, axisFont_, HAlign::Left, v);
    if (lbl.times) left += text(left, y, QStringLiteral("x"), smallFont_, HAlign::Left, v);
    left += text(left, y, QStringLiteral("10"), axisFont_, HAlign::Left, v);
    text(left, y - raise, lbl.exponent, smallFont_, HAlign::Left, v);
    return total;
  }

  int symbolPenWidth() const { return SetPen(1, 0, S_).width; }

  DecForm labelForm(int axis) const {
    const DecForm f = info_.Form[axis];
    return {f.Style == DecStyle::FixedDecimal ? DecStyle::FixedDecimal : DecStyle::FloatDecimal, f.Digits};
  }

  void drawAxes() {
    const int T = RoundPixel(looks_.MajorTickSize * S_);
    const int minorLength = RoundPixel(looks_.MinorTickSize * S_);
    const PenSpec black = SetPen(1, 0, S_);
    const PenSpec grid = SetPen(6, looks_.GridLineColorNo, S_);
    const PenSpec minor = SetPen(1, looks_.BorderColorNo, S_);

    // X axis.
    const int th = RoundPixel(1.5L * measure_.height(axisFont_, QStringLiteral("TEST")));
    bool anyShown = false;
    int shownX = 0, shownWidth = 0, prevX = 0;
    const std::vector<AxisTick> xTicks = AxisTicks(info_, 0);
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
      const int x = AxisPixel(info_, area_, 0, xTicks[i].value);
      // Labels are dropped rather than overlapped: after one at x = 100 that is 40 wide, a tick at
      // 130 stays bare and one at 140 is labelled.
      if (xTicks[i].labelled && (!anyShown || x >= shownX + shownWidth)) {
        shownWidth = label(x, area_.V0 + th, MakeTickLabel(xTicks[i].value, labelForm(0)), HAlign::Centre,
                           VAlign::Bottom);
        shownX = x;
        anyShown = true;
      }
      // Without grid lines, marks point inwards from both edges. With them a line crosses the
      // whole area instead, except at the edges, where the border runs.
      if (!info_.GridLines[0]) {
        line({x, area_.V0}, {x, area_.V0 - T}, black);
        line({x, area_.VMax}, {x, area_.VMax + T}, black);
      } else if (x > area_.H0 && x < area_.HMax) {
        line({x, area_.VMax}, {x, area_.V0 - 1}, grid);
      }
      // Minor marks need the pixel of the tick before, so they start at the second one. On a log
      // axis the marks inside a decade come from AxisTicks.
      if (i > 0 && info_.LogLinear[0] == 0)
        for (int m : minorPlaces(prevX, x, info_.MinorTicks[0])) {
          line({m, area_.V0}, {m, area_.V0 - minorLength}, minor);
          line({m, area_.VMax}, {m, area_.VMax + minorLength}, minor);
        }
      prevX = x;
    }

    // Y axis.
    anyShown = false;
    int shownY = 0, prevY = 0;
    const std::vector<AxisTick> yTicks = AxisTicks(info_, 1);
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
      const int y = AxisPixel(info_, area_, 1, yTicks[i].value);
      // y falls as the values rise, so the distance is compared without its sign.
      if (yTicks[i].labelled && (!anyShown || std::abs(y - shownY) > 10)) {
        const int w = label(area_.H0 - RoundPixel(3 * S_), RoundPixel(y - S_),
                            MakeTickLabel(yTicks[i].value, labelForm(1)), HAlign::Right, VAlign::Centre);
        scene_.MaxYAxisWidth = std::max(scene_.MaxYAxisWidth, w);
        shownY = y;
        anyShown = true;
      }
      if (!info_.GridLines[1]) {
        line({area_.H0, y}, {area_.H0 + T, y}, black);
        line({area_.HMax, y}, {area_.HMax - T, y}, black);
      } else if (y > area_.VMax && y < area_.V0) {
        line({area_.HMax - 1, y}, {area_.H0 + 1, y}, grid);
      }
      if (i > 0 && info_.LogLinear[1] == 0)
        for (int m : minorPlaces(prevY, y, info_.MinorTicks[1])) {
          line({area_.H0, m}, {area_.H0 + minorLength, m}, minor);
          line({area_.HMax, m}, {area_.HMax - minorLength, m}, minor);
        }
      prevY = y;
    }

    // Titles.
    const QString& xTitle = info_.AxisLabel[0];
    const int xw = measure_.width(titleFont_, xTitle);
    text((area_.H0 + area_.HMax - xw) / 2, area_.V0 + RoundPixel(2 * measure_.height(titleFont_, QStringLiteral("9"))),
         xTitle, titleFont_, HAlign::Left, VAlign::Top);
    const QString& yTitle = info_.AxisLabel[1];
    FontSpec vertical = titleFont_;
    vertical.vertical = true;
    const int yw = measure_.width(vertical, yTitle), yh = measure_.height(vertical, yTitle);
    const int x = area_.H0 - scene_.MaxYAxisWidth - RoundPixel(30 * S_);
    // Vertical text starts at its lower end and runs upwards. With V0 225, VMax 20 and a text 55
    // long, it runs from 150 up to 95, centred on the area.
    const int y = (yw + area_.V0 + area_.VMax) / 2;
    scene_.items.push_back(SceneText{{x, y}, yTitle, vertical});
    scene_.PlotMinMax.extend(x, y - yw);
    scene_.PlotMinMax.extend(x + yh, y);
  }

  // The minor marks between two major ticks; never more than there are pixels between them.
  static std::vector<int> minorPlaces(int from, int to, int count) {
    std::vector<int> places;
    const int n = std::min(count, std::abs(to - from));
    // From 100 to 150 with a count of 4 the marks are at 110, 120, 130 and 140. It works downwards
    // too, as the Y axis needs, and a count of 0 or less gives none.
    for (int j = 1; j <= n; ++j) places.push_back(from + (to - from) * j / (count + 1));
    return places;
  }

  // The pixel of a point, false when the axis cannot place one of its values (NaN, infinity).
  bool pointPixel(const PlotLineRec& l, std::size_t i, QPoint& p) const {
    // On a log axis a negative value gives a NaN fraction and is refused, while 0 gives minus
    // infinity, which pixelOf clamps to the pixel limit.
    const long double fx = xMap_.fraction(l.X[i]), fy = yMap_.fraction(l.Y[i]);
    if (!std::isfinite(static_cast<long double>(l.X[i])) || !std::isfinite(static_cast<long double>(l.Y[i])) ||
        std::isnan(fx) || std::isnan(fy))
      return false;
    p = {xMap_.pixelOf(fx), yMap_.pixelOf(fy)};
    return true;
  }

  void drawData(const PlotLineRec& l) {
    // The maps are built without a check, so their constants mean nothing unless both axes can be
    // drawn.
    if (!AxisDrawable(info_, 0) || !AxisDrawable(info_, 1)) return;
    const std::size_t n = std::min(l.X.size(), l.Y.size());
    PenSpec pen;
    const bool drawn = LinePen(l.LineNo, l.ColorNo, S_, pen);
    const int shape = SymbolShape(l.SymbolNo);
    if (!drawn && shape == 0) return;
    ScenePolyline poly{{}, pen};
    SceneSymbols symbols{{}, shape, l.ColorNo, RoundPixel(3 * S_), symbolPenWidth(), true};
    if (drawn) poly.points.reserve(n);
    if (shape) symbols.at.reserve(n);
    QPoint p;
    for (std::size_t i = 0; i < n; ++i) {
      if (!pointPixel(l, i, p)) {
        // A value the axis cannot place breaks the line rather than joining its neighbours.
        if (drawn && poly.points.size() > 1) scene_.items.push_back(poly);
        // The scene holds a copy of the finished stretch, so poly can be emptied and collect the
        // next one.
        poly.points.clear();
        continue;
      }
      if (drawn) poly.points.push_back(p);
      if (shape) symbols.at.push_back(p);
    }
    // A single point makes no line. Five points with a NaN in the third give two lines of two
    // points, then one item of four symbols painted over them.
    if (drawn && poly.points.size() > 1) scene_.items.push_back(std::move(poly));
    if (shape && !symbols.at.empty()) scene_.items.push_back(std::move(symbols));
  }

  void drawLegend(int lines) {
    if (request_.screen) {
      int widest = 0;
      for (int k = 0; k < lines; ++k) widest = std::max(widest, measure_.width(legendFont_, info_.PlotLine[k].Names[1]));
      // A widest name of 60 puts the right side at HMax + 105; the names start at HMax + 35, which
      // leaves 10 pixels after the longest.
      const PixelRect box{area_.HMax + 10, area_.VMax, area_.HMax + 45 + widest, area_.VMax + 20 * lines};
      scene_.items.push_back(SceneRect{box, true, true, SetPen(1, 0, S_)});
      scene_.PlotMinMax.extend(box.right, box.bottom);
    }
    // The loop adds a step before it places an entry, so at scale 1 the first one lands on VMax.
    int c = 0, y = area_.VMax - 20;
    const int step = RoundPixel(20 * S_), six = RoundPixel(6 * S_);
    for (int k = 0; k < lines; ++k) {
      const PlotLineRec& l = info_.PlotLine[k];
      y += step;
      // An entry that would reach below the plot area opens a new column. With VMax 20, V0 225 and
      // a step of 20, ten entries fit and the eleventh moves over.
      if (y + step > area_.V0) {
        y = area_.VMax;
        c += 1;
      }
      const int x = area_.HMax + RoundPixel((55 * c + 20) * S_);
      if (const int shape = SymbolShape(l.SymbolNo))
        scene_.items.push_back(SceneSymbols{{QPoint(x, y + six)}, shape, l.ColorNo, RoundPixel(3 * S_), symbolPenWidth(), false});
      PenSpec pen;
      if (LinePen(l.LineNo, l.ColorNo, S_, pen)) line({x - six, y + six}, {x + six, y + six}, pen);
      text(x + RoundPixel(15 * S_), y, l.Names[1], legendFont_, HAlign::Left, VAlign::Top);
    }
  }

  // The arguments are kept by reference and must outlive the builder; DisplayPlot creates and
  // finishes it in one expression.
  const PlotWindowInfoRec& info_;
  const PlotArea& area_;
  const PlotLooks& looks_;
  const TextMeasure& measure_;
  const DrawRequest& request_;
  const long double S_;
  // These read info_ and area_, so they must stay declared after them.
  const AxisMap xMap_{info_, area_, 0}, yMap_{info_, area_, 1};
  FontSpec axisFont_, smallFont_, titleFont_, legendFont_;
  PlotScene scene_;
};

}  // namespace

PlotScene DisplayPlot(const PlotWindowInfoRec& info, const PlotArea& area, const PlotLooks& looks,
                      const TextMeasure& measure, const DrawRequest& request) {
  return SceneBuilder(info, area, looks, measure, request).build();
}

}  // namespace zoqedit
