#pragma once
// Which window a file opens in, decided by its extension and by the ZOQSED marker line, and the filters
// of the open and save dialogs.

#include <QString>
#include <QStringList>
#include "common/core/file_names.h"

namespace zoqedit {

// A text holds the ZOQSED marker when, upper-cased, it contains "*ZOQSED".
bool holdsZoqsedMarker(const QString& line);
// Only the first five lines of a file are looked at.
constexpr int kMarkerLinesLooked = 5;
bool linesMarkZoqsedDeck(const QStringList& firstLines);
// The switch to a deck's source view is stricter: a line must be the marker and nothing else.
bool linesAreZoqsedMarked(const QStringList& firstLines);

// What ReadaFile does with a file.
enum class OpenAs {
  PlainDeck,   // .DCK or .DEK without the marker: deck editor and the deck's result files
  ZoqsedDeck,  // .ZQD, or any file with the marker in editor mode
  PlotWindow,  // .ZSP
  Diagram,     // .BMP, .DGM or .WMF
  Table,       // .TBL
  PlotData,    // .PLT
  Listing,     // .LST
  Log,         // .LOG
  OtherText,   // anything else, in an editor window
  Refused,     // markup-run mode and not a .ZQD file
};

struct OpenDecision {
  OpenAs kind = OpenAs::OtherText;
  bool sourceView = false;   // a marked deck opens on its source page (editor mode only)
  bool askToRename = false;  // a marked deck whose extension is not .ZQD (editor mode)
};

OpenDecision decideOpen(const QString& path, const QStringList& firstLines, bool markupRunMode);

QString renameToZqdMessage(const QString& path);
QString notZoqsedMessage(const QString& path);

// The window kind of a file opened in a deck editor: 1000 for ".DCK", 7000 otherwise.
bool opensAsDeckWindow(const QString& path);

QString openDialogFilter(bool markupRunMode);

}  // namespace zoqedit
