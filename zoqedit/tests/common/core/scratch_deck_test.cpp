/*
 * Exercises ScratchDecks on real files in a temporary folder that the fixture builds anew for each
 * test, with one small deck in a project subfolder. A test copies the deck, overwrites it, and
 * expects a restore to bring the first bytes back. An object acts only on copies it made itself,
 * so copyFrom has to come before restoreTo or removeAll can have an effect.
 */
#include "common/core/scratch_deck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::readBytes;
using test_support::writeBytes;

class Scratch : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("project"));
    deck_ = dir_.filePath("project/form.zqd");
    writeBytes(deck_, "*ZOQSED\r\nUNIT 1\r\n");
  }
  QTemporaryDir dir_;
  QString deck_;
};

TEST_F(Scratch, CopyLiesBesideTheDeckWhateverTheCurrentDirectory) {
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  ScratchDecks scratch;
  const QString copy = scratch.copyFrom("project/form.zqd");
  QDir::setCurrent(QDir::tempPath());
  EXPECT_EQ(copy, dir_.filePath("project/~temp.zqd"));
  EXPECT_EQ(readBytes(copy), QByteArray("*ZOQSED\r\nUNIT 1\r\n"));
  // The current directory belongs to the whole process, so it is put back for the tests that
  // follow.
  QDir::setCurrent(before);
}

TEST_F(Scratch, RestorePutsTheCopyBackOverTheDeck) {
  ScratchDecks scratch;
  ASSERT_FALSE(scratch.copyFrom(deck_).isEmpty());
  writeBytes(deck_, "changed\r\n");
  EXPECT_TRUE(scratch.restoreTo(deck_));
  EXPECT_EQ(readBytes(deck_), QByteArray("*ZOQSED\r\nUNIT 1\r\n"));
}

TEST_F(Scratch, DeckNamedInAnotherCaseIsCopiedAndRestoredInItsOwnFile) {
  const QString named = dir_.filePath("project/FORM.ZQD");
  ScratchDecks scratch;
  ASSERT_FALSE(scratch.copyFrom(named).isEmpty());
  writeBytes(deck_, "changed\r\n");
  EXPECT_TRUE(scratch.restoreTo(named));
  EXPECT_EQ(readBytes(deck_), QByteArray("*ZOQSED\r\nUNIT 1\r\n"));
  // Where file names are case-sensitive, this shows that the restore made no second file under the
  // name given.
  EXPECT_FALSE(QFile::exists(named));
}

TEST_F(Scratch, OnlyCopiesMadeByUsAreDeletedOrRestored) {
  const QString foreign = dir_.filePath("project/~temp.zqd");
  writeBytes(foreign, "someone else's");
  ScratchDecks scratch;
  scratch.remove(foreign);
  scratch.removeAll();
  EXPECT_TRUE(QFile::exists(foreign));
  EXPECT_FALSE(scratch.restoreTo(deck_));
  EXPECT_EQ(readBytes(deck_), QByteArray("*ZOQSED\r\nUNIT 1\r\n"));

  const QString ours = scratch.copyFrom(deck_);
  ASSERT_EQ(ours, foreign);
  // The path that was left alone above is deleted now, because copyFrom has made it this object's
  // own.
  scratch.removeAll();
  EXPECT_FALSE(QFile::exists(ours));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
