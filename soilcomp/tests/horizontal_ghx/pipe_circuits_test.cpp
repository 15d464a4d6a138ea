/*
 * Checks how planCircuits() turns each pipe's feeding pipe into an order and a set of outlets, and
 * which layouts it refuses. Small layouts cover chains, branches and loops; a second test fills
 * the field to its limit.
 */
#include "horizontal_ghx/pipe_circuits.h"

#include <gtest/gtest.h>

#include <vector>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// Pipes count from 1: inlet holds the feeding pipe or 0 for the common inlet, and xOutlet is 1 for
// a pipe that feeds no other. In {0, 3, 1} pipe 2 ends the chain, hence {0, 1, 0}.
struct CircuitCase {
  const char* layout;
  std::vector<int> inlet;  // INLET(1..NPT)
  bool accepted;
  std::vector<int> order;       // when accepted
  std::vector<double> xOutlet;  // when accepted
  int circuits;
};

TEST(GhxPipeCircuits, OrdersOutletsAndRefusedLayouts) {
  const CircuitCase cases[] = {
      {"one pipe", {0}, true, {1}, {1.0}, 1},
      {"all pipes from the inlet", {0, 0, 0, 0}, true, {1, 2, 3, 4}, {1, 1, 1, 1}, 4},
      {"1 -> 3 -> 2", {0, 3, 1}, true, {1, 3, 2}, {0, 1, 0}, 1},
      {"2 -> 1 and 4 -> 3", {2, 0, 4, 0}, true, {2, 1, 4, 3}, {1, 0, 1, 0}, 2},
      {"a long chain backwards", {2, 3, 4, 5, 0}, true, {5, 4, 3, 2, 1}, {1, 0, 0, 0, 0}, 1},
      {"one pipe feeds two", {0, 1, 1}, false, {}, {}, 1},
      {"two pipes feed each other", {2, 1}, false, {}, {}, 0},
      {"a closed loop beside a circuit", {0, 3, 2}, false, {}, {}, 1},
      {"a pipe feeds two, another chain ends twice", {0, 1, 1, 0}, false, {}, {}, 2},
  };
  for (const CircuitCase& c : cases) {
    SCOPED_TRACE(c.layout);
    // Unused places stay 0, which also means fed from the inlet, so npt must bound the count of
    // circuits.
    std::array<int, kMaxPipes> inlet{};
    std::copy(c.inlet.begin(), c.inlet.end(), inlet.begin());
    const int npt = static_cast<int>(c.inlet.size());
    const CircuitPlan plan = planCircuits(inlet, npt);
    // Equal counts do not prove a layout: {0, 3, 2} has one inlet and one outlet, yet pipes 2 and
    // 3 form a loop.
    EXPECT_EQ(plan.accepted, c.accepted);
    EXPECT_EQ(plan.NCIRCUIT, c.circuits);
    if (!c.accepted) continue;
    EXPECT_EQ(plan.NOUTLET, c.circuits);
    EXPECT_EQ(std::vector<int>(plan.ORDER.begin(), plan.ORDER.begin() + plan.ordered), c.order);
    EXPECT_EQ(std::vector<double>(plan.X_OUTLET.begin(), plan.X_OUTLET.begin() + npt), c.xOutlet);
    EXPECT_EQ(plan.X_OUTLET[kMaxPipes - 1], 1.0);  // beyond NPT: 1.0, unused
  }
}

TEST(GhxPipeCircuits, TheLargestFieldChainsEveryPipe) {
  // 150 pipes in 15 circuits of 10, each pipe fed by the one before it.
  std::array<int, kMaxPipes> inlet{};
  for (int p = 1; p <= kMaxPipes; ++p) inlet[p - 1] = (p - 1) % 10 == 0 ? 0 : p - 1;
  const CircuitPlan plan = planCircuits(inlet, kMaxPipes);
  EXPECT_TRUE(plan.accepted);
  EXPECT_EQ(plan.NCIRCUIT, 15);
  for (int n = 1; n <= kMaxPipes; ++n) EXPECT_EQ(plan.ORDER[n - 1], n);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
