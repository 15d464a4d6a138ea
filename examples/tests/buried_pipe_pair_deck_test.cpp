// The buried pipe pair example deck run by ZOQEXE as its own process, and its results read back.
#include <gtest/gtest.h>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

TEST(BuriedPipePairDeck, RunsAMonthOfSupplyAndReturnInOneCasing) {
  const fs::path folder = freshRunFolder("buried_pipe_pair", {"buried_pipe_pair.dck"});
  ASSERT_EQ(runDeck(folder / "buried_pipe_pair.dck"), 0) << readFile(folder / "buried_pipe_pair.LST");
  const std::string listing = readFile(folder / "buried_pipe_pair.LST");
  EXPECT_NE(listing.find("720 of 720 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  const Columns out = readColumns(folder / "buried_pipe_pair.out");
  ASSERT_EQ(out.rows.size(), 720u / 12 + 1);
  int flowing = 0;
  for (std::size_t i = 1; i < out.rows.size(); ++i) {
    const auto& row = out.rows[i];
    SCOPED_TRACE(row.at("TIME"));
    // The supply is always the warmer pipe: heat goes from it to the return, and from both into
    // soil that is near 3 C in January at 2 m.
    EXPECT_GT(row.at("pipe_to_pipe"), 0.0);
    EXPECT_GT(row.at("into_soil"), 0.0);
    if (row.at("flow") == 0) {
      EXPECT_EQ(row.at("gain_1"), 0.0);
      EXPECT_EQ(row.at("gain_2"), 0.0);
      continue;
    }
    ++flowing;
    EXPECT_LT(row.at("outlet_1"), row.at("supply"));
    EXPECT_LT(row.at("outlet_2"), row.at("return"));
    EXPECT_GT(row.at("outlet_2"), 2.0);
    EXPECT_LT(row.at("gain_1"), row.at("gain_2"));  // the supply loses more than the return
  }
  EXPECT_EQ(flowing, 30);
}

}  // namespace ZOQ_UNITY_ID
