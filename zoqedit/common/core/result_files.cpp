/*
 * Derives the names of a deck's result files and finds those that are on disk. The name builders
 * work on the text alone, cutting the deck name at its first or last point; the finders then look
 * the names up without regard to case. outputEntries joins the files found beside the deck with
 * the assigned ones into one list without duplicates.
 */
#include "common/core/result_files.h"

#include "common/core/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace zoqedit {

namespace {

// The deck's name cut at a point of its file-name part (-1: not cut).
QString cutAt(const QString& deck, qsizetype pointInName) {
  if (pointInName < 0) return deck;
  // Points in folder names do not count: "d.x/run.dek" has a 7-character name with its point at 3,
  // so 11 - 7 + 3 keeps "d.x/run".
  return deck.left(deck.size() - FileNamePart(deck).size() + pointInName);
}

}  // namespace

// For "a.b.dek" this gives "a.b", whereas firstPointBase gives "a".
QString lastPointBase(const QString& deck) { return cutAt(deck, FileNamePart(deck).lastIndexOf(u'.')); }
QString firstPointBase(const QString& deck) { return cutAt(deck, FileNamePart(deck).indexOf(u'.')); }

QString logFileName(const QString& deck) { return lastPointBase(deck) + QStringLiteral(".log"); }
QString listingFileName(const QString& deck) { return lastPointBase(deck) + QStringLiteral(".LST"); }
QString plotDataFileName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".PLT"); }
QString tableFileName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".TBL"); }
QString bitmapDiagramName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".BMP"); }
QString metafileDiagramName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".WMF"); }

QString localPath(const QString& path) { return UnquoteFileName(path).replace(u'\\', u'/'); }

QString readablePath(const QString& name) {
  const QString found = FindFileNoCase(localPath(name));
  // A file that is not there still yields a usable path, so the caller must handle a failed open.
  return found.isEmpty() ? localPath(name) : found;
}

QString findDiagramFile(const QString& deck) {
  if (!FileNamePart(deck).contains(u'.')) return {};
  // The bitmap wins when both diagrams exist.
  if (QString bitmap = FindFileNoCase(bitmapDiagramName(deck)); !bitmap.isEmpty()) return bitmap;
  return FindFileNoCase(metafileDiagramName(deck));
}

QStringList findOutputFiles(const QString& deck) {
  const QString local = localPath(deck);
  const QString folder = FolderPart(local);
  // Only the start of the name is compared, so "run.dek" matches "run.O", "RUN.O12" and "run.out".
  const QString prefix = FileNamePart(firstPointBase(local)) + QStringLiteral(".O");
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  QStringList found;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    if (name.startsWith(prefix, Qt::CaseInsensitive)) found << (folder.isEmpty() ? name : JoinPath(folder, name));
  return found;
}

namespace {

// One key per file: the real path of a file that is there (links and case resolved), else the
// cleaned name without regard to case.
QString sameFileKey(const QString& path) {
  if (const QString found = FindFileNoCase(path); !found.isEmpty())
    if (const QString real = QFileInfo(found).canonicalFilePath(); !real.isEmpty()) return real;
  // A missing file has no canonical path, so its absolute name in lower case stands in as the key.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

}  // namespace

QList<OutputEntry> outputEntries(const QString& deck, const QStringList& assignedFiles) {
  QList<OutputEntry> entries;
  QSet<QString> listed;
  const auto add = [&](OutputEntry entry) {
    if (!listed.contains(sameFileKey(entry.path))) {
      listed.insert(sameFileKey(entry.path));
      entries.append(std::move(entry));
    }
  };
  // Found files go in first, so an assigned file that is also found here keeps this entry, with
  // assigned false.
  for (const QString& path : findOutputFiles(deck)) add({FileNamePart(path), path, false});
  const QString folder = FolderPart(localPath(deck));
  for (const QString& assigned : assignedFiles) {
    QString path = localPath(assigned);
    // Relative names are taken from the deck's folder, not the working directory. The quotes are
    // already gone, as a leading one would make an absolute path look relative.
    if (QFileInfo(path).isRelative() && !folder.isEmpty()) path = JoinPath(folder, path);
    add({UnquoteFileName(assigned), path, true});
  }
  return entries;
}

QString MissingOutputMessage(const OutputEntry& entry) {
  return entry.caption +
         (entry.assigned ? QStringLiteral(" has not been written yet") : QStringLiteral(" no longer exists"));
}

}  // namespace zoqedit
