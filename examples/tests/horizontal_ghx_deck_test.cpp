// The example deck of the horizontal ground heat exchanger run by ZOQEXE over its simulated year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

TEST(HorizontalGhxExampleDeck, RunsAYearAndWritesTheSoilTemperatureFile) {
  const fs::path folder = freshRunFolder("horizontal_ghx", {"horizontal_ghx.dck"});
  const fs::path deck = folder / "horizontal_ghx.dck";

  ASSERT_EQ(runDeck(deck), 0) << "see " << (folder / "horizontal_ghx.LST");
  const std::vector<std::string> log = readLines(folder / "horizontal_ghx.log");
  EXPECT_NE(std::find(log.begin(), log.end(), "Messages: 0 errors, 0 warnings"), log.end());

  // The soil file: the counts, the three size rows, then per layer its label and one row per y cell.
  const std::vector<std::string> soil = readLines(folder / "horizontal_ghx_soil.txt");
  ASSERT_FALSE(soil.empty());
  const std::vector<std::string> counts = words(soil[0]);
  ASSERT_EQ(counts.size(), 3u);
  const int nx = std::stoi(counts[0]), ny = std::stoi(counts[1]), nz = std::stoi(counts[2]);
  ASSERT_EQ(soil.size(), 4u + nz * (1u + ny));
  EXPECT_EQ(words(soil[1]).size(), size_t(nx));
  EXPECT_EQ(soil[4], " Vertical Layer =           1");
  EXPECT_EQ(words(soil[5]).size(), size_t(nx));

  // One row a day with the start; the stream gives heat to the soil in summer and takes it in
  // winter, and both balances hold all year.
  const std::vector<std::string> out = readLines(folder / "horizontal_ghx.out");
  ASSERT_EQ(out.size(), 1u + 366u);
  EXPECT_EQ(words(out[0]), (std::vector<std::string>{"TIME", "inlet", "outlet", "to_soil", "surface", "soil_error",
                                                      "fluid_error"}));
  double most_given = 0, most_taken = 0;
  for (size_t row = 2; row < out.size(); ++row) {
    const std::vector<std::string> v = words(out[row]);
    ASSERT_EQ(v.size(), 7u) << out[row];
    const double to_soil = std::stod(v[3]);
    most_given = std::max(most_given, to_soil);
    most_taken = std::min(most_taken, to_soil);
    EXPECT_LT(std::stod(v[5]), 0.5) << out[row];
    EXPECT_LT(std::stod(v[6]), 1e-9) << out[row];
  }
  EXPECT_GT(most_given, 1000.0);
  EXPECT_LT(most_taken, -1000.0);
}

}  // namespace ZOQ_UNITY_ID
