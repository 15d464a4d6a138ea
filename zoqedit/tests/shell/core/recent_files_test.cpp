// The recent-file list: eight entries at most, oldest dropped, duplicates ignoring case, menu
// items newest first, and its file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/core/recent_files.h"

using namespace zoqedit;

TEST(RecentFiles, NineFilesKeepTheLastEight) {
  RecentFileList list;
  // The ninth add pushes out deck1, the oldest, so the entries run oldest first from deck2 to
  // deck9.
  for (int i = 1; i <= 9; ++i) list.add(QString("/d/deck%1.dck").arg(i));
  ASSERT_EQ(list.entries().size(), 8);
  EXPECT_EQ(list.entries().first(), "/d/deck2.dck");
  EXPECT_EQ(list.entries().last(), "/d/deck9.dck");
}

TEST(RecentFiles, ReopeningMovesToTopWithoutDuplicateAlsoInOtherCase) {
  RecentFileList list;
  for (const char* n : {"/d/a.dck", "/d/b.dck", "/d/c.dck"}) list.add(n);
  // The match ignores case, so /d/a.dck goes and the new spelling lands at the end, leaving b, c,
  // A.
  list.add("/D/A.DCK");
  EXPECT_EQ(list.entries(), (QStringList{"/d/b.dck", "/d/c.dck", "/D/A.DCK"}));
  const auto items = list.menuItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].caption, "1. /D/A.DCK");
  // The tag is the item's index in entries(), not its menu position: with three names the top item
  // has tag 2 and the bottom one tag 0.
  EXPECT_EQ(items[0].tag, 2);
  EXPECT_EQ(items[2].caption, "3. /d/b.dck");
  EXPECT_EQ(items[2].tag, 0);
}

TEST(RecentFiles, ShortNamesAreNotAddedButStillRemoveTheirTwin) {
  RecentFileList list;
  // Three characters are too few for an entry and four are enough.
  list.add("abc");
  EXPECT_TRUE(list.entries().isEmpty());
  list.add("abcd");
  EXPECT_EQ(list.entries().size(), 1);
  list.removeAt(5);  // out of range: nothing happens
  list.removeAt(0);
  EXPECT_TRUE(list.entries().isEmpty());
}

TEST(RecentFiles, FileRoundTripReadsCrlfAndLf) {
  QTemporaryDir dir;
  const QString name = dir.filePath("ZOQEDIT.FNL");
  RecentFileList list;
  for (const char* n : {"/d/a b.dck", "/d/ü.zqd"}) list.add(QString::fromUtf8(n));
  ASSERT_TRUE(list.save(name));
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("/d/a b.dck\r\n/d/\xC3\xBC.zqd\r\n"));
  f.close();

  RecentFileList back;
  ASSERT_TRUE(back.load(name));
  EXPECT_EQ(back.entries(), list.entries());

  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A blank line gives no entry, a bare LF ends a line, and the last name counts without a line
  // end.
  f.write("/x/one.dck\n\n/x/two.dck");
  f.close();
  ASSERT_TRUE(back.load(name));
  EXPECT_EQ(back.entries(), (QStringList{"/x/one.dck", "/x/two.dck"}));
  // A failed load also empties the list, which still held the two /x names.
  EXPECT_FALSE(back.load(dir.filePath("missing.fnl")));
  EXPECT_TRUE(back.entries().isEmpty());
}

TEST(RecentFiles, ALongListFileGivesItsFirstEightNames) {
  QTemporaryDir dir;
  const QString name = dir.filePath("ZOQEDIT.FNL");
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QStringList firstEight;
  for (int i = 0; i < 100000; ++i) {
    const QString entry = QStringLiteral("/runs/deck%1.dck").arg(i);
    if (i < 8) firstEight << entry;
    // The blank line after deck3 must not use up one of the eight places, so deck0 to deck7 are
    // expected.
    f.write(entry.toUtf8() + (i == 3 ? "\r\n\r\n" : "\r\n"));
  }
  f.close();
  RecentFileList list;
  ASSERT_TRUE(list.load(name));
  EXPECT_EQ(list.entries(), firstEight);
  EXPECT_EQ(list.menuItems().size(), 8u);
}
