#pragma once
// 80-bit extended reals as the table files store them: 10 bytes, little-endian (64-bit mantissa
// with its explicit leading bit, then the sign and a 15-bit exponent).
#include <array>
#include <cstdint>

namespace zoqedit {

using ExtendedBytes = std::array<std::uint8_t, 10>;

// The sentinel magnitude of an infinite value ("inf" in the number texts): the extended value
// nearest to 1e99.
inline constexpr long double InfinitySentinel = 1e99L;
// A table cell never entered: the extended value nearest to 9.99e99.
inline constexpr long double NotEnteredValue = 9.99e99L;

ExtendedBytes encodeExtended(long double value);
long double decodeExtended(const std::uint8_t* bytes);

}  // namespace zoqedit
