// New tables, column changes, filled columns and inserted or deleted runs, with every refusal.
#include "tables/core/table_edits.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// Both col and the run count from 1, as row 0 of a column gives its title.
QStringList columnTexts(const ParametricTable& table, int col) {
  QStringList texts;
  for (int r = 1; r <= table.Runs; ++r) texts << table.GetS(col, r);
  return texts;
}

TEST(TableEdits, NewTableAndRunCounts) {
  const ParametricTable table = NewParametricTable("/d/pipe.dck", {"A ", "B "}, 5);
  ASSERT_EQ(table.columnCount(), 2);
  // ColNo counts from 1 while the Columns index counts from 0.
  EXPECT_EQ(table.Columns[1].ColNo, 2);
  EXPECT_EQ(table.GetS(2, 0), "B ");
  EXPECT_EQ(columnTexts(table, 1), QStringList(5, "Enter value"));
  EXPECT_TRUE(table.Modified);
  int runs = 0;
  // Whole numbers up to 9999 are accepted and blanks around them are ignored; zero, negative
  // numbers, fractions and words are refused.
  for (const char* bad : {"", "ten", "0", "10000", "-3", "2.5"}) EXPECT_FALSE(ValidRunCount(bad, runs)) << bad;
  EXPECT_TRUE(ValidRunCount(" 9999", runs));
  EXPECT_EQ(runs, 9999);
  // Trailing blanks are stripped before the length is measured against the limit of 30. The first
  // title is 32 characters with its blanks and passes; the second has 31 without its blank and is
  // reported in stripped form.
  EXPECT_EQ(OverlongTitles({QString(30, u'N') + "  ", QString(31, u'M') + " "}), QStringList({QString(31, u'M')}));
}

TEST(TableEdits, ChangedColumnsKeepTheirValues) {
  ParametricTable table = NewParametricTable("/d/pipe.dck", {"A ", "B "}, 3);
  table.value(1, 2) = 7;
  table.Modified = false;
  // Columns are matched by title, not by position. A moves from first to second and takes the 7 in
  // run 2 along, B is dropped, and C starts without values. ColNo is renumbered to the new order.
  ChangeTableColumns(table, {"C ", "A "});
  ASSERT_EQ(table.columnCount(), 2);
  EXPECT_EQ(table.Columns[0].Title, "C ");
  EXPECT_EQ(columnTexts(table, 1), QStringList(3, "Enter value"));
  EXPECT_EQ(table.Columns[1].ColNo, 2);
  EXPECT_EQ(table.GetS(2, 2), "7.000");
  EXPECT_TRUE(table.Modified);
}

// Fixes the two fields most cases share: true asks for values to be filled in, where false clears
// the runs, and the final 0 picks the first column, as this index counts from 0.
FillRequest fill(const char* first, const char* last, FillMode mode, const char* a, const char* b) {
  return {first, last, true, a, b, mode, 0};
}

// The mode decides what b means: the step, the value of the last run, or the factor between runs.
// For LastValue the step is derived, (3 - 1) / (5 - 1) = 0.5, which gives the same series as the
// Increment case. The factor 2 reaches 1 * 2^4 = 16 in run 5.
TEST(TableEdits, FillSeries) {
  struct Case {
    FillMode mode;
    const char* b;
    QStringList texts;
  } cases[] = {
      {FillMode::Increment, "0.5", {"1.0000", "1.500", "2.000", "2.500", "3.000"}},
      {FillMode::LastValue, "3", {"1.0000", "1.500", "2.000", "2.500", "3.000"}},
      {FillMode::Multiplier, "2", {"1.0000", "2.000", "4.000", "8.000", "16.00"}},
  };
  for (const Case& c : cases) {
    ParametricTable table = NewParametricTable("/d/p.dck", {"A "}, 5);
    table.Modified = false;
    EXPECT_EQ(FillTable(table, fill("1", "5", c.mode, "1", c.b)), DialogField::None);
    EXPECT_EQ(columnTexts(table, 1), c.texts);
    EXPECT_TRUE(table.Modified);
  }
}

TEST(TableEdits, FillRangeIsBoundedAndBadFieldsRefused) {
  ParametricTable table = NewParametricTable("/d/p.dck", {"A "}, 20);
  // A first run below 1 is raised to 1 and a last run past the end is lowered to 20. The limits
  // actually used are stored in the table, and run 20 gets 1 + 19 * 1 = 20.
  EXPECT_EQ(FillTable(table, fill("0", "9999", FillMode::Increment, "1", "1")), DialogField::None);
  EXPECT_EQ(table.FirstRun, 1);
  EXPECT_EQ(table.LastRun, 20);
  EXPECT_EQ(table.GetS(1, 20), "20.00");
  EXPECT_EQ(FillTable(table, fill("7", "3", FillMode::Increment, "5", "1")), DialogField::None);
  EXPECT_EQ(table.LastRun, 7);  // a last run before the first fills the first alone
  // Clearing does not read the value fields, so they may be empty.
  FillRequest clearing{"1", "2", false, "", "", FillMode::Increment, 0};
  EXPECT_EQ(FillTable(table, clearing), DialogField::None);
  EXPECT_EQ(table.GetS(1, 2), "Enter value");

  // The values as they stand before the refusals. A refused request must change none of them, so
  // each field has to be checked before the first cell is written, and one table can serve all the
  // cases.
  const ParametricTable before = table;
  struct Case {
    FillRequest request;
    DialogField field;
  } refusals[] = {
      {fill("x", "5", FillMode::Increment, "1", "1"), DialogField::FirstRun},
      {fill("21", "25", FillMode::Increment, "1", "1"), DialogField::FirstRun},  // past the last run
      {fill("1", "", FillMode::Increment, "1", "1"), DialogField::LastRun},
      {fill("1", "5", FillMode::Increment, "one", "1"), DialogField::FirstValue},
      {fill("1", "5", FillMode::Increment, "1", "1,5"), DialogField::IncOrLast},
      {{"1", "5", true, "1", "1", FillMode::Increment, -1}, DialogField::Column},
      {{"1", "5", true, "1", "1", FillMode::Increment, 1}, DialogField::Column},
  };
  for (const Case& c : refusals) {
    EXPECT_EQ(FillTable(table, c.request), c.field);
    for (int r = 1; r <= 20; ++r) ASSERT_EQ(table.value(1, r), before.value(1, r));
  }
}

// Run r holds r in both columns, so the texts after a change show which runs survived and where.
// The mark is reset because a new table starts out modified.
ParametricTable numbered(int runs) {
  ParametricTable table = NewParametricTable("/d/p.dck", {"A ", "B "}, runs);
  for (int r = 1; r <= runs; ++r) table.value(1, r) = table.value(2, r) = r;
  table.Modified = false;
  return table;
}

TEST(TableEdits, InsertAndDeleteRuns) {
  struct Case {
    RunsRequest request;
    QStringList texts;
  } cases[] = {
      {{"3", true, RunsPlace::AfterRow, "2"},
       {"1.0000", "2.000", "Enter value", "Enter value", "Enter value", "3.000", "4.000", "5.000"}},
      {{"2", false, RunsPlace::AtTop, ""}, {"3.000", "4.000", "5.000"}},
      {{"2", false, RunsPlace::AtBottom, ""}, {"1.0000", "2.000", "3.000"}},
      {{"2", false, RunsPlace::AfterRow, "3"}, {"1.0000", "2.000", "3.000"}},
      {{"1", true, RunsPlace::AtBottom, ""}, {"1.0000", "2.000", "3.000", "4.000", "5.000", "Enter value"}},
  };
  // Both columns are compared, since a change of runs has to shift every column alike. Inserting 3
  // after run 2 gives 8 runs with the blanks in 3 to 5; deleting 2 after run 3 removes runs 4 and
  // 5.
  for (const Case& c : cases) {
    ParametricTable table = numbered(5);
    const RunsOutcome outcome = InsertDeleteRuns(table, c.request);
    EXPECT_EQ(outcome.refused, DialogField::None);
    EXPECT_FALSE(outcome.closeTable);
    EXPECT_EQ(columnTexts(table, 1), c.texts);
    EXPECT_EQ(columnTexts(table, 2), c.texts);
    // The fill range's end follows the new number of runs.
    EXPECT_EQ(table.LastRun, table.Runs);
    EXPECT_TRUE(table.Modified);
  }
  ParametricTable table = numbered(5);
  // Deleting as many runs as there are, or more, asks for the table to be closed. That is decided
  // before the row field is read, so the "x" in the next request is not refused.
  EXPECT_TRUE(InsertDeleteRuns(table, {"5", false, RunsPlace::AtTop, ""}).closeTable);
  EXPECT_TRUE(InsertDeleteRuns(table, {"9", false, RunsPlace::AfterRow, "x"}).closeTable);
  EXPECT_EQ(table.Runs, 5);  // closing is the window's; the table itself is left as it was
}

// The field returned is the one at fault: Rows for a count that is no number or does not fit,
// AfterRow for a row that is no number or lies outside the table's 5 runs.
TEST(TableEdits, RunChangesThatWouldBreakTheTableAreRefused) {
  struct Case {
    RunsRequest request;
    DialogField field;
  } cases[] = {
      {{"many", true, RunsPlace::AtTop, ""}, DialogField::Rows},
      {{"1", true, RunsPlace::AfterRow, "6"}, DialogField::AfterRow},
      {{"1", true, RunsPlace::AfterRow, "-1"}, DialogField::AfterRow},
      {{"1", true, RunsPlace::AfterRow, "two"}, DialogField::AfterRow},
      {{"2", false, RunsPlace::AfterRow, "4"}, DialogField::Rows},  // one run follows run 4
      {{"9995", true, RunsPlace::AtTop, ""}, DialogField::Rows},   // past 9999 runs
  };
  for (const Case& c : cases) {
    ParametricTable table = numbered(5);
    EXPECT_EQ(InsertDeleteRuns(table, c.request).refused, c.field);
    EXPECT_EQ(table.Runs, 5);
    // Six values for five runs: index 0 is not a run, so the values can be indexed by run number.
    EXPECT_EQ(table.Columns[0].Values.size(), 6u);
    EXPECT_FALSE(table.Modified);
  }
  ParametricTable table = numbered(5);
  // 9994 + 5 is exactly 9999, the largest table allowed; one more run is refused above.
  EXPECT_EQ(InsertDeleteRuns(table, {"9994", true, RunsPlace::AtTop, ""}).refused, DialogField::None);
  EXPECT_EQ(table.Runs, 9999);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
