/*
 * Checks the cubic spline routines against values known in closed form. SPLSET turns the knots and
 * two end slopes into second derivatives, and SPLINE needs these with the same x and y, so the
 * spline tests call them in that order. The last test covers the check for increasing abscissas
 * alone.
 */
#include "cubic_spline.h"

#include <gtest/gtest.h>

namespace borecomp {
namespace ZOQ_UNITY_ID {

// Passed as an end slope, this asks for a natural end, where the second derivative is zero.
constexpr double kNatural = 1.0e31;

TEST(CubicSplineTest, PassesThroughEveryKnot) {
  const std::vector<double> x = {0.5, 1.0, 2.5, 3.0, 7.0, 7.5, 20.0};
  const std::vector<double> y = {1.0, -2.0, 0.25, 4.0, 3.0, -1.0, 8.0};
  const auto y2 = SPLSET(x, y, kNatural, kNatural);
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(SPLINE(x, y, y2, x[i]), y[i]) << i;
}

// (0,0), (1,1), (2,0): natural ends give y'' = 0, -3, 0; beyond the ends the end cubics go on.
TEST(CubicSplineTest, KnownNaturalSplineInsideAndBeyondTheTable) {
  const std::vector<double> x = {0.0, 1.0, 2.0};
  const std::vector<double> y = {0.0, 1.0, 0.0};
  const auto y2 = SPLSET(x, y, kNatural, kNatural);
  EXPECT_DOUBLE_EQ(y2[0], 0.0);
  EXPECT_DOUBLE_EQ(y2[1], -3.0);
  EXPECT_DOUBLE_EQ(y2[2], 0.0);
  struct Point {
    double x, y;
  };
  // On the first interval the curve is x + (x^3 - x) * y2[1] / 6, so x = 0.5 gives 0.5 + 0.1875 =
  // 0.6875.
  for (const Point p : {Point{0.5, 0.6875}, Point{1.5, 0.6875}, Point{3.0, -1.0}, Point{-1.0, -1.0}}) {
    EXPECT_DOUBLE_EQ(SPLINE(x, y, y2, p.x), p.y) << p.x;
  }
}

TEST(CubicSplineTest, TwoPointsInterpolateAndExtendLinearly) {
  const std::vector<double> x = {1.0, 3.0};
  const std::vector<double> y = {2.0, 6.0};
  const auto y2 = SPLSET(x, y, kNatural, kNatural);
  for (double at : {0.0, 1.5, 2.0, 5.0}) EXPECT_DOUBLE_EQ(SPLINE(x, y, y2, at), 2.0 * at) << at;
}

// With the true end slopes given, the spline reproduces a cubic exactly.
TEST(CubicSplineTest, GivenEndSlopesReproduceACubic) {
  auto f = [](double v) { return v * v * v - 2.0 * v; };
  const std::vector<double> x = {0.0, 0.5, 1.25, 2.0, 3.0};
  std::vector<double> y;
  for (double v : x) y.push_back(f(v));
  // The slope is 3v^2 - 2, so -2 at v = 0 and 25 at v = 3.
  const auto y2 = SPLSET(x, y, -2.0, 25.0);
  for (double at : {0.2, 0.9, 1.7, 2.6}) EXPECT_NEAR(SPLINE(x, y, y2, at), f(at), 1e-12) << at;
}

TEST(CubicSplineTest, FindsTheFirstAbscissaThatDoesNotIncrease) {
  struct Case {
    std::vector<double> x;
    int expected;
  };
  // Positions count from 1 and 0 means none was found, so the repeat in 1, 1, 2 gives 2.
  const Case cases[] = {{{1.0, 2.0, 3.0}, 0}, {{1.0, 1.0, 2.0}, 2}, {{1.0, 3.0, 2.0}, 3}, {{5.0}, 0}, {{}, 0}};
  for (const auto& c : cases) EXPECT_EQ(firstNonIncreasingAbscissa(c.x), c.expected);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
