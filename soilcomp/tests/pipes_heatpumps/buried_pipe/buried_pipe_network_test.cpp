// The buried pipe's network pieces on their own: the closed-form node step, the Nusselt branches,
// the radial rings, and a call under steady conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "buried_pipe_fixture.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"

namespace {

namespace bp = soilcomp::buried_pipe;
using buried_pipe_test::Deck;

TEST(ExponentialStep, EndAndMeanSatisfyTheNodeBalance) {
  struct Case {
    double T_s, A, B, dt;
  };
  for (const Case c : {Case{20, -0.5, 5, 1}, Case{-3, -40, 100, 0.25}, Case{10, 0.2, -1, 2}, Case{7, -1e-6, 3, 1}}) {
    const bp::NodeStep s = bp::exponentialStep(c.T_s, c.A, c.B, c.dt, std::exp(c.A * c.dt));
    // dT/dt = A T + B integrated over the step: the change equals (A x mean + B) dt.
    EXPECT_NEAR((s.end - c.T_s) / c.dt, c.A * s.mean + c.B, 1e-7 * (1 + std::abs(c.B))) << c.A;
    const double exact = (c.T_s + c.B / c.A) * std::exp(c.A * c.dt) - c.B / c.A;
    EXPECT_NEAR(s.end, exact, 1e-9 * (1 + std::abs(exact)));
  }
  // A exactly 0: the linear form.
  const bp::NodeStep linear = bp::exponentialStep(4, 0, 3, 2, 1);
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
  for (const Case& c : cases) EXPECT_NEAR(bp::nusselt(c.Re, c.Pr, L, D), c.expected, 1e-6 * c.expected) << c.Re << " " << c.Pr;
}

TEST(RadialGeometry, GivenRingsAndTheirRadii) {
  const bp::Parameters p = bp::parametersFrom(Deck{}.rings({0.05, 0.1, 0.2}).values);
  const auto g = bp::radialGeometry(p);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->NR, 3);
  const std::vector<double> R = {0.075, 0.125, 0.225, 0.425}, RAD = {0.075, 0.1, 0.175, 0.325, 0.425};
  for (int i = 0; i <= 3; ++i) EXPECT_NEAR(g->R[i], R[i], 1e-15) << i;
  for (int i = 0; i <= 4; ++i) EXPECT_NEAR(g->RAD[i], RAD[i], 1e-15) << i;
  // Without insulation the rings start at the pipe's outer surface.
  Deck bare = Deck{}.rings({0.05, 0.1, 0.2});
  bare[6] = 0;
  EXPECT_EQ(bp::radialGeometry(bp::parametersFrom(bare.values))->R[0], 0.055);
}

TEST(RadialGeometry, AutomaticRingsSpanAtMostTheRoomAboveThePipe) {
  struct Case {
    double farField, span;
  };
  // Depth 1.5 less the outer diameter 0.11 and the insulation 0.02 leaves 1.37 m.
  for (const Case c : {Case{0.8, 0.8}, Case{5.0, 1.37}}) {
    const auto g = bp::radialGeometry(bp::parametersFrom(Deck{}.automatic(0.02, 1.3, c.farField).values));
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->RAD[g->NR + 1] - g->R[0], c.span, 1e-12) << c.farField;
    EXPECT_NEAR(g->R[g->NR], g->RAD[g->NR + 1], 1e-12);
    EXPECT_NEAR(g->TH_NODE[0], 0.02, 1e-15);
    for (int i = 1; i < g->NR; ++i) EXPECT_GE(g->TH_NODE[i], g->TH_NODE[i - 1]) << i;
  }
}

TEST(SectorPositions, FromTheTopDownOverTheHalfCircle) {
  // The model's degree is 0.017453292 rad, short of the exact value by about 5e-10.
  const double tolerance = 1e-7;
  EXPECT_NEAR(bp::sectorCosine(1, 1), 0, tolerance);  // one sector lies at the depth of the axis
  EXPECT_NEAR(bp::sectorCosine(1, 2), std::cos(std::numbers::pi / 4), tolerance);
  EXPECT_NEAR(bp::sectorCosine(2, 2), -std::cos(std::numbers::pi / 4), tolerance);
  EXPECT_NEAR(bp::sectorCosine(1, 4), -bp::sectorCosine(4, 4), tolerance);
}

TEST(SolveStep, SteadyConditionsSettleInOnePassOneSweepOneCoupling) {
  Deck deck;
  deck[16] = 10;
  deck[17] = 0;
  const bp::Parameters p = bp::parametersFrom(deck.values);
  const auto g = bp::radialGeometry(p);
  const bp::SoilProperties soil = bp::soilProperties(p);
  static bp::Workspace w;
  for (int k = 0; k < 5 * 5 * 4; ++k) w.TI_SOIL[k] = w.TF_SOIL[k] = w.TAVE[k] = 10;
  for (int i = 1; i <= 10; ++i) w.TI_FLUID[i] = w.TAVE_FLUID[i] = 10;
  const bp::StepResult r = bp::solveStep({p, *g, soil, 2}, {10, 500, 1, 100}, w);
  EXPECT_EQ(r.passes, 0);
  EXPECT_EQ(r.couplings, 0);
  for (double e : {r.Q_fluid, r.E_fluid, r.Q_loss, r.Q_pipe, r.Q_far, r.E_soil}) EXPECT_NEAR(e, 0, 1e-9);
  EXPECT_NEAR(r.T_mean, 10, 1e-12);
}

}  // namespace
