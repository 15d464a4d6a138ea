// The outside convection of cylinders against textbook correlations evaluated with air properties
// of the test's own, and its bad arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipes_heatpumps/common/circpipe_extconv.h"
#include "zoqtestkit/harness.h"

namespace ZOQ_UNITY_ID {

using zoq::testkit::Harness;

constexpr zoq_int kHorizontal = 1;
constexpr zoq_int kVertical = 2;

double extconv(double V, double D, double L, double Ta, double Tb, double P, zoq_int orientation) {
  return CIRCPIPE_EXTCONV(&V, &D, &L, &Ta, &Tb, &P, &orientation);
}

// Dry air at 1 atm, linear between tabulated values at 300 K and 350 K (textbook tables).
struct Air {
  double rho, mu, k, cp, Pr;
};
Air airAt(double kelvin) {
  const double f = (kelvin - 300) / 50;
  const auto lerp = [f](double a, double b) { return a + f * (b - a); };
  // rho at 1 atm from the ideal gas; the rest from the table.
  return {101325 / (287.05 * kelvin), lerp(1.846e-5, 2.082e-5), lerp(0.0263, 0.0300), lerp(1007, 1009),
          lerp(0.707, 0.700)};
}

// Churchill and Bernstein, cross flow over a cylinder, W/m2 K.
double churchillBernstein(const Air& a, double V, double D) {
  const double Re = a.rho * V * D / a.mu;
  const double Nu = 0.3 + 0.62 * std::sqrt(Re) * std::cbrt(a.Pr) / std::pow(1 + std::pow(0.4 / a.Pr, 2.0 / 3), 0.25) *
                              std::pow(1 + std::pow(Re / 282000, 5.0 / 8), 4.0 / 5);
  return Nu * a.k / D;
}

double rayleigh(const Air& a, double kelvin, double dT, double size) {
  const double nu = a.mu / a.rho, alpha = a.k / (a.rho * a.cp);
  return 9.81 / kelvin * dT * size * size * size / (nu * alpha);
}

// Churchill and Chu, long horizontal cylinder.
double churchillChuHorizontal(const Air& a, double kelvin, double dT, double D) {
  const double Ra = rayleigh(a, kelvin, dT, D);
  const double root = 0.6 + 0.387 * std::pow(Ra, 1.0 / 6) / std::pow(1 + std::pow(0.559 / a.Pr, 9.0 / 16), 8.0 / 27);
  return root * root * a.k / D;
}

// Churchill and Chu, vertical plate: a vertical cylinder whose diameter is large against its
// boundary layer. (The model's laminar correlation follows it closely for Ra of about 1e6 to 1e8.)
double churchillChuVertical(const Air& a, double kelvin, double dT, double L) {
  const double Ra = rayleigh(a, kelvin, dT, L);
  const double root = 0.825 + 0.387 * std::pow(Ra, 1.0 / 6) / std::pow(1 + std::pow(0.492 / a.Pr, 9.0 / 16), 8.0 / 27);
  return root * root * a.k / L;
}

TEST(CircpipeExtconv, MatchesTextbookCorrelationsWithinFivePercent) {
  struct Case {
    const char* what;
    double V, D, L, Tsurface, Tair;
    zoq_int orientation;
  };
  const std::vector<Case> cases = {
      {"cross flow, laminar wake", 2, 0.05, 1, 30, 30, kHorizontal},
      {"cross flow, high Reynolds number", 20, 0.3, 1, 35, 35, kHorizontal},
      {"free, small horizontal pipe", 0, 0.025, 1, 60, 20, kHorizontal},
      {"free, large horizontal pipe", 0, 0.3, 1, 80, 20, kHorizontal},
      {"free, vertical cylinder", 0, 1.0, 0.2, 40, 20, kVertical},
      {"free, cold vertical cylinder", 0, 2.0, 0.25, 5, 25, kVertical},
      {"both, horizontal", 1, 0.1, 1, 70, 10, kHorizontal},
  };
  for (const Case& c : cases) {
    Harness h(0, 1, 1);
    const double film = (c.Tsurface + c.Tair) / 2 + 273.15;
    const Air air = airAt(film);
    const double dT = std::abs(c.Tsurface - c.Tair);
    const double forced = c.V > 0 ? churchillBernstein(air, c.V, c.D) : 0;
    double free = 0;
    if (dT > 0) {
      free = c.orientation == kHorizontal ? churchillChuHorizontal(air, film, dT, c.D)
                                          : churchillChuVertical(air, film, dT, c.L);
    }
    // Cross flow without a temperature difference leaves the conduction limit of the free term.
    if (c.V > 0 && dT == 0) free = 0.36 * air.k / c.D;
    const double expected = std::cbrt(forced * forced * forced + free * free * free) * 3.6;
    const double got = extconv(c.V, c.D, c.L, c.Tsurface, c.Tair, 1, c.orientation);
    EXPECT_NEAR(got, expected, 0.05 * expected) << c.what;
    EXPECT_TRUE(h.messages().empty()) << c.what;
  }
}

TEST(CircpipeExtconv, TemperaturesComeInEitherOrder) {
  Harness h(0, 1, 1);
  EXPECT_EQ(extconv(0.5, 0.1, 1, 50, 10, 1, kHorizontal), extconv(0.5, 0.1, 1, 10, 50, 1, kHorizontal));
  EXPECT_EQ(extconv(0.5, 0.1, 1, 50, 10, 1, kVertical), extconv(0.5, 0.1, 1, 10, 50, 1, kVertical));
}

TEST(CircpipeExtconv, WithoutFlowOnlyTheFreeTermRemains) {
  Harness h(0, 1, 1);
  // A breeze adds its forced term to the free one.
  const double still = extconv(0, 0.1, 1, 60, 20, 1, kHorizontal);
  EXPECT_GT(still, 0);
  EXPECT_GT(extconv(0.1, 0.1, 1, 60, 20, 1, kHorizontal), still);
  // Any orientation but 1 is the vertical correlation, whose length matters.
  EXPECT_EQ(extconv(0, 0.1, 1, 60, 20, 1, 0), extconv(0, 0.1, 1, 60, 20, 1, kVertical));
  EXPECT_NE(extconv(0, 0.1, 2, 60, 20, 1, kVertical), extconv(0, 0.1, 1, 60, 20, 1, kVertical));
  EXPECT_EQ(extconv(0, 0.1, 2, 60, 20, 1, kHorizontal), still);
}

TEST(CircpipeExtconv, EqualTemperaturesOfAHorizontalCylinderGiveTheConductionLimit) {
  Harness h(0, 1, 1);
  const double D = 0.08, T = 25;
  // k at the film temperature by the library's own air fit.
  const double K = 273.15 + T;
  const double k = 0.0037165 + 7.9354e-05 * K - 1.5903e-08 * K * K;
  const double limit = 0.36 * k / D * 3.6;
  // The cube root is taken with the single-precision third, so the limit returns to within a few
  // parts in 1e8.
  EXPECT_DOUBLE_EQ(extconv(0, D, 1, T, T, 1, kHorizontal), std::pow(limit * limit * limit, double(1.0f / 3.0f)));
  EXPECT_NEAR(extconv(0, D, 1, T, T, 1, kHorizontal), limit, 1e-7 * limit);
  // A vertical cylinder keeps the curvature term of its correlation.
  EXPECT_GT(extconv(0, D, 1, T, T, 1, kVertical), 0);
}

TEST(CircpipeExtconv, BadArgumentsGiveOneMessageEachAndZero) {
  const std::string text =
      "The routine that calculates the convection coefficient from horizontal cylinders has been called with an "
      "illegal input value.  Please the calling routine carefully for problems and re-run the simulation.";
  struct Case {
    double V, D, L, P;
    zoq_int orientation;
    std::size_t messages;
  };
  const std::vector<Case> cases = {
      {-1, 0, 1, 1, kHorizontal, 2},  // velocity and diameter
      {1, 0.1, 1, 0, kHorizontal, 1},
      {1, -0.1, 1, -1, kHorizontal, 2},
      {-0.01, 0.1, 1, 1, kVertical, 1},
      // A vertical cylinder divides by its length; a horizontal one does not use it.
      {1, 0.1, 0, 1, kVertical, 1},
      {1, 0.1, -2, 1, 0, 1},
      {1, 0.1, 0, 1, kHorizontal, 0},
  };
  for (const Case& c : cases) {
    Harness h(0, 1, 1);
    const double result = extconv(c.V, c.D, c.L, 40, 20, c.P, c.orientation);
    ASSERT_EQ(h.messages().size(), c.messages) << c.V << " " << c.D << " " << c.L << " " << c.P;
    for (const auto& m : h.messages()) {
      EXPECT_EQ(m.text, text);
      EXPECT_EQ(m.severityWord, "FATAL");
      EXPECT_EQ(m.unit, -1);
      EXPECT_EQ(m.type, -1);
    }
    if (c.messages > 0) {
      EXPECT_EQ(result, 0.0);
    } else {
      EXPECT_GT(result, 0.0);
    }
  }
}

TEST(CircpipeExtconv, AnErrorReportedBeforeTheCallGivesZero) {
  Harness h(0, 1, 1);
  zoq::kernel::Kernel::instance().reportFatal(3, 952, "an earlier error");
  EXPECT_EQ(extconv(1, 0.1, 1, 40, 20, 1, kHorizontal), 0.0);
  EXPECT_EQ(h.messages().size(), 1u);
}

}  // namespace ZOQ_UNITY_ID
