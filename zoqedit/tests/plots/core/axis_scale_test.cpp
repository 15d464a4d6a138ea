// The proposed axis bounds of a data range.
#include "plots/core/axis_scale.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(ScaleMinMax, ProposedBoundsTicksAndDigits) {
  struct Case {
    long double dataMin, dataMax, min, max;
    int ticks, digits;
  } cases[] = {
      {0, 37, 0, 40, 8, 0},          // the worked example
      {0, 168, 0, 180, 9, 0},        // a week in hours: 0..200 by 5, trimmed to 0..180 by 9
      {2.3, 17.9, 2, 18, 8, 0},      // 2..18 by 2
      {-0.37, 0.81, -0.4, 1.0, 7, 1},   // -1..1 trimmed three times at the bottom
      {0.0012, 0.0093, 0.001, 0.01, 9, 4},
      {1e6, 3.7e6, 1e6, 4e6, 6, 3},  // digits of a range past 1e5 are 3
  };
  for (const Case& c : cases) {
    const AxisProposal p = ScaleMinMax(c.dataMin, c.dataMax);
    EXPECT_NEAR(static_cast<double>(p.Min), static_cast<double>(c.min), 1e-12) << c.dataMin << ".." << c.dataMax;
    EXPECT_NEAR(static_cast<double>(p.Max), static_cast<double>(c.max), 1e-12) << c.dataMin << ".." << c.dataMax;
    EXPECT_EQ(p.NTicks, c.ticks) << c.dataMin << ".." << c.dataMax;
    EXPECT_EQ(p.Digits, c.digits) << c.dataMin << ".." << c.dataMax;
    EXPECT_LE(p.Min, c.dataMin);
    EXPECT_GE(p.Max, c.dataMax);
  }
}

TEST(ScaleMinMax, EarlyStopsStillGiveTicksAndDigits) {
  const AxisProposal constant = ScaleMinMax(20, 20);
  EXPECT_EQ(constant.Min, 19.5L);
  EXPECT_EQ(constant.Max, 20.5L);
  EXPECT_EQ(constant.NTicks, 5);
  EXPECT_EQ(constant.Digits, 2);  // 1 - Round(log10(1 / 5))

  const AxisProposal none = ScaleMinMax(1e60L, -1e60L);  // no column chosen
  EXPECT_EQ(none.Min, 1e60L);
  EXPECT_EQ(none.NTicks, 5);
  EXPECT_EQ(none.Digits, 0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
