#include "horizontal_ghx/ground_temperature.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// A yearly swing of 8 K round 10 C, coldest on day 30, in a soil of 0.06 m2/day.
const SurfaceClimate kClimate{10.0, 8.0, 30.0};
constexpr double kAlpha = 0.06;
// The damping depth sqrt(365 alpha / pi): the swing falls by e and lags by 365 / (2 pi) days per
// damping depth.
const double kDampingDepth = std::sqrt(365.0 * kAlpha / 3.141592654);

TEST(GhxGroundTemperature, DayOfTheYear) {
  EXPECT_EQ(dayOfYear(0.0), 0.0);
  EXPECT_EQ(dayOfYear(9000.0), 10.0);
  EXPECT_EQ(dayOfYear(8760.0), 0.0);
  EXPECT_DOUBLE_EQ(dayOfYear(12.0), 0.5);
}

TEST(GhxGroundTemperature, SurfaceFollowsTheYearlySwing) {
  EXPECT_DOUBLE_EQ(undisturbedSurfaceTemperature(kClimate, 30.0), 2.0);
  EXPECT_NEAR(undisturbedSurfaceTemperature(kClimate, 30.0 + 365.0 / 2), 18.0, 1e-12);
  EXPECT_NEAR(undisturbedSurfaceTemperature(kClimate, 30.0 + 365.0 / 4), 10.0, 1e-8);
  for (double day : {0.0, 77.0, 200.5}) {
    EXPECT_DOUBLE_EQ(undisturbedGroundTemperature(kClimate, day, 0.0, kAlpha),
                     undisturbedSurfaceTemperature(kClimate, day));
  }
}

TEST(GhxGroundTemperature, SwingIsDampedAndDelayedWithDepth) {
  struct Case {
    double depthInDampingDepths;
    double day;
    double expected;
  } cases[] = {
      // On the coldest surface day the swing at pi/2 damping depths passes its mean...
      {3.141592654 / 2, 30.0, 10.0},
      // ... and at pi damping depths it is at its warmest, damped by e^-pi.
      {3.141592654, 30.0, 10.0 + 8.0 * std::exp(-3.141592654)},
      // One damping depth down the minimum comes 365 / (2 pi) days late, damped by e^-1.
      {1.0, 30.0 + 365.0 / (2 * 3.141592654), 10.0 - 8.0 * std::exp(-1.0)},
      // A year later nothing has changed.
      {1.0, 30.0 + 365.0 / (2 * 3.141592654) + 365.0, 10.0 - 8.0 * std::exp(-1.0)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(undisturbedGroundTemperature(kClimate, c.day, c.depthInDampingDepths * kDampingDepth, kAlpha),
                c.expected, 1e-8)
        << c.depthInDampingDepths << " damping depths, day " << c.day;
  }
  EXPECT_NEAR(undisturbedGroundTemperature(kClimate, 123.0, 100.0, kAlpha), 10.0, 1e-9);  // deep earth
}

TEST(GhxGroundTemperature, NoSwingGivesTheMeanEverywhere) {
  const SurfaceClimate steady{7.5, 0.0, 30.0};
  for (double z : {0.0, 0.3, 12.0}) EXPECT_EQ(undisturbedGroundTemperature(steady, 100.0, z, kAlpha), 7.5);
}

TEST(GhxGroundTemperature, DiffusivityPerDay) {
  EXPECT_DOUBLE_EQ(soilDiffusivityPerDay(7.2, 2000.0, 0.84), 7.2 / (2000.0 * 0.84) * 24.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
