// The block that TYPE76 hands to the display window: 16040 bytes, no padding, machine byte order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace scopefeed {

constexpr int kMostInputs = 2000;

struct SendBlock {
  double values[kMostInputs];  // inputs 1 .. count of the sending unit; later elements keep older sends
  std::int32_t count;          // the sending unit's number of inputs
  std::int32_t unit;
  double startTime, stopTime, timeStep, time;
};
static_assert(sizeof(SendBlock) == 16040);
static_assert(offsetof(SendBlock, count) == 16000 && offsetof(SendBlock, unit) == 16004);
static_assert(offsetof(SendBlock, startTime) == 16008 && offsetof(SendBlock, time) == 16032);

// The number of inputs from parameter 1, truncated toward zero (saturated to the 32-bit range).
std::int32_t inputCount(double parameter);

// Puts the unit's inputs into the block: at most kMostInputs of them, whatever the count says.
void putInputs(SendBlock& block, const double* inputs, std::int32_t count, std::int32_t unit);

}  // namespace scopefeed
