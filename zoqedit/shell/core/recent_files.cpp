/*
 * Keeps the names of recently used files, oldest first, and stores them as UTF-8 text with one
 * name per line. The menu shows them in the opposite order.
 */
#include "shell/core/recent_files.h"

#include <QFile>
#include <QSaveFile>

namespace zoqedit {

void RecentFileList::add(const QString& name) {
  // Dropping the old entry first, whatever its case, moves a reopened file to the newest place
  // instead of listing it twice.
  entries_.removeIf([&](const QString& e) { return e.compare(name, Qt::CaseInsensitive) == 0; });
  if (name.size() > 3) entries_.append(name);
  while (entries_.size() > RecentFileLimit) entries_.removeFirst();
}

void RecentFileList::removeAt(int index) {
  if (index >= 0 && index < entries_.size()) entries_.removeAt(index);
}

std::vector<RecentMenuItem> RecentFileList::menuItems() const {
  std::vector<RecentMenuItem> items;
  const int count = static_cast<int>(entries_.size());
  for (int i = 0; i < count; ++i) {
    // The tag is the index into entries_ that removeAt takes: of three names, item "1. " carries
    // tag 2, the newest. Adding or removing a name can shift the tags.
    const int tag = count - 1 - i;
    items.push_back({QString::number(i + 1) + ". " + entries_[tag], tag});
  }
  return items;
}

bool RecentFileList::load(const QString& fileName) {
  entries_.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The list never holds more than eight names: reading stops at the eighth, however long the file.
  while (entries_.size() < RecentFileLimit && !file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) entries_.append(QString::fromUtf8(line));
  }
  return true;
}

bool RecentFileList::save(const QString& fileName) const {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QString& e : entries_) file.write(e.toUtf8() + "\r\n");
  // A failed write above also makes commit return false, and the old list then stays on disk.
  return file.commit();
}

}  // namespace zoqedit
