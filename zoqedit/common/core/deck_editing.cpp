/*
 * Computes the comment toggle, its line span and the editor's texts from plain values; the caller
 * applies the results to the window.
 */
#include "common/core/deck_editing.h"

namespace zoqedit {

CommentToggle toggleComment(const QStringList& lines) {
  const QLatin1String prefix(kCommentPrefix);
  CommentToggle result;
  // Lines A and *\B become *\A and *\*\B, so a second toggle restores both exactly.
  result.adds = lines.isEmpty() || !lines.front().startsWith(prefix);
  result.lines.reserve(lines.size());
  for (const QString& line : lines) {
    if (result.adds)
      result.lines << prefix + line;
    else
      result.lines << (line.startsWith(prefix) ? line.mid(prefix.size()) : line);
  }
  return result;
}

LineSpan commentedLines(const QString& text, qsizetype selectionStart, qsizetype selectionEnd) {
  auto lineOf = [&](qsizetype position) {
    return int(QStringView(text).first(std::min(position, text.size())).count(u'\n'));
  };
  return {lineOf(selectionStart), lineOf(selectionEnd)};
}

QString positionText(int line, int column) {
  return QStringLiteral("Line:") + QString::number(line) + QStringLiteral("   Column:") + QString::number(column);
}

QString changedFileQuestion(const QString& fileName) {
  return (fileName.isEmpty() ? QStringLiteral("This file") : fileName) + QStringLiteral(" has been changed.  Save it?");
}

QString newDeckName(int windowNumber) {
  return QStringLiteral("NoName") + QString::number(windowNumber) + QStringLiteral(".DCK");
}

}  // namespace zoqedit
