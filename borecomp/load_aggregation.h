// Past heat rates of the field at four levels of resolution, and their superposition with the
// g-function into the borehole wall temperature that the history alone would give.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfunction_table.h"

namespace borecomp {

// Values each level can hold (its array has one more, element 0).
inline constexpr std::array<int, 4> kLevelCapacity = {64800, 480, 6780, 999};

// NAGG1 to NAGG3 (values averaged into one value of the next level) and NWAIT1 to NWAIT3 (values
// kept unaggregated behind a block).
struct AggregationBlocks {
  std::array<int, 3> length{};
  std::array<int, 3> wait{};
};

// NQ1 to NQ4: the number of values at each level; element k of level l is newest at k = count.
using AggregationCounts = std::array<int, 4>;

// QAGG1 to QAGG4 (W for the whole field, positive into the ground), each with an element 0 that
// holds the value most recently moved up to the next level.
struct LoadLevels {
  std::array<std::vector<double>, 4> q;
  LoadLevels();
  void clear();
};

// Opens the slot of a new time step at level 1 and moves full blocks up, level by level.
void aggregationStep(AggregationCounts& counts, LoadLevels& levels, const AggregationBlocks& blocks);

// g at whole multiples m of the time step, each evaluated by the spline once and then kept; past
// kDenseLimit multiples (runs of millions of steps) the spline is evaluated each time instead, so
// that the kept values stay within a few tens of megabytes.
class StepResponse {
 public:
  static constexpr int kDenseLimit = 1 << 22;

  void reset(const GFunctionTable* table, double dt);
  double at(int multiple);

 private:
  const GFunctionTable* table_ = nullptr;
  double dt_ = 0;
  std::vector<double> values_;
  std::vector<char> known_;
};

// S: the wall temperature change of the past rates, normalised by
// normalisation = NBH 2 pi HBH KGND; levels oldest to newest, level 1 first.
double superposedHistory(const AggregationCounts& counts, const LoadLevels& levels, const AggregationBlocks& blocks,
                         double normalisation, StepResponse& g);

// The largest element that each level uses over `steps` time steps (block lengths of 1 or more).
std::array<std::int64_t, 4> peakCounts(const AggregationBlocks& blocks, std::int64_t steps);

}  // namespace borecomp
