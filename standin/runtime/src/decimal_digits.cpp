#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zoq::rt::detail {

namespace {

// Significant digits of a first, correctly rounded conversion; enough for every rounding decision
// but the rare one whose cut falls on a run of zeros after a five.
constexpr int kFirstDigits = 24;
// Every double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 780;

// The leading `count` significant digits of |value| (> 0), rounded to nearest by the library,
// and the exponent such that |value| = 0.digits * 10^exponent.
Decimal convert(double magnitude, int count) {
  std::string buffer(static_cast<std::size_t>(count) + 16, '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, count - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const auto e = text.find('e');
  Decimal d;
  d.digits.reserve(static_cast<std::size_t>(count));
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  d.exponent = std::atoi(text.data() + e + 1) + 1;
  return d;
}

bool fiveThenZeros(const std::string& digits, std::size_t from) {
  if (from >= digits.size() || digits[from] != '5') return false;
  return digits.find_first_not_of('0', from + 1) == std::string::npos;
}

void trimZeros(Decimal& d) {
  const auto last = d.digits.find_last_not_of('0');
  if (last == std::string::npos) d = Decimal{};
  else d.digits.resize(last + 1);
}

// Keeps `keep` significant digits of the exact digits, rounding the magnitude up when the first
// dropped digit is 5 or more (a half is then rounded away from zero).
Decimal keepDigits(Decimal exact, int keep) {
  if (keep < 0) return {};
  const bool up = exact.digit(keep) >= '5';
  exact.digits.resize(static_cast<std::size_t>(keep), '0');
  if (up) {
    int i = keep - 1;
    while (i >= 0 && exact.digits[static_cast<std::size_t>(i)] == '9') exact.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++exact.digits[static_cast<std::size_t>(i)];
    } else {
      exact.digits.insert(exact.digits.begin(), '1');
      ++exact.exponent;
    }
  }
  trimZeros(exact);
  return exact;
}

// Rounds |value| * 10^scale to `keep(exponent)` significant digits.
template <class KeepFor>
Decimal roundMagnitude(double value, int scale, KeepFor keepFor) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return {};
  Decimal first = convert(magnitude, kFirstDigits);
  const int keep = keepFor(first.exponent + scale);
  // The first conversion decides unless it lacks the digit after the cut, or shows a five followed
  // only by zeros there, which the exact value may lie just below.
  const bool decided = keep < 0 || (keep < kFirstDigits && !fiveThenZeros(first.digits, static_cast<std::size_t>(keep)));
  Decimal exact = decided ? std::move(first) : convert(magnitude, kExactDigits);
  exact.exponent += scale;
  return keepDigits(std::move(exact), keep);
}

}  // namespace

Decimal roundSignificant(double value, int count) {
  return roundMagnitude(value, 0, [count](int) { return count; });
}

Decimal roundDecimals(double value, int decimals, int scale) {
  return roundMagnitude(value, scale, [decimals](int exponent) { return exponent + decimals; });
}

}  // namespace zoq::rt::detail
