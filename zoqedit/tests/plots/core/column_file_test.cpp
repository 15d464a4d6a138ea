// Column files as runs leave them: names, units, rows, and the faults that must be reported.
#include "plots/core/column_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a fault the
// caller still gets the record and goes on.
PLTInfoRec parsed(const QByteArray& text) {
  PLTInfoRec data;
  const PltReadResult r = ParsePlt(text, QStringLiteral("run.out"), data);
  EXPECT_TRUE(r.ok) << r.message.toStdString();
  return data;
}

TEST(ColumnFile, NamesAndUnitsLinesThenRows) {
  // A comma with a blank, a run of blanks and a tab each count as one separator, and CRLF ends a
  // line.
  const PLTInfoRec d = parsed("TIME, T1  T2\r\nh C\tC\r\n0 20.5 21\r\n1 22 23.5\r\n");
  EXPECT_TRUE(d.HasTitles);
  EXPECT_TRUE(d.HasUnits);
  ASSERT_EQ(d.NCols, 3);
  EXPECT_EQ(d.NRows, 2);
  EXPECT_EQ(d.Names[0], "TIME");
  EXPECT_EQ(d.Names[2], "T2");
  EXPECT_EQ(d.Units[1], "C");
  // Data is indexed by column first, then by row.
  EXPECT_EQ(d.PltData[1], (std::vector<double>{20.5, 22}));
  EXPECT_EQ(d.PltMin[2], 21);
  EXPECT_EQ(d.PltMax[2], 23.5);
}

TEST(ColumnFile, FirstLineOfNumbersIsRowOne) {
  const PLTInfoRec d = parsed("0.0 20.5 21.0\n1 2 3\n");
  EXPECT_FALSE(d.HasTitles);
  EXPECT_FALSE(d.HasUnits);
  EXPECT_EQ(d.Names[0], "TIME");
  // Columns without a name are numbered by their place counted from 1, so index 1 becomes "Col 2".
  EXPECT_EQ(d.Names[1], "Col 2");
  EXPECT_EQ(d.Names[2], "Col 3");
  EXPECT_EQ(d.NRows, 2);
  EXPECT_EQ(d.PltData[2][0], 21.0);
}

TEST(ColumnFile, LineTwoIsUnitsOrData) {
  // A leading blank makes " 1 2" a units line although it holds numbers, which leaves "3 4" as the
  // only row. A sign or a point at the start makes the line data, giving two rows.
  struct Case {
    const char* second;
    bool units;
  } cases[] = {{" 1 2", true}, {"-1 2", false}, {"+1 2", false}, {".5 2", false}, {"kJ/h W", true}};
  for (const Case& c : cases) {
    const PLTInfoRec d = parsed(QByteArray("A B\n") + c.second + "\n3 4\n");
    EXPECT_EQ(d.HasUnits, c.units) << c.second;
    EXPECT_EQ(d.NRows, c.units ? 1 : 2) << c.second;
  }
  // A names line whose second character is a letter, such as 1E3, is taken as names.
  EXPECT_TRUE(parsed("1E3 X\n1 2\n").HasTitles);
}

TEST(ColumnFile, TwentyFiveColumnsAtMostAndNamesCutTo20) {
  QByteArray names, row;
  for (int i = 1; i <= 27; ++i) {
    names += "Column_with_a_long_name_" + QByteArray::number(i) + " ";
    row += QByteArray::number(i) + " ";
  }
  const PLTInfoRec d = parsed(names + "\nu\n" + row + "\n");
  // The row holds 27 numbers as well; the two past the limit are dropped without a fault. Column
  // 25 stands at index 24.
  EXPECT_EQ(d.NCols, 25);
  EXPECT_EQ(d.Names[0], "Column_with_a_long_n");
  EXPECT_EQ(d.PltData[24][0], 25);
  EXPECT_EQ(d.Units[0], "u");
  // One unit for many columns is accepted, and the others stay empty.
  EXPECT_EQ(d.Units[1], "");
}

TEST(ColumnFile, BlankLinesAreNoRows) {
  const PLTInfoRec d = parsed("A B\n1 5\n\n  \n2 6\n\n");
  EXPECT_EQ(d.NRows, 2);
  EXPECT_EQ(d.PltMin[0], 1);  // a trailing blank line no longer adds a row of zeros
}

TEST(ColumnFile, NanAndInfAreNumbersThatBoundsSkip) {
  const PLTInfoRec d = parsed("A B\n1 nan\n2 inf\n3 -inf\n4 7\n1e999 1e-999\n");
  EXPECT_EQ(d.NRows, 5);
  EXPECT_TRUE(std::isnan(d.PltData[1][0]));
  EXPECT_TRUE(std::isinf(d.PltData[1][1]));
  // 1e999 is too large for a double and becomes infinity, while 1e-999 is too small and becomes 0.
  EXPECT_TRUE(std::isinf(d.PltData[0][4]));
  EXPECT_EQ(d.PltData[1][4], 0.0);
  // Column B has only 7 and the underflowed 0 as finite values, so its bounds are 0 and 7. The
  // other entries count as rows but do not move them.
  EXPECT_EQ(d.PltMin[1], 0.0);
  EXPECT_EQ(d.PltMax[1], 7);
  EXPECT_EQ(d.PltMax[0], 4);
}

TEST(ColumnFile, FaultsAreReportedByLine) {
  // A comma may follow a name, but inside a number it is a fault: "1,5" is refused whole and not
  // split into 1 and 5.
  struct Case {
    const char* text;
    int line;
    const char* words;
  } cases[] = {
      {"A B\n1 2\n3 x\n", 3, "\"x\" is not a number"},
      {"A B\nu v\n1 2\n3\n4 5\n", 4, "holds 1 of its 2 numbers"},
      {"A B\n1,5 2\n", 2, "\"1,5\" is not a number"},
      {"\n1 2\n", 1, "names no columns"},
      {"", 0, "empty"},
      {"A B\nu v\n", 0, "no rows"},
  };
  for (const Case& c : cases) {
    PLTInfoRec d;
    const PltReadResult r = ParsePlt(c.text, QStringLiteral("/runs/run.out"), d);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_TRUE(r.message.startsWith("/runs/run.out")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(c.words)) << r.message.toStdString();
    EXPECT_EQ(d.NCols, 0);  // nothing half-read is left to plot
  }
}

TEST(ColumnFile, MissingFileIsReported) {
  QTemporaryDir dir;
  PLTInfoRec d;
  const PltReadResult r = ReadPlt(dir.filePath("gone.out"), d);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.contains("gone.out"));
}

TEST(ColumnFile, FolderListingPlotFilesFirstIgnoringCase) {
  QTemporaryDir dir;
  for (const char* name : {"b.out", "a.plt", "ZOQMIX.out", "deck.dck", "c.O1", "d.PLT"})
    test_support::writeBytes(dir.filePath(name), "A\n1\n");
  // Files ending in plt come first, then the others, each group by name. ZOQMIX.out is left out in
  // spite of its ending.
  EXPECT_EQ(ListPlotFiles(dir.path()), (QStringList{"a.plt", "d.PLT", "b.out", "c.O1"}));
  // The argument is the path of a deck, and the search covers the folder it lies in.
  EXPECT_TRUE(PlotFilesExist(dir.filePath("deck.dck")));
  EXPECT_FALSE(PlotFilesExist(QString()));
  QTemporaryDir empty;
  test_support::writeBytes(empty.filePath("deck.dck"), "END\n");
  EXPECT_FALSE(PlotFilesExist(empty.filePath("deck.dck")));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
