// The buried pipe example deck run by ZOQEXE as its own process, and its results read back.
#include <gtest/gtest.h>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

TEST(BuriedPipeDeck, RunsAYearOfTwoPipes) {
  const fs::path folder = freshRunFolder("buried_pipe", {"buried_pipe.dck"});
  ASSERT_EQ(runDeck(folder / "buried_pipe.dck"), 0) << readFile(folder / "buried_pipe.LST");
  const std::string listing = readFile(folder / "buried_pipe.LST");
  EXPECT_NE(listing.find("8760 of 8760 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  const Columns out = readColumns(folder / "buried_pipe.out");
  ASSERT_EQ(out.rows.size(), 8760u / 12 + 1);
  double heatToSoil = 0;
  for (std::size_t i = 1; i < out.rows.size(); ++i) {
    const auto& row = out.rows[i];
    if (row.at("flow") == 0) {
      EXPECT_EQ(row.at("gain_1"), 0.0) << row.at("TIME");
      continue;
    }
    // Warm water in cooler soil: both pipes give off heat, and each outlet lies between the
    // inlet and the coldest ground of the year (10 - 8 C at the surface).
    for (const char* outlet : {"outlet_1", "outlet_2"}) {
      EXPECT_LT(row.at(outlet), row.at("inlet")) << row.at("TIME");
      EXPECT_GT(row.at(outlet), 2.0) << row.at("TIME");
    }
    EXPECT_LT(row.at("gain_1"), 0.0);
    EXPECT_LT(row.at("gain_2"), 0.0);
    heatToSoil += row.at("to_soil_1");
  }
  EXPECT_GT(heatToSoil, 0.0);
  // Rings of 0.02 m growing by 1.5 over the 1.37 m between the insulation and the surface: nine.
  EXPECT_EQ(out.rows.back().at("rings_2"), 9.0);
}

}  // namespace ZOQ_UNITY_ID
