// Identities of whole runs of the duct storage: what a state without driving forces does, what a
// repeated step and a reversed flow must leave unchanged, and the closed forms that the ground's
// answer to a constant heat rate tends to.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "storage_deck.h"

namespace soilcomp::dst::testing {
namespace ZOQ_UNITY_ID {

using Outputs = std::vector<double>;

class StorageIdentities : public StorageRunTest {
 protected:
  Outputs outputs(int count) {
    Outputs o;
    for (int k = 1; k <= count; ++k) o.push_back(out(k));
    return o;
  }
};

// Injection by day and extraction by night, with a still hour between, for the runs below.
StorageInputs drivenHour(int n) {
  StorageInputs in;
  const int hour = n % 24;
  in.surfaceAbove = 8 + 5 * std::sin(n / 200.0);
  in.surfaceOutside = in.surfaceAbove - 1;
  if (hour >= 8 && hour < 18) {
    in.inlet = 40, in.flow = 6000, in.direction = 1;
  } else if (hour >= 19) {
    in.inlet = 2, in.flow = 4000, in.direction = -1;
  }
  return in;
}

TEST_F(StorageIdentities, AUniformStateWithoutFlowStaysUniform) {
  StorageDeck deck;
  deck.surface = 10;
  deck.gradient = 0;
  StorageInputs still;
  still.surfaceAbove = still.surfaceOutside = 10;
  ASSERT_TRUE(start(deck, 8760, 1, still));
  for (int n = 1; n <= 500; ++n) {
    h->step();
    ASSERT_FALSE(h->errorFound());
    for (int k : {1, 3, 9, 10, 11, 12}) ASSERT_FLOAT_EQ(out(k), 10.0) << "output " << k << " at hour " << n;
    for (int k : {2, 4, 5, 6, 7, 8}) ASSERT_EQ(out(k), 0.0) << "output " << k << " at hour " << n;
  }
}

// A step that the kernel iterates, its first pass with other inputs, ends as if computed once:
// also the steps whose iterations end a global step (about one in 29 here).
TEST_F(StorageIdentities, AnIteratedStepEndsAsIfComputedOnce) {
  const StorageDeck deck;
  constexpr int kHours = 400;
  ASSERT_TRUE(start(deck));
  std::vector<Outputs> once;
  for (int n = 1; n <= kHours; ++n) {
    setInputs(drivenHour(n));
    h->step();
    once.push_back(outputs(12));
  }
  ASSERT_TRUE(start(deck));
  int globalStepEnds = 0;
  for (int n = 1; n <= kHours; ++n) {
    h->setTime(n * 1.0);
    StorageInputs guess = drivenHour(n);
    guess.inlet += 7;
    guess.flow *= 0.5;
    guess.surfaceAbove -= 3;
    setInputs(guess);
    h->iterate(1, 0);
    globalStepEnds += s.GSTEND;
    setInputs(drivenHour(n));
    h->iterate(1, 1);
    h->iterate(1, 2);
    h->endOfStep(1);
    ASSERT_EQ(outputs(12), once[n - 1]) << "hour " << n;
  }
  EXPECT_GT(globalStepEnds, 10);
}

TEST_F(StorageIdentities, ReversedFlowThroughOneLocalSolutionChangesNothing) {
  StorageDeck deck;
  deck.series = deck.radial = deck.vertical = 1;
  auto run = [&](double direction) {
    EXPECT_TRUE(start(deck));
    std::vector<Outputs> o;
    for (int n = 1; n <= 300; ++n) {
      StorageInputs in = drivenHour(n);
      in.direction = in.flow > 0 ? direction : 1;
      setInputs(in);
      h->step();
      o.push_back(outputs(10));
    }
    return o;
  };
  const auto forward = run(1);
  EXPECT_EQ(run(-1), forward);
}

// With a constant heat rate long after the local time scale, the mean fluid temperature stands
// above the storage mean by q' (Rb + (ln(rl / rb) - 0.75) / (2 pi lambda)).
TEST_F(StorageIdentities, SteadyFluxTemperatureDifference) {
  StorageDeck deck;
  deck.series = deck.radial = deck.vertical = 1;
  ASSERT_TRUE(start(deck, 8760, 1));
  const double lambda = 2.0, Rb = 0.03 * 3.6;
  const double q = 30, heat = q * deck.boreholes * deck.length;  // W/m and W
  const double flow = 20000, capacityRate = flow / 3600 * 4190;
  const double tscale = s.TSCALE;
  StorageInputs in;
  in.flow = flow;
  double outlet = out(1);
  const int hours = static_cast<int>(8 * tscale / 3600);
  for (int n = 1; n <= hours; ++n) {
    in.inlet = outlet + heat / capacityRate;
    setInputs(in);
    h->step();
    outlet = out(1);
  }
  const double meanFluid = 0.5 * (in.inlet + outlet);
  const double qActual = out(4) / 3.6 / (deck.boreholes * deck.length);
  const double closedForm = Rb + (std::log(s.RLOC1 / s.RBORE) - 0.75) / (2 * M_PI * lambda);
  EXPECT_NEAR(qActual, q, 0.01 * q);
  EXPECT_NEAR((meanFluid - out(3)) / qActual, closedForm, 0.03 * closedForm);
}

// One borehole with a constant heat rate: the mean fluid temperature rises like the infinite line
// source, q'/(4 pi lambda) E1(rb^2 / 4at) + q' Rb.
TEST_F(StorageIdentities, OneBoreholeFollowsTheLineSource) {
  StorageDeck deck;
  deck.boreholes = 1;
  deck.series = deck.radial = deck.vertical = 1;
  deck.length = 100;
  deck.volume = M_PI * 3.0 * 3.0 * deck.length;
  deck.surface = 10;
  deck.gradient = 0;
  deck.layers = {{7.2, 2200, 200}};
  StorageInputs in;
  in.surfaceAbove = in.surfaceOutside = 10;
  in.flow = 1000;
  ASSERT_TRUE(start(deck, 8760, 1, in));
  const double lambda = 2.0, diffusivity = 2.0 / 2.2e6, Rb = 0.03 * 3.6, rb = deck.radius;
  const double q = 40, heat = q * deck.length, capacityRate = in.flow / 3600 * 4190;
  double outlet = 10;
  for (int n = 1; n <= 4380; ++n) {
    in.inlet = outlet + heat / capacityRate;
    setInputs(in);
    h->step();
    outlet = out(1);
    if (n < 10) continue;
    const double t = n * 3600.0;
    const double lineSource = q / (4 * M_PI * lambda) * -std::expint(-rb * rb / (4 * diffusivity * t)) + q * Rb;
    const double rise = 0.5 * (in.inlet + outlet) - 10;
    ASSERT_NEAR(rise, lineSource, 0.1 * lineSource) << "hour " << n;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst::testing
