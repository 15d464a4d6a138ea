// The MATLAB coupling deck run by ZOQEXE: both units' m-files run in one engine at every call.
#include <gtest/gtest.h>

#include <cmath>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

TEST(MatlabCouplingDeck, PrintsWhatTheMFilesCompute) {
  const fs::path folder =
      freshRunFolder("matlab_coupling", {"matlab_coupling.dck", "coupling_supply.m", "coupling/demand.m"});
  ASSERT_EQ(runDeck(folder / "matlab_coupling.dck"), 0) << "see " << (folder / "matlab_coupling.LST");
  const auto rows = readColumnWords(folder / "matlab_coupling.out");
  ASSERT_EQ(rows.size(), 1u + 13u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"TIME", "Tsupply", "Calls", "Demand", "Time", "Unset"}));
  for (int t = 0; t <= 12; ++t) {
    SCOPED_TRACE("time " + std::to_string(t));
    const double outside = 5 + 5 * std::sin(2 * M_PI * t / 24), supply = 45 + 0.5 * (45 - outside);
    // The printer sees the first pass of each step; the end-of-step call runs the m-file once more.
    const double calls = t == 0 ? 1 : 2 * t;
    const std::vector<double> expected = {double(t), supply, calls, std::max(0.0, 70 - supply) * 100, double(t),
                                          -99999};
    ASSERT_EQ(rows[1 + t].size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
      EXPECT_NEAR(std::stod(rows[1 + t][k]), expected[k], 1e-9 * (1 + std::fabs(expected[k]))) << "column " << k;
  }
}

}  // namespace ZOQ_UNITY_ID
