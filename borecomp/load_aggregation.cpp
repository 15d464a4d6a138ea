#include "load_aggregation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace borecomp {

LoadLevels::LoadLevels() {
  for (int l = 0; l < 4; ++l) q[l].assign(static_cast<std::size_t>(kLevelCapacity[l]) + 1, 0.0);
}

void LoadLevels::clear() {
  for (auto& level : q) std::fill(level.begin(), level.end(), 0.0);
}

namespace {

// Averages the oldest block of `lower` into the next level and shifts the values kept behind it.
void moveBlockUp(std::vector<double>& lower, int& lowerCount, std::vector<double>& upper, int& upperCount,
                 int length, int wait) {
  ++upperCount;
  double sum = 0;
  for (int i = 1; i <= length; ++i) sum += lower[i];
  const double mean = sum / length;
  lower[0] = mean;
  upper[upperCount] = mean;
  std::copy(lower.begin() + length + 1, lower.begin() + length + wait + 1, lower.begin() + 1);
  std::fill(lower.begin() + wait + 1, lower.begin() + wait + length + 1, 0.0);
  lowerCount -= length;
}

std::int64_t saturatedProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::int64_t>::max() : product;
}

}  // namespace

void aggregationStep(AggregationCounts& counts, LoadLevels& levels, const AggregationBlocks& blocks) {
  ++counts[0];
  levels.q[0][counts[0]] = 0.0;
  for (int l = 0; l < 3; ++l) {
    // Summed wide: a block as long as the largest whole-number parameter must not wrap around.
    if (counts[l] == std::int64_t{blocks.length[l]} + blocks.wait[l]) {
      moveBlockUp(levels.q[l], counts[l], levels.q[l + 1], counts[l + 1], blocks.length[l], blocks.wait[l]);
    }
  }
}

void StepResponse::reset(const GFunctionTable* table, double dt) {
  table_ = table;
  dt_ = dt;
  values_.clear();
  known_.clear();
}

double StepResponse::at(int multiple) {
  if (multiple >= kDenseLimit) return table_->g(static_cast<double>(multiple) * dt_);
  const auto i = static_cast<std::size_t>(multiple);
  if (i >= known_.size()) {
    known_.resize(std::min(std::max(i + 1, known_.size() * 2), static_cast<std::size_t>(kDenseLimit)), 0);
    values_.resize(known_.size(), 0.0);
  }
  if (!known_[i]) {
    values_[i] = table_->g(static_cast<double>(multiple) * dt_);
    known_[i] = 1;
  }
  return values_[i];
}

double superposedHistory(const AggregationCounts& nq, const LoadLevels& levels, const AggregationBlocks& blocks,
                         double normalisation, StepResponse& g) {
  const auto& q1 = levels.q[0];
  const auto& q2 = levels.q[1];
  const auto& q3 = levels.q[2];
  const auto& q4 = levels.q[3];
  // The multipliers are whole numbers of steps; their products are formed wide and saturated so
  // that unused high levels of long blocks cannot overflow: a level that holds values has a
  // multiplier within the run's step count.
  const std::int64_t n1 = blocks.length[0];
  const std::int64_t n12 = saturatedProduct(n1, blocks.length[1]);
  const std::int64_t n123 = saturatedProduct(n12, blocks.length[2]);
  auto response = [&g](std::int64_t multiple) { return g.at(static_cast<int>(multiple)); };
  double s = 0;
  for (int i = 1; i <= nq[0]; ++i) {
    s += (q1[i] - q1[i - 1]) / normalisation * response(nq[0] - i + 1);
  }
  for (int j = 1; j <= nq[1]; ++j) {
    s += (q2[j] - q2[j - 1]) / normalisation * response(nq[0] + (nq[1] - j + 1) * n1);
  }
  const std::int64_t before3 = nq[0] + nq[1] * n1;
  for (int l = 1; l <= nq[2]; ++l) {
    s += (q3[l] - q3[l - 1]) / normalisation * response(before3 + (nq[2] - l + 1) * n12);
  }
  const std::int64_t before4 = before3 + nq[2] * n12;
  for (int n = 1; n <= nq[3]; ++n) {
    s += (q4[n] - q4[n - 1]) / normalisation * response(before4 + (nq[3] - n + 1) * n123);
  }
  return s;
}

// A level that has taken `arrivals` values holds one more with each, and moves a block up whenever
// it holds NAGG + NWAIT (which leaves NWAIT): the first move after NAGG + NWAIT arrivals, then one
// every NAGG.
std::array<std::int64_t, 4> peakCounts(const AggregationBlocks& blocks, std::int64_t steps) {
  std::array<std::int64_t, 4> peak{};
  std::int64_t arrivals = steps;
  for (int l = 0; l < 3; ++l) {
    const std::int64_t full = static_cast<std::int64_t>(blocks.length[l]) + blocks.wait[l];
    if (arrivals < full) {
      peak[l] = arrivals;
      arrivals = 0;
    } else {
      peak[l] = full;
      arrivals = 1 + (arrivals - full) / blocks.length[l];
    }
  }
  peak[3] = arrivals;
  return peak;
}

}  // namespace borecomp
