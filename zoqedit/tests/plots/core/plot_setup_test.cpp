// The OK steps of the plot set-up and modify-plot dialogs: what a new plot, an overlay and a change
// put into the plot's record, and the fields refused before anything changes.
#include "plots/core/plot_setup.h"

#include <gtest/gtest.h>

#include "plot_fixture.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::samplePlot;

// Four columns of 10 rows: TIME 0..9 and three others.
PLTInfoRec fourColumns() {
  // Row r holds r, 2r, 3r and 7 under one line of names and one of units. Columns count from 0, so
  // a YItems entry of 1 means A and 3 means C.
  PLTInfoRec d;
  const QByteArray text = [] {
    QByteArray t = "TIME A B C\nh kW kW C\n";
    for (int r = 0; r < 10; ++r)
      t += QByteArray::number(r) + " " + QByteArray::number(r * 2) + " " + QByteArray::number(r * 3) + " 7\n";
    return t;
  }();
  EXPECT_TRUE(ParsePlt(text, "f.out", d).ok);
  return d;
}

// A set of fields that MakeNewPlot accepts for fourColumns(); tests change one or two of them.
// Tick counts, digits and styles stay at the defaults of PlotSetupFields.
PlotSetupFields newPlotFields() {
  PlotSetupFields f;
  f.MinX = "0";
  f.MaxX = "10";
  f.MinY = "0";
  f.MaxY = "30";
  f.ToRow = "10";
  f.YItems = {1};
  return f;
}

TEST(PlotSetupOk, NewPlotFromTheFields) {
  PlotSetupFields f = newPlotFields();
  f.YItems = {1, 3};
  // FixedY picks the number style of the Y axis: off gives FloatDecimal, with DigitsY as its
  // digits.
  f.FixedY = false;
  f.DigitsY = 2;
  f.FromRow = "3";
  f.ToRow = "8";
  f.SymbolTag = 0;
  f.ColorTag = 4;
  f.Legend = true;
  PlotWindowInfoRec info;
  ASSERT_EQ(MakeNewPlot(f, fourColumns(), info), PlotField::None);
  EXPECT_EQ(info.NPlots, 2);
  EXPECT_EQ(info.AxisLabel[0], "TIME h");
  EXPECT_EQ(info.AxisLabel[1], "A kW");
  EXPECT_EQ(info.MaxV[1], 30.0L);
  // No tick field was set above, so 5 major and 1 minor are the defaults.
  EXPECT_EQ(info.MajorTicks[0], 5);
  EXPECT_EQ(info.MinorTicks[1], 1);
  EXPECT_EQ(info.Form[1], (DecForm{DecStyle::FloatDecimal, 2}));
  EXPECT_TRUE(info.Legend);
  const PlotLineRec& second = info.PlotLine[1];
  EXPECT_EQ(second.LineNumber, 2);
  EXPECT_EQ(second.YCol, 3);
  EXPECT_EQ(second.Names[1], "C");
  EXPECT_EQ(second.SymbolNo, 0);  // no symbol stays none
  EXPECT_EQ(second.ColorNo, 5);
  // Rows count from 1 and both ends are included: 8 - 3 + 1 = 6 points. Row 3 holds TIME 2, so X
  // starts at 2.
  EXPECT_EQ(second.NPts, 6);       // rows 3 to 8
  EXPECT_EQ(second.X, (std::vector<double>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(NewPlotCaption(3, "/r/a.out"), "Plot 3: from /r/a.out");
}

// "From Row" is lenient about text and about numbers below 1, while "To Row" must be a whole
// number. A "To Row" past the end is cut to the last row, so 99 becomes 10.
TEST(PlotSetupOk, RowFields) {
  struct Case {
    const char* from;
    const char* to;
    PlotField refused;
    int fromRow, toRow;
  } cases[] = {
      {"1", "10", PlotField::None, 1, 10},
      {"4", "4", PlotField::None, 4, 10},   // "To Row" = "From Row" takes the rest
      {"x", "5", PlotField::None, 1, 5},    // a "From Row" that is no number starts at 1
      {"0", "99", PlotField::None, 1, 10},
      {"10", "", PlotField::ToRow, 0, 0},
      {"3", "5.5", PlotField::ToRow, 0, 0},
      {"11", "12", PlotField::FromRow, 0, 0},  // past the file: it made a line of no points
  };
  for (const Case& c : cases) {
    PlotSetupFields f = newPlotFields();
    f.FromRow = c.from;
    f.ToRow = c.to;
    PlotWindowInfoRec info;
    ASSERT_EQ(MakeNewPlot(f, fourColumns(), info), c.refused) << c.from << " " << c.to;
    // A refused case has no rows to compare; its two zeros only fill the table.
    if (c.refused != PlotField::None) continue;
    EXPECT_EQ(info.PlotLine[0].FromRow, c.fromRow) << c.from << " " << c.to;
    EXPECT_EQ(info.PlotLine[0].ToRow, c.toRow) << c.from << " " << c.to;
    EXPECT_EQ(info.PlotLine[0].NPts, c.toRow - c.fromRow + 1);
  }
}

// The first case has two bad fields and expects MinX, which fixes the order of the checks: the
// user is sent to the first bad field. A maximum equal to its minimum is refused too, as with MaxX
// "0" over MinX "0".
TEST(PlotSetupOk, RefusedFieldsInTheirOrder) {
  struct Case {
    PlotSetupFields (*change)();
    PlotField refused;
  } cases[] = {
      {[] { auto f = newPlotFields(); f.MinX = "a"; f.MaxY = "b"; return f; }, PlotField::MinX},
      {[] { auto f = newPlotFields(); f.MaxX = "0"; return f; }, PlotField::MaxX},
      {[] { auto f = newPlotFields(); f.MinY = ""; return f; }, PlotField::MinY},
      {[] { auto f = newPlotFields(); f.MaxY = "-1"; return f; }, PlotField::MaxY},
      {[] { auto f = newPlotFields(); f.TicksX = "five"; return f; }, PlotField::TicksX},
      {[] { auto f = newPlotFields(); f.TicksX = "0"; return f; }, PlotField::TicksX},
      {[] { auto f = newPlotFields(); f.TicksY = "1001"; return f; }, PlotField::TicksY},
      {[] { auto f = newPlotFields(); f.TicksY = "2.5"; return f; }, PlotField::TicksY},
      {[] { auto f = newPlotFields(); f.YItems.clear(); return f; }, PlotField::NoColumns},
  };
  for (const Case& c : cases) {
    // Starts from a filled plot, so a refusal that had already cleared or overwritten something
    // would be seen.
    PlotWindowInfoRec info = samplePlot(1, 3);
    const PlotWindowInfoRec before = info;
    EXPECT_EQ(MakeNewPlot(c.change(), fourColumns(), info), c.refused);
    EXPECT_EQ(info, before);
  }
  int ticks = 0;
  // Spaces around the number are accepted, and 1000 is the highest count, since 1001 is refused
  // above.
  EXPECT_TRUE(ReadTickCount(" 1000 ", ticks));
  EXPECT_EQ(ticks, 1000);
}

// The plot already has one line, so the new ones take places 1 to 3 and line numbers 2 to 4.
// Symbols run 2, 3, 4 and colours 14, 15, 16 from the tags, while the line style is the same for
// all three.
TEST(PlotSetupOk, OverlayNumbersSymbolsAndColoursOnward) {
  PlotWindowInfoRec info = samplePlot(1, 3);
  PlotSetupFields f = newPlotFields();
  f.YItems = {1, 2, 3};
  f.SymbolTag = 2;
  f.ColorTag = 14;
  f.LineTag = 3;
  ASSERT_EQ(AddOverlayLines(f, fourColumns(), info), PlotField::None);
  ASSERT_EQ(info.NPlots, 4);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(info.PlotLine[k].LineNumber, k + 1);
    EXPECT_EQ(info.PlotLine[k].SymbolNo, 1 + k);
    EXPECT_EQ(info.PlotLine[k].ColorNo, 13 + k);
    EXPECT_EQ(info.PlotLine[k].LineNo, 3);
    EXPECT_EQ(info.PlotLine[k].X.size(), 10u);
  }
  // The fields ask for a MaxX of 10, yet the plot keeps its own 40.
  EXPECT_EQ(info.AxisLabel[0], "TIME h");  // the axes stay the overlaid plot's
  EXPECT_EQ(info.MaxV[0], 40.0L);
}

TEST(PlotSetupOk, OverlayRefusalsLeaveThePlot) {
  // The line count is checked against the sum: 48 + 3 = 51 is refused, and 47 + 3 = 50 below just
  // fits.
  for (auto [lines, toRow, refused] : {std::tuple{48, "10", PlotField::TooManyLines},  // a 51st line
                                       std::tuple{1, "ten", PlotField::ToRow}}) {
    PlotWindowInfoRec info = samplePlot(lines, 2);
    const PlotWindowInfoRec before = info;
    PlotSetupFields f = newPlotFields();
    f.YItems = {1, 2, 3};
    f.ToRow = toRow;
    EXPECT_EQ(AddOverlayLines(f, fourColumns(), info), refused);
    EXPECT_EQ(info, before);
  }
  PlotWindowInfoRec full = samplePlot(47, 2);
  PlotSetupFields f = newPlotFields();
  f.YItems = {1, 2, 3};
  EXPECT_EQ(AddOverlayLines(f, fourColumns(), full), PlotField::None);
  EXPECT_EQ(full.NPlots, 50);
}

// Bounds with more digits than their axis format can show, so a trip through the dialog's text
// fields changes them visibly.
PlotWindowInfoRec modifiable() {
  PlotWindowInfoRec info = samplePlot(3, 4);
  info.MinV = {0.123456L, 0.5L};
  info.MaxV = {40.2L, 1.04L};
  info.Form = {DecForm{DecStyle::FixedDecimal, 2}, DecForm{DecStyle::FloatDecimal, 1}};
  return info;
}

// The fields hold the bounds as text in the axis format, so pressing OK without an edit still
// writes back the shown value: 0.123456 with 2 digits returns as 0.12.
TEST(ModifyPlotOk, UnchangedFieldsRoundOnlyTheBounds) {
  PlotWindowInfoRec info = modifiable();
  PlotWindowInfoRec expected = info;
  ASSERT_EQ(ApplyModify(ModifyFieldsOf(info, 3), info), PlotField::None);
  expected.MinV = {0.12L, 0.5L};
  expected.MaxV = {40.2L, 1.0L};  // shown as 1.0E+00
  // Bounds are compared with a tolerance because they were read back from text. They are then
  // overwritten with the expected ones, so that the last check compares the rest of the record
  // exactly.
  for (int a = 0; a < 2; ++a) {
    EXPECT_NEAR(static_cast<double>(info.MinV[a]), static_cast<double>(expected.MinV[a]), 1e-15);
    EXPECT_NEAR(static_cast<double>(info.MaxV[a]), static_cast<double>(expected.MaxV[a]), 1e-15);
  }
  info.MinV = expected.MinV;
  info.MaxV = expected.MaxV;
  EXPECT_EQ(info, expected);
}

TEST(ModifyPlotOk, OnlyTheChosenLineChanges) {
  PlotWindowInfoRec info = modifiable();
  // The line is given by its place counted from 1, so 2 means PlotLine[1].
  ModifyPlotFields f = ModifyFieldsOf(info, 2);
  f.LineNo = 0;
  f.SymbolNo = 9;
  f.ColorNo = 12;
  f.Smoothing = true;
  f.GridX = true;
  f.XAxisLabel = "A title that is longer than thirty characters";
  ASSERT_EQ(ApplyModify(f, info), PlotField::None);
  const PlotWindowInfoRec before = modifiable();
  EXPECT_EQ(info.PlotLine[0], before.PlotLine[0]);
  EXPECT_EQ(info.PlotLine[2], before.PlotLine[2]);
  EXPECT_EQ(info.PlotLine[1].SymbolNo, 9);
  EXPECT_EQ(info.PlotLine[1].ColorNo, 12);
  EXPECT_EQ(info.PlotLine[1].LineNo, 0);
  EXPECT_TRUE(info.PlotLine[1].Smoothing);
  EXPECT_TRUE(info.GridLines[0]);
  // Labels are cut to 30 characters, which with a length byte fill the 31 bytes each label has in
  // the plot file.
  EXPECT_EQ(info.AxisLabel[0].size(), 30);
}

// Both a bound on the wrong side and an equal one are refused: MaxY "0.5" meets MinY 0.5. A log
// axis needs a minimum above 0.
TEST(ModifyPlotOk, RefusedFieldsChangeNothing) {
  struct Case {
    void (*change)(ModifyPlotFields&);
    PlotField refused;
  } cases[] = {
      {[](ModifyPlotFields& f) { f.LogX = true; f.MinX = "0"; }, PlotField::MinX},  // log from 0 would hang
      {[](ModifyPlotFields& f) { f.LogY = true; f.MinY = "-1"; }, PlotField::MinY},
      {[](ModifyPlotFields& f) { f.MaxX = "-5"; }, PlotField::MaxX},
      {[](ModifyPlotFields& f) { f.MaxY = "0.5"; }, PlotField::MaxY},
      {[](ModifyPlotFields& f) { f.TicksY = "0"; }, PlotField::TicksY},
      {[](ModifyPlotFields& f) { f.TicksX = "x"; }, PlotField::TicksX},
  };
  for (const Case& c : cases) {
    PlotWindowInfoRec info = modifiable();
    const PlotWindowInfoRec before = info;
    ModifyPlotFields f = ModifyFieldsOf(info, 1);
    // Acceptable edits go along with the bad one, so writing any field before all are checked
    // would break the comparison below.
    f.SymbolNo = 7;
    f.Legend = !f.Legend;
    c.change(f);
    EXPECT_EQ(ApplyModify(f, info), c.refused);
    EXPECT_EQ(info, before);
  }
}

TEST(ModifyPlotOk, DeleteMovesLaterLinesUp) {
  PlotWindowInfoRec info = modifiable();
  // Deletes by place, counted from 1; the lines behind it each move one place down in the array.
  ASSERT_TRUE(DeletePlotLine(info, 1));
  EXPECT_EQ(info.NPlots, 2);
  EXPECT_EQ(info.PlotLine[0].LineNumber, 2);  // the moved records keep their numbers
  EXPECT_EQ(info.PlotLine[1].Names[1], "Line3");
  // The place left free at the end is emptied, so no old points stay behind NPlots.
  EXPECT_TRUE(info.PlotLine[2].X.empty());
  PlotWindowInfoRec single = samplePlot(1, 2);
  // The only line is not deleted: the call returns false and leaves it to the caller to close the
  // plot.
  EXPECT_FALSE(DeletePlotLine(single, 1));  // the window closes instead
  EXPECT_EQ(PlotLineEntry(info.PlotLine[0]), "Line2 vs. TIME");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
