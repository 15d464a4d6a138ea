/*
 * Decodes and encodes little-endian records field by field. The reader's field methods fetch their
 * bytes through take(), which checks the count and moves the position. The writer appends in call
 * order, so the sequence of calls is the record layout, and reading must follow the same sequence.
 */
#include "common/core/binary_io.h"

#include <cstring>

#include "common/core/extended_real.h"
#include "common/core/short_string.h"

namespace zoqedit {
namespace {

template <typename T>
T littleFrom(const char* p) {
  using U = std::make_unsigned_t<T>;
  U v = 0;
  // The low byte comes first whatever the host's byte order: 34 12 (hex) gives 0x1234. The cast
  // through unsigned char keeps a byte such as 0xFF from sign-extending over the higher ones.
  for (std::size_t i = 0; i < sizeof(T); ++i)
    v |= static_cast<U>(static_cast<unsigned char>(p[i])) << (8 * i);
  return static_cast<T>(v);
}

}  // namespace

const char* BinaryReader::take(int count) {
  // Failure is sticky: later reads yield nothing even where the count would fit, so a caller can
  // read a whole record and test ok() once.
  if (!ok_ || count < 0 || count > remaining()) {
    ok_ = false;
    return nullptr;
  }
  const char* p = data_.constData() + pos_;
  pos_ += count;
  return p;
}

std::uint8_t BinaryReader::u8() {
  const char* p = take(1);
  return p ? static_cast<std::uint8_t>(*p) : 0;
}

std::int16_t BinaryReader::i16() {
  const char* p = take(2);
  return p ? littleFrom<std::int16_t>(p) : 0;
}

std::int32_t BinaryReader::i32() {
  const char* p = take(4);
  return p ? littleFrom<std::int32_t>(p) : 0;
}

std::uint32_t BinaryReader::u32() {
  const char* p = take(4);
  return p ? littleFrom<std::uint32_t>(p) : 0;
}

double BinaryReader::f64() {
  const char* p = take(8);
  if (!p) return 0.0;
  const std::uint64_t bits = littleFrom<std::uint64_t>(p);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

long double BinaryReader::extended() {
  const char* p = take(10);
  return p ? decodeExtended(reinterpret_cast<const std::uint8_t*>(p)) : 0.0L;
}

QString BinaryReader::shortString(int capacity) {
  const char* p = take(shortStringSize(capacity));
  return p ? decodeShortString(p, capacity) : QString();
}

QByteArray BinaryReader::bytes(int count) {
  const char* p = take(count);
  return p ? QByteArray(p, count) : QByteArray();
}

void BinaryReader::skip(int count) { take(count); }

void BinaryReader::seek(int position) {
  // The end itself is a valid position with nothing remaining. A good seek does not clear an
  // earlier failure.
  if (position < 0 || position > static_cast<int>(data_.size())) {
    ok_ = false;
    return;
  }
  pos_ = position;
}

template <typename T>
void BinaryWriter::little(T v) {
  using U = std::make_unsigned_t<T>;
  // The unsigned form gives negative numbers their two's complement bytes: -2 as a 16-bit value is
  // written FE FF.
  const U u = static_cast<U>(v);
  for (std::size_t i = 0; i < sizeof(T); ++i) data_.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void BinaryWriter::u8(std::uint8_t v) { data_.append(static_cast<char>(v)); }
void BinaryWriter::i16(std::int16_t v) { little(v); }
void BinaryWriter::i32(std::int32_t v) { little(v); }
void BinaryWriter::u32(std::uint32_t v) { little(v); }

void BinaryWriter::f64(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  little(bits);
}

void BinaryWriter::extended(long double v) {
  const ExtendedBytes b = encodeExtended(v);
  data_.append(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

void BinaryWriter::shortString(const QString& text, int capacity) {
  data_.append(encodeShortString(text, capacity));
}

}  // namespace zoqedit
