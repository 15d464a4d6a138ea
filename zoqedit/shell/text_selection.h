#pragma once
// The selection of a text control as the search engine sees it, and back.

#include "common/core/deck_search.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace zoqedit {

inline TextRange selectionOf(const QPlainTextEdit& edit) {
  const QTextCursor cursor = edit.textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

// Selects a hit and gives the control the focus, as a find does.
inline void selectHit(QPlainTextEdit& edit, TextRange hit) {
  QTextCursor select(edit.document());
  select.setPosition(int(hit.start));
  select.setPosition(int(hit.end()), QTextCursor::KeepAnchor);
  edit.setTextCursor(select);
  edit.setFocus();
}

// Finds what from where a find starts and selects the hit; false when there is none (the selection stays).
inline bool findAndSelect(QPlainTextEdit& edit, const QString& what, SearchOptions options,
                          FindStart whenNothingSelected) {
  const qsizetype from = findStartPosition(selectionOf(edit), edit.textCursor().position(), whenNothingSelected);
  const auto hit = findForward(edit.toPlainText(), what, from, options);
  if (hit) selectHit(edit, *hit);
  return hit.has_value();
}

}  // namespace zoqedit
