// The table's cell texts, typing, copy, clear and paste, and the changed mark after each.
#include "tables/core/parametric_table.h"

#include <gtest/gtest.h>

#include "tables/core/table_edits.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

ParametricTable table3x4() {
  ParametricTable table = NewParametricTable("/d/pipe.dck", {"A ", "B ", "C "}, 4);
  table.Modified = false;
  return table;
}

TEST(ParametricTable, CellTexts) {
  ParametricTable table = table3x4();
  EXPECT_EQ(table.GetS(0, 1), "");
  EXPECT_EQ(table.GetS(2, 0), "B ");
  EXPECT_EQ(table.GetS(1, 1), "Enter value");
  struct Case {
    long double value;
    DecForm format;
    const char* text;
  } cases[] = {
      {5, {DecStyle::Default, 4}, "5.000"},
      {InfinitySentinel, {DecStyle::Default, 4}, " "},
      {-InfinitySentinel, {DecStyle::Default, 4}, "-inf"},
      {2.5L, {DecStyle::FixedDecimal, 1}, "2.5"},
      {1234.5L, {DecStyle::FloatDecimal, 2}, "1.23E+03"},
  };
  for (const Case& c : cases) EXPECT_EQ(TableValueText(c.value, c.format), c.text) << double(c.value);
}

TEST(ParametricTable, TypingSetsTheValueAndTheMarkOnlyOnAChange) {
  ParametricTable table = table3x4();
  table.setEditText(1, 2, " 5 ");
  EXPECT_EQ(table.value(1, 2), 5);
  EXPECT_TRUE(table.Modified);
  table.Modified = false;
  table.setEditText(1, 2, "5.0");
  EXPECT_FALSE(table.Modified);
  table.setEditText(1, 2, "abc");  // ignored without a message
  EXPECT_EQ(table.value(1, 2), 5);
  table.setEditText(1, 2, "   ");
  EXPECT_EQ(table.GetS(1, 2), " ");
  EXPECT_TRUE(table.Modified);
}

TEST(ParametricTable, CopyAndClear) {
  ParametricTable table = table3x4();
  table.value(1, 1) = 1;
  table.value(2, 1) = 2;
  table.value(1, 2) = InfinitySentinel;
  EXPECT_EQ(table.copyText(QRect(QPoint(1, 1), QPoint(2, 2))), "1.0000\t2.000\r\n \tEnter value");
  table.clear(QRect(QPoint(1, 1), QPoint(2, 1)));
  EXPECT_EQ(table.GetS(1, 1), "Enter value");
  EXPECT_EQ(table.GetS(2, 1), "Enter value");
  EXPECT_TRUE(table.Modified);  // closing must not drop a cleared column unasked
}

TEST(ParametricTable, PasteFillsFromTheCurrentCell) {
  struct Case {
    const char* text;
    int col, row;
    std::vector<std::tuple<int, int, const char*>> cells;
  } cases[] = {
      // Two lines of three fields at run 2, column 1.
      {"1\t2\t3\r\n4\t5\t6\r\n", 1, 2, {{1, 2, "1.0000"}, {3, 2, "3.000"}, {1, 3, "4.000"}, {3, 3, "6.000"}, {1, 4, "Enter value"}}},
      // Into the last column: the extra fields of each line are dropped.
      {"7\t8\n9\t10", 3, 1, {{3, 1, "7.000"}, {3, 2, "9.000"}, {2, 1, "Enter value"}, {2, 2, "Enter value"}}},
      // More lines than runs remain: the extra lines are dropped.
      {"1\n2\n3\n4", 2, 3, {{2, 3, "1.0000"}, {2, 4, "2.000"}}},
      {"INF\t-INF", 1, 1, {{1, 1, " "}, {2, 1, "-inf"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParametricTable table = table3x4();
    EXPECT_EQ(table.paste(c.text, c.col, c.row), "");
    EXPECT_TRUE(table.Modified);
    for (const auto& [col, row, text] : c.cells) EXPECT_EQ(table.GetS(col, row), text) << col << "," << row;
  }
}

TEST(ParametricTable, PasteStopsAtABadField) {
  ParametricTable table = table3x4();
  EXPECT_EQ(table.paste("1\t2\nabc\t4", 1, 2), "Bad number in row 3 column 1");
  EXPECT_EQ(table.GetS(2, 2), "2.000");  // cells already pasted keep their values
  EXPECT_EQ(table.GetS(2, 3), "Enter value");
  EXPECT_TRUE(table.Modified);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
