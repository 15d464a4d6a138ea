// What the buried pipes share: the closed-form node step, the Nusselt branches and the sectors.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "pipes_heatpumps/common/node_step.h"
#include "pipes_heatpumps/common/pipe_film.h"
#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace ZOQ_UNITY_ID {

TEST(ExponentialStep, EndAndMeanSatisfyTheNodeBalance) {
  struct Case {
    double T_s, A, B, dt;
  };
  for (const Case c : {Case{20, -0.5, 5, 1}, Case{-3, -40, 100, 0.25}, Case{10, 0.2, -1, 2}, Case{7, -1e-6, 3, 1}}) {
    const double growth = std::exp(c.A * c.dt);
    const soilcomp::NodeStep inTurn = soilcomp::exponentialStep(c.T_s, c.A, c.B, c.dt, growth);
    const soilcomp::NodeStep byProduct =
        soilcomp::exponentialStep<soilcomp::MeanDivision::ByProduct>(c.T_s, c.A, c.B, c.dt, growth);
    for (const soilcomp::NodeStep& s : {inTurn, byProduct}) {
      // dT/dt = A T + B integrated over the step: the change equals (A x mean + B) dt.
      EXPECT_NEAR((s.end - c.T_s) / c.dt, c.A * s.mean + c.B, 1e-7 * (1 + std::abs(c.B))) << c.A;
      const double exact = (c.T_s + c.B / c.A) * std::exp(c.A * c.dt) - c.B / c.A;
      EXPECT_NEAR(s.end, exact, 1e-9 * (1 + std::abs(exact)));
    }
    EXPECT_EQ(inTurn.end, byProduct.end);
    EXPECT_NEAR(inTurn.mean, byProduct.mean, 1e-12 * (1 + std::abs(inTurn.mean)));
  }
  // A exactly 0: the linear form.
  const soilcomp::NodeStep linear = soilcomp::exponentialStep(4, 0, 3, 2, 1);
  EXPECT_EQ(linear.end, 10.0);
  EXPECT_EQ(linear.mean, 7.0);
}

TEST(Nusselt, BranchesAndTheirBoundaries) {
  const double L = 50, D = 0.1;
  struct Case {
    double Re, Pr, expected;
  };
  const std::vector<Case> cases = {
      {0, 7, 1},
      {-5, 7, 1},
      {1000, 7, 4.364},                                     // 0.0425 Re Pr = 297.5 below L / D = 500
      {2000, 7, std::cbrt(49.0279 + 4.173281 * 2000 * 7 * D / L)},  // developing flow
      {2300, 1.5, 0.0214 * (std::pow(2300, 0.8) - 100) * std::pow(1.5, 0.4)},
      {2300, 1.5000001, 0.012 * (std::pow(2300, 0.87) - 280) * std::pow(1.5000001, 0.4)},
      {1e5, 0.7, 0.0214 * (std::pow(1e5, 0.8) - 100) * std::pow(0.7, 0.4)},
  };
  for (const Case& c : cases) EXPECT_NEAR(soilcomp::nusselt(c.Re, c.Pr, L, D), c.expected, 1e-6 * c.expected) << c.Re << " " << c.Pr;
}

TEST(SectorPositions, FromTheTopDownOverTheHalfCircle) {
  // The model's degree is 0.017453292 rad, short of the exact value by about 5e-10.
  const double tolerance = 1e-7;
  EXPECT_NEAR(soilcomp::sectorCosine(1, 1), 0, tolerance);  // one sector lies at the depth of the axis
  EXPECT_NEAR(soilcomp::sectorCosine(1, 2), std::cos(std::numbers::pi / 4), tolerance);
  EXPECT_NEAR(soilcomp::sectorCosine(2, 2), -std::cos(std::numbers::pi / 4), tolerance);
  EXPECT_NEAR(soilcomp::sectorCosine(1, 4), -soilcomp::sectorCosine(4, 4), tolerance);
}

}  // namespace ZOQ_UNITY_ID
