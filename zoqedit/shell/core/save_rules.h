#pragma once
// How Save and Save as name and write each kind of window.

#include "common/core/window_kind.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zoqedit {

// The save dialog's filters, in the order of their filter indexes 1 to 9.
QString saveDialogFilter();

// Save as: the filter index and the way of writing that an extension stands for.
struct SaveAsEntry {
  int filterIndex = 0;
  WindowKind writtenAs = WindowKind::None;  // None: no window is written this way
};
std::optional<SaveAsEntry> saveAsEntryFor(const QString& proposedName);

// The save dialog of a window that has no file name yet: its default extension and file name.
struct UnnamedSave {
  QString defaultExtension;  // without the point
  QString fileName;          // the window's caption when it is a name of that extension, else empty
  QString title;
};
std::optional<UnnamedSave> unnamedSaveFor(WindowKind kind, const QString& caption);

// The file a table is saved to by Save: its own name when that ends in ".TBL", else the name up to its
// first point followed by ".TBL" (the point searched in the file name only; a name without a point
// gets ".TBL" appended).
QString tableSaveName(const QString& tableName);

}  // namespace zoqedit
