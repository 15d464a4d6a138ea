// The project index dialog: entries whose deck is there can be opened, from the index file's folder,
// and their help shows in its window; a Windows help file goes to the desktop instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../zoqsed_fixtures.h"
#include "common/core/run_program.h"
#include "zoqsed/help_dialogs.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using zoqedit::test_support::writeBytes;

// Keeps each path handed to it and reports success, so the test can see what would go to the
// desktop without starting a program.
struct RecordingOpener : DocumentOpener {
  QStringList opened;
  bool openDocument(const QString& path) override {
    opened << path;
    return true;
  }
};

TEST(ProjectIndexDialog, EntriesOpenTheirDecksAndShowTheirHelp) {
  testing::FakeInteraction user;
  testing::DeckFolder folder;
  QDir(folder.path("")).mkdir("decks");
  // The index below names this file as decks\HP.ZQD, while the path expected at the end is
  // decks/hp.zqd: the dialog has to turn the backslash and find the name whatever its letter case.
  writeBytes(folder.path("decks/hp.zqd"), "*ZOQSED\r\n");
  writeBytes(folder.path("hp.txt"), "Heat pump.\r\nA project.\r\n");
  writeBytes(folder.path("win.hlp"), "?_rest");
  // Three heading lines come first, then a caption line and a files line per entry. The files may
  // be parted by commas or blanks, and "Gone" names a deck alone.
  const QString index = folder.write("project.idx", {"Projects", "of the", "example", "Heat pump",
                                                     "decks\\HP.ZQD,nopic.bmp,hp.txt", "Gone", "gone.zqd", "Windows help",
                                                     "decks/hp.zqd none.bmp win.hlp"});
  QStringList opened;
  RecordingOpener desktop;
  TIndexDlg dialog(index, [&](const QString& deck) { opened << deck; }, &desktop);
  EXPECT_EQ(dialog.Label[1]->text(), QString("of the"));
  ASSERT_EQ(dialog.theList->count(), 3);
  EXPECT_FALSE(dialog.OKBtn->isEnabled());

  dialog.theList->setCurrentRow(1);
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  EXPECT_FALSE(dialog.HelpBtn->isEnabled());
  // The slot is called directly, past the disabled button, so its own handling of a deck that is
  // not there is tested too.
  dialog.OKBtnClick();
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_EQ(user.messages[0].text, QString("File gone.zqd was not found"));
  EXPECT_TRUE(opened.isEmpty());

  dialog.theList->setCurrentRow(0);
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  EXPECT_TRUE(dialog.HelpBtn->isEnabled());
  QString help;
  // The cast holds only while the help window is the one modal dialog this test brings up.
  user.onModal = [&](QDialog& d) {
    help = d.windowTitle() + ": " + static_cast<TAddHelpDlg&>(d).HelpMemo->toPlainText();
  };
  dialog.HelpBtnClick();
  // Each line end of hp.txt shows as two blanks, the last one included.
  EXPECT_EQ(help, QString("Help for Heat pump: Heat pump.  A project.  "));
  dialog.OKBtnClick();
  EXPECT_EQ(opened, QStringList{folder.path("decks/hp.zqd")});

  dialog.theList->setCurrentRow(2);
  user.modalTitles.clear();
  dialog.HelpBtnClick();
  EXPECT_EQ(desktop.opened, QStringList{folder.path("win.hlp")});
  EXPECT_TRUE(user.modalTitles.isEmpty());  // no window of its own
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
