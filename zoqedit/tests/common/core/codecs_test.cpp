// Short strings, extended reals and the bounds-checked binary reader and writer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/core/binary_io.h"
#include "common/core/extended_real.h"
#include "common/core/short_string.h"

using namespace zoqedit;

namespace ZOQ_UNITY_ID {

// Turns a spaced listing such as "ff 3f" into raw bytes, so a table can show the bytes in the
// order they have in memory.
QByteArray hexBytes(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

QByteArray asBytes(const ExtendedBytes& b) {
  return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

// Covers also the five bytes to which Windows-1252 assigns no character (81, 8D, 8F, 90 and 9D
// hex): they too must decode to something that encodes back to the same byte.
TEST(Windows1252, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, TextOfTheCodePageAndOutsideIt) {
  struct Case {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("Grüße"), QByteArray("Gr\xFC\xDF" "e")},
      {QString(QChar(0x20AC)) + "5", QByteArray("\x80" "5")},  // euro sign
      {QString(QChar(0x2013)), QByteArray("\x96")},             // en dash
      {QString(QChar(0x0416)), QByteArray("?")},                // Cyrillic: not in the code page
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
    // The question mark replaces a character that has no code, so decoding it cannot bring the
    // original back.
    if (c.bytes != "?") {
      EXPECT_EQ(fromWindows1252(c.bytes), c.text);
    }
  }
}

TEST(ShortString, LayoutIsLengthByteThenTextThenZeros) {
  const QByteArray field = encodeShortString(QStringLiteral("C:\\ZOQ"), 10);
  // The size is given because the literal holds zeros: one length byte of 6, six characters and
  // four zeros of padding make 11, the capacity of 10 plus one.
  EXPECT_EQ(field, QByteArray("\x06" "C:\\ZOQ\0\0\0\0", 11));
  EXPECT_EQ(decodeShortString(field.constData(), 10), QStringLiteral("C:\\ZOQ"));
}

TEST(ShortString, TooLongTextIsCutAndDamagedLengthIsBounded) {
  const QString text(300, 'x');
  // A single length byte can state 255 at most, so 45 of the 300 characters are dropped and the
  // field takes 256 bytes.
  const QByteArray field = encodeShortString(text, 255);
  ASSERT_EQ(field.size(), 256);
  // Without the cast a signed char would give -1 here instead of 255.
  EXPECT_EQ(static_cast<unsigned char>(field[0]), 255);
  EXPECT_EQ(decodeShortString(field.constData(), 255), QString(255, 'x'));

  // A length byte larger than the field must not read the bytes after it.
  const QByteArray damaged("\xFF" "abc" "SECRET", 10);
  EXPECT_EQ(decodeShortString(damaged.constData(), 3), QStringLiteral("abc"));
}

// The ten bytes are little-endian: eight of significand with its leading one stored, then two with
// the sign bit and the exponent biased by 3FFF hex. For example 2.5 is 1.25 times 2 to the power
// 1, so the significand starts with A0 and the exponent is 4000.
TEST(ExtendedReal, BitPatternsOfValuesAndSentinels) {
  struct Case {
    long double value;
    const char* bytes;
  } cases[] = {
      {InfinitySentinel, "27 72 f9 3c 14 75 15 ea 47 41"},
      {-InfinitySentinel, "27 72 f9 3c 14 75 15 ea 47 c1"},
      {NotEnteredValue, "1d 07 8d ea 19 f5 27 92 4b 41"},
      {1.0L, "00 00 00 00 00 00 00 80 ff 3f"},
      {0.1L, "cd cc cc cc cc cc cc cc fb 3f"},
      {2.5L, "00 00 00 00 00 00 00 a0 00 40"},
      {0.0L, "00 00 00 00 00 00 00 00 00 00"},
      {-0.0L, "00 00 00 00 00 00 00 00 00 80"},
      {std::numeric_limits<long double>::denorm_min(), "01 00 00 00 00 00 00 00 00 00"},
      {std::numeric_limits<long double>::infinity(), "00 00 00 00 00 00 00 80 ff 7f"},
      {-std::numeric_limits<long double>::infinity(), "00 00 00 00 00 00 00 80 ff ff"},
  };
  for (const auto& c : cases) {
    const QByteArray expected = hexBytes(c.bytes);
    EXPECT_EQ(asBytes(encodeExtended(c.value)).toHex(' '), expected.toHex(' '));
    const long double back = decodeExtended(reinterpret_cast<const std::uint8_t*>(expected.constData()));
    EXPECT_EQ(back, c.value);
    // Zero and minus zero compare equal, so only the sign bit shows that the sign was kept.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
  }
}

// A constant rounded to double on its way would differ in the low bits and no longer equal the
// stored pattern.
TEST(ExtendedReal, SentinelsAreTheNearestValuesOfTheirDecimals) {
  EXPECT_EQ(InfinitySentinel, std::strtold("1e99", nullptr));
  EXPECT_EQ(NotEnteredValue, std::strtold("9.99e99", nullptr));
}

TEST(BinaryIo, FieldsRoundTripAtTheirOffsets) {
  BinaryWriter w;
  w.u8(0xAB);
  w.i16(-2);
  w.i32(-5);
  w.u32(0x00FF8040);
  w.boolean(true);
  w.f64(-1.25);
  w.extended(NotEnteredValue);
  w.shortString(QStringLiteral("TYPE"), 20);
  ASSERT_EQ(w.size(), 1 + 2 + 4 + 4 + 1 + 8 + 10 + 21);
  // Behind the single byte of u8 come -2 as FE FF and -5 as FB FF FF FF, low byte first and with
  // no padding between them.
  EXPECT_EQ(w.data().mid(1, 6), QByteArray("\xFE\xFF\xFB\xFF\xFF\xFF", 6));
  EXPECT_EQ(w.data().mid(7, 4), QByteArray("\x40\x80\xFF\x00", 4));

  // The data holds no marks between fields, so they must be read back in the order and with the
  // string capacity used for writing.
  BinaryReader r(w.data());
  EXPECT_EQ(r.u8(), 0xAB);
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.i32(), -5);
  EXPECT_EQ(r.u32(), 0x00FF8040u);
  EXPECT_TRUE(r.boolean());
  EXPECT_EQ(r.f64(), -1.25);
  EXPECT_EQ(r.extended(), NotEnteredValue);
  EXPECT_EQ(r.shortString(20), QStringLiteral("TYPE"));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0);
}

TEST(BinaryIo, ReadPastTheEndFailsAndReadsNothing) {
  BinaryReader r(QByteArray("\x01\x02\x03", 3));
  EXPECT_EQ(r.i16(), 0x0201);
  EXPECT_EQ(r.i32(), 0);  // only one byte is left
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.u8(), 0);  // a failed reader stays failed
  // The position stays behind the one read that succeeded (two bytes), although the byte left over
  // would have been enough for u8.
  EXPECT_EQ(r.position(), 2);

  BinaryReader s(QByteArray(5, 'x'));
  // A capacity of 255 needs a field of 256 bytes and there are 5, so the result is an empty string
  // and not a part of the text.
  EXPECT_EQ(s.shortString(255), QString());
  EXPECT_FALSE(s.ok());
  BinaryReader t(QByteArray(5, 'x'));
  // Offset 6 lies behind the end of 5 bytes; the seek itself marks the failure, before anything is
  // read.
  t.seek(6);
  EXPECT_FALSE(t.ok());
}
