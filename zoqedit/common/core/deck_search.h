#pragma once
// Find, Replace and Replace All over a window's text, forward only, as the find and replace dialogs
// ask for them. The text is the window's plain text with "\n" between lines; positions are indexes into it.

#include <QList>
#include <QString>

#include <optional>

namespace zoqedit {

struct SearchOptions {
  bool matchCase = false;
  bool wholeWord = false;
};

struct TextRange {
  qsizetype start = 0;
  qsizetype length = 0;
  qsizetype end() const { return start + length; }
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The first hit of what at or after from, up to the end of the text.
std::optional<TextRange> findForward(const QString& text, const QString& what, qsizetype from, SearchOptions options);

// Where a Find starts: the deck editor starts at the caret when nothing is selected, a viewer at the top
// of the text; both start just after a selection.
enum class FindStart { AtCaret, AtTop };
qsizetype findStartPosition(TextRange selection, qsizetype caret, FindStart whenNothingSelected);

// One edit that Replace asks of the window: put replacement over range.
struct TextEdit {
  TextRange range;
  QString replacement;
};

struct ReplaceResult {
  QList<TextEdit> edits;             // in order; each range is in the text as the earlier edits left it
  std::optional<TextRange> nextHit;  // the hit to select (not after Replace All)
  int replacedCount = 0;
  bool beep() const { return !nextHit.has_value(); }
};

// Replace: the selection is replaced when it equals the find text (by the match-case option), then the
// search goes on forward; with all, every further hit is replaced too.
ReplaceResult planReplace(const QString& text, TextRange selection, const QString& findText, const QString& replaceText,
                          SearchOptions options, bool all);

}  // namespace zoqedit
