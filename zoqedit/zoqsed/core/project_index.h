#pragma once
// A project index file: three title lines, then pairs of lines, an entry's name and its files (deck,
// picture, help). The files are named relative to the index file's folder.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zoqedit {

struct IndexEntry {
  QString name;
  QString FileName, FigName, HlpName;  // as listed
};

struct ProjectIndex {
  std::array<QString, 3> titles;
  std::vector<IndexEntry> entries;
};

ProjectIndex ParseIndexFile(const QStringList& lines);
// The deck, picture and help names of a files line: "," counts as a blank.
IndexEntry SplitIndexFiles(const QString& name, const QString& filesLine);

// The file an entry's name means, from the index file's folder (a name with a folder of its own keeps
// it, found without regard to case); "" when there is no such file.
QString ResolveIndexName(const QString& indexFile, const QString& name);

}  // namespace zoqedit
