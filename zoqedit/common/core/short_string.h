#pragma once
// Short strings as the settings, table and plot files store them: String[N] is one length byte
// followed by N bytes of Windows-1252 text, of which only the first "length" bytes count.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zoqedit {

// Windows-1252 <-> Unicode. The five bytes that code page leaves undefined map to the C1 control
// characters of the same value, so decoding never loses a byte and encoding gives it back.
// A character outside the code page is written as "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(QByteArrayView bytes);

// The stored size of a String[capacity]: one length byte plus capacity bytes.
constexpr int shortStringSize(int capacity) { return capacity + 1; }

// Encodes text as a String[capacity]; text longer than capacity is cut, the unused tail is zero.
QByteArray encodeShortString(const QString& text, int capacity);

// Decodes a String[capacity] from its shortStringSize(capacity) bytes. A length byte above the
// capacity is taken as the capacity, so a damaged record never reads past its field.
QString decodeShortString(const char* field, int capacity);

}  // namespace zoqedit
