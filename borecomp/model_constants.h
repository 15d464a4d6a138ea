// The rounded values of pi the model's formulas were fitted and written with; kept as they are so
// that results match the model's own figures.
#pragma once

namespace borecomp {

inline constexpr double kPi = 3.14159265;
inline constexpr double kTwoPi = 6.2831853;

}  // namespace borecomp
