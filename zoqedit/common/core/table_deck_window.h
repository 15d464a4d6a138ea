#pragma once
// The window of a deck as a table run sees it: a deck editor or a ZOQSED form. A form window
// implements it beside its window class, so that the table run finds its save and its programs
// without knowing the form.
#include <QString>

#include "common/core/window_kind.h"

namespace zoqedit {

class TableDeckWindow {
 public:
  virtual ~TableDeckWindow() = default;
  // 1000 deck editor, 2000 ZOQSED form page, 2100 its source page.
  virtual WindowKind kind() const = 0;
  // The editor's modified mark; a form page's changed values; a source page not saved.
  virtual bool changed() const = 0;
  // Writes the deck as the window's kind does (a form page its values, a source page its text and
  // the scratch copy); false when it was not written.
  virtual bool save() = 0;
  // A ZOQSED form's programs: before and after the whole table, before and after each run.
  virtual QString beforeTable() const { return {}; }
  virtual QString afterTable() const { return {}; }
  virtual QString beforeRun() const { return {}; }
  virtual QString afterRun() const { return {}; }
};

}  // namespace zoqedit
