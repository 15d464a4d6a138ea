#include "send_block.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scopefeed {

std::int32_t inputCount(double parameter) {
  constexpr double lowest = std::numeric_limits<std::int32_t>::min(), highest = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(parameter)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(parameter), lowest, highest));
}

void putInputs(SendBlock& block, const double* inputs, std::int32_t count, std::int32_t unit) {
  const std::int32_t copied = std::clamp(count, 0, kMostInputs);
  std::copy(inputs, inputs + copied, block.values);
  block.count = std::min(count, kMostInputs);
  block.unit = unit;
}

}  // namespace scopefeed
