/*
 * Decides which filter, extension and file name go with a window or a proposed name when it is
 * saved. The functions only compute from their arguments; showing the dialog and writing the file
 * are left to the caller.
 */
#include "shell/core/save_rules.h"

#include "common/core/file_names.h"
#include "common/core/result_files.h"

#include <array>

namespace zoqedit {

QString saveDialogFilter() {
  // Descriptions and patterns alternate between the bars, and a pair's place is its filter index.
  // The indexes in saveAsEntryFor() follow this order, so moving a pair means changing both.
  return QStringLiteral(
      "ZOQMIX files|*.DCK|ZOQSED files|*.ZQD|ZOQMIX deck files|*.DEK|FORTRAN file|*.FOR|"
      "ZOQEdit Plot file|*.ZSP|Diagram Bitmap file|*.BMP|Diagram Meta file|*.WMF|"
      "ZOQEdit table file|*.TBL|All files|*.*");
}

std::optional<SaveAsEntry> saveAsEntryFor(const QString& proposedName) {
  struct Row {
    const char* extension;
    SaveAsEntry entry;
  };
  static const std::array<Row, 10> table = {{
      {".DCK", {1, WindowKind::DeckEditor}},
      {".ZQD", {2, WindowKind::FormPage}},
      {".DEK", {3, WindowKind::DeckEditor}},
      {".FOR", {4, WindowKind::OtherText}},
      {".ZSP", {5, WindowKind::Plot}},
      {".BMP", {6, WindowKind::None}},
      {".WMF", {7, WindowKind::None}},
      {".TBL", {8, WindowKind::Table}},
      {"", {9, WindowKind::None}},
      {".TXT", {10, WindowKind::OtherText}},
  }};
  const QString ext = ExtensionKey(proposedName);
  // The comparison is exact, so a row matches only when ExtensionKey() gives the point and the
  // same capitals. An extension without a row gives nullopt.
  for (const Row& row : table)
    if (ext == QLatin1String(row.extension)) return row.entry;
  return std::nullopt;
}

// A deck window captioned "NoName1.DCK" gets the extension "DCK", that caption as file name and
// the title "Saving window NoName1.DCK". A plot window with the same caption would get no file
// name. Kinds outside the switch give nullopt.
std::optional<UnnamedSave> unnamedSaveFor(WindowKind kind, const QString& caption) {
  QString ext;
  switch (kind) {
    case WindowKind::FormSource:
      ext = QStringLiteral("ZQD");
      break;
    case WindowKind::DeckEditor:
    case WindowKind::OtherText:
      ext = QStringLiteral("DCK");
      break;
    case WindowKind::Plot:
      ext = QStringLiteral("ZSP");
      break;
    default:
      return std::nullopt;
  }
  // The window's own name ("NoName1.DCK") is proposed; a pattern never is, since Enter would save a
  // file of that very name.
  const QString proposed = ExtensionKey(caption) == u'.' + ext && !HoldsNamePattern(caption) ? caption : QString();
  return UnnamedSave{ext, proposed, QStringLiteral("Saving window ") + caption};
}

QString tableSaveName(const QString& tableName) {
  const QString name = FileNamePart(tableName);
  const qsizetype point = name.lastIndexOf(u'.');
  // A table name is returned whole, with its folder and the case of its extension: "a.b.tbl" stays
  // as it is, while "a.b.DCK" becomes "a.TBL".
  if (point >= 0 && name.mid(point).compare(QLatin1String(".TBL"), Qt::CaseInsensitive) == 0) return tableName;
  return firstPointBase(tableName) + QStringLiteral(".TBL");
}

}  // namespace zoqedit
