#include "common/core/extended_real.h"

#include <bit>
#include <cfloat>
#include <cstring>

namespace zoqedit {

// On this platform long double is the x87 extended type itself, so its first ten bytes are the
// stored form; the checks keep a port to another target from silently writing other bits.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");
static_assert(std::endian::native == std::endian::little, "the codec assumes a little-endian host");

ExtendedBytes encodeExtended(long double value) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &value, sizeof value);
  ExtendedBytes out{};
  std::memcpy(out.data(), raw, out.size());
  return out;
}

long double decodeExtended(const std::uint8_t* bytes) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, bytes, 10);
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

}  // namespace zoqedit
