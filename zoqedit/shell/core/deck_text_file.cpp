/*
 * Reads and writes text files as Windows-1252 bytes, held in memory as a list of lines without
 * their line ends. Reading takes both LF and CRLF ends, while writing ends each line with CRLF,
 * the last one too. A whole file passes through the split and join functions here, whereas the
 * preview of first lines reads only as far as it needs.
 */
#include "shell/core/deck_text_file.h"

#include <QFile>
#include <QSaveFile>

#include <array>

namespace zoq::edit {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same value, so that every byte survives a read and a write.
constexpr std::array<char16_t, 32> kHighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes outside the 0x80 to 0x9F row equal their code points, so only that row needs the table:
// U+20AC stands at index 0 and becomes 0x80. A character with no byte becomes '?', and one made of
// a surrogate pair becomes two.
char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHighControlRow.size(); ++i)
        if (kHighControlRow[i] == c)
            return char(0x80 + i);
    return '?';
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControlRow[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encodeOne(text[i].unicode());
    return bytes;
}

// "a\r\nb" and "a\r\nb\n" both give "a" and "b": a final line end adds no empty line, and empty
// input gives no lines.
QStringList splitTextLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        qsizetype textEnd = end;
        // In a last line without '\n' a trailing '\r' stays as text.
        if (!last && textEnd > start && bytes[textEnd - 1] == '\r')
            --textEnd;
        lines.append(decodeWindows1252(bytes.mid(start, textEnd - start)));
        start = end + 1;
    }
    return lines;
}

QByteArray joinTextLines(const QStringList& lines)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

TextFileResult readTextLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, file.errorString()};
    lines = splitTextLines(file.readAll());
    return {true, {}};
}

TextFileResult writeTextLines(const QString& path, const QStringList& lines)
{
    // QSaveFile puts the bytes in a temporary file that replaces the target only at commit, so a
    // failed write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    const QByteArray bytes = joinTextLines(lines);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

// A file that cannot be opened gives an empty list, just as an empty file does.
QStringList readFirstLines(const QString& path, int count)
{
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (lines.size() < count && !file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(decodeWindows1252(line));
    }
    return lines;
}

}  // namespace zoq::edit
