/*
 * Derives the names and paths of a run's result files by cutting the deck's path as text, then
 * looks for the files on disk. The name functions touch no file and rest on fileNameStart(), which
 * keeps points in folder names out of the cut. The find functions first pass the path through
 * localPath() and return paths with "/" separators, or nothing when no file matches.
 */
#include "shell/core/result_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zoqedit {

namespace {

// The last separator met wins, so "C:\runs\a.b.DCK" gives 8, and "D:x.DCK" gives 2 because a drive
// colon counts too. A bare name gives 0, and a path ending in a separator gives its full length,
// which leaves an empty file name.
qsizetype fileNameStart(const QString& path)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i] == u'\\' || path[i] == u'/' || path[i] == u':')
            start = i + 1;
    return start;
}

// pointInName counts from the start of the file name, hence the added start. For "C:\runs\a.b.DCK"
// the last point is 3 and leaves "C:\runs\a.b"; the first is 1 and leaves "C:\runs\a". A negative
// value means no point, and the whole name is kept, so "RUN" gets "RUN.log".
QString cutAt(const QString& deck, qsizetype pointInName)
{
    const qsizetype start = fileNameStart(deck);
    return pointInName < 0 ? deck : deck.left(start + pointInName);
}

}  // namespace

QString fileNamePart(const QString& path) { return path.mid(fileNameStart(path)); }
QString folderPart(const QString& path) { return path.left(fileNameStart(path)); }

QString lastPointBase(const QString& deck) { return cutAt(deck, fileNamePart(deck).lastIndexOf(u'.')); }
QString firstPointBase(const QString& deck) { return cutAt(deck, fileNamePart(deck).indexOf(u'.')); }

QString logFileName(const QString& deck) { return lastPointBase(deck) + QStringLiteral(".log"); }
QString listingFileName(const QString& deck) { return lastPointBase(deck) + QStringLiteral(".LST"); }
QString plotDataFileName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".PLT"); }
QString tableFileName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".TBL"); }
QString bitmapDiagramName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".BMP"); }
QString metafileDiagramName(const QString& deck) { return firstPointBase(deck) + QStringLiteral(".WMF"); }

QString localPath(const QString& path)
{
    QString local = path;
    // A closing quote is removed only when there was an opening one.
    if (local.startsWith(u'"')) {
        local.remove(0, 1);
        if (local.endsWith(u'"'))
            local.chop(1);
    }
    local.replace(u'\\', u'/');
    return local;
}

QString findFileAnyCase(const QString& path)
{
    const QString local = localPath(path);
    if (local.isEmpty())
        return {};
    const QFileInfo exact(local);
    if (exact.isFile())
        return local;
    // An empty folder is listed as "." but stays empty in the result, so a relative name comes
    // back without a "./" in front.
    const QString folder = folderPart(local);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString wanted = fileNamePart(local);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // Several names may differ only in case on a case-sensitive file system; the first in name
    // order is taken.
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + name;
    return {};
}

QString findDiagramFile(const QString& deck)
{
    if (!fileNamePart(deck).contains(u'.'))
        return {};
    // A bitmap wins over a metafile when both exist.
    if (QString bitmap = findFileAnyCase(bitmapDiagramName(deck)); !bitmap.isEmpty())
        return bitmap;
    return findFileAnyCase(metafileDiagramName(deck));
}

QStringList findOutputFiles(const QString& deck)
{
    const QString local = localPath(deck);
    const QString folder = folderPart(local);
    const QString prefix = fileNamePart(firstPointBase(local)) + QStringLiteral(".O");
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList found;
    // The prefix is compared as plain text and not given to QDir as a name filter, so brackets or
    // stars in a deck's name stand for themselves. For "a.b.DCK" the prefix is "a.O", which takes
    // in "a.O", "A.out" and "a.old".
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            found << folder + name;
    return found;
}

}  // namespace zoqedit
