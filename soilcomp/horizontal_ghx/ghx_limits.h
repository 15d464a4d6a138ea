// Fixed sizes of the horizontal ground heat exchanger and the integer rounding of its values.
#pragma once

#include <cmath>
#include <limits>

namespace soilcomp::ghx {

// The model's own value of pi, used in every formula instead of the full double.
inline constexpr double kPi = 3.141592654;

inline constexpr int kMaxPipeLayers = 10;
inline constexpr int kMaxSoilLayers = 10;
inline constexpr int kMaxPipes = 150;
inline constexpr int kMaxAxialNodes = 100;
inline constexpr int kMaxNx = 100;
inline constexpr int kMaxNy = 350;
inline constexpr int kMaxNz = 75;

inline constexpr int kInputCount = 14;
inline constexpr int kOutputCount = 25;
inline constexpr int kTypeVersion = 17;

// Every integer taken from a parameter or from the store: the value plus 0.5, truncated toward
// zero. Values beyond the 32-bit range are held at its ends so that a wild deck entry cannot
// overflow the conversion.
inline int roundToInteger(double value) {
  const double shifted = value + 0.5;
  if (std::isnan(shifted)) return 0;
  if (shifted >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (shifted <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(shifted);
}

}  // namespace soilcomp::ghx
