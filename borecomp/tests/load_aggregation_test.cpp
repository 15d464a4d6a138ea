#include "load_aggregation.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace borecomp {
namespace ZOQ_UNITY_ID {

// A smooth g over 0.5 to 5000 hours.
GFunctionTable smoothTable() {
  GFunctionTable table;
  for (double t = 0.5; t <= 5000.0; t *= 1.3) {
    table.time.push_back(t);
    table.value.push_back(std::log(t) + 2.0 - 1.0 / (1.0 + t));
  }
  setUpSpline(table);
  return table;
}

AggregationBlocks blocksOf(int n1, int n2, int n3, int w1, int w2, int w3) { return {{n1, n2, n3}, {w1, w2, w3}}; }

struct History {
  AggregationCounts counts{};
  LoadLevels levels;
};

// One time step as the component runs it: open the step's slot, and at its end store its load.
void runStep(History& run, const AggregationBlocks& blocks, double load) {
  aggregationStep(run.counts, run.levels, blocks);
  run.levels.q[0][run.counts[0]] = load;
}

const AggregationBlocks kBlockCases[] = {blocksOf(24, 24, 24, 24, 24, 24), blocksOf(5, 3, 2, 3, 2, 1),
                                         blocksOf(1, 1, 1, 1, 1, 1), blocksOf(4, 6, 3, 1, 1, 2)};

// Every load stays in the history: the sum of the kept values times the steps they stand for is
// the sum of the raw loads.
TEST(LoadAggregationTest, AggregationConservesTheLoadHistory) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> load(-3000.0, 5000.0);
  // Each run long enough to reach level 4, within its capacity.
  const int steps[] = {70000, 3000, 900, 3000};
  for (int c = 0; c < 4; ++c) {
    const AggregationBlocks& blocks = kBlockCases[c];
    ASSERT_LE(peakCounts(blocks, steps[c])[3], kLevelCapacity[3]);
    History run;
    double raw = 0;
    for (int step = 0; step < steps[c]; ++step) {
      const double q = load(random);
      raw += q;
      runStep(run, blocks, q);
    }
    const std::int64_t span[4] = {1, blocks.length[0], blocks.length[0] * blocks.length[1],
                                  static_cast<std::int64_t>(blocks.length[0]) * blocks.length[1] * blocks.length[2]};
    double kept = 0;
    for (int l = 0; l < 4; ++l) {
      for (int i = 1; i <= run.counts[l]; ++i) kept += run.levels.q[l][i] * static_cast<double>(span[l]);
    }
    EXPECT_NEAR(kept, raw, 1e-9 * std::abs(raw)) << c;
    EXPECT_GT(run.counts[3], 0) << c;
  }
}

// 24 + 24: level 1 is aggregated whenever it reaches 48 values, keeping the newest 24.
TEST(LoadAggregationTest, BlocksMoveUpWhenTheLevelIsFull) {
  const AggregationBlocks blocks = blocksOf(24, 1000, 1000, 24, 1000, 1000);
  History run;
  std::vector<int> aggregatedAt;
  for (int step = 1; step <= 100; ++step) {
    const int before = run.counts[1];
    runStep(run, blocks, static_cast<double>(step));
    if (run.counts[1] != before) aggregatedAt.push_back(step);
  }
  EXPECT_EQ(aggregatedAt, (std::vector<int>{48, 72, 96}));
  // Steps 1..24, 25..48, 49..72 averaged; level 1 holds steps 73..100.
  EXPECT_DOUBLE_EQ(run.levels.q[1][1], 12.5);
  EXPECT_DOUBLE_EQ(run.levels.q[1][2], 36.5);
  EXPECT_DOUBLE_EQ(run.levels.q[1][3], 60.5);
  EXPECT_DOUBLE_EQ(run.levels.q[0][0], 60.5);
  ASSERT_EQ(run.counts[0], 28);
  for (int i = 1; i <= 28; ++i) EXPECT_EQ(run.levels.q[0][i], 72.0 + i);
}

// Blocks as long as the largest whole number never fill in a run: nothing moves up, nothing wraps.
TEST(LoadAggregationTest, BlocksOfTheLargestLengthNeverMove) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  const AggregationBlocks blocks = blocksOf(kLargest, kLargest, kLargest, kLargest, kLargest, kLargest);
  History run;
  for (int step = 1; step <= 50; ++step) runStep(run, blocks, static_cast<double>(step));
  EXPECT_EQ(run.counts, (AggregationCounts{50, 0, 0, 0}));
}

// A rate held from the first step on gives S = Q / D (g(t) - g(dt)) whatever the aggregation.
TEST(LoadAggregationTest, ConstantLoadSuperposesToTheSingleStepResponse) {
  const GFunctionTable table = smoothTable();
  const double dt = 1.0, q = 1234.5, d = 4.0 * 6.28318530718 * 100.0 * 2.5;
  std::vector<AggregationBlocks> cases(std::begin(kBlockCases), std::end(kBlockCases));
  // Blocks as long as the largest whole-number parameter never fill, and their product is past 64 bits.
  const int longest = std::numeric_limits<int>::max();
  cases.push_back(blocksOf(longest, longest, longest, 1, 1, 1));
  for (const auto& blocks : cases) {
    History run;
    StepResponse g;
    g.reset(&table, dt);
    for (int step = 1; step <= 900; ++step) {
      aggregationStep(run.counts, run.levels, blocks);
      const double s = superposedHistory(run.counts, run.levels, blocks, d, g);
      const double expected = q / d * (table.g(step * dt) - table.g(dt));
      ASSERT_NEAR(s, expected, 1e-12 * std::abs(expected) + 1e-15) << "step " << step;
      run.levels.q[0][run.counts[0]] = q;
    }
  }
}

TEST(LoadAggregationTest, StepResponseIsBitIdenticalToTheSpline) {
  const GFunctionTable table = smoothTable();
  for (double dt : {0.25, 1.0, 0.17, 3.0}) {
    StepResponse g;
    g.reset(&table, dt);
    // Asked out of order, twice, and past the kept range: the values are those of the spline itself.
    const int limit = StepResponse::kDenseLimit;
    for (int m : {700, 1, 2, 699, 3, 1000, 1, 700, limit + 3, limit - 1, limit, limit + 3}) {
      const double spline = table.g(static_cast<double>(m) * dt);
      const double kept = g.at(m);
      EXPECT_EQ(std::memcmp(&kept, &spline, sizeof kept), 0) << dt << " x " << m;
    }
  }
}

// The peak is the largest element a level uses: the counts after each step, and for a level that
// moved blocks up the moment it held NAGG + NWAIT values.
TEST(LoadAggregationTest, PeakCountsAreThoseOfARun) {
  for (const auto& blocks : kBlockCases) {
    History run;
    std::array<std::int64_t, 4> seen{};
    for (int step = 1; step <= 900; ++step) {
      runStep(run, blocks, 1.0);
      for (int l = 0; l < 4; ++l) seen[l] = std::max<std::int64_t>(seen[l], run.counts[l]);
      std::array<std::int64_t, 4> used = seen;
      for (int l = 0; l < 3; ++l) {
        if (used[l + 1] > 0) used[l] = blocks.length[l] + blocks.wait[l];
      }
      ASSERT_EQ(peakCounts(blocks, step), used) << "step " << step;
    }
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
