/*
 * Checks the text that printed columns are made of: numbers that must parse back to the identical
 * double, and a header line whose names are separated by single blanks.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "column_printer.h"

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

TEST(ColumnPrinter, NumbersReadBackToTheSameDouble) {
  const double values[] = {0.0,
                           -0.0,
                           0.1,
                           1.0 / 3.0,
                           2.0 / 3.0 * 1e-300,
                           123456789.123456789,
                           1e100,
                           -1e-7,
                           4.9e-324,
                           std::numeric_limits<double>::max(),
                           48.0,
                           17.25};
  for (double v : values) {
    const std::string text = exactNumber(v);
    double back = 1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(ec, std::errc()) << text;
    // The whole text must be consumed; a parse that stops early would still report success.
    EXPECT_EQ(ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, v) << text;
    // 0.0 == -0.0 holds, so only the sign bit shows that the minus of -0.0 was kept.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
  }
  EXPECT_EQ(exactNumber(48.0), "48");
  EXPECT_EQ(exactNumber(0.1), "0.1");
}

TEST(ColumnPrinter, NamesLineHasOneFieldPerColumn) {
  // A blank inside a name becomes an underscore, or it would read as two fields. An empty or
  // missing name gets Col_ and its position counted from 1.
  EXPECT_EQ(columnNamesLine({"T out", "", "  Q  "}, 4), "TIME T_out Col_2 Q Col_4");
  EXPECT_EQ(columnNamesLine({}, 0), "TIME");
  EXPECT_EQ(columnNamesLine({"a,b"}, 1), "TIME a_b");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::zoqexe
