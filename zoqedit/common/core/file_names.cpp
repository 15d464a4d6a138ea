/*
 * Takes apart and joins paths written with either slash, and looks files up without regard to the
 * case of their names. The splitting functions work on the string alone, while FindFileNoCase and
 * QuotedFileExists ask the disk.
 */
#include "common/core/file_names.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/program_state.h"

namespace zoqedit {
namespace {

// A colon separates only a drive letter ("C:deck.dck"); elsewhere it is part of a Linux name.
bool isDriveColon(const QString& path, qsizetype i) { return i == 1 && path[i] == ':' && path[0].isLetter(); }

// With colonCounts, "C:deck.dck" splits after the colon and names deck.dck; without it the path
// has no separator, so FolderPart returns an empty text.
qsizetype lastSeparator(const QString& path, bool colonCounts) {
  for (qsizetype i = path.size(); i-- > 0;)
    if (IsPathSeparator(path[i]) || (colonCounts && isDriveColon(path, i))) return i;
  return -1;
}

QString withSlashes(QString path) { return path.replace('\\', '/'); }

// Links followed; a folder is not a file to open, read or run.
bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

bool IsPathSeparator(QChar c) { return c == '\\' || c == '/'; }

QString FileNamePart(const QString& path) { return path.mid(lastSeparator(path, true) + 1); }

QString FolderPart(const QString& path) {
  const qsizetype at = lastSeparator(path, false);
  return at < 0 ? QString() : path.left(at);
}

QString FileExtension(const QString& path) {
  const QString name = FileNamePart(path);
  // Searching the name alone keeps a dot in a folder from counting: "v1.2/deck" has no extension.
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

QString ExtensionKey(const QString& path) { return FileExtension(path).toUpper().left(4); }

bool HoldsNamePattern(const QString& path) {
  const QString name = FileNamePart(path);
  return name.contains(u'*') || name.contains(u'?') || name.contains(u'[');
}

QString JoinPath(const QString& folder, const QString& name) { return folder + '/' + name; }

QString ParentFolderOf(const QString& folder) {
  QString f = folder;
  // Without this, "/a/b/" would give "/a/b" instead of "/a".
  if (!f.isEmpty() && IsPathSeparator(f.back())) f.chop(1);
  const qsizetype at = lastSeparator(f, false);
  return at < 0 ? f : f.left(at);
}

QString ParentFolder() { return ParentFolderOf(ProgramFolder); }

QString UnquoteFileName(const QString& S) {
  if (!S.startsWith('"')) return S;
  QString r = S.mid(1);
  if (r.endsWith('"')) r.chop(1);
  return r;
}

// Only the last part of the path is matched in any case; its folder must be spelled as on disk.
QString FindFileNoCase(const QString& path) {
  if (path.isEmpty()) return {};
  const QString native = withSlashes(path);
  // An exact match wins over a neighbour that differs in case.
  if (isFile(native)) return native;
  const QString name = FileNamePart(native);
  if (name.isEmpty()) return {};
  const qsizetype at = native.lastIndexOf('/');
  // A bare name is sought in the current folder. For "/x" the part before the slash is empty, so
  // the root is named outright.
  const QString folder = at < 0 ? QStringLiteral(".") : (at == 0 ? QStringLiteral("/") : native.left(at));
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
    // The result keeps the caller's folder and takes the name's spelling from disk.
    const QString found = at < 0 ? entry : JoinPath(native.left(at), entry);
    if (isFile(found)) return found;
  }
  return {};
}

bool QuotedFileExists(const QString& FileName) { return !FindFileNoCase(UnquoteFileName(FileName)).isEmpty(); }

}  // namespace zoqedit
