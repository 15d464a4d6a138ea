/*
 * Looks up the manuals, words the messages for those that cannot be opened, and works out the unit
 * conversion that a menu choice needs.
 */
#include "shell/core/help_files.h"

#include "common/core/file_names.h"

namespace zoqedit {

QString FindManual(const QString& document, const QString& parentFolder, const QString& programFolder) {
  const QString documented = FindFileNoCase(JoinPath(JoinPath(parentFolder, QStringLiteral("Documentation")), document));
  if (!documented.isEmpty()) return documented;
  return FindFileNoCase(JoinPath(programFolder, document));
}

QString HelpFileNotFoundMessage(const QString& document) {
  return QStringLiteral("Help File ") + document + QStringLiteral(" was not found");
}

QString PdfViewerMissingMessage() { return QStringLiteral("The Adobe ACROBAT program is not installed"); }

// The source system follows from the chosen one, not from current: choosing 1 converts from 2, and
// any other choice converts from 1.
UnitSwitch UnitSwitchFor(int current, int chosen) {
  if (current == chosen) return {};
  return {true, chosen == 1 ? 2 : 1, chosen};
}

}  // namespace zoqedit
