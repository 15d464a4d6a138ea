// The buried pipe as a model: its initial state, its balances, its steady state and the way its
// state survives calls of other units and repeated iterations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "buried_pipe_fixture.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"
#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"

namespace ZOQ_UNITY_ID {

using namespace buried_pipe_test;
using zoq::testkit::Harness;

constexpr double kPi = std::numbers::pi;

// The stored-value blocks of a unit: fluid start and end, soil start, reserved, soil end.
struct Blocks {
  int NF, S;
  int fluidStart(int i) const { return i; }
  int fluidEnd(int i) const { return NF + i; }
  int soilStart(int k) const { return 2 * NF + k; }
  int reserved(int j) const { return 2 * NF + S + j; }
  int soilEnd(int k) const { return 3 * NF + S + k; }
};

// How far the soil balance may miss: every link between two soil nodes is evaluated with one end's
// mean from the sweep before, which may differ by the iteration tolerance from the settled one.
double soilBalanceBound(const Deck& deck) {
  namespace bp = soilcomp::buried_pipe;
  const bp::Parameters p = bp::parametersFrom(deck.values);
  const auto g = bp::radialGeometry(p);
  bp::SoilRings rings;
  bp::soilRings(p, *g, rings);
  double conductance = 0;  // sum over the nodes of their links to other soil nodes
  for (int r = 0; r < g->NR; ++r) {
    const auto& ring = rings[r];
    double perNode = (r > 0 ? 1 / ring.inward : 0) + (r < g->NR - 1 ? 1 / ring.outward : 0);
    perNode += 2 / ring.axial + 2 / ring.circumferential;
    conductance += perNode * p.counts.NA * p.counts.NC;
  }
  return bp::kTolerance * conductance;
}

// A day of inputs that swing: inlet temperature and a flow that stops at night.
void setInputsForHour(Harness& h, int unit, int hour) {
  const double inlet = 25 + 10 * std::sin(2 * kPi * hour / 24.0) + 5 * std::cos(2 * kPi * hour / 8760.0);
  const double flow = (hour % 24) < 6 ? 0.0 : 400 + 300 * std::sin(2 * kPi * hour / 50.0);
  h.setInput(unit, 1, inlet);
  h.setInput(unit, 2, flow);
}

TEST(BuriedPipeState, StartTimeSetsFluidAndUndisturbedSoil) {
  Harness h(0, 10, 1);
  Deck deck;
  auto& unit = addPipe(h, 1, deck);
  ASSERT_TRUE(h.initialize());
  const Blocks b{10, 5 * 5 * 4};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(h.stored(1, b.fluidStart(i)), 20.0);
    EXPECT_EQ(h.stored(1, b.fluidEnd(i)), 20.0);
    EXPECT_EQ(h.stored(1, b.reserved(i)), 0.0);
  }
  // Node (IA, IR, IC) = (any, 2, 3): ring 2 has its middle at 0.075 + 0.05 + 0.05 m, sector 3 of 4
  // at 112.5 degrees from the top.
  const double alpha = 4.0 / (2000 * 0.9) * 24;
  const double z = 1.5 - 0.175 * std::cos(112.5 * kPi / 180);
  const double expected =
      10 - 8 * std::exp(-z * std::sqrt(kPi / 365 / alpha)) * std::cos(2 * kPi / 365 * (0 - 30 - z / 2 * std::sqrt(365 / kPi / alpha)));
  for (int IA = 1; IA <= 5; ++IA) {
    const int k = (IA - 1) * 5 * 4 + (2 - 1) * 4 + 3;
    EXPECT_NEAR(h.stored(1, b.soilStart(k)), expected, 1e-7) << IA;
    EXPECT_EQ(h.stored(1, b.soilEnd(k)), h.stored(1, b.soilStart(k)));
  }
  EXPECT_EQ(h.output(1, kOutlet), 20.0);
  EXPECT_EQ(h.output(1, kMeanFluid), 20.0);
  for (int i = kFlow; i <= kSoilStorage; ++i) {
    if (i != kMeanFluid) {
      EXPECT_EQ(h.output(1, i), 0.0) << i;
    }
  }
  EXPECT_EQ(h.output(1, 10 + 10), 5.0);
  EXPECT_EQ(h.output(1, 10 + 11), 0.0);
  EXPECT_EQ(unit.staticStore.size(), static_cast<std::size_t>(3 * 10 + 2 * b.S));
}

TEST(BuriedPipeState, TheLargestFluidCountLoadsAndSavesEveryNode) {
  Harness h(0, 10, 1);
  auto& unit = addPipe(h, 1, Deck{}.counts(1000, 1, 100, 1).rings({0.5}), 40, 2000);
  ASSERT_TRUE(h.initialize());
  h.step();
  EXPECT_TRUE(h.messages().empty());
  const Blocks b{1000, 100};
  ASSERT_EQ(unit.staticStore.size(), static_cast<std::size_t>(3 * 1000 + 2 * 100));
  // The warm inlet reached the first node, the last node has not warmed as much.
  EXPECT_GT(h.stored(1, b.fluidStart(1)), h.stored(1, b.fluidStart(1000)));
  EXPECT_EQ(h.stored(1, b.fluidStart(1000)), h.stored(1, b.fluidEnd(1000)));
  EXPECT_EQ(h.output(1, 9 + 1000), h.output(1, kOutlet));
}

TEST(BuriedPipeState, EndOfStepCopiesTheSizedRings) {
  Harness h(0, 100, 1);
  auto& unit = addPipe(h, 1, Deck{}.automatic(0.02, 1.5, 2.0));
  ASSERT_TRUE(h.initialize());
  const int NR = static_cast<int>(h.output(1, 10 + 10));
  ASSERT_GT(NR, 1);
  ASSERT_LT(NR, 100);
  const Blocks b{10, NR * 5 * 4};
  h.run(2);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(h.stored(1, b.fluidStart(i)), h.stored(1, b.fluidEnd(i)));
  for (int k = 1; k <= b.S; ++k) EXPECT_EQ(h.stored(1, b.soilStart(k)), h.stored(1, b.soilEnd(k))) << k;
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(h.stored(1, b.reserved(j)), 0.0);
  // Beyond the rings in use the store declared for 100 rings is never touched.
  for (std::size_t j = b.soilEnd(b.S); j < unit.staticStore.size(); ++j) EXPECT_EQ(unit.staticStore[j], 0.0) << j;
}

// Per-step balances of a year at 1 h steps, for a unit with given rings and one sized automatically
// with other counts.
TEST(BuriedPipeBalance, TheSmallestNetworksBalanceToo) {
  // One node of each kind: no conduction links along the pipe, the segments or the sectors.
  for (const Deck& deck : {Deck{}.counts(1, 1, 1, 1).rings({0.5}), Deck{}.counts(3, 2, 3, 1).rings({0.2, 0.3})}) {
    Harness h(0, 100, 1);
    addPipe(h, 1, deck);
    ASSERT_TRUE(h.initialize());
    for (int hour = 1; hour <= 48; ++hour) {
      setInputsForHour(h, 1, hour);
      h.step();
      const double fluidError = -h.output(1, kFluidGain) - h.output(1, kFluidLoss) - h.output(1, kFluidStorage);
      const double soilError = h.output(1, kPipeToSoil) - h.output(1, kSoilToFarField) - h.output(1, kSoilStorage);
      const int NF = static_cast<int>(h.outputs(1).size()) - 11;
      EXPECT_LE(std::abs(fluidError), soilcomp::buried_pipe::kTolerance * h.output(1, NF + 11)) << hour;
      EXPECT_LE(std::abs(soilError), soilBalanceBound(deck) + 1e-9) << hour;
    }
    EXPECT_TRUE(h.messages().empty());
  }
}

TEST(BuriedPipeBalance, FluidAndSoilBalancesCloseEveryStepOfAYear) {
  Harness h(0, 8760, 1);
  addPipe(h, 1, Deck{});
  addPipe(h, 2, Deck{}.automatic(0.03, 1.4, 3.0).counts(12, 0, 3, 6));
  ASSERT_TRUE(h.initialize());
  const Deck decks[] = {Deck{}, Deck{}.automatic(0.03, 1.4, 3.0).counts(12, 0, 3, 6)};
  const double soilBound[] = {soilBalanceBound(decks[0]), soilBalanceBound(decks[1])};
  double worstFluid = 0, worstSoil = 0, worstWall = 0;
  for (int hour = 1; hour <= 8760; ++hour) {
    for (int unit : {1, 2}) setInputsForHour(h, unit, hour);
    h.step();
    for (int unit : {1, 2}) {
      const double carriedIn = -h.output(unit, kFluidGain);
      const double fluidError = carriedIn - h.output(unit, kFluidLoss) - h.output(unit, kFluidStorage);
      const double soilError =
          h.output(unit, kPipeToSoil) - h.output(unit, kSoilToFarField) - h.output(unit, kSoilStorage);
      const double wallError = h.output(unit, kFluidLoss) - h.output(unit, kPipeToSoil);
      // The fluid sees the wall temperature of the coupling iteration before the last: one tolerance
      // over the pipe's conductance.
      const double fluidBound = soilcomp::buried_pipe::kTolerance * h.output(unit, h.outputs(unit).size());
      worstFluid = std::max(worstFluid, std::abs(fluidError) / fluidBound);
      worstSoil = std::max(worstSoil, std::abs(soilError) / soilBound[unit - 1]);
      worstWall = std::max(worstWall, std::abs(wallError));
    }
  }
  EXPECT_TRUE(h.messages().empty());
  // Misses as fractions of their bounds; the heat through the wall is one flow seen from both sides.
  EXPECT_LE(worstFluid, 1.0);
  EXPECT_LE(worstSoil, 1.0);
  EXPECT_LT(worstWall, 1e-9);
  std::printf("worst fluid %.3g soil %.3g of their bounds, wall %.3g kJ/h\n", worstFluid, worstSoil, worstWall);
}

TEST(BuriedPipeSteadyState, MatchesTheChainOfIdenticalNodes) {
  // A long pipe with one soil segment per fluid node and a constant ground: each node loses heat to
  // the ground through the pipe and soil resistances in series.
  const double L = 2000, Tin = 30, Tg = 10, flow = 300, cp = 4.19;
  const int NF = 10;
  Deck deck;
  deck[1] = L;
  deck[16] = Tg;
  deck[17] = 0;
  deck[12] = Tg;
  deck.counts(NF, 5, NF, 4);
  Harness h(0, 1e6, 2000);
  addPipe(h, 1, deck, Tin, flow);
  ASSERT_TRUE(h.initialize());
  h.run(200);
  const double pipeUA = h.output(1, NF + 11);  // 1 / R_tot
  const double r0 = 0.11 / 2 + 0.02, rFar = r0 + 0.95;
  const double soilResistance = std::log(rFar / r0) / (2 * kPi * 4.0 * L);
  const double UA = 1 / (1 / pipeUA + soilResistance);
  const double mc = flow * cp;
  const double expected = Tg + (Tin - Tg) * std::pow(mc / (mc + UA / NF), NF);
  ASSERT_GT(Tin - expected, 1.0);  // the case does exchange heat
  EXPECT_NEAR(h.output(1, kOutlet), expected, 0.01);
  // Steady: all heat goes through to the far field, up to what the sweeps' tolerance leaves.
  EXPECT_NEAR(h.output(1, kSoilToFarField), -h.output(1, kFluidGain), soilBalanceBound(deck));
}

TEST(BuriedPipeSteadyState, EqualTemperaturesStayAndStoreNothing) {
  Deck deck;
  deck[12] = 10;
  deck[16] = 10;
  deck[17] = 0;
  Harness h(0, 100, 1);
  addPipe(h, 1, deck, 10, 500);
  ASSERT_TRUE(h.initialize());
  h.run(3);
  for (int i = 1; i <= 10; ++i) EXPECT_NEAR(h.output(1, 9 + i), 10, 1e-9);
  for (int i : {kFluidGain, kFluidStorage, kFluidLoss, kPipeToSoil, kSoilToFarField, kSoilStorage}) {
    EXPECT_NEAR(h.output(1, i), 0, 1e-6) << i;
  }
}

TEST(BuriedPipeFlow, NoFlowCarriesNothingAndTheFluidMeetsTheSoil) {
  Harness h(0, 1000, 1);
  addPipe(h, 1, Deck{}, 60, 0);
  ASSERT_TRUE(h.initialize());
  h.run(48);
  EXPECT_EQ(h.output(1, kFlow), 0.0);
  EXPECT_EQ(h.output(1, kFluidGain), 0.0);
  // Still fluid at 20 °C over soil near 5 °C cools down, whatever the inlet temperature.
  EXPECT_LT(h.output(1, kMeanFluid), 20.0);
  EXPECT_GT(h.output(1, kFluidLoss), 0.0);
  EXPECT_NEAR(h.output(1, kFluidLoss), -h.output(1, kFluidStorage), 0.5);
  EXPECT_NEAR(h.output(1, 10), h.output(1, 19), 1e-6);  // no flow: no difference along the pipe
}

TEST(BuriedPipeFlow, ANonConductingFluidOrWallExchangesNothing) {
  struct Case {
    int index;  // parameter set to 0
  };
  for (const Case c : {Case{9}, Case{4}}) {
    Deck deck;
    deck[c.index] = 0;
    Harness h(0, 100, 1);
    addPipe(h, 1, deck, 40, 500);
    ASSERT_TRUE(h.initialize());
    h.run(20);
    for (double v : h.outputs(1)) EXPECT_TRUE(std::isfinite(v)) << c.index;
    EXPECT_EQ(h.output(1, kFluidLoss), 0.0) << c.index;
    EXPECT_EQ(h.output(1, kPipeToSoil), 0.0) << c.index;
    EXPECT_EQ(h.output(1, 10 + 11), 0.0) << c.index;
    // The fluid carries the inlet temperature through unchanged once it has been flushed.
    EXPECT_NEAR(h.output(1, kOutlet), 40, 1e-6) << c.index;
  }
}

TEST(BuriedPipeFlow, ConductanceOfFullyDevelopedLaminarFlowAndOfStillFluid) {
  // Film, wall and insulation in series; Nusselt 4.364 for developed laminar flow, 1 without flow.
  const double L = 50, D = 0.1, ro = 0.055, t = 0.02, kFluid = 2.14;
  const auto conductance = [&](double nusselt) {
    const double film = 1 / (nusselt * kFluid / D * kPi * D * L);
    const double wall = std::log(ro / (D / 2)) / (2 * kPi * 1.5 * L);
    const double insulation = std::log((ro + t) / ro) / (2 * kPi * 0.14 * L);
    return 1 / (film + wall + insulation);
  };
  struct Case {
    double flow, nusselt;
  };
  for (const Case c : {Case{300, 4.364}, Case{0, 1}}) {  // Re about 1060, Re Pr 0.0425 below L / D
    Harness h(0, 100, 1);
    addPipe(h, 1, Deck{}, 30, c.flow);
    ASSERT_TRUE(h.initialize());
    h.step();
    EXPECT_NEAR(h.output(1, 10 + 11), conductance(c.nusselt), 1e-8 * conductance(c.nusselt)) << c.flow;
  }
}

TEST(BuriedPipeFlow, TheOverallConductanceFollowsTheFlow) {
  Harness h(0, 100, 1);
  addPipe(h, 1, Deck{}, 30, 0);
  ASSERT_TRUE(h.initialize());
  double previous = 0;
  for (double flow : {0.0, 100.0, 2000.0, 20000.0}) {
    h.setInput(1, 2, flow);
    h.step();
    const double UA = h.output(1, 10 + 11);
    EXPECT_GT(UA, previous) << flow;
    previous = UA;
  }
}

std::vector<std::vector<double>> runHours(Harness& h, std::vector<int> units, int hours) {
  std::vector<std::vector<double>> trace;
  for (int hour = 1; hour <= hours; ++hour) {
    for (int unit : units) setInputsForHour(h, unit, hour + 7 * unit);
    h.step();
    for (int unit : units) trace.push_back(h.outputs(unit));
  }
  return trace;
}

TEST(BuriedPipeUnits, InterleavedUnitsGiveWhatEachGivesAlone) {
  const Deck given;
  const Deck sized = Deck{}.automatic(0.03, 1.3, 2.5).counts(6, 0, 2, 3);
  std::vector<std::vector<double>> alone1, alone2;
  {
    Harness h(0, 100, 1);
    addPipe(h, 1, given);
    ASSERT_TRUE(h.initialize());
    alone1 = runHours(h, {1}, 30);
  }
  {
    Harness h(0, 100, 1);
    addPipe(h, 2, sized);
    ASSERT_TRUE(h.initialize());
    alone2 = runHours(h, {2}, 30);
  }
  Harness h(0, 100, 1);
  addPipe(h, 1, given);
  addPipe(h, 2, sized);
  ASSERT_TRUE(h.initialize());
  const auto both = runHours(h, {1, 2}, 30);
  for (int hour = 0; hour < 30; ++hour) {
    EXPECT_EQ(both[2 * hour], alone1[hour]) << hour;
    EXPECT_EQ(both[2 * hour + 1], alone2[hour]) << hour;
  }
}

TEST(BuriedPipeUnits, RepeatedIterationsOfAStepGiveIdenticalOutputs) {
  // The test kit drives the one kernel of the process: one harness at a time.
  const auto trace = [](int passes) {
    Harness h(0, 100, 1);
    addPipe(h, 1, Deck{});
    EXPECT_TRUE(h.initialize());
    std::vector<std::vector<double>> outputs, stores;
    for (int hour = 1; hour <= 10; ++hour) {
      setInputsForHour(h, 1, hour);
      h.step(passes);
      outputs.push_back(h.outputs(1));
      stores.push_back(h.unit(1).staticStore);
    }
    return std::pair(outputs, stores);
  };
  const auto once = trace(1), thrice = trace(3);
  EXPECT_EQ(once.first, thrice.first);
  EXPECT_EQ(once.second, thrice.second);
}

}  // namespace ZOQ_UNITY_ID
