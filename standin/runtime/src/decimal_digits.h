// Decimal digits of a binary real, rounded at a chosen place, halves away from zero.
#pragma once

#include <string>

namespace zoq::rt::detail {

// A magnitude as 0.d1 d2 d3 ... times 10 to the power `exponent`; no digits means zero.
struct Decimal {
  std::string digits;  // no leading zero, no trailing zero
  int exponent = 0;

  bool isZero() const { return digits.empty(); }
  // Digit i (from 0), '0' outside the digits.
  char digit(int i) const {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  }
};

// |value| rounded to `count` significant digits (value finite).
Decimal roundSignificant(double value, int count);
// |value| times 10^scale, rounded to `decimals` places after the point (value finite).
Decimal roundDecimals(double value, int decimals, int scale = 0);

}  // namespace zoq::rt::detail
