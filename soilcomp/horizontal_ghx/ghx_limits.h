// Fixed sizes of the horizontal ground heat exchanger and the integer rounding of its values.
#pragma once

#include "pipes_heatpumps/common/query_frame.h"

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

// Every integer taken from a parameter or from the store: the value plus 0.5, truncated toward
// zero (2.5 gives 3, -0.7 gives 0, -1.7 gives -1), held at the 32-bit ends.
inline int roundToInteger(double value) { return frame::wholeNumber(value, frame::kRoundingOffset); }

}  // namespace soilcomp::ghx
