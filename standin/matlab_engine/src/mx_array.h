#pragma once

#include <cstddef>
#include <vector>

// An array as the engine hands it over: real doubles with their values, or complex doubles or a value
// of another class (integer, text, a structure...) of which only the shape is known.
struct zoq_mx_array {
  enum class Kind { RealDoubles, ComplexDoubles, OtherClass };
  Kind kind = Kind::RealDoubles;
  std::size_t m = 0, n = 0;
  std::vector<double> values;  // column order, m * n of them for real doubles
};
