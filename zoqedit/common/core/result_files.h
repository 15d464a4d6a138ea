#pragma once
// The result files that a run leaves beside a deck, found by the deck's name. Folder separators may be
// "\" or "/"; side files are found without regard to case in the deck's folder.

#include <QString>
#include <QList>
#include <QStringList>

namespace zoqedit {

// A deck's name without its extension: cut at the last point of the file name (the log and listing), or
// at its first point (outputs, plot data, table, diagram). Points in folder names are never cut at.
QString lastPointBase(const QString& deck);
QString firstPointBase(const QString& deck);

// The names a run gives its results.
QString logFileName(const QString& deck);
QString listingFileName(const QString& deck);
QString plotDataFileName(const QString& deck);
QString tableFileName(const QString& deck);
QString bitmapDiagramName(const QString& deck);
QString metafileDiagramName(const QString& deck);

// The path as the file system knows it: enclosing double quotes removed, folder separators made "/".
QString localPath(const QString& path);

// The file a name means when it is read: the name found without regard to case, else the name itself.
QString readablePath(const QString& name);

// The diagram of a deck: its ".BMP" picture, else its ".WMF" one (only for a deck name with a point).
QString findDiagramFile(const QString& deck);

// The output files of a deck: every file of its folder whose name matches the first-point base
// followed by ".O" and anything, without regard to case, in name order. Each is the full path.
QStringList findOutputFiles(const QString& deck);

// An item of the Output menu: the output files found beside the deck, then the files its ASSIGN
// statements name (a relative one from the deck's folder). A file found both ways, or named twice,
// is listed once, the first time: files are compared as files, each found without regard to case.
struct OutputEntry {
  QString caption;
  QString path;
  bool assigned = false;  // named by the deck, so it may not have been written yet
};
QList<OutputEntry> outputEntries(const QString& deck, const QStringList& assignedFiles);
// What opening an entry whose file is not there says.
QString MissingOutputMessage(const OutputEntry& entry);

}  // namespace zoqedit
