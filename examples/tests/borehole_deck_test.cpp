// The example deck of the borehole field run by ZOQEXE as its own process, a month at 1 h steps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

TEST(BoreholeDeckTest, ExampleDeckRunsAMonth) {
  const fs::path folder = freshRunFolder("borehole", {"borehole.dck", "borehole_g.txt"});
  ASSERT_EQ(runDeck(folder / "borehole.dck"), 0)
      << readFile(folder / "borehole.LST");
  const std::string listing = readFile(folder / "borehole.LST");
  EXPECT_NE(listing.find("720 of 720 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  std::ifstream columns(folder / "borehole.out");
  std::string names;
  std::getline(columns, names);
  EXPECT_EQ(names, "TIME outlet_1 outlet_2 ground_heat wall transit_1 inlet_1");
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(columns, line);) {
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v; fields >> v;) row.push_back(v);
    rows.push_back(row);
  }
  // The start and the end of every day.
  ASSERT_EQ(rows.size(), 31u);
  for (std::size_t day = 1; day < rows.size(); ++day) {
    SCOPED_TRACE(day);
    const auto& r = rows[day];
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], 24.0 * day);
    EXPECT_GT(r[1], r[6]);    // circuit 1 takes heat out of the ground
    EXPECT_LT(r[2], 16.0);    // circuit 2 brings heat back
    EXPECT_LT(r[3], 0.0);     // on balance the field cools the ground
    EXPECT_GT(r[4], r[1]);    // the wall is warmer than the fluid leaving circuit 1
    EXPECT_LT(r[4], 10.0);    // and below the initial ground temperature,
    if (day > 1) {
      EXPECT_LT(r[4], rows[day - 1][4]);  // cooling from day to day
    }
  }
}

}  // namespace ZOQ_UNITY_ID
