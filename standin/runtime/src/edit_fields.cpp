// The field editors of formatted output: I, F, E and G.
#include <cmath>
#include <cstdlib>
#include <string>

#include "decimal_digits.h"
#include "zoqrt/format.h"

namespace zoq::rt {

namespace {

using detail::Decimal;

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string rightJustified(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// Infinity and NaN as the field has room for them.
std::string nonFinite(double value, int w) {
  if (std::isnan(value)) return rightJustified("NaN", w);
  const std::string sign = value < 0 ? "-" : "";
  if (w >= static_cast<int>(sign.size()) + 8) return rightJustified(sign + "Infinity", w);
  return rightJustified(sign + "Inf", w);
}

// "-" for a negative value that does not print as zero.
std::string signOf(double value, const Decimal& rounded) { return std::signbit(value) && !rounded.isZero() ? "-" : ""; }

// Fixed point of a rounded magnitude with `d` decimals. The zero before the point is left out when
// the field is one short, except in a field without decimals.
std::string fixedText(const std::string& sign, const Decimal& r, int w, int d) {
  std::string integral;
  for (int i = 0; i < r.exponent; ++i) integral.push_back(r.digit(i));
  std::string fraction;
  for (int j = 1; j <= d; ++j) fraction.push_back(r.digit(r.exponent - 1 + j));
  std::string text = sign + (integral.empty() ? "0" : integral) + "." + fraction;
  if (static_cast<int>(text.size()) > w && integral.empty() && d > 0) text = sign + "." + fraction;
  return rightJustified(text, w);
}

// The exponent part: E+dd up to 99, +ddd up to 999 when no digit count is given; else E and e digits.
bool exponentText(int exponent, int e, std::string& out) {
  const int magnitude = std::abs(exponent);
  const char sign = exponent < 0 ? '-' : '+';
  std::string digits = std::to_string(magnitude);
  if (e > 0) {
    if (static_cast<int>(digits.size()) > e) return false;
    out = std::string("E") + sign + std::string(static_cast<std::size_t>(e) - digits.size(), '0') + digits;
    return true;
  }
  if (magnitude <= 99) {
    out = std::string("E") + sign + (magnitude < 10 ? "0" : "") + digits;
    return true;
  }
  if (magnitude <= 999) {
    out = std::string(1, sign) + digits;
    return true;
  }
  return false;
}

}  // namespace

long long FormatValue::integer() const {
  if (kind_ == Kind::Integer) return integer_;
  if (!std::isfinite(real_) || std::fabs(real_) >= 9.2e18) return 0;
  return static_cast<long long>(real_);
}

std::string editInteger(long long value, int w, int m) {
  std::string digits = value == 0 && m == 0 ? "" : std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
  if (m > static_cast<int>(digits.size())) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  return rightJustified((value < 0 ? "-" : "") + digits, w);
}

std::string editFixed(double value, int w, int d, int k) {
  if (!std::isfinite(value)) return nonFinite(value, w);
  const Decimal r = detail::roundDecimals(value, d, k);
  return fixedText(signOf(value, r), r, w, d);
}

std::string editExponent(double value, int w, int d, int e, int k) {
  if (!std::isfinite(value)) return nonFinite(value, w);
  // With a scale factor k the mantissa keeps d + k significant digits (k <= 0) or d + 1 (k > 0).
  if (k <= -d || k >= d + 2) return stars(w);
  const Decimal r = detail::roundSignificant(value, k <= 0 ? d + k : d + 1);
  const std::string sign = signOf(value, r);
  std::string before, after;
  if (k <= 0) {
    after.assign(static_cast<std::size_t>(-k), '0');
    for (int i = 0; i < d + k; ++i) after.push_back(r.digit(i));
  } else {
    for (int i = 0; i < k; ++i) before.push_back(r.digit(i));
    for (int i = k; i < d + 1; ++i) after.push_back(r.digit(i));
  }
  std::string exponent;
  if (!exponentText(r.isZero() ? 0 : r.exponent - k, e, exponent)) return stars(w);
  std::string text = sign + (before.empty() ? "0" : before) + "." + after + exponent;
  if (static_cast<int>(text.size()) > w && before.empty()) text = sign + "." + after + exponent;
  return rightJustified(text, w);
}

std::string editGeneral(double value, int w, int d, int e, int k) {
  if (!std::isfinite(value)) return nonFinite(value, w);
  const int trailing = e > 0 ? e + 2 : 4;
  const std::string blanks(static_cast<std::size_t>(trailing), ' ');
  if (w - trailing < 1) return editExponent(value, w, d, e, k);
  // The fixed-point part fills the first w - trailing positions; when it does not fit there, the
  // whole field of w positions is asterisks.
  auto withBlanks = [&](const std::string& fixed) { return fixed == stars(w - trailing) ? stars(w) : fixed + blanks; };
  if (value == 0) return withBlanks(editFixed(0.0, w - trailing, d > 0 ? d - 1 : 0));
  // Magnitudes that round, at d significant digits, into [0.1, 10^d) are written in fixed point
  // with d significant digits; the scale factor then has no effect.
  const Decimal r = detail::roundSignificant(value, d);
  if (r.exponent >= 0 && r.exponent <= d) return withBlanks(fixedText(signOf(value, r), r, w - trailing, d - r.exponent));
  return editExponent(value, w, d, e, k);
}

}  // namespace zoq::rt
