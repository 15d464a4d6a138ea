#include "tables/core/table_print.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(TableSlices, ColumnsFillEachPageWidth) {
  // A page of 1000 with margins of 100: 800 for the columns, each a quarter wider than its text.
  struct Case {
    const char* what;
    std::vector<int> widths;
    std::vector<TableSlice> slices;
  };
  const Case cases[] = {
      {"all fit", {80, 80, 80}, {{0, 2}}},
      {"exactly the page width keeps the last", {160, 160, 160, 160}, {{0, 3}}},
      {"one pixel more moves it on", {160, 160, 160, 161}, {{0, 2}, {3, 3}}},
      {"several slices", {400, 400, 400, 400, 400}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"a column wider than the page still prints", {80, 2000, 80}, {{0, 0}, {1, 1}, {2, 2}}},
      {"no columns", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TableSlices(c.widths, 1000, 100), c.slices) << c.what;
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
