// The drawing as data: axis pixels, tick walks and their labels, and what each line puts on the plot.
#include "plots/core/plot_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot_fixture.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::samplePlot;

// Every character half as wide as the font is high.
class FixedMeasure : public TextMeasure {
 public:
  // Keeps layout results independent of the installed fonts. The product is formed before halving,
  // so three characters at 11 pixels are 16 wide, not 15.
  int width(const FontSpec& f, const QString& t) const override { return static_cast<int>(t.size()) * f.pixelSize / 2; }
  int height(const FontSpec& f, const QString&) const override { return f.pixelSize; }
};

// Changes one axis of the sample plot, 0 for X or 1 for Y, and leaves the other as it was, so a
// test varies only what it names.
PlotWindowInfoRec axisPlot(int axis, long double min, long double max, bool log, int ticks = 5) {
  PlotWindowInfoRec info = samplePlot(1, 2);
  info.MinV[axis] = min;
  info.MaxV[axis] = max;
  info.LogLinear[axis] = log ? 1 : 0;
  info.MajorTicks[axis] = ticks;
  return info;
}

// Narrowing to double can hide a small error, so the exact end of a walk is checked on the tick
// itself.
std::vector<double> values(const std::vector<AxisTick>& ticks, bool labelledOnly = false) {
  std::vector<double> v;
  for (const AxisTick& t : ticks)
    if (!labelledOnly || t.labelled) v.push_back(static_cast<double>(t.value));
  return v;
}

// Builds 1 to 9 times each power of ten, then the end once. It needs bounds that are whole
// decades: 1 to 1000 gives 3 * 9 + 1 = 28 values.
std::vector<double> decadeSteps(double from, double to) {
  std::vector<double> v;
  for (double d = from; d < to; d *= 10)
    for (int k = 1; k <= 9; ++k) v.push_back(k * d);
  v.push_back(to);
  return v;
}

void expectValues(const std::vector<double>& got, const std::vector<double>& want) {
  // The sizes must match before the loop indexes both lists. The tolerance is relative, so a
  // wanted 0 has to be met exactly.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9 * std::fabs(want[i])) << i;
}

TEST(PlotTicks, LinearWalks) {
  // The tick setting counts intervals, not ticks: 8 intervals of 5 give 9 ticks with both ends.
  const std::vector<AxisTick> forty = AxisTicks(axisPlot(0, 0, 40, false, 8), 0);
  expectValues(values(forty), {0, 5, 10, 15, 20, 25, 30, 35, 40});
  EXPECT_EQ(values(forty, true).size(), 9u);

  // Tenths summed in extended precision end on the maximum itself, not on a tick just below it.
  const PlotWindowInfoRec tenths = axisPlot(1, 0, 1, false, 10);
  const std::vector<AxisTick> t = AxisTicks(tenths, 1);
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t.back().value, 1.0L);
  const PlotArea area;
  // Y pixels shrink as values grow, so each tick must lie strictly above the one before it; equal
  // pixels would fail too.
  for (std::size_t i = 1; i < t.size(); ++i)
    EXPECT_LT(AxisPixel(tenths, area, 1, t[i].value), AxisPixel(tenths, area, 1, t[i - 1].value));
}

TEST(PlotTicks, LogWalks) {
  const std::vector<AxisTick> thousand = AxisTicks(axisPlot(1, 1, 1000, true), 1);
  expectValues(values(thousand), decadeSteps(1, 1000));
  expectValues(values(thousand, true), {1, 10, 100, 1000});

  // Over five decades the steps from 2 to 9 are dropped and only the powers of ten remain. The
  // three decades above still had them, without labels.
  const std::vector<AxisTick> decades = AxisTicks(axisPlot(0, 1, 100000, true), 0);
  expectValues(values(decades), {1, 10, 100, 1000, 10000, 100000});
  EXPECT_EQ(values(decades, true).size(), 6u);

  const std::vector<AxisTick> odd = AxisTicks(axisPlot(0, 2, 500, true), 0);
  expectValues(values(odd), {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500});
  // The first tick gets a label although 2 is no power of ten, but the last one, 500, does not.
  expectValues(values(odd, true), {2, 10, 100});
}

TEST(PlotTicks, AxesThatCannotBeDrawnWalkNothing) {
  EXPECT_TRUE(AxisTicks(axisPlot(0, 0, 1000, true), 0).empty());   // log from 0
  EXPECT_TRUE(AxisTicks(axisPlot(0, 5, 5, false), 0).empty());     // no range
  EXPECT_TRUE(AxisTicks(axisPlot(0, 0, 1, false, 0), 0).empty());  // no tick interval
  // A huge count from an old file stops at the walk's bound instead of hanging the paint.
  EXPECT_LE(AxisTicks(axisPlot(0, 0, 1, false, 2000000000), 0).size(), 10000u);
}

TEST(PlotTicks, LabelParts) {
  // A scientific label is split into a mantissa, a times sign and an exponent of ten. A mantissa
  // of 1 without decimals is left out, so 1000 is a bare power with exponent 3 and -10 keeps only
  // its minus sign. With one decimal, "1.0" stays and needs the times sign.
  struct Case {
    long double value;
    DecForm form;
    bool scientific;
    const char* mantissa;
    bool times;
    const char* exponent;
    const char* text;
  } cases[] = {
      {1000, {DecStyle::FloatDecimal, 0}, true, "", false, "3", "1E+03"},
      {1000, {DecStyle::FloatDecimal, 1}, true, "1.0", true, "3", "1.0E+03"},
      {0.001L, {DecStyle::FloatDecimal, 0}, true, "", false, "-3", "1E-03"},
      {-10, {DecStyle::FloatDecimal, 0}, true, "-", false, "1", "-1E+01"},
      {2e-12L, {DecStyle::FloatDecimal, 0}, true, "2", true, "-12", "2E-12"},
      {1, {DecStyle::FloatDecimal, 0}, true, "", false, "0", "1E+00"},
      {12.5L, {DecStyle::FixedDecimal, 1}, false, "", false, "", "12.5"},
  };
  for (const Case& c : cases) {
    const TickLabel l = MakeTickLabel(c.value, c.form);
    EXPECT_EQ(l.scientific, c.scientific) << c.text;
    EXPECT_EQ(l.mantissa, QString(c.mantissa)) << c.text;
    EXPECT_EQ(l.times, c.times) << c.text;
    EXPECT_EQ(l.exponent, QString(c.exponent)) << c.text;
    EXPECT_EQ(l.text, QString(c.text));
  }
}

TEST(PlotPixels, RoundedAndClamped) {
  const PlotWindowInfoRec info = samplePlot(1, 2);  // X 0..40 over 100..400, Y 0..1 over 225..20
  const PlotArea area;
  EXPECT_EQ(AxisPixel(info, area, 0, 0), 100);
  EXPECT_EQ(AxisPixel(info, area, 0, 40), 400);
  EXPECT_EQ(AxisPixel(info, area, 0, 1), 108);   // 107.5 rounds to even
  EXPECT_EQ(AxisPixel(info, area, 0, 3), 122);   // 122.5 rounds to even
  // Y runs from 225 up to 20, so the middle is 225 - 0.5 * 205 = 122.5, which again rounds to
  // even.
  EXPECT_EQ(AxisPixel(info, area, 1, 0.5), 122);  // 122.5
  EXPECT_EQ(AxisPixel(info, area, 1, 1), 20);
  EXPECT_EQ(AxisPixel(info, area, 0, 1e30), 32600);
  EXPECT_EQ(AxisPixel(info, area, 0, -1e30), -32600);
  // The limit applies to the pixel and not to the value, so a huge Y value ends at the negative
  // bound.
  EXPECT_EQ(AxisPixel(info, area, 1, 1e30), -32600);  // up the screen
  const PlotWindowInfoRec log = axisPlot(0, 1, 100, true);
  // 10 is one of the two decades from 1 to 100, so it lies halfway: 100 + 300 / 2.
  EXPECT_EQ(AxisPixel(log, area, 0, 10), 250);
}

// Sorts scene items by type but keeps their drawing order, so index 0 is the first of its type to
// be drawn.
struct Drawn {
  std::vector<const ScenePolyline*> polylines;
  std::vector<const SceneSymbols*> symbols;
  std::vector<const SceneText*> texts;
};
// Pointers into the scene, which must outlive them.
Drawn itemsOf(const PlotScene& scene) {
  Drawn d;
  for (const SceneItem& item : scene.items) {
    if (auto* p = std::get_if<ScenePolyline>(&item)) d.polylines.push_back(p);
    if (auto* s = std::get_if<SceneSymbols>(&item)) d.symbols.push_back(s);
    if (auto* t = std::get_if<SceneText>(&item)) d.texts.push_back(t);
  }
  return d;
}

// S scales lengths: 1 is the default here, and the printing test passes 4.
PlotScene draw(const PlotWindowInfoRec& info, long double S = 1) {
  static const FixedMeasure measure;
  return DisplayPlot(info, PlotArea{}, PlotLooks{}, measure, DrawRequest{S, true, true});
}

TEST(PlotScene, EveryPointOfALineIsDrawn) {
  PlotWindowInfoRec info = samplePlot(1, 100);
  info.PlotLine[0].SymbolNo = 2;
  const PlotScene scene = draw(info);
  const Drawn d = itemsOf(scene);
  ASSERT_EQ(d.polylines.size(), 1u);
  EXPECT_EQ(d.polylines[0]->points.size(), 100u);
  // The last X value is the axis maximum, so the point must lie on the right edge at 400.
  EXPECT_EQ(d.polylines[0]->points.back(), QPoint(400, AxisPixel(info, PlotArea{}, 1, info.PlotLine[0].Y.back())));
  ASSERT_EQ(d.symbols.size(), 2u);  // the line's and its legend entry's
  EXPECT_EQ(d.symbols[0]->at.size(), 100u);
  EXPECT_EQ(d.symbols[0]->r, 3);
}

TEST(PlotScene, NoStyleAndNoSymbolDrawNothingButTheLegendName) {
  PlotWindowInfoRec info = samplePlot(1, 10);
  info.PlotLine[0].LineNo = 0;
  info.PlotLine[0].SymbolNo = 0;
  const PlotScene scene = draw(info);
  const Drawn d = itemsOf(scene);
  EXPECT_TRUE(d.polylines.empty());
  EXPECT_TRUE(d.symbols.empty());
  EXPECT_EQ(d.texts.back()->text, "Line1");
  for (const SceneItem& item : scene.items) {
    // Axis and tick lines are scene lines too, but the legend lies to the right of the plot area.
    // A line starting at 410 or beyond would therefore belong to a legend entry.
    if (auto* l = std::get_if<SceneLine>(&item)) {
      EXPECT_LT(l->a.x(), 400 + 10) << "a legend sample was drawn";
    }
  }
}

TEST(PlotScene, ValuesOutsideTheAxesAndNansAreHandled) {
  PlotWindowInfoRec info = samplePlot(1, 4);
  // The axis ends at 1, so 5 lies above it. The NaN leaves the last value alone, and a single
  // point makes no polyline, so one line of two points remains.
  info.PlotLine[0].Y = {0.5, 5, std::nan(""), 0.5};
  const PlotScene scene = draw(info);
  const Drawn d = itemsOf(scene);
  // The value above the axis stays in the line (the painter clips it); the NaN breaks the line.
  ASSERT_EQ(d.polylines.size(), 1u);
  ASSERT_EQ(d.polylines[0]->points.size(), 2u);
  EXPECT_LT(d.polylines[0]->points[1].y(), 20);
}

TEST(PlotScene, LegendWrapsAtTheBottomOfThePlotArea) {
  const PlotWindowInfoRec info = samplePlot(12, 2);
  const PlotScene scene = draw(info);
  const Drawn d = itemsOf(scene);
  std::vector<QPoint> names;
  // The names are told from other texts by their beginning and their bold font.
  for (const SceneText* t : d.texts)
    if (t->text.startsWith("Line") && t->font.bold) names.push_back(t->at);
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], QPoint(400 + 20 + 15, 20));
  // Names go down in steps of 20, so the tenth stands at 20 + 9 * 20 = 200.
  EXPECT_EQ(names[9], QPoint(435, 200));
  EXPECT_EQ(names[10], QPoint(400 + 75 + 15, 20));  // 220 + 20 would pass V0 = 225
  EXPECT_EQ(names[11], QPoint(490, 40));
}

TEST(PlotScene, CrowdedLabelsAreSkipped) {
  // 100 intervals on 300 pixels put the ticks 3 pixels apart, less than one character of a label,
  // so labels have to be skipped.
  PlotWindowInfoRec info = axisPlot(0, 0, 100, false, 100);
  info.MajorTicks[1] = 100;
  const PlotScene scene = draw(info);
  const Drawn d = itemsOf(scene);
  std::vector<const SceneText*> x, y;
  for (const SceneText* t : d.texts) {
    // Bold and vertical texts are passed over. What remains is split at the bottom edge of the
    // plot, 225: X labels lie below it and Y labels beside the axis.
    if (t->font.bold || t->font.vertical) continue;
    (t->at.y() > 225 ? x : y).push_back(t);
  }
  ASSERT_GT(x.size(), 5u);
  // A label is shown only when its tick lies a whole label width right of the last shown one.
  auto centre = [](const SceneText* t) { return t->at.x() + static_cast<int>(t->text.size()) * 6 / 2; };
  // The added 1 allows for a pixel lost when a label's position is rounded.
  for (std::size_t i = 1; i < x.size(); ++i)
    EXPECT_GE(centre(x[i]) + 1, centre(x[i - 1]) + x[i - 1]->text.size() * 6) << "X labels crowd";
  ASSERT_GT(y.size(), 5u);
  for (std::size_t i = 1; i < y.size(); ++i) EXPECT_GT(std::abs(y[i]->at.y() - y[i - 1]->at.y()), 10);
}

TEST(PlotScene, LengthsScaleForPrinting) {
  PlotWindowInfoRec info = samplePlot(1, 3);
  info.PlotLine[0].LineNo = 2;
  info.PlotLine[0].SymbolNo = 1;
  const PlotScene scene = draw(info, 4);
  const Drawn d = itemsOf(scene);
  // The radius of 3 at scale 1 becomes 3 * 4.
  EXPECT_EQ(d.symbols[0]->r, 12);
  // 2 * 4 would be 8, so the upper limit is what counts here.
  EXPECT_EQ(d.polylines[0]->pen.width, 5);  // Trunc(2 S), at most 5
  EXPECT_EQ(SetPen(1, 3, 4).width, 3);
  EXPECT_EQ(SetPen(2, 3, 1).style, PenStyle::Dot);
  EXPECT_EQ(SetPen(6, 9, 4).width, 1);
}

TEST(PlotLooks, ColoursAndSymbolNumbers) {
  EXPECT_EQ(PlotColor(1), 0x0000FFu);
  EXPECT_EQ(PlotColor(15), PlotColor(6));
  EXPECT_EQ(PlotColor(16), 0u);
  // Numbers outside the table give 0 at either end, so 16 and -1 need no check by the caller.
  EXPECT_EQ(PlotColor(-1), 0u);
  EXPECT_EQ(SymbolShape(17), 2);
  // Shapes past 15 start again at 1 and not at 0: 17 gives 2 and 30 gives 15. Only 0 itself stays
  // 0.
  EXPECT_EQ(SymbolShape(30), 15);
  EXPECT_EQ(SymbolShape(0), 0);
  // With centre (10, 10) and radius 3 the tip is at y = 7 and the base at y = 13, since y grows
  // downwards.
  EXPECT_EQ(SymbolPoints(3, 10, 10, 3), (std::vector<QPoint>{{10, 7}, {7, 13}, {13, 13}}));
  EXPECT_EQ(SymbolPoints(10, 10, 10, 3), SymbolPoints(3, 10, 10, 3));  // filled triangle
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
