// The buried pipe pair's network on its own and the cases where its formulas fail: walls or fluids
// that do not conduct, and the multipole conductance past its pole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pair_fixture.h"
#include "pipes_heatpumps/buried_pipe_pair/pair_network.h"

namespace ZOQ_UNITY_ID {

using namespace pair_test;
using zoq::testkit::Harness;
using zoq::testkit::Message;

PipeNetwork networkOf(const Deck& deck, double m_1, double m_2) {
  const Parameters p = parametersFrom(deck.values);
  return pipeNetwork(p, geometryFrom(p), m_1, m_2);
}

TEST(PairNetwork, ChainAndMultipoleOfTheFixture) {
  // Written out from the fixture's values: 100 m, pipes 0.05/0.06 m with k 1.5, gap 5 mm with k 1,
  // fill k 0.15 in a 0.4 m casing, spacing 0.2 m, soil k 5 out to 1.3 m; no flow in pipe 1 (film
  // of Nusselt 1), developed laminar flow in pipe 2 (Nusselt 4.364).
  const double L = 100, Di = 0.05, r_o = 0.03, r_c = 0.2, D = 0.1, r_far = 1.3, k_fill = 0.15, k_s = 5;
  const double twoPiL = 2 * kExactPi * L;
  const double film1 = 1 / (1 * 2.14 / Di * kExactPi * Di * L), film2 = 1 / (4.364 * 2.14 / Di * kExactPi * Di * L);
  const double wall = std::log(0.03 / 0.025) / (twoPiL * 1.5);
  const double gap = std::log(0.035 / 0.03) / (twoPiL * 1.0);
  const double fill = std::log(0.4 / std::sqrt(2 * 0.06 * 0.2)) / (twoPiL * k_fill);
  const PipeNetwork n = networkOf(Deck{}, 0, 300);
  EXPECT_NEAR(n.h_1, 2.14 / Di, 1e-12);
  EXPECT_NEAR(n.R_tot1, 2 * fill + wall + film1 + gap, 1e-9 * n.R_tot1);
  EXPECT_NEAR(n.R_tot2, 2 * fill + wall + film2 + gap, 1e-9 * n.R_tot2);
  EXPECT_NEAR(n.UA_w1, 1 / (n.R_tot1 * 10), 1e-9 * n.UA_w1);

  const double R_p = L * (film1 / 2 + film2 / 2 + wall + gap);
  const double beta = 2 * kExactPi * k_fill * R_p, sigma = (k_fill - k_s) / (k_fill + k_s);
  const double X = 2 * std::pow(r_far, 2) * (1 - sigma * sigma) / (std::pow(r_far, 2) - sigma * r_o * r_o);
  const double c4 = std::pow(r_c, 4), d4 = std::pow(D, 4);
  const double U = 1 + 4 * sigma * c4 * D * D / (c4 - d4) - 2 * X * D * D / (r_far * r_far);
  const double V = (1 + beta) / (1 - beta) - r_o * r_o / (4 * D * D) +
                   2 * sigma * r_o * r_o * r_c * r_c * (c4 + d4) / std::pow(c4 - d4, 2) - X * r_o * r_o / (r_far * r_far);
  const double R_a = (beta + std::log(2 * D / r_o) + sigma * std::log((r_c * r_c + D * D) / (r_c * r_c - D * D)) -
                      r_o * r_o / (4 * D * D) * U * U / V - X * D * D / (r_far * r_far)) /
                     (kExactPi * k_fill);
  EXPECT_NEAR(n.R_a, R_a, 1e-8 * R_a);
  EXPECT_NEAR(n.UA_12, L / (R_a * 10), 1e-8 * n.UA_12);
  EXPECT_EQ(n.coupling, Coupling::Direct);
}

TEST(PairNetwork, AWallOrFluidThatDoesNotConductExchangesNothing) {
  for (const int index : {4, 13}) {
    Deck deck;
    deck[index] = 0;
    const PipeNetwork n = networkOf(deck, 600, 600);
    EXPECT_FALSE(n.exchange) << index;
    EXPECT_EQ(n.UA_w1, 0.0);
    EXPECT_EQ(n.UA_12, 0.0);
    EXPECT_EQ(n.coupling, Coupling::None);

    Harness h(0, 100, 1);
    addPair(h, 1, deck, {40, 600, 10, 600});
    ASSERT_TRUE(h.initialize());
    h.run(20);
    EXPECT_TRUE(h.messages().empty()) << index;
    for (double v : h.outputs(1)) EXPECT_TRUE(std::isfinite(v)) << index;
    for (int i : {kToWall1, kToWall2, kPipe1ToPipe2, kIntoSoil}) EXPECT_EQ(h.output(1, i), 0.0) << index << " " << i;
    // Each fluid carries its inlet temperature through unchanged once it has been flushed.
    EXPECT_NEAR(h.output(1, kOutlet1), 40, 1e-6) << index;
    EXPECT_NEAR(h.output(1, kOutlet2), 10, 1e-6) << index;
  }
}

TEST(PairNetwork, PastItsPoleTheMultipoleTermIsDroppedWithOneWarning) {
  // Pipes 3 cm apart (their walls overlap, which the checks let pass): the multipole resistance is
  // negative, and as a conductance it would carry heat from the cold pipe to the warm one.
  Deck deck;
  deck[9] = 0.03;
  const PipeNetwork n = networkOf(deck, 600, 600);
  ASSERT_LT(n.R_a, 0);
  EXPECT_EQ(n.coupling, Coupling::Invalid);
  EXPECT_EQ(n.UA_12, 0.0);

  Harness h(0, 100, 1);
  addPair(h, 1, deck);
  addPair(h, 2, deck);
  addPair(h, 3, Deck{});
  ASSERT_TRUE(h.initialize());
  for (int hour = 1; hour <= 10; ++hour) {
    h.step(2);
    for (int unit : {1, 2}) {
      EXPECT_EQ(h.output(unit, kPipe1ToPipe2), 0.0);
      for (double v : h.outputs(unit)) ASSERT_TRUE(std::isfinite(v));
    }
    EXPECT_GT(h.output(3, kPipe1ToPipe2), 0.0);  // the warm pipe 1 heats pipe 2
  }
  // One warning for each unit that meets the pole, none for the other.
  ASSERT_EQ(h.messages().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Message& m = h.messages()[i];
    EXPECT_EQ(m.unit, i + 1);
    EXPECT_EQ(m.type, kType);
    EXPECT_EQ(m.severityWord, "Warning");
    EXPECT_EQ(m.text,
              "The multipole conductance between the two pipes is not finite and positive; the pipes are not coupled "
              "directly while it is so.");
  }
  EXPECT_FALSE(h.errorFound());
}

// The iteration of one call on its own, over one hour: the network of `deck` at the inputs, from
// soil at T_soil and fluid node n at fluidStart(n). Leaves the end state in `w`.
template <class FluidStart>
IterationResult iterateFrom(const Deck& deck, const FluidInputs& in, double T_soil, FluidStart fluidStart,
                            Workspace& w) {
  const Parameters p = parametersFrom(deck.values);
  const Geometry g = geometryFrom(p);
  const PipeNetwork n = pipeNetwork(p, g, in.m_1, in.m_2);
  SoilRings rings{};
  soilRings(p, g, rings);
  static SoilTerms soil;
  soilTerms(p, g, n, rings, 0, 1, soil);
  for (int k = 0; k < p.counts.soilNodes(); ++k) w.TI_SOIL[k] = w.TF_SOIL[k] = w.TAVE[k] = T_soil;
  for (int m = 1; m <= 2 * p.counts.NF; ++m) w.TI_FLUID[m] = w.TAVE_FLUID[m] = fluidStart(m);
  return iterate(fluidTerms(p, g, n, in, 1), soil, in.T_in1, w);
}

TEST(PairIteration, SteadyConditionsSettleInOnePassOneSweepOneOuterIteration) {
  static Workspace w;
  const IterationResult r = iterateFrom(Deck{}.steadyGround(10), {10, 500, 10, 500}, 10, [](int) { return 10.0; }, w);
  EXPECT_EQ(r.fluidPasses, 1);
  EXPECT_EQ(r.soilSweeps, 1);
  EXPECT_EQ(r.outerIterations, 1);
  EXPECT_EQ(r.passes, 0);
  EXPECT_EQ(r.outer, 0);
  EXPECT_NEAR(r.flows.Q_in, 0, 1e-9);
  EXPECT_NEAR(r.flows.Q_far, 0, 1e-9);
}

TEST(PairIteration, AFluidPhaseThatNeverSettlesLeavesOneSweepAndOnePassToEveryLaterPhase) {
  // A fluid that conducts like a metal, still, and half of each pipe 20 K warmer than the rest: the
  // passes spread the step along the pipes far too slowly to settle within their limit. The pass
  // counter they leave at 1000 is the one the sweeps test, so each later phase gets one go.
  Deck deck = Deck{}.counts(100, 1, 1);
  deck[13] = 1e7;
  static Workspace w;
  const IterationResult r =
      iterateFrom(deck, {10, 0, 10, 0}, 10, [](int n) { return (n - 1) % 100 < 50 ? 30.0 : 10.0; }, w);
  EXPECT_EQ(r.passes, kMaxFluidPasses);
  ASSERT_GE(r.outerIterations, 2);
  EXPECT_EQ(r.fluidPasses, kMaxFluidPasses + 1 + (r.outerIterations - 1));
  EXPECT_EQ(r.soilSweeps, r.outerIterations);
  // The single sweep of a phase still hands its means on.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w.TAVE[k], w.TNEW[k]) << k;
  for (int m = 1; m <= 200; ++m) EXPECT_TRUE(std::isfinite(w.TAVE_FLUID[m])) << m;
}

TEST(PairIteration, AChangeOfExactlyTheToleranceCountsAsSettled) {
  // From 0, so that the difference is the tolerance's own double.
  struct Case {
    double change;
    bool settled;
  };
  static Workspace w;
  for (const Case c : {Case{kTolerance, true}, Case{-kTolerance, true}, Case{1.01 * kTolerance, false},
                       Case{-1.01 * kTolerance, false}}) {
    SCOPED_TRACE(c.change);
    w.TAVE_FLUID_OLD[2] = 0;
    w.TAVE_FLUID[2] = c.change;
    EXPECT_EQ(fluidPassConverged(1, w), c.settled);
    EXPECT_EQ(w.TAVE_FLUID_OLD[2], c.change);

    w.TAVE[0] = 0;
    w.TNEW[0] = c.change;
    EXPECT_EQ(soilChanged(1, w), !c.settled);
    EXPECT_EQ(w.TAVE[0], c.change);

    w.T_WALL_AVE[1] = 0;
    w.T_WALL[0] = c.change;
    EXPECT_EQ(wallChanged(1, 1, w), !c.settled);
    EXPECT_EQ(w.T_WALL_AVE[1], c.change);
  }
}

}  // namespace ZOQ_UNITY_ID
