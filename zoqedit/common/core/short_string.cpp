#include "common/core/short_string.h"

#include <array>

namespace zoqedit {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) out.append(encodeChar(c.unicode()));
  return out;
}

QString fromWindows1252(QByteArrayView bytes) {
  // Written in place: a long deck decodes millions of characters on opening.
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* to = out.data();
  for (char b : bytes) {
    auto u = static_cast<unsigned char>(b);
    *to++ = u >= 0x80 && u < 0xA0 ? QChar(kHighControls[u - 0x80]) : QChar(u);
  }
  return out;
}

QByteArray encodeShortString(const QString& text, int capacity) {
  QByteArray field(shortStringSize(capacity), '\0');
  const QByteArray bytes = toWindows1252(text).left(capacity);
  field[0] = static_cast<char>(bytes.size());
  for (int i = 0; i < bytes.size(); ++i) field[1 + i] = bytes[i];
  return field;
}

QString decodeShortString(const char* field, int capacity) {
  int length = static_cast<unsigned char>(field[0]);
  if (length > capacity) length = capacity;
  return fromWindows1252(QByteArray(field + 1, length));
}

}  // namespace zoqedit
