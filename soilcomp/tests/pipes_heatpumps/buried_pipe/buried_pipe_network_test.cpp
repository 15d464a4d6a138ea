// The buried pipe's network pieces on their own: the radial rings, and a call under steady
// conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "buried_pipe_fixture.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"

namespace ZOQ_UNITY_ID {

namespace bp = soilcomp::buried_pipe;
using buried_pipe_test::Deck;

// RAD starts on the insulation surface, takes the middle of each ring and ends on the outermost
// boundary, so it has NR + 2 entries against NR + 1 in R. The start is 0.11 / 2 + 0.02 = 0.075 m,
// and the first ring, 0.05 thick, has its node at 0.1.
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

// Growth by 1.3 from 0.02 m reaches 0.64 m with nine rings and 0.85 m with ten, so 0.8 m is not
// met by plain growth. The sizing must still end exactly there, keep the first ring as given and
// let no ring be thinner than the one inside it.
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

// With no yearly amplitude the ground is at 10 at every depth, the same as the inlet, the fluid
// and the soil, so nothing may flow and both counters stay at 0.
TEST(SolveStep, SteadyConditionsSettleInOnePassOneSweepOneCoupling) {
  Deck deck;
  deck[16] = 10;
  deck[17] = 0;
  const bp::Parameters p = bp::parametersFrom(deck.values);
  const auto g = bp::radialGeometry(p);
  const bp::SoilProperties soil = bp::soilProperties(p);
  static bp::Workspace w;
  // Soil cells are counted from 0 over NR * NA * NC, the fluid nodes below from 1 to NF.
  for (int k = 0; k < 5 * 5 * 4; ++k) w.TI_SOIL[k] = w.TF_SOIL[k] = w.TAVE[k] = 10;
  for (int i = 1; i <= 10; ++i) w.TI_FLUID[i] = w.TAVE_FLUID[i] = 10;
  const bp::StepResult r = bp::solveStep({p, *g, soil, 2}, {10, 500, 1, 100}, w);
  EXPECT_EQ(r.passes, 0);
  EXPECT_EQ(r.couplings, 0);
  for (double e : {r.Q_fluid, r.E_fluid, r.Q_loss, r.Q_pipe, r.Q_far, r.E_soil}) EXPECT_NEAR(e, 0, 1e-9);
  EXPECT_NEAR(r.T_mean, 10, 1e-12);
}

}  // namespace ZOQ_UNITY_ID
