/*
 * Holds the borehole node network to physical balances and limits instead of stored results. Each
 * solve takes the inputs and the previous level temperatures and fills a solution with 19 unknowns
 * per level, then the two inlet temperatures and the wall temperature. To march in time,
 * keepLevelTemperatures copies the solved nodes back as the previous state of the next step. The
 * ground heat is for all boreholes together, so the balances divide it by their number before
 * comparing it with the fluid of one borehole.
 */
#include "node_network.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace borecomp {
namespace ZOQ_UNITY_ID {

BoreholeGeometry geometry() { return {0.055, 0.016, 0.013, 0.03, 100.0, 1.5e-6}; }
// The steady-state test writes the conductivities 2.5 and 1.5 out again as numbers, so a change
// here has to be made there too.
BoreholeMaterials materials() { return {2.5, 1.5, 1.5e6, 0.4}; }
FluidProperties water() { return {4190.0, 1000.0, 0.6, 0.0013}; }

// The flows go into both the mass flows and the coefficients. A test that wants another flow
// should pass it here, since changing massFlow afterwards would leave the pipe resistances at the
// old flow.
NetworkInputs inputsFor(int levels, std::array<double, 2> flows, int capacityMultiplier = 1) {
  NetworkInputs in;
  in.levels = levels;
  in.length = geometry().length;
  in.timeStep = 3600.0;
  in.massFlow = flows;
  in.specificHeat = {water().specificHeat, water().specificHeat};
  in.inletTemperature = {18.0, 14.0};
  in.coefficients = BHRESIST(geometry(), materials(), {CircuitFlow{flows[0], water()}, CircuitFlow{flows[1], water()}},
                             capacityMultiplier);
  in.groundConductivity = materials().groundConductivity;
  // The step response ties the wall temperature to the heat of the current step; tests that set it
  // to zero hold the wall at the history temperature.
  in.stepResponse = 2.0;
  in.historyTemperature = 10.0;
  in.boreholes = 3;
  return in;
}

// Fills every level the array can hold, not only those a test solves.
LevelTemperatures uniform(double t) {
  LevelTemperatures p;
  for (auto& level : p) level.fill(t);
  return p;
}

// Heat carried into one borehole by both circuits, W.
double fluidHeat(const NetworkInputs& in, const NetworkSolution& s) {
  double q = 0;
  for (int c = 0; c < 2; ++c) {
    q += in.massFlow[c] * in.specificHeat[c] * (in.inletTemperature[c] - s.outletTemperature[c]);
  }
  return q;
}

// Energy the nodes of one borehole gained over the step, as a rate, W.
double storedHeat(const NetworkInputs& in, const LevelTemperatures& previous, const NetworkSolution& s) {
  const BoreholeCoefficients& c = in.coefficients;
  const double dz = in.length / in.levels;
  double q = 0;
  for (int k = 1; k <= in.levels; ++k) {
    for (int j = 1; j <= kStoredNodesPerLevel; ++j) {
      // Stays zero for nodes 5 to 8, which store no heat.
      double capacity = 0;
      // Odd fluid nodes belong to circuit 1 and even ones to circuit 2: node 3 gives index 0, node
      // 4 index 1.
      if (j <= 4) capacity = c.fluidCapacity[(j - 1) % 2];
      if (j >= 9 && j <= 12) capacity = c.groutAdjacentCapacity;
      if (j >= 13 && j <= 16) capacity = c.groutWallCapacity;
      if (j >= 17) capacity = c.groutOppositeCapacity;
      // unknownOf counts from 1 while the vectors count from 0, hence the subtractions.
      q += capacity * dz * (s.node[unknownOf(k, j) - 1] - previous[k - 1][j - 1]) / in.timeStep;
    }
  }
  return q;
}

// The heat both circuits carry in is the ground heat per borehole plus the nodes' energy change.
TEST(NodeNetworkTest, EnergyBalanceClosesAtEveryCall) {
  struct Case {
    int levels;
    std::array<double, 2> flows;
    int capacityMultiplier;
  };
  // The cases mix unequal flows, a nearly stagnant circuit and a raised fluid capacity, as the
  // balance has to close whatever the coefficients are.
  const Case cases[] = {{1, {0.3, 0.2}, 1}, {3, {0.05, 0.4}, 1}, {10, {0.3, 0.002}, 5}, {20, {0.5, 0.5}, 1}};
  std::mt19937 random(3);
  std::uniform_real_distribution<double> temperature(5.0, 20.0);
  // One workspace serves all the cases, so nothing left from a smaller or larger network may
  // affect the next solve.
  NetworkWorkspace workspace;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    const NetworkInputs in = inputsFor(c.levels, c.flows, c.capacityMultiplier);
    LevelTemperatures previous;
    // Random starting temperatures make every storage term count; from a uniform start, an error
    // in one node's capacity could be harder to see.
    for (auto& level : previous) {
      for (double& t : level) t = temperature(random);
    }
    NetworkSolution s;
    ASSERT_TRUE(solveNodeNetwork(in, previous, workspace, s));
    ASSERT_EQ(s.node.size(), static_cast<std::size_t>(19 * c.levels + 3));
    const double fluid = fluidHeat(in, s);
    const double balance = s.groundHeat / in.boreholes + storedHeat(in, previous, s);
    EXPECT_NEAR(fluid, balance, 1e-9 * std::abs(fluid));
    // The inlet temperatures are unknowns of the system too, yet they have to come back exactly as
    // given.
    EXPECT_EQ(s.node[19 * c.levels], 18.0);
    EXPECT_EQ(s.node[19 * c.levels + 1], 14.0);
    EXPECT_EQ(s.wallTemperature, s.node.back());
  }
}

// The inlet held at a new temperature and the wall with it: every node ends there, and the heat the
// borehole took in is what its fluid and grout hold at that temperature, no more.
TEST(NodeNetworkTest, HeatStoredAfterALongInletStepIsWhatFluidAndGroutHold) {
  const double rise = 8.0;
  for (int levels : {1, 5}) {
    SCOPED_TRACE(levels);
    NetworkInputs in = inputsFor(levels, {0.3, 0.1});
    in.inletTemperature = {10.0 + rise, 10.0 + rise};
    // With no step response the wall sits at the history temperature, here the new inlet
    // temperature, so the whole borehole settles at 18.
    in.stepResponse = 0.0;
    in.historyTemperature = 10.0 + rise;
    LevelTemperatures previous = uniform(10.0);
    NetworkWorkspace workspace;
    NetworkSolution s;
    double taken = 0;  // J per borehole
    for (int step = 0; step < 200; ++step) {
      ASSERT_TRUE(solveNodeNetwork(in, previous, workspace, s));
      // What the fluid brings in less what passes to the ground stays in the borehole. The sum
      // over 200 hourly steps is the total stored, once the nodes have settled.
      taken += (fluidHeat(in, s) - s.groundHeat / in.boreholes) * in.timeStep;
      keepLevelTemperatures(s, levels, previous);
    }
    for (int k = 1; k <= levels; ++k) {
      for (int j = 1; j <= 18; ++j) EXPECT_NEAR(s.node[unknownOf(k, j) - 1], 10.0 + rise, 1e-9);
    }
    const BoreholeCoefficients& c = in.coefficients;
    // Per metre and kelvin, with the same node counts as in storedHeat: two fluid nodes per
    // circuit, then four, four and two grout nodes.
    const double capacities = 2.0 * (c.fluidCapacity[0] + c.fluidCapacity[1]) + 4.0 * c.groutAdjacentCapacity +
                              4.0 * c.groutWallCapacity + 2.0 * c.groutOppositeCapacity;
    EXPECT_NEAR(taken, capacities * in.length * rise, 1e-6 * taken);
    const BoreholeGeometry g = geometry();
    // A second reckoning from the geometry alone: four pipes of fluid, and the borehole's
    // cross-section less four pipe outer circles as grout. That is about 8898 + 9429 J/(m K), or
    // 14.7 MJ over 100 m and 8 K. The pipe walls hold nothing in this model.
    const double fluid = 4.0 * water().density * water().specificHeat * std::numbers::pi * g.pipeInnerRadius *
                         g.pipeInnerRadius;
    const double grout = std::numbers::pi * (g.boreholeRadius * g.boreholeRadius -
                                             4.0 * g.pipeOuterRadius * g.pipeOuterRadius) * materials().groutCapacity;
    const double bound = (fluid + grout) * in.length * rise;
    EXPECT_LE(taken, bound * (1.0 + 1e-6));
    EXPECT_NEAR(taken, bound, 1e-6 * bound);
  }
}

// High flow, a very long step and a fixed wall: (T_in - T_bw) / q' is the borehole resistance of a
// double U-tube with all four pipes at one temperature, RP / 4 + (R11 + 2 R12 + R13) / 4.
TEST(NodeNetworkTest, SteadyStateMatchesTheLineSourceBoreholeResistance) {
  for (int levels : {1, 4, 20}) {
    SCOPED_TRACE(levels);
    // So large a flow keeps the fluid at the inlet temperature over the whole depth, which puts
    // all four pipes at one temperature.
    NetworkInputs in = inputsFor(levels, {1.0e4, 1.0e4});
    // So long a step makes the storage terms vanish, and a single solve gives the steady state.
    in.timeStep = 1.0e14;
    in.stepResponse = 0.0;
    in.inletTemperature = {20.0, 20.0};
    NetworkWorkspace workspace;
    NetworkSolution s;
    ASSERT_TRUE(solveNodeNetwork(in, uniform(10.0), workspace, s));
    const double perMetre = s.groundHeat / in.boreholes / in.length;
    const BoreholeGeometry g = geometry();
    // Contrast between grout and ground conductivity, (1.5 - 2.5) / 4 = -0.25.
    const double sigma = (1.5 - 2.5) / (1.5 + 2.5), rb = g.boreholeRadius, x = g.halfShankSpacing;
    const double scale = 2.0 * std::numbers::pi * 1.5;
    // The effect of a pipe on itself, then on a neighbour at sqrt(2) x and on the opposite pipe at
    // 2 x; each pipe has two neighbours, so r12 counts twice in the sum.
    const double r11 = (std::log(rb / g.pipeOuterRadius) - sigma * std::log(1.0 - x * x / (rb * rb))) / scale;
    const double r12 = (std::log(rb / (std::sqrt(2.0) * x)) - sigma / 2 * std::log(1.0 + std::pow(x / rb, 4))) / scale;
    const double r13 = (std::log(rb / (2 * x)) - sigma * std::log(1.0 + x * x / (rb * rb))) / scale;
    const double expected = in.coefficients.pipeResistance[0] / 4.0 + (r11 + 2.0 * r12 + r13) / 4.0;
    EXPECT_EQ(s.wallTemperature, 10.0);
    EXPECT_NEAR((20.0 - s.wallTemperature) / perMetre, expected, 1e-4 * expected);
  }
}

TEST(NodeNetworkTest, EverythingAtTheInitialTemperatureStaysThere) {
  for (int levels : {1, 7}) {
    NetworkInputs in = inputsFor(levels, {0.3, 0.3});
    in.inletTemperature = {10.0, 10.0};
    NetworkWorkspace workspace;
    NetworkSolution s;
    ASSERT_TRUE(solveNodeNetwork(in, uniform(10.0), workspace, s));
    for (int k = 1; k <= levels; ++k) {
      for (int j = 1; j <= 18; ++j) EXPECT_NEAR(s.node[unknownOf(k, j) - 1], 10.0, 1e-10);
      // Unknown 19 of a level is expected at zero, not at 10, when nothing flows: it is not a
      // temperature like the other 18.
      EXPECT_NEAR(s.node[unknownOf(k, 19) - 1], 0.0, 1e-9);
    }
    for (std::size_t i = 19 * levels; i < s.node.size(); ++i) EXPECT_NEAR(s.node[i], 10.0, 1e-10);
    EXPECT_NEAR(s.groundHeat, 0.0, 1e-7);
  }
}

// Without flow the inlet unknowns still take the inlet temperatures and the outlet is the top node.
TEST(NodeNetworkTest, NoFlowLeavesTheOutletAtTheTopFluidNode) {
  const NetworkInputs in = inputsFor(5, {0.0, 0.0});
  NetworkWorkspace workspace;
  NetworkSolution s;
  ASSERT_TRUE(solveNodeNetwork(in, uniform(12.0), workspace, s));
  EXPECT_EQ(s.node[19 * 5], 18.0);
  // Nodes 3 and 4 of the top level are where circuits 1 and 2 leave the borehole, and the outlets
  // copy them exactly.
  EXPECT_EQ(s.outletTemperature[0], s.node[unknownOf(1, 3) - 1]);
  EXPECT_EQ(s.outletTemperature[1], s.node[unknownOf(1, 4) - 1]);
  // The wall and the fluid drift together toward the history temperature only.
  for (int k = 1; k <= 5; ++k) EXPECT_LT(s.node[unknownOf(k, 1) - 1], 12.0);
}

// A fluid node without flow, capacity or wall coupling leaves its row empty.
TEST(NodeNetworkTest, SingularMatrixIsReportedAndLeavesTheSolution) {
  // Zero flow in circuit 1 and a zero capacity multiplier remove two of the terms in its fluid
  // rows; the infinite pipe resistance below removes the coupling to the grout.
  NetworkInputs in = inputsFor(2, {0.0, 0.3}, 0);
  in.coefficients.pipeResistance[0] = std::numeric_limits<double>::infinity();
  NetworkWorkspace workspace;
  NetworkSolution s;
  // Marker values: a failed solve has to leave the caller's solution exactly as it was.
  s.groundHeat = 42.0;
  s.node = {1.0, 2.0};
  EXPECT_FALSE(solveNodeNetwork(in, uniform(10.0), workspace, s));
  EXPECT_EQ(s.groundHeat, 42.0);
  EXPECT_EQ(s.node, (std::vector<double>{1.0, 2.0}));
}

TEST(NodeNetworkTest, KeepsNodesOneToEighteenOfEveryLevel) {
  NetworkSolution s;
  s.node.resize(19 * 3 + 3);
  // Each entry holds its own number counted from 1, so a copied value tells which unknown it came
  // from.
  for (std::size_t i = 0; i < s.node.size(); ++i) s.node[i] = static_cast<double>(i + 1);
  LevelTemperatures previous = uniform(-1.0);
  keepLevelTemperatures(s, 3, previous);
  EXPECT_EQ(previous[0][0], 1.0);
  // Level 2 starts after the 19 unknowns of level 1, at number 20; node 18 of level 3 is number 2
  // * 19 + 18 = 56.
  EXPECT_EQ(previous[1][0], 20.0);
  EXPECT_EQ(previous[2][17], 56.0);
  // Levels beyond the three asked for keep their old contents.
  EXPECT_EQ(previous[3][0], -1.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
