/*
 * Converts text files between Windows-1252 bytes and lists of lines, and those lines to and from
 * the editor's text. Reading drops the line ends and writing adds CR LF, so a file with bare LF
 * changes its line ends when saved. Lines taken from the editor must pass through lineFromEditor
 * before writing, or stray CRs would not return as CRs.
 */
#include "common/core/deck_text_file.h"

#include "common/core/short_string.h"

#include <QFile>
#include <QSaveFile>

namespace zoqedit {

QStringList splitTextLines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const bool last = end < 0;
    if (last) end = bytes.size();
    qsizetype textEnd = end;
    // Just the one CR directly before an LF is dropped: "a\r\r\nb\r" gives "a\r" and "b\r".
    if (!last && textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
    lines.append(fromWindows1252(QByteArrayView(bytes).sliced(start, textEnd - start)));
    start = end + 1;
  }
  return lines;
}

QByteArray joinTextLines(const QStringList& lines) {
  QByteArray bytes;
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  bytes.reserve(size);
  for (const QString& line : lines) {
    bytes += toWindows1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

QString editorText(const QStringList& lines) {
  return lines.join(u'\n').replace(u'\r', QChar(StrayCarriageReturnSymbol));
}

QString lineFromEditor(QString text) { return text.replace(QChar(StrayCarriageReturnSymbol), u'\r'); }

TextFileResult readTextLines(const QString& path, QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString()};
  lines = splitTextLines(file.readAll());
  return {true, {}};
}

TextFileResult writeTextLines(const QString& path, const QStringList& lines) {
  // QSaveFile writes to a temporary file and replaces the target at commit().
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
  const QByteArray bytes = joinTextLines(lines);
  if (file.write(bytes) != bytes.size()) {
    // cancelWriting() sets an error text of its own, so the reason is kept first.
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, {}};
}

QStringList readFirstLines(const QString& path, int count) {
  QFile file(path);
  QStringList lines;
  if (!file.open(QIODevice::ReadOnly)) return lines;
  // Reading line by line spares loading a long file for its first few lines.
  while (lines.size() < count && !file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    lines.append(fromWindows1252(line));
  }
  return lines;
}

}  // namespace zoqedit
