/*
 * Decides from a file's extension and its first lines how it is to be opened, and builds the
 * filter texts of the file dialogs. The caller reads the lines beforehand; nothing here opens a
 * file. Filters are written as title and pattern pairs parted by '|' and are turned into Qt's form
 * separately.
 */
#include "shell/core/file_kinds.h"

#include "common/core/file_names.h"

namespace zoqedit {

bool holdsZoqsedMarker(const QString& line) { return line.contains(QLatin1String("*ZOQSED"), Qt::CaseInsensitive); }

bool linesMarkZoqsedDeck(const QStringList& firstLines) {
  for (int i = 0; i < firstLines.size() && i < kMarkerLinesLooked; ++i)
    if (holdsZoqsedMarker(firstLines[i])) return true;
  return false;
}

// A line such as "*ZOQSED 1" or one with a leading blank passes the looser test above but not this
// one; only case is ignored.
bool linesAreZoqsedMarked(const QStringList& firstLines) {
  for (int i = 0; i < firstLines.size() && i < kMarkerLinesLooked; ++i)
    if (firstLines[i].compare(QLatin1String("*ZOQSED"), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The marker is weighed before the extension: in editor mode a marked "a.TBL" becomes a ZoqsedDeck
// with both flags set, not a Table. An unmarked .ZQD file is a ZoqsedDeck too, but without the
// source view.
OpenDecision decideOpen(const QString& path, const QStringList& firstLines, bool markupRunMode) {
  const QString ext = ExtensionKey(path);
  OpenDecision decision;
  // In markup-run mode the marker is ignored, so both flags stay false and the extension alone
  // decides.
  if (linesMarkZoqsedDeck(firstLines) && !markupRunMode) {
    decision.askToRename = ext != QLatin1String(".ZQD");
    decision.sourceView = true;
  }
  if (markupRunMode && ext != QLatin1String(".ZQD")) {
    decision.kind = OpenAs::Refused;
    return decision;
  }
  if (ext == QLatin1String(".ZQD") || decision.sourceView)
    decision.kind = OpenAs::ZoqsedDeck;
  else if (ext == QLatin1String(".DCK") || ext == QLatin1String(".DEK"))
    decision.kind = OpenAs::PlainDeck;
  else if (ext == QLatin1String(".ZSP"))
    decision.kind = OpenAs::PlotWindow;
  // The open dialog offers metafiles as diagrams, so one opens as a diagram, not as text.
  else if (ext == QLatin1String(".BMP") || ext == QLatin1String(".DGM") || ext == QLatin1String(".WMF"))
    decision.kind = OpenAs::Diagram;
  else if (ext == QLatin1String(".TBL"))
    decision.kind = OpenAs::Table;
  else if (ext == QLatin1String(".PLT"))
    decision.kind = OpenAs::PlotData;
  else if (ext == QLatin1String(".LST"))
    decision.kind = OpenAs::Listing;
  else if (ext == QLatin1String(".LOG"))
    decision.kind = OpenAs::Log;
  else
    decision.kind = OpenAs::OtherText;
  return decision;
}

QString renameToZqdMessage(const QString& path) {
  return QStringLiteral("File ") + path +
         QStringLiteral(" contains a *ZOQSED comment line indicating that it is a ZOQSED file. ") +
         QStringLiteral("Please change the filename extension to .ZQD.");
}

QString notZoqsedMessage(const QString& path) { return path + QStringLiteral(" is not a ZOQSED file."); }

bool opensAsDeckWindow(const QString& path) { return ExtensionKey(path) == QLatin1String(".DCK"); }

namespace {

// Turns each letter into a set of both cases, "*.BMP" into "*.[Bb][Mm][Pp]", so that the match
// does not hang on the case of the name. "*.*" becomes "*" because it would otherwise miss names
// without a dot.
QString anyCasePattern(const QString& pattern) {
  if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
  QString out;
  for (QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += u'[' + QString(c.toUpper()) + QString(c.toLower()) + u']';
    else
      out += c;
  }
  return out;
}

}  // namespace

// "Diagram Bitmap files|*.BMP" becomes "Diagram Bitmap files (*.[Bb][Mm][Pp])". Several patterns
// parted by ';' end up parted by blanks, and a last title without a pattern is dropped.
QStringList qtNameFilters(const QString& windowsFilter) {
  const QStringList parts = windowsFilter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
      patterns << anyCasePattern(pattern.trimmed());
    filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters;
}

QString openDialogFilter(bool markupRunMode) {
  if (markupRunMode) return QStringLiteral("ZOQSED files|*.ZQD");
  return QStringLiteral(
      "ZOQMIX files|*.DCK|ZOQSED files|*.ZQD|Index files|*.IDX|FORTRAN files|*.FOR|"
      "ZOQEdit Plot files|*.ZSP|Diagram Bitmap files|*.BMP|Diagram Meta files|*.WMF|"
      "ZOQEdit table files|*.TBL|All files|*.*");
}

}  // namespace zoqedit
