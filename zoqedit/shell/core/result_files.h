#pragma once
// The result files that a run leaves beside a deck, found by the deck's name. Folder separators may be
// "\" or "/"; side files are found without regard to case in the deck's folder.

#include <QString>
#include <QStringList>

#include <optional>

namespace zoqedit {

// The text after the last "\", "/" or ":" of a path, and the text up to and including it.
QString fileNamePart(const QString& path);
QString folderPart(const QString& path);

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

// The path as the file system knows it: folder separators made "/", enclosing double quotes removed.
QString localPath(const QString& path);

// The file that a name stands for: the name itself when it exists, otherwise the one file of its folder
// whose name equals it without regard to case. Empty when there is none.
QString findFileAnyCase(const QString& path);

// The diagram of a deck: its ".BMP" picture, else its ".WMF" one (only for a deck name with a point).
QString findDiagramFile(const QString& deck);

// The output files of a deck: every file of its folder whose name matches the first-point base
// followed by ".O" and anything, without regard to case, in name order. Each is the full path.
QStringList findOutputFiles(const QString& deck);

}  // namespace zoqedit
