// The plot window on the offscreen platform: what its paint puts on the pixels, moving and resizing
// the plot area with the mouse, the close question, and saving and opening plot files.
#include "plots/plot_window.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../core/plot_fixture.h"
#include "plots/plot_painter.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using testing::FakeInteraction;

// A plot on 0..40 by 0..1 whose lines are straight from the first to the last point.
PlotWindowInfoRec straightLines(std::initializer_list<std::pair<double, int>> levelsAndColours, int lineNo = 2) {
  PlotWindowInfoRec info = test_support::samplePlot(static_cast<int>(levelsAndColours.size()), 2);
  info.Legend = false;
  int k = 0;
  for (const auto& [level, colour] : levelsAndColours) {
    PlotLineRec& l = info.PlotLine[k++];
    l.X = {0, 40};
    l.Y = {level, level};
    l.ColorNo = colour;
    l.LineNo = lineNo;
    l.SymbolNo = 0;
  }
  return info;
}

QImage painted(PlotWindow& window) {
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(Qt::gray);
  window.render(&image);
  return image;
}

int countOf(const QImage& image, QRgb colour, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

class PlotWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { window_.resize(500, 340); }
  QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  FakeInteraction user_;
  PlotWindow window_;
};

TEST_F(PlotWindowTest, LinesAreDrawnToTheLastPointAndClippedToThePlotArea) {
  // Red at 0.5 inside the axes, blue at 5 far above them.
  window_.PlotInfo = straightLines({{0.5, 2}, {5, 1}});
  const QImage image = painted(window_);
  const int y = AxisPixel(window_.PlotInfo, window_.Area, 1, 0.5L);
  ASSERT_EQ(y, 122);  // 225 + 0.5 × (20 − 225) = 122.5, rounded to even
  const QRgb red = PlotQColor(2).rgb(), blue = PlotQColor(1).rgb();
  // Two points make a line right across: the last point is drawn too.
  for (int x : {102, 250, 398}) EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, red & 0xFFFFFF) << x;
  // The thick pen of style 2 is two pixels wide.
  EXPECT_EQ(countOf(image, red, 250, 250, y - 3, y + 3), 2);
  // The blue line maps to y = 225 + 5 × (20 − 225) and is clipped away, with no trace at the top edge.
  EXPECT_EQ(countOf(image, blue, 0, 499, 0, 339), 0);
  // The plot area is white inside its black border.
  EXPECT_EQ(image.pixel(250, 60) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(100, 60) & 0xFFFFFF, 0u);
  EXPECT_EQ(image.pixel(250, 20) & 0xFFFFFF, 0u);
}

TEST_F(PlotWindowTest, MajorTicksSitAtTheirPixels) {
  window_.PlotInfo = straightLines({{0.5, 2}});
  const QImage image = painted(window_);
  // 0..40 by 8 major ticks: marks up from the bottom edge, 4 pixels long, at x of 0, 5, ... 40;
  // halfway between two majors the one minor mark, a pixel shorter.
  const auto markLength = [&](int x) { return countOf(image, 0, x, x, 225 - 10, 225); };
  const int major = markLength(AxisPixel(window_.PlotInfo, window_.Area, 0, 5.0L));
  EXPECT_GE(major, 4);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(markLength(AxisPixel(window_.PlotInfo, window_.Area, 0, 5.0L * i)), major) << i;
  EXPECT_EQ(markLength(AxisPixel(window_.PlotInfo, window_.Area, 0, 2.5L)), major - 1);
  EXPECT_EQ(markLength(AxisPixel(window_.PlotInfo, window_.Area, 0, 3.75L)), 1);  // only the border
}

TEST_F(PlotWindowTest, TheDrawingScalesForAPrinter) {
  window_.PlotInfo = straightLines({{0.5, 2}}, 1);
  window_.PlotInfo.PlotLine[0].SymbolNo = 9;  // a filled square
  QImage page(1000, 680, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  // At scale 3 the thin pen is Trunc(3) − 1 = 2 wide and the symbol's half size Round(3 × 3) = 9.
  const PlotScene scene = window_.DisplayPlot(painter, {3, false, true});
  painter.end();
  const int y = AxisPixel(window_.PlotInfo, window_.Area, 1, 0.5L);
  const QRgb red = PlotQColor(2).rgb();
  EXPECT_EQ(countOf(page, red, 250, 250, y - 4, y + 4), 2);
  // The square from y − 9 to y + 9, and its outline of the same 2-pixel pen one pixel beyond it.
  EXPECT_EQ(countOf(page, red, 105, 105, y - 12, y + 12), 20);
  EXPECT_GT(scene.PlotMinMax.bottom, 225);
}

TEST_F(PlotWindowTest, DraggingMovesOrResizesThePlotArea) {
  window_.PlotInfo = straightLines({{0.5, 2}});
  window_.show();
  struct Case {
    QPoint from, to;
    PlotArea expected;
  } cases[] = {
      // Presses far apart, so that no two make a double click.
      {{200, 100}, {230, 90}, {130, 430, 10, 215}},   // inside the area: it moves
      {{400, 225}, {50, 5}, {100, 120, 20, 40}},      // past the top left: the corner stays right and below it
      {{50, 300}, {80, 320}, {100, 400, 20, 225}},    // outside both: nothing
      {{405, 230}, {450, 300}, {100, 450, 20, 300}},  // on the corner handle (also inside): it resizes
  };
  for (const Case& c : cases) {
    window_.Area = PlotArea{};
    QTest::mousePress(&window_, Qt::LeftButton, {}, c.from);
    QTest::mouseMove(&window_, c.to);
    if (window_.dragging()) {
      // The plot stays as it was while only an outline follows the mouse.
      EXPECT_EQ(window_.Area, PlotArea{});
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, c.to);
    EXPECT_EQ(window_.Area, c.expected) << c.from.x() << "," << c.from.y();
    EXPECT_FALSE(window_.dragging());
  }
}

TEST_F(PlotWindowTest, DoubleClickOpensTheModifyDialog) {
  window_.PlotInfo = straightLines({{0.5, 2}});
  window_.setWindowTitle(QStringLiteral("Plot 1: from a.out"));
  window_.show();
  QTest::mouseDClick(&window_, Qt::LeftButton, {}, QPoint(200, 100));
  EXPECT_EQ(user_.modalTitles, QStringList{"Modify Plot 1: from a.out"});
  EXPECT_FALSE(window_.dragging());
}

TEST_F(PlotWindowTest, CloseQuestionNamesThePlotAndEveryAnswerIsKept) {
  window_.PlotInfo = straightLines({{0.5, 2}});
  bool savedUnnamed = false;
  window_.saveUnnamed = [&](PlotWindow&) { return savedUnnamed = true; };
  user_.answers = {MessageAnswer::Cancel, MessageAnswer::Yes};
  EXPECT_FALSE(window_.FormCloseQuery());
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "This plot has been changed.  Save it?");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 7));
  EXPECT_TRUE(window_.FormCloseQuery());
  EXPECT_TRUE(savedUnnamed);

  // A plot with a file is named, and Yes writes it there; asked even though nothing changed.
  window_.FileName = at("p.zsp");
  user_.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(window_.FormCloseQuery());
  EXPECT_EQ(user_.messages.back().text, at("p.zsp") + " has been changed.  Save it?");
  EXPECT_EQ(test_support::readBytes(at("p.zsp")), EncodePlotFile(window_.PlotInfo));
}

TEST_F(PlotWindowTest, FailedSaveIsReportedAndKeepsTheName) {
  window_.PlotInfo = straightLines({{0.5, 2}});
  ASSERT_TRUE(window_.Save(at("first.zsp")));
  EXPECT_EQ(window_.FileName, at("first.zsp"));
  EXPECT_TRUE(user_.messages.empty());
  EXPECT_FALSE(window_.Save(at("no/such/folder/second.zsp")));
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.messages[0].text.startsWith("Could not save " + at("no/such/folder/second.zsp")));
  EXPECT_EQ(window_.FileName, at("first.zsp"));
}

TEST_F(PlotWindowTest, OpenShowsTheFileOrRefusesIt) {
  const PlotWindowInfoRec saved = straightLines({{0.5, 2}, {0.25, 3}});
  test_support::writeBytes(at("two.ZSP"), EncodePlotFile(saved));
  // Found whatever the case of its name, read by its full path.
  ASSERT_TRUE(window_.Open(at("TWO.zsp")));
  EXPECT_EQ(window_.PlotInfo, saved);
  EXPECT_EQ(window_.Area, PlotArea{});

  QByteArray noPoints = EncodePlotFile(saved);
  PlotWindow other;
  test_support::writeBytes(at("short.zsp"), noPoints.left(noPoints.size() - 8));
  EXPECT_FALSE(other.Open(at("short.zsp")));
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(other.FileName.isEmpty());
  EXPECT_EQ(other.PlotInfo.NPlots, 0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
