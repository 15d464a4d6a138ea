#pragma once
// The recent-file list "ZOQEDIT.FNL": at most eight file names, oldest first, no two equal
// ignoring case; the File menu shows them newest first.
#include <QString>
#include <QStringList>
#include <vector>

namespace zoqedit {

inline constexpr int RecentFileLimit = 8;

struct RecentMenuItem {
  QString caption;  // "1. " and the newest name, and so on
  int tag;          // index of the name in the list
};

class RecentFileList {
 public:
  // Removes every entry equal to the name ignoring case, appends it when it is longer than three
  // characters, then drops the oldest entries beyond eight.
  void add(const QString& name);
  void removeAt(int index);
  const QStringList& entries() const { return entries_; }

  // The File menu's items, newest first.
  std::vector<RecentMenuItem> menuItems() const;

  // One name per line; CRLF and LF both read, blank lines skipped, the first eight names kept. A
  // missing file gives an empty list.
  bool load(const QString& fileName);
  // One name per line with CRLF, oldest first.
  bool save(const QString& fileName) const;

 private:
  QStringList entries_;
};

}  // namespace zoqedit
