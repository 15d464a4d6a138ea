// Node sizing: the worked series as one table, then the facts every series must satisfy.
#include "pipes_heatpumps/common/node_sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace ZOQ_UNITY_ID {

using soilcomp::NodeSeries;
using soilcomp::NodeSizing;

using Routine = NodeSizing (*)(const NodeSeries&, std::span<double>, int);

// Fill value for slots before a call. The sizes expected below are positive, so a slot that still
// holds -7 counts as not written.
constexpr double kUntouched = -7.0;

struct Sized {
  NodeSizing result;
  std::vector<double> slots;  // the whole array, SIZE(1) first
};

// Runs one routine on a fresh array of maxn slots, each set to kUntouched. The vector's length is
// the only slot limit the routine is given, and firstSlot counts from 1. The slots come back whole
// so that a test can also look outside the written slice.
Sized size(Routine routine, int maxn, NodeSeries series, int firstSlot) {
  Sized out{{}, std::vector<double>(maxn, kUntouched)};
  out.result = routine(series, out.slots, firstSlot);
  return out;
}

// Values written from the first slot on.
std::vector<double> written(const Sized& s, int firstSlot) {
  // Slot numbers start at 1 and iterators at 0: first slot 3 with a count of 4 gives elements 2 to
  // 5. The count must come from a call that succeeded, because the slice is not checked against
  // the array's end.
  return {s.slots.begin() + (firstSlot - 1), s.slots.begin() + (firstSlot - 1 + s.result.count)};
}

// Relative comparison scaled by the larger magnitude: 8 ulps allow about 1.8e-15 of the value. The
// <= lets two zeros match, and a NaN on either side compares false.
bool closeInUlps(double a, double b, double ulps = 8) {
  return std::abs(a - b) <= ulps * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b));
}

struct Example {
  const char* name;
  Routine routine;
  int maxn;
  int firstSlot;
  NodeSeries series;
  std::vector<double> sizes;  // empty: the routine must fail
};

TEST(NodeSizing, WorkedExamples) {
  using namespace soilcomp;
  // The geometric sizes 0.1, 0.2, 0.4 leave 0.3 of a span of 1.0, less than the node before it, so
  // the last two share 0.7 as 0.35 each. With a span of 0.65 the rest after 0.2 is 0.35, already
  // larger, and stays as it is. Multiplier 0.5 sums to less than 0.2 however many nodes are added,
  // so span 1.0 is out of reach. In the half slab of 1.1, half the span is 0.55; after 0.1 and 0.2
  // the rest of 0.25 goes to one and a half nodes, hence 0.25 / 1.5.
  const std::vector<Example> examples = {
      {"levelled remainder", NODE_SMALLTOLARGE, 100, 1, {0.1, 2, 1.0}, {0.1, 0.2, 0.35, 0.35}},
      {"remainder not levelled", NODE_SMALLTOLARGE, 100, 1, {0.1, 2, 0.65}, {0.1, 0.2, 0.35}},
      {"reversed", NODE_LARGETOSMALL, 100, 1, {0.1, 2, 1.0}, {0.35, 0.35, 0.2, 0.1}},
      {"four slots hold four nodes", NODE_SMALLTOLARGE, 4, 1, {0.1, 2, 1.0}, {0.1, 0.2, 0.35, 0.35}},
      {"three slots are too few", NODE_SMALLTOLARGE, 3, 1, {0.1, 2, 1.0}, {}},
      {"starting at slot 2 leaves too few", NODE_SMALLTOLARGE, 4, 2, {0.1, 2, 1.0}, {}},
      {"reversed, too few slots", NODE_LARGETOSMALL, 3, 1, {0.1, 2, 1.0}, {}},
      {"first size beyond the span", NODE_SMALLTOLARGE, 100, 1, {2.0, 2, 1.0}, {1.0}},
      {"first size equal to the span", NODE_LARGETOSMALL, 100, 5, {1.0, 2, 1.0}, {1.0}},
      {"later segment", NODE_SMALLTOLARGE, 100, 40, {0.1, 2, 0.65}, {0.1, 0.2, 0.35}},
      {"two middle nodes", NODE_SMALLTOSMALL, 100, 1, {0.1, 2, 1.2}, {0.1, 0.2, 0.3, 0.3, 0.2, 0.1}},
      {"one middle node", NODE_SMALLTOSMALL, 100, 1, {0.1, 2, 0.9}, {0.1, 0.2, 0.3, 0.2, 0.1}},
      {"smoothed odd series", NODE_SMALLTOSMALL, 100, 1, {0.1, 3, 1.0}, {0.1, 0.8 / 3, 0.8 / 3, 0.8 / 3, 0.1}},
      {"smoothed even series", NODE_SMALLTOSMALL, 100, 1, {1, 1.2, 6.4}, {1, 1.1, 1.1, 1.1, 1.1, 1}},
      {"mirror needs a slot beyond its last", NODE_SMALLTOSMALL, 6, 1, {0.1, 2, 1.2}, {}},
      {"mirror with room", NODE_SMALLTOSMALL, 7, 1, {0.1, 2, 1.2}, {0.1, 0.2, 0.3, 0.3, 0.2, 0.1}},
      {"halved mid-plane node", NODE_HALFSLAB, 100, 1, {0.1, 2, 0.9}, {0.3, 0.2, 0.1}},
      {"shared rest", NODE_HALFSLAB, 100, 1, {0.1, 2, 1.1}, {0.25 / 1.5, 0.25 / 1.5, 0.2, 0.1}},
      {"half slab filling every slot", NODE_HALFSLAB, 3, 1, {0.1, 2, 0.9}, {0.3, 0.2, 0.1}},
      {"half slab shared rest without room", NODE_HALFSLAB, 3, 1, {0.1, 2, 1.1}, {}},
      {"half slab shared rest with room", NODE_HALFSLAB, 4, 1, {0.1, 2, 1.1}, {0.25 / 1.5, 0.25 / 1.5, 0.2, 0.1}},
      {"shrinking series never reaches the span", NODE_SMALLTOLARGE, 100, 1, {0.1, 0.5, 1.0}, {}},
      {"shrinking series levelled whole", NODE_SMALLTOLARGE, 100, 1, {0.1, 0.5, 0.16}, {0.16 / 3, 0.16 / 3, 0.16 / 3}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    const Sized s = size(e.routine, e.maxn, e.series, e.firstSlot);
    // For a failing example only the flag is checked; what a routine leaves in the slots when it
    // runs out of room is not fixed here.
    if (e.sizes.empty()) {
      EXPECT_EQ(s.result.errorFlag, 1);
      continue;
    }
    // Asserted rather than expected, because the slice and the comparison by index below rely on a
    // valid count. A failure here ends the whole test, not just this example.
    ASSERT_EQ(s.result.errorFlag, 0);
    ASSERT_EQ(s.result.count, static_cast<int>(e.sizes.size()));
    const auto got = written(s, e.firstSlot);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(closeInUlps(got[i], e.sizes[i])) << i << ": " << got[i];
    // Slots outside the written slice are the caller's.
    for (int slot = 1; slot <= e.maxn; ++slot) {
      // With first slot 40 and three nodes, slots 40 to 42 are skipped and 1 to 39 and 43 to 100
      // must be unchanged.
      if (slot < e.firstSlot || slot >= e.firstSlot + s.result.count) {
        EXPECT_EQ(s.slots[slot - 1], kUntouched) << slot;
      }
    }
  }
}

TEST(NodeSizing, BadSpanOrFirstSlotFailsWithoutWriting) {
  using namespace soilcomp;
  for (Routine routine : {NODE_SMALLTOLARGE, NODE_LARGETOSMALL, NODE_SMALLTOSMALL, NODE_HALFSLAB}) {
    // Slot 10 of 10 exists but leaves room for one node, while a span of 1.0 needs several. Here
    // the array must also stay untouched, which the worked examples do not ask of a failure.
    for (const auto& [span, firstSlot, maxn] : std::vector<std::tuple<double, int, int>>{
             {0.0, 1, 10}, {-1.0, 1, 10}, {1.0, 10, 10}, {1.0, 11, 10}}) {
      const Sized s = size(routine, maxn, {0.1, 2, span}, firstSlot);
      EXPECT_EQ(s.result.errorFlag, 1) << span << " " << firstSlot;
      EXPECT_TRUE(std::all_of(s.slots.begin(), s.slots.end(), [](double v) { return v == kUntouched; }));
    }
  }
}

TEST(NodeSizing, AFirstSlotBeforeTheArrayFailsWithoutWriting) {
  using namespace soilcomp;
  // The routine sees slots 1..10; the guard cells around them are the caller's other data.
  for (Routine routine : {NODE_SMALLTOLARGE, NODE_LARGETOSMALL, NODE_SMALLTOSMALL, NODE_HALFSLAB}) {
    for (int firstSlot : {0, -1}) {
      // Slots 1 to 10 are cells 2 to 11, with two guard cells on either side. First slots 0 and -1
      // would fall on cells 1 and 0, still inside the vector, so a stray write is seen instead of
      // leaving the allocation.
      std::vector<double> memory(14, kUntouched);
      const NodeSizing r = routine({0.1, 2, 0.9}, std::span<double>(memory.data() + 2, 10), firstSlot);
      EXPECT_EQ(r.errorFlag, 1) << firstSlot;
      EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](double v) { return v == kUntouched; })) << firstSlot;
    }
  }
}

// Growing series over a range of first sizes, multipliers and spans.
std::vector<NodeSeries> growingSeries() {
  std::vector<NodeSeries> all;
  // The multipliers start at 1.0 because the ordering checks below hold only for sizes that do not
  // shrink. The span 0.07 is smaller than two of the first sizes, which covers the cut-off first
  // node. The longest series, 0.05 x1 over 10, has about 200 nodes and fits the 1000 slots used
  // below.
  for (double first : {0.05, 0.3, 1.0})
    for (double multiplier : {1.0, 1.1, 1.5, 2.0, 3.0})
      for (double span : {0.07, 0.9, 2.5, 10.0}) all.push_back({first, multiplier, span});
  return all;
}

// The 0.0 makes the sum a double; starting from the integer 0 would truncate every partial sum.
double sumOf(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

TEST(NodeSizing, SmallToLargeAddsUpToTheSpanAndNeverShrinks) {
  for (const NodeSeries& series : growingSeries()) {
    SCOPED_TRACE(testing::Message() << series.firstSize << " x" << series.multiplier << " over " << series.span);
    const Sized s = size(soilcomp::NODE_SMALLTOLARGE, 1000, series, 3);
    ASSERT_EQ(s.result.errorFlag, 0);
    const auto sizes = written(s, 3);
    EXPECT_NEAR(sumOf(sizes), series.span, 1e-12 * series.span);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
    // Not equality: a span shorter than the first size, or a levelled tail that reaches the first
    // node, makes that node smaller.
    EXPECT_LE(sizes.front(), series.firstSize);
    // Before the levelled tail every size is the geometric one.
    for (std::size_t i = 1; i + 1 < sizes.size() && sizes[i] < sizes.back(); ++i) {
      // The loop stops at the first size equal to the last one, so the shared tail is left out,
      // and it never takes the last node, which may be a plain remainder. In 0.1, 0.2, 0.35, 0.35
      // only 0.2 / 0.1 is tested.
      EXPECT_TRUE(closeInUlps(sizes[i] / sizes[i - 1], series.multiplier, 64));
    }
    const Sized reversed = size(soilcomp::NODE_LARGETOSMALL, 1000, series, 3);
    ASSERT_EQ(reversed.result.count, s.result.count);
    auto back = written(reversed, 3);
    std::reverse(back.begin(), back.end());
    // Exact equality: the two directions must agree to the last bit, not merely within rounding.
    EXPECT_EQ(back, sizes);
  }
}

TEST(NodeSizing, SmallToSmallIsAMirrorThatAddsUpToTheSpan) {
  for (const NodeSeries& series : growingSeries()) {
    SCOPED_TRACE(testing::Message() << series.firstSize << " x" << series.multiplier << " over " << series.span);
    const Sized s = size(soilcomp::NODE_SMALLTOSMALL, 1000, series, 2);
    ASSERT_EQ(s.result.errorFlag, 0);
    const auto sizes = written(s, 2);
    EXPECT_NEAR(sumOf(sizes), series.span, 1e-12 * series.span);
    EXPECT_TRUE(std::equal(sizes.begin(), sizes.end(), sizes.rbegin()));
    // Rounding up puts the middle node of an odd series into the rising half: 5 nodes and 6 nodes
    // both give 3. The mirror check above covers the other half.
    const auto middle = sizes.begin() + (sizes.size() + 1) / 2;
    EXPECT_TRUE(std::is_sorted(sizes.begin(), middle));
  }
}

TEST(NodeSizing, HalfSlabCountsItsFirstNodeByHalf) {
  for (const NodeSeries& series : growingSeries()) {
    SCOPED_TRACE(testing::Message() << series.firstSize << " x" << series.multiplier << " over " << series.span);
    const Sized s = size(soilcomp::NODE_HALFSLAB, 1000, series, 1);
    ASSERT_EQ(s.result.errorFlag, 0);
    const auto sizes = written(s, 1);
    // The first node lies on the mid-plane and only half of it belongs to this side: 0.3, 0.2, 0.1
    // give 0.15 + 0.2 + 0.1 = 0.45, half of a span of 0.9.
    EXPECT_NEAR(sizes.front() / 2 + sumOf(sizes) - sizes.front(), series.span / 2, 1e-12 * series.span);
    // The last node keeps the first size, except in series of one or two nodes, where sharing the
    // rest may change it too.
    EXPECT_TRUE(closeInUlps(sizes.back(), std::min(series.firstSize, series.span), 8) || sizes.size() <= 2);
  }
}

}  // namespace ZOQ_UNITY_ID
