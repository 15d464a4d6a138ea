// The example deck run by ZOQEXE and its output plotted as a user would: the column file is listed
// beside the deck, read with its names, plotted with the proposed axes, saved and reopened.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <variant>

#include "../deck_run.h"
#include "plots/core/axis_scale.h"
#include "plots/core/column_file.h"
#include "plots/core/plot_drawing.h"
#include "plots/core/plot_records.h"
#include "plots/core/plot_setup.h"

namespace ZOQ_UNITY_ID {

using namespace examples;
using namespace zoqedit;

// A text measure that needs no installed font, so the layout is the same on every machine. The
// product is formed before halving: 5 characters at 11 pixels are 55 / 2 = 27 wide.
class HalfHeightMeasure : public TextMeasure {
 public:
  int width(const FontSpec& f, const QString& t) const override { return static_cast<int>(t.size()) * f.pixelSize / 2; }
  int height(const FontSpec& f, const QString&) const override { return f.pixelSize; }
};

TEST(DailyWindowMeanPlot, TheOutputIsListedReadAndPlotted) {
  const fs::path folder = freshRunFolder("daily_window_mean_plot", {"daily_window_mean.dck"});
  ASSERT_EQ(runDeck(folder / "daily_window_mean.dck"), 0);
  const QString deck = QString::fromStdString((folder / "daily_window_mean.dck").string());
  EXPECT_TRUE(PlotFilesExist(deck));
  EXPECT_TRUE(ListPlotFiles(QString::fromStdString(folder.string())).contains("daily_window_mean.out"));

  PLTInfoRec data;
  const PltReadResult read = ReadPlt(QString::fromStdString((folder / "daily_window_mean.out").string()), data);
  ASSERT_TRUE(read.ok) << read.message.toStdString();
  EXPECT_TRUE(data.HasTitles);
  EXPECT_FALSE(data.HasUnits);
  ASSERT_EQ(data.NCols, 8);
  // One row an hour from 0 to 168, both ends included.
  EXPECT_EQ(data.NRows, 169);
  const QStringList names = {"TIME", "Tout", "DayMean", "DayHeld", "DayWeek", "NightMean", "NightHeld", "NightWeek"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(data.Names[c], names[c]) << c;
  EXPECT_EQ(data.PltMin[0], 0.0);
  EXPECT_EQ(data.PltMax[0], 168.0);

  // The set-up dialog's proposal for TIME against Tout and DayMean, then its OK.
  const AxisProposal x = ScaleMinMax(data.PltMin[0], data.PltMax[0]);
  // One y axis serves both curves, so its proposal starts from the smaller minimum and the larger
  // maximum of columns 1 and 2, Tout and DayMean.
  const AxisProposal y = ScaleMinMax(std::min(data.PltMin[1], data.PltMin[2]), std::max(data.PltMax[1], data.PltMax[2]));
  EXPECT_EQ(x.Min, 0.0L);
  // 0..200 by 100, the empty last interval trimmed: 0..180 in 9 ticks of 20 hours.
  EXPECT_EQ(x.Max, 180.0L);
  EXPECT_EQ(x.NTicks, 9);
  // The fields carry text, as a user would type it, so the proposed numbers are turned into
  // strings here and MakeNewPlot has to read them back. The long double limits are cast because
  // QString::number has no overload for them.
  PlotSetupFields fields;
  fields.MinX = QString::number(static_cast<double>(x.Min));
  fields.MaxX = QString::number(static_cast<double>(x.Max));
  fields.MinY = QString::number(static_cast<double>(y.Min));
  fields.MaxY = QString::number(static_cast<double>(y.Max));
  fields.TicksX = QString::number(x.NTicks);
  fields.TicksY = QString::number(y.NTicks);
  fields.ToRow = QString::number(data.NRows);
  // Indices into the file's columns, where 0 is TIME.
  fields.YItems = {1, 2};
  fields.Legend = true;
  PlotWindowInfoRec plot;
  // The result names the field that was refused; None means the whole set-up was accepted and plot
  // is filled.
  ASSERT_EQ(MakeNewPlot(fields, data, plot), PlotField::None);
  ASSERT_EQ(plot.NPlots, 2);
  EXPECT_EQ(plot.AxisLabel[0], "TIME ");

  const HalfHeightMeasure measure;
  const PlotScene scene = DisplayPlot(plot, PlotArea{}, PlotLooks{}, measure, DrawRequest{});
  std::vector<std::size_t> drawn;
  // A scene mixes several kinds of items and only polylines are counted. Exactly two with 169
  // points each means that both curves were drawn with no row dropped, and that nothing else in
  // the scene is a polyline.
  for (const SceneItem& item : scene.items)
    if (const auto* line = std::get_if<ScenePolyline>(&item)) drawn.push_back(line->points.size());
  EXPECT_EQ(drawn, (std::vector<std::size_t>{169, 169}));

  QString error;
  const QString saved = QString::fromStdString((folder / "daily_window_mean.zsp").string());
  ASSERT_TRUE(SavePlotFile(saved, plot, error)) << error.toStdString();
  PlotWindowInfoRec reopened;
  ASSERT_TRUE(OpenPlotFile(saved, reopened, error)) << error.toStdString();
  // The comparison covers the whole record, so whatever takes part in its equality has to survive
  // saving and reopening.
  EXPECT_EQ(reopened, plot);
  // Each curve takes 154 + 16 * 169 = 2858 bytes, so the file has 4 + 7863 + 5716 = 13583. A
  // change in the layout of the saved records shows here even when reading and writing still agree
  // with each other.
  EXPECT_EQ(fs::file_size(folder / "daily_window_mean.zsp"), 4u + 7863u + 2u * (154u + 16u * 169u));
}

}  // namespace ZOQ_UNITY_ID
