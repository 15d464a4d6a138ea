#pragma once
// Decks and other text files as the editor keeps them: a list of lines in Windows-1252 bytes.
// Lines end in CR LF or in a bare LF when read; they are written with CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zoqedit {

// The lines of a file's bytes. A line break at the very end does not start another line.
QStringList splitTextLines(const QByteArray& bytes);
// Every line followed by CR LF.
QByteArray joinTextLines(const QStringList& lines);

// A CR that is not followed by LF ends no line: it stays inside its line, for the editor as for the
// runner. A text document would take it for a line end, so the editor holds it as the symbol U+240D,
// which no Windows-1252 byte decodes to, and gives it back as CR when the lines are saved.
inline constexpr char16_t StrayCarriageReturnSymbol = 0x240D;
QString editorText(const QStringList& lines);  // the lines joined by LF, stray CRs as the symbol
QString lineFromEditor(QString text);          // a line of the editor, the symbol as CR again

struct TextFileResult {
  bool ok = false;
  QString error;  // the reason shown to the user when ok is false
};

TextFileResult readTextLines(const QString& path, QStringList& lines);
// Writes the whole file or nothing: a failed write leaves the old file as it was.
TextFileResult writeTextLines(const QString& path, const QStringList& lines);

// The first few lines of a file, for a look at its kind; fewer when the file is shorter or unreadable.
QStringList readFirstLines(const QString& path, int count);

}  // namespace zoqedit
