#pragma once
// Small editing rules of the deck editor: the comment toggle, the position text, the close question and
// the names of new windows.

#include <QString>
#include <QStringList>

namespace zoqedit {

// The comment prefix that Comment puts at the very start of a line.
inline constexpr char kCommentPrefix[] = "*\\";

struct CommentToggle {
  bool adds = true;   // the first line decides: it lacks the prefix, so every line gets it
  QStringList lines;  // the lines concerned after the toggle
};

// The first line of those concerned decides the direction: when it begins with the prefix, the prefix
// is taken from every line that has it; otherwise every line gets it, also a line that already had it.
CommentToggle toggleComment(const QStringList& lines);

// The lines that Comment concerns: from the line holding the selection's start to the line holding the
// position just after its end, so a selection that ends at the start of a line takes that line too.
struct LineSpan {
  int first = 0;
  int last = 0;
};
LineSpan commentedLines(const QString& text, qsizetype selectionStart, qsizetype selectionEnd);

// The status text for the character under the mouse, line and column counted from 1.
QString positionText(int line, int column);

// The close question of a changed window.
QString changedFileQuestion(const QString& fileName);

// New deck windows are named by a counter of every editor window made since the program started.
QString newDeckName(int windowNumber);

}  // namespace zoqedit
