// The buried pipe pair as a model: its start state, its balances, its steady state and the way its
// state survives calls of other units, repeated iterations and re-reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "pair_fixture.h"
#include "pipes_heatpumps/buried_pipe_pair/pair_network.h"

namespace ZOQ_UNITY_ID {

using namespace pair_test;
using zoq::testkit::Harness;

struct Built {
  Parameters p;
  Geometry g;
  SoilRings rings{};
};

Built build(const Deck& deck) {
  Built b{parametersFrom(deck.values), {}, {}};
  b.g = geometryFrom(b.p);
  soilRings(b.p, b.g, b.rings);
  return b;
}

// How far the soil balance may miss: every link between two soil nodes is evaluated with one end's
// mean from the sweep before, which may differ by the tolerance from the settled one.
double soilBalanceBound(const Deck& deck) {
  const Built b = build(deck);
  const Counts& c = b.p.counts;
  double conductance = 0;
  for (int i = 0; i < c.NR; ++i) {
    const SoilRing& ring = b.rings[i];
    double perNode = (i > 0 ? 1 / ring.inward : 0) + (i < c.NR - 1 ? 1 / ring.outward : 0);
    perNode += (c.NA > 1 ? 2 / ring.axial : 0) + (c.NC > 1 ? 2 / ring.circumferential : 0);
    conductance += perNode * c.NA * c.NC;
  }
  return kTolerance * conductance;
}

// How far a pipe's fluid balance may miss: the wall temperature, the other pipe's means and one
// axial neighbour's mean each come from the pass or wall test before the last.
double fluidBalanceBound(const Deck& deck, const Inlets& in, int pipe) {
  const Built b = build(deck);
  const PipeNetwork n = pipeNetwork(b.p, b.g, in.m1, in.m2);
  const int NF = b.p.counts.NF;
  const double UA_w = pipe == 1 ? n.UA_w1 : n.UA_w2;
  return kTolerance * (NF * UA_w + NF * n.UA_12 + (NF - 1) * n.G_ax);
}

// The stored-value blocks of a unit: fluid start and end of both pipes, soil start, reserved, soil end.
struct Blocks {
  int NF, S;
  int fluidStart(int n) const { return n; }
  int fluidEnd(int n) const { return 2 * NF + n; }
  int soilStart(int k) const { return 4 * NF + k; }
  int reserved(int j) const { return 4 * NF + S + j; }
  int soilEnd(int k) const { return 6 * NF + S + k; }
};

// A day of inputs: a supply that swings over the day into pipe 1, a return 8 K cooler into pipe 2,
// no flow from midnight to 6 h and for the whole of day 10.
Inlets inletsForHour(int hour) {
  const double supply = 40 + 8 * std::sin(2 * kExactPi * hour / 24.0);
  const bool off = (hour % 24) < 6 || hour / 24 == 10;
  const double flow = off ? 0.0 : 500 + 200 * std::sin(2 * kExactPi * hour / 50.0);
  return {supply, flow, supply - 8, flow * 0.8};
}

struct Balance {
  double fluid1, fluid2, soil;
};

Balance misses(Harness& h, int unit, const Inlets& in, double cp) {
  const auto out = [&](int i) { return h.output(unit, i); };
  const double carried1 = in.m1 * cp * (in.T1 - out(kOutlet1));
  const double carried2 = in.m2 * cp * (in.T2 - out(kOutlet2));
  return {carried1 - (out(kToWall1) + out(kPipe1ToPipe2) + out(kFluidStorage1)),
          carried2 - (out(kToWall2) - out(kPipe1ToPipe2) + out(kFluidStorage2)),
          out(kIntoSoil) - out(kToFarField) - out(kSoilStorage)};
}

TEST(PairState, StartTimeSetsFluidsAndUndisturbedSoil) {
  Harness h(0, 10, 1);
  Deck deck = Deck{}.counts(10, 5, 2);
  auto& unit = addPair(h, 1, deck);
  ASSERT_TRUE(h.initialize());
  const Blocks b{10, 4 * 5 * 2};
  ASSERT_EQ(unit.staticStore.size(), static_cast<std::size_t>(6 * 10 + 2 * b.S));
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(h.stored(1, b.fluidStart(n)), 20.0);
    EXPECT_EQ(h.stored(1, b.fluidEnd(n)), 20.0);
    EXPECT_EQ(h.stored(1, b.fluidStart(10 + n)), 15.0);
    EXPECT_EQ(h.stored(1, b.fluidEnd(10 + n)), 15.0);
  }
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(h.stored(1, b.reserved(j)), 0.0);
  // Node (j, 3, 2): ring 3 has its middle at 0.2 + 0.1 + 0.2 + 0.15 m; with two sectors the second
  // lies at 135 degrees from the top, below the casing axis.
  const double alpha = 5.0 / (2000 * 0.9) * 24;
  const double z = 2.0 - 0.65 * std::cos(135 * kExactPi / 180);
  const double expected = 10 - 8 * std::exp(-z * std::sqrt(kExactPi / (365 * alpha))) *
                                   std::cos(2 * kExactPi / 365 * (0 - 30 - z / 2 * std::sqrt(365 / (kExactPi * alpha))));
  for (int j = 1; j <= 5; ++j) {
    const int k = (j - 1) * 4 * 2 + (3 - 1) * 2 + 2;
    EXPECT_NEAR(h.stored(1, b.soilStart(k)), expected, 1e-7) << j;
    EXPECT_EQ(h.stored(1, b.soilEnd(k)), h.stored(1, b.soilStart(k)));
  }
  const std::vector<double> first = {20, 0, 15, 0, 20, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(h.output(1, i), first[i - 1]) << i;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(h.output(1, 16 + n), 20.0);
    EXPECT_EQ(h.output(1, 26 + n), 15.0);
  }
}

TEST(PairState, EndOfStepMovesTheEndBlocksOntoTheStartBlocks) {
  Harness h(0, 100, 1);
  auto& unit = addPair(h, 1, Deck{});
  ASSERT_TRUE(h.initialize());
  h.run(3);
  const Blocks b{10, 4 * 5 * 4};
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(h.stored(1, b.fluidStart(n)), h.stored(1, b.fluidEnd(n))) << n;
  for (int k = 1; k <= b.S; ++k) EXPECT_EQ(h.stored(1, b.soilStart(k)), h.stored(1, b.soilEnd(k))) << k;
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(h.stored(1, b.reserved(j)), 0.0);
  // The warm inlet has reached the first node of pipe 1.
  EXPECT_GT(h.stored(1, b.fluidStart(1)), 20.0);
  EXPECT_EQ(unit.staticStore.size(), static_cast<std::size_t>(6 * 10 + 2 * b.S));
}

TEST(PairBalance, FluidsAndSoilCloseAtEveryCallOfAMonth) {
  const Deck decks[] = {Deck{}, [] {
                          Deck d = Deck{}.counts(12, 3, 6).rings({0.05, 0.1, 0.2, 0.3, 0.4});
                          d[6] = 2;
                          return d;
                        }()};
  Harness h(0, 720, 1);
  addPair(h, 1, decks[0]);
  addPair(h, 2, decks[1]);
  ASSERT_TRUE(h.initialize());
  const double soilBound[] = {soilBalanceBound(decks[0]), soilBalanceBound(decks[1])};
  double worst[2][3] = {};
  for (int hour = 1; hour <= 720; ++hour) {
    const Inlets in = inletsForHour(hour);
    for (int unit : {1, 2}) setInlets(h, unit, in);
    h.step();
    for (int unit : {1, 2}) {
      const Deck& deck = decks[unit - 1];
      const Balance miss = misses(h, unit, in, 4.19);
      double* w = worst[unit - 1];
      w[0] = std::max(w[0], std::abs(miss.fluid1) / fluidBalanceBound(deck, in, 1));
      w[1] = std::max(w[1], std::abs(miss.fluid2) / fluidBalanceBound(deck, in, 2));
      w[2] = std::max(w[2], std::abs(miss.soil) / soilBound[unit - 1]);
    }
  }
  EXPECT_TRUE(h.messages().empty());
  for (int unit : {0, 1}) {
    std::printf("unit %d: worst fluid 1 %.3g, fluid 2 %.3g, soil %.3g of their bounds\n", unit + 1, worst[unit][0],
                worst[unit][1], worst[unit][2]);
    for (double w : worst[unit]) EXPECT_LE(w, 1.0) << unit + 1;
  }
}

TEST(PairSteadyState, HeatPerMetreApproachesTheResistanceChain) {
  // Equal inlets and high equal flows over ground at one temperature: each pipe passes heat through
  // film, wall, gap and fill to the casing, then through the soil rings to the far field. The
  // inter-pipe term carries nothing between equal temperatures. As the model is built, each fluid's
  // link to the innermost ring holds that ring's inner half, so the two links in parallel count it
  // once each. A single ring takes both fluids and the far field; one slice and one sector have no
  // axial or circumferential links.
  const double Tin = 30, Tg = 10, flow = 20000, L = 100, k_s = 5.0;
  const Deck layouts[] = {Deck{}, Deck{}.rings({0.5}), Deck{}.counts(10, 1, 1).rings({0.3, 0.6})};
  for (const Deck& layout : layouts) {
    Deck deck = layout;
    deck.steadyGround(Tg);
    SCOPED_TRACE(testing::Message() << "NR " << deck[25] << " NA " << deck[26] << " NC " << deck[27]);
    Harness h(0, 24 * 400, 24);
    addPair(h, 1, deck, {Tin, flow, Tin, flow});
    ASSERT_TRUE(h.initialize());
    h.run(400);
    const Built b = build(deck);
    const PipeNetwork n = pipeNetwork(b.p, b.g, flow, flow);
    const double r_c = b.g.R[0], r_far = b.g.R_FAR;
    const double innerHalf = std::log(b.g.RAD[1] / r_c) / (2 * kExactPi * k_s * L);
    const double casing = 1 / (1 / (n.R_tot1 + innerHalf) + 1 / (n.R_tot2 + innerHalf));
    const double soil = std::log(r_far / r_c) / (2 * kExactPi * k_s * L) - innerHalf;
    const double fluid = (h.output(1, kMean1) + h.output(1, kMean2)) / 2;
    ASSERT_GT(Tin - fluid, 0);
    ASSERT_LT(Tin - fluid, 0.05);  // high flow: the fluid stays near its inlet temperature
    const double perMetre = (fluid - Tg) / ((casing + soil) * L);
    EXPECT_NEAR(h.output(1, kIntoSoil) / L, perMetre, 1e-3 * perMetre);
    EXPECT_NEAR(h.output(1, kToFarField) / L, perMetre, 1e-3 * perMetre);
    EXPECT_NEAR(h.output(1, kPipe1ToPipe2), 0, 1e-6);
    EXPECT_NEAR(h.output(1, kSoilStorage), 0, 1e-3 * h.output(1, kIntoSoil));
  }
}

TEST(PairSteadyState, BothPipesAtTheSoilTemperatureChangeNothing) {
  Harness h(0, 100, 1);
  addPair(h, 1, Deck{}.steadyGround(10), {10, 500, 10, 300});
  ASSERT_TRUE(h.initialize());
  h.run(5);
  for (int i : {kOutlet1, kOutlet2, kMean1, kMean2}) EXPECT_NEAR(h.output(1, i), 10, 1e-9) << i;
  for (int i = kGain1; i <= kSoilStorage; ++i) EXPECT_NEAR(h.output(1, i), 0, 1e-6) << i;
  for (int n = 1; n <= 20; ++n) EXPECT_NEAR(h.output(1, 16 + n), 10, 1e-9) << n;
}

TEST(PairSectors, WithoutSurfaceAmplitudeTheSectorCountDoesNotMatter) {
  const auto deckWith = [](int NC) {
    Deck deck = Deck{}.counts(10, 5, NC);
    deck[22] = 0;
    return deck;
  };
  const auto trace = [&](int NC) {
    Harness h(0, 100, 1);
    addPair(h, 1, deckWith(NC));
    EXPECT_TRUE(h.initialize());
    std::vector<std::vector<double>> outputs;
    for (int hour = 1; hour <= 30; ++hour) {
      setInlets(h, 1, inletsForHour(hour));
      h.step();
      outputs.push_back(h.outputs(1));
    }
    return outputs;
  };
  const auto one = trace(1);
  for (int NC : {2, 7}) {
    const auto other = trace(NC);
    // The same to within what the convergence tests leave: the extra links carry nothing, but
    // their rounding may move a test by a pass or a sweep.
    const double heatBound = std::max(soilBalanceBound(deckWith(NC)), fluidBalanceBound(deckWith(NC), {}, 1));
    for (std::size_t hour = 0; hour < one.size(); ++hour) {
      for (int i = 1; i <= static_cast<int>(one[hour].size()); ++i) {
        const bool heat = i >= kGain1 && i <= kSoilStorage;
        EXPECT_NEAR(other[hour][i - 1], one[hour][i - 1], heat ? heatBound : kTolerance) << NC << " " << hour << " " << i;
      }
    }
  }
}

TEST(PairDirection, PipeTwoEntersAtItsLastNodeWhenItFlowsTheOtherWay) {
  struct Case {
    int direction;
    int inletNode, outletNode;  // of pipe 2, as fluid node numbers 1..2 NF
  };
  for (const Case c : {Case{1, 11, 20}, Case{2, 20, 11}}) {
    Deck deck = Deck{}.steadyGround(10);
    deck[6] = c.direction;
    Harness h(0, 100, 1);
    addPair(h, 1, deck, {10, 500, 40, 500});
    ASSERT_TRUE(h.initialize());
    h.run(10);
    // The warm return cools along its way: warmest at its inlet node, coolest at its outlet.
    const auto node = [&](int n) { return h.output(1, 16 + n); };
    EXPECT_EQ(h.output(1, kOutlet2), node(c.outletNode)) << c.direction;
    for (int n = 11; n <= 20; ++n) {
      EXPECT_LE(node(n), node(c.inletNode)) << c.direction << " " << n;
      EXPECT_GE(node(n), node(c.outletNode)) << c.direction << " " << n;
    }
    EXPECT_LT(node(c.inletNode), 40.0);
    EXPECT_LT(h.output(1, kGain2), 0.0);
  }
}

TEST(PairFlow, NoFlowCarriesNothingAndStillFluidMeetsTheSoil) {
  Harness h(0, 1000, 1);
  addPair(h, 1, Deck{}, {60, 0, 60, 0});
  ASSERT_TRUE(h.initialize());
  h.run(48);
  EXPECT_EQ(h.output(1, kFlow1), 0.0);
  EXPECT_EQ(h.output(1, kFlow2), 0.0);
  EXPECT_EQ(h.output(1, kGain1), 0.0);
  EXPECT_EQ(h.output(1, kGain2), 0.0);
  // Still fluid at 20 and 15 °C over soil near 3 °C cools down, whatever the inlet temperatures.
  EXPECT_LT(h.output(1, kMean1), 20.0);
  EXPECT_LT(h.output(1, kMean2), 15.0);
  EXPECT_GT(h.output(1, kToWall1), 0.0);
  EXPECT_GT(h.output(1, kPipe1ToPipe2), 0.0);
}

std::vector<std::vector<double>> runHours(Harness& h, const std::vector<int>& units, int hours) {
  std::vector<std::vector<double>> trace;
  for (int hour = 1; hour <= hours; ++hour) {
    for (int unit : units) setInlets(h, unit, inletsForHour(hour + 7 * unit));
    h.step();
    for (int unit : units) trace.push_back(h.outputs(unit));
  }
  return trace;
}

TEST(PairUnits, InterleavedUnitsGiveWhatEachGivesAlone) {
  const Deck first;
  Deck second = Deck{}.counts(6, 2, 3).rings({0.2, 0.3, 0.4});
  second[6] = 2;
  std::vector<std::vector<double>> alone1, alone2;
  {
    Harness h(0, 100, 1);
    addPair(h, 1, first);
    ASSERT_TRUE(h.initialize());
    alone1 = runHours(h, {1}, 30);
  }
  {
    Harness h(0, 100, 1);
    addPair(h, 2, second);
    ASSERT_TRUE(h.initialize());
    alone2 = runHours(h, {2}, 30);
  }
  Harness h(0, 100, 1);
  addPair(h, 1, first);
  addPair(h, 2, second);
  ASSERT_TRUE(h.initialize());
  const auto both = runHours(h, {1, 2}, 30);
  for (int hour = 0; hour < 30; ++hour) {
    EXPECT_EQ(both[2 * hour], alone1[hour]) << hour;
    EXPECT_EQ(both[2 * hour + 1], alone2[hour]) << hour;
  }
}

TEST(PairUnits, RepeatedIterationsOfAStepGiveIdenticalOutputsAndStore) {
  const auto trace = [](int passes) {
    Harness h(0, 100, 1);
    addPair(h, 1, Deck{});
    EXPECT_TRUE(h.initialize());
    std::vector<std::vector<double>> outputs, stores;
    for (int hour = 1; hour <= 10; ++hour) {
      setInlets(h, 1, inletsForHour(hour));
      h.step(passes);
      outputs.push_back(h.outputs(1));
      stores.push_back(h.storage(1));
    }
    return std::pair(outputs, stores);
  };
  const auto once = trace(1), thrice = trace(3);
  EXPECT_EQ(once.first, thrice.first);
  EXPECT_EQ(once.second, thrice.second);
}

TEST(PairUnits, AReReadCallRebuildsTheGeometry) {
  // Unit 1 changes its rings and soil during the run; unit 2 has those values from the start and
  // the same stored state: after the re-read both compute the same.
  const Deck before;
  Deck after = Deck{}.rings({0.05, 0.15, 0.3, 0.6});
  after[18] = 2.0;
  Harness h(0, 100, 1);
  addPair(h, 1, before);
  addPair(h, 2, after);
  ASSERT_TRUE(h.initialize());
  h.step();
  const std::vector<double> stale = h.outputs(1);
  h.unit(2).staticStore = h.unit(1).staticStore;
  h.setParameters(1, after.values);
  zoq::testkit::CallFlags reRead;
  reRead.reReadParameters = true;
  h.callWithFlags(1, reRead);
  h.iterate(2);
  EXPECT_NE(h.outputs(1), stale);
  EXPECT_EQ(h.outputs(1), h.outputs(2));
}

TEST(PairUnits, TheLargestCaseRunsAndStoresEveryValue) {
  Deck deck = Deck{}.counts(1000, 100, 20).rings(std::vector<double>(20, 0.05));
  Harness h(0, 10, 1);
  auto& unit = addPair(h, 1, deck, {40, 2000, 10, 2000});
  ASSERT_TRUE(h.initialize());
  h.step();
  EXPECT_TRUE(h.messages().empty());
  ASSERT_EQ(unit.staticStore.size(), 86000u);
  ASSERT_EQ(h.outputs(1).size(), 2016u);
  for (double v : h.outputs(1)) ASSERT_TRUE(std::isfinite(v));
  const Blocks b{1000, 40000};
  EXPECT_GT(h.stored(1, b.fluidStart(1)), h.stored(1, b.fluidStart(1000)));  // warm inlet, cooling along pipe 1
  EXPECT_EQ(h.stored(1, b.soilStart(40000)), h.stored(1, b.soilEnd(40000)));
  EXPECT_EQ(h.stored(1, b.reserved(2000)), 0.0);
  EXPECT_EQ(h.output(1, 16 + 1000), h.output(1, kOutlet1));
  EXPECT_EQ(h.output(1, 16 + 2000), h.output(1, kOutlet2));
}

}  // namespace ZOQ_UNITY_ID
