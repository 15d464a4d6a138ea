/*
 * Runs the shell's file commands in a real main window: opening, saving, the recent list and the
 * result files of a deck. Reading a file goes through readFile, which picks a window by kind,
 * closes the deck it replaces and, for a deck, fills the Windows menu with the results found
 * beside it. The tests then look at the child windows, the menu items, the recorded messages and
 * the program-wide state such as CurrentDeckName and AssignedFiles. As in the editor's tests,
 * answers and file names for the fake must be in place before the command that asks for them.
 */
#include "shell/file_commands.h"

#include "common/core/program_state.h"
#include "shell/deck_editor_window.h"
#include "shell/text_viewer_window.h"
#include "../../test_support.h"
#include "../../fake_interaction.h"
#include "fresh_shell.h"
#include "common/core/settings_file.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::readBytes;
using test_support::writeBytes;

using zoqedit::testing::FakeInteraction;

// A main window over a program folder of its own, with a settings file.
class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_ = test_support::freshShell(program_.path());
    shell_->resize(900, 700);
    deck_ = at("deck.dck");
    // The stars in ASSIGN take the deck's name without its extension, so this deck assigns
    // deck.res.
    writeBytes(deck_, "VERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n");
  }

  // Ends the main window while the fake and both temporary folders still exist.
  void TearDown() override { shell_.reset(); }

  QString at(const char* name) const { return dir_.filePath(name); }
  FileCommands& files() { return shell_->files(); }
  QAction* item(const char* name) { return shell_->item(QString::fromLatin1(name)); }
  QMenu* outputMenu() { return item("Output1")->menu(); }
  QStringList recent() { return shell_->fileNameList().entries(); }

  // Kinds in the order of childWindows(), which puts the window opened last at the back.
  QList<WindowKind> kinds() {
    QList<WindowKind> result;
    for (ChildWindow* child : files().childWindows()) result << child->kind();
    return result;
  }

  QStringList outputItems() {
    QStringList captions;
    for (QAction* output : outputMenu()->actions()) captions << output->text();
    return captions;
  }

  // The sub-window list is in order of creation, so index 0 is the oldest window whatever lies on
  // top.
  void activate(int index) { shell_->mdiArea()->setActiveSubWindow(shell_->mdiArea()->subWindowList()[index]); }

  QTemporaryDir program_;
  QTemporaryDir dir_;
  QString deck_;
  FakeInteraction user_;
  std::unique_ptr<ZoqShellForm> shell_;
};

TEST_F(FileCommandsTest, DeckOpensWithItsResultsInTheWindowsMenu) {
  // The results differ from the deck in case on purpose: deck.LST, DECK.OUT and deck.BMP must be
  // found for deck.dck and shown as they are spelled on disk.
  writeBytes(at("deck.LST"), "listing\r\n");
  writeBytes(at("deck.log"), "log\r\n");
  writeBytes(at("DECK.OUT"), "out\r\n");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(at("deck.BMP"), "BMP"));
  writeBytes(at("deck.res"), "assigned\r\n");

  files().readFile(deck_);

  // The diagram opens by itself, ahead of the deck's editor; the listing and the log get just
  // their menu items until these are triggered.
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::Diagram, WindowKind::DeckEditor}));
  EXPECT_EQ(files().childWindows().back()->fileName(), deck_);
  EXPECT_EQ(files().childWindows().back()->Tag(), 1000);
  EXPECT_EQ(item("Input1")->text(), "Input " + deck_);
  EXPECT_TRUE(item("Input1")->isEnabled());
  EXPECT_EQ(item("Listing1")->text(), "Listing " + at("deck.LST"));
  EXPECT_TRUE(item("Listing1")->isEnabled());
  EXPECT_EQ(item("Log1")->text(), "Log " + at("deck.log"));
  EXPECT_TRUE(item("Log1")->isEnabled());
  EXPECT_EQ(item("Diagram1")->text(), "Diagram " + at("deck.BMP"));
  EXPECT_FALSE(item("Table1")->isEnabled());
  EXPECT_EQ(item("Output1")->text(), "Other files");
  // A file found by the deck's name is listed by its bare name, the assigned one by its full path.
  EXPECT_EQ(outputItems(), QStringList({"DECK.OUT", at("deck.res")}));
  EXPECT_EQ(AssignedFiles, QStringList({at("deck.res")}));
  EXPECT_EQ(CurrentDeckName, deck_);
  EXPECT_EQ(shell_->ZOQFileName, deck_);
  EXPECT_EQ(recent(), QStringList({deck_}));

  item("Listing1")->trigger();
  item("Log1")->trigger();
  outputMenu()->actions().front()->trigger();
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::Diagram, WindowKind::DeckEditor, WindowKind::Listing,
                                        WindowKind::Log, WindowKind::Output}));
  EXPECT_TRUE(user_.messages.empty());
  // The output viewer was triggered last, so it is the last child.
  auto* output = qobject_cast<TextViewerWindow*>(files().childWindows().back());
  ASSERT_TRUE(output);
  // The line end of the file does not show up as an empty last line.
  EXPECT_EQ(output->viewer()->toPlainText(), "out");
  EXPECT_TRUE(output->viewer()->isReadOnly());
  EXPECT_EQ(output->windowTitle(), "DECK.OUT");

  // A second Listing brings the open viewer to the front instead of another one.
  item("Listing1")->trigger();
  EXPECT_EQ(kinds().count(WindowKind::Listing), 1);
}

TEST_F(FileCommandsTest, DeckWithoutResultsLeavesTheirItemsDisabled) {
  files().readFile(at("deck.dck"));
  for (QAction* item : {item("Listing1"), item("Log1"), item("Table1"), item("Diagram1")})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  EXPECT_TRUE(item("Output1")->isEnabled());  // the assigned file is listed anyway
  // Without its ASSIGN line the deck has no output file at all, and reading it again must empty
  // the list made for the first version.
  writeBytes(deck_, "END\r\n");
  files().readFile(deck_);
  EXPECT_EQ(item("Output1")->text(), "Output");
  EXPECT_FALSE(item("Output1")->isEnabled());
}

// The output item is captioned "Output" only by a search that finds nothing or by closing output
// viewers; a search that lists files leaves the caption as it was.
TEST_F(FileCommandsTest, OutputItemCaptionChangesOnlyWhenNothingIsFoundOrViewersClose) {
  // With one output file and the assigned one the caption starts as "Other files".
  writeBytes(at("deck.out"), "1\r\n");
  files().readFile(deck_);
  EXPECT_EQ(item("Output1")->text(), "Other files");

  // A deck with no ASSIGN line and no results makes the search come up empty, which changes the
  // caption and disables the item.
  const QString bare = at("bare.dck");
  writeBytes(bare, "END\r\n");
  files().readFile(bare);
  EXPECT_EQ(item("Output1")->text(), "Output");
  EXPECT_FALSE(item("Output1")->isEnabled());

  files().readFile(deck_);
  // Reading the first deck again enables the item and refills its menu, but the caption set by the
  // empty search stays.
  EXPECT_EQ(item("Output1")->text(), "Output");
  EXPECT_TRUE(item("Output1")->isEnabled());
  EXPECT_EQ(outputItems(), QStringList({"deck.out", at("deck.res")}));
}

TEST_F(FileCommandsTest, ResultNamesCutWithinTheFileName) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("runs.old"));
  // The table is looked up by the name up to its first point, deck.TBL, and the listing by the
  // name without its last extension, deck.v2.lst. Both must stay inside runs.old, whose own point
  // does not count.
  const QString deck = at("runs.old/deck.v2.dck");
  writeBytes(deck, "END\r\n");
  writeBytes(at("runs.old/deck.TBL"), "");
  writeBytes(at("runs.old/deck.v2.lst"), "x\r\n");
  writeBytes(at("runs.TBL"), "");  // what cutting at the first point of the path would find
  files().readFile(deck);
  EXPECT_EQ(item("Table1")->text(), "Table " + at("runs.old/deck.TBL"));
  EXPECT_EQ(item("Listing1")->text(), "Listing " + at("runs.old/deck.v2.lst"));
}

TEST_F(FileCommandsTest, ResultFilesOpenDirectlyInViewersOfTheirKind) {
  struct Case {
    const char* name;
    WindowKind kind;
  };
  // A .plt file is shown as a listing, and an extension without a viewer of its own opens as other
  // text.
  for (const Case& c : {Case{"run.LST", WindowKind::Listing}, Case{"run.log", WindowKind::Log},
                        Case{"run.plt", WindowKind::Listing}, Case{"notes.txt", WindowKind::OtherText}}) {
    writeBytes(at(c.name), "text\r\n");
    files().readFile(at(c.name));
    ASSERT_FALSE(files().childWindows().isEmpty()) << c.name;
    EXPECT_EQ(files().childWindows().back()->kind(), c.kind) << c.name;
  }
  QStringList tablesShown;
  // The hook takes the place of the table window and returns null, so no child is made. It refers
  // to tablesShown and must not be called once this test has ended.
  files().openTableWindow = [&](const QString& table) -> ChildWindow* {
    tablesShown << table;
    return nullptr;
  };
  writeBytes(at("run.tbl"), "");
  files().readFile(at("run.tbl"));
  EXPECT_EQ(tablesShown, QStringList({at("run.tbl")}));
}

TEST_F(FileCommandsTest, RefreshingAsksAboutAChangedDeck) {
  files().readFile(deck_);
  auto* editor = qobject_cast<DeckEditorWindow*>(files().childWindows().front());
  editor->editor()->insertPlainText("x");
  const QString other = at("other.dck");
  writeBytes(other, "END\r\n");

  // Cancel has to stop the command before anything is closed: the old editor stays and ZOQFileName
  // does not move on to the other deck.
  user_.answers = {MessageAnswer::Cancel};
  files().readFile(other);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, deck_ + " has been changed.  Save it?");
  EXPECT_EQ(files().childWindows().size(), 1);
  EXPECT_EQ(shell_->ZOQFileName, deck_);  // the old deck stays current

  user_.answers = {MessageAnswer::Yes};
  files().readFile(other);
  // Yes saves the inserted x into the old deck first, and then the new deck takes its place, so
  // one window is left.
  EXPECT_EQ(readBytes(deck_), QByteArray("xVERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n"));
  EXPECT_EQ(files().childWindows().size(), 1);
  EXPECT_EQ(files().childWindows().front()->fileName(), other);
}

TEST_F(FileCommandsTest, OpenOutputViewersStayOpenAcrossARefresh) {
  writeBytes(at("deck.out"), "1\r\n");
  writeBytes(at("deck.o2"), "2\r\n");
  files().readFile(deck_);
  outputMenu()->actions().front()->trigger();  // deck.o2 (name order)
  // Searching again for the same deck rebuilds the list of files; the open viewer must neither
  // close nor appear twice.
  files().findOutputFiles(deck_, false);
  ASSERT_EQ(kinds().count(WindowKind::Output), 1);
  EXPECT_EQ(files().childWindows().back()->windowTitle(), "deck.o2");
}

TEST_F(FileCommandsTest, GoneOutputFileIsReported) {
  writeBytes(at("deck.out"), "1\r\n");
  files().readFile(deck_);
  // The file goes after the menu was built, so the item now points to nothing.
  ASSERT_TRUE(QFile::remove(at("deck.out")));
  outputMenu()->actions().front()->trigger();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "deck.out no longer exists");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 2));
  EXPECT_EQ(user_.beeps, 1);
  // The two items are deck.out and the assigned deck.res.
  EXPECT_EQ(outputMenu()->actions().size(), 2);  // the item stays

  // The file the deck assigns, before a run has written it.
  outputMenu()->actions().back()->trigger();
  ASSERT_EQ(user_.messages.size(), 2u);
  EXPECT_EQ(user_.messages[1].text, at("deck.res") + " has not been written yet");
}

TEST_F(FileCommandsTest, RecentListKeepsTheEightNewest) {
  for (int i = 1; i <= 9; ++i) {
    // The temporary QString lives until the whole expression has ended, so the pointer from
    // qPrintable is good for the call to at().
    const QString name = at(qPrintable(QString("deck%1.txt").arg(i)));
    writeBytes(name, "x\r\n");
    files().readFile(name);
  }
  ASSERT_EQ(recent().size(), 8);
  EXPECT_EQ(recent().front(), at("deck2.txt"));
  EXPECT_EQ(recent().back(), at("deck9.txt"));
}

TEST_F(FileCommandsTest, DeletedRecentFileIsReportedAndDropped) {
  files().readFile(deck_);
  ASSERT_TRUE(QFile::remove(deck_));
  // The index counts entries() from the oldest, as the tags of the menu items do. Unlike a lost
  // output file, a lost recent file makes no beep and its entry is removed.
  files().openRecentFile(0);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, deck_ + " no longer exists");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 2));
  EXPECT_EQ(user_.beeps, 0);
  EXPECT_TRUE(recent().isEmpty());
}

TEST_F(FileCommandsTest, MarkedDeckAsksForRenameAndOpensAsZoqsedSource) {
  // The marker line, not the extension, makes this a form, so the deck opens as FormSource and not
  // in the deck editor.
  writeBytes(deck_, "VERSION 16\r\n*ZOQSED\r\nEND\r\n");
  files().readFile(deck_);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 1));
  EXPECT_TRUE(user_.messages[0].text.startsWith("File " + deck_ + " contains a *ZOQSED comment line"));
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::FormSource}));
  // The working copy is made beside the deck.
  EXPECT_TRUE(QFile::exists(at("~temp.zqd")));
}

// A deck named in another case than its file is looked at, scanned and copied from that file.
TEST_F(FileCommandsTest, DeckNamedInAnotherCaseIsReadFromItsFile) {
  const QString file = at("Marked.DCK");
  writeBytes(file, "VERSION 16\r\n*ZOQSED\r\nASSIGN ***.res 12\r\n");
  files().readFile(at("marked.dck"));
  ASSERT_EQ(user_.messages.size(), 1u);  // the rename advice: the marker line was seen
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 1));
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::FormSource}));
  // The assigned name follows the spelling that was asked for, marked.res, while the bytes come
  // from Marked.DCK.
  EXPECT_EQ(AssignedFiles, QStringList({at("marked.res")}));
  EXPECT_EQ(readBytes(at("~temp.zqd")), readBytes(file));
}

TEST_F(FileCommandsTest, ZoqsedDecksFromTheOpenDialogAndRecentItemsOpenOnTheirSource) {
  const QString form = at("form.ZQD");
  writeBytes(form, "*ZOQSED\r\nEND\r\n");
  // A .ZQD file opens without the advice to rename it, which is why the count further down is
  // still one.
  user_.nextFile = form;
  files().openWithDialog();
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::FormSource}));
  EXPECT_TRUE(QFile::exists(at("~temp.zqd")));
  EXPECT_TRUE(EditSourceMode);

  // A marked deck of another extension, from the recent list: the same rename advice as from File Open.
  writeBytes(deck_, "VERSION 16\r\n* *ZOQSED deck\r\n");
  // Adding the name just puts it on the list; the window comes from openRecentFile, which needs
  // the entry's index.
  shell_->fileNameList().add(deck_);
  files().openRecentFile(int(recent().indexOf(deck_)));
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 1));
  EXPECT_EQ(user_.messages[0].text, "File " + deck_ +
                                        " contains a *ZOQSED comment line indicating that it is a ZOQSED file. "
                                        "Please change the filename extension to .ZQD.");
  EXPECT_EQ(user_.beeps, 1);
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::FormSource}));
  // The window goes by the deck's own name, not by that of the working copy, and has replaced the
  // form opened before.
  EXPECT_EQ(files().childWindows().front()->fileName(), deck_);
}

TEST_F(FileCommandsTest, IndexFileFromTheOpenDialogGoesToTheProjectIndex) {
  QStringList shown;
  // The hook is program-wide and refers to the local list, so it must be reset before this test
  // returns or a later call would reach a dead object.
  ShowProjectIndexDialog = [&](QWidget*, const QString& index) { shown << index; };
  writeBytes(at("project.idx"), "form.zqd\r\n");
  user_.nextFile = at("project.idx");
  files().openWithDialog();
  ShowProjectIndexDialog = nullptr;
  EXPECT_EQ(shown, QStringList({at("project.idx")}));
  EXPECT_TRUE(files().childWindows().isEmpty());
}

TEST_F(FileCommandsTest, MarkupRunModeRefusesOtherFilesAndGoesOn) {
  // This flag is program-wide and is set after the shell was made, so the refusal comes from
  // readFile and the shell stays alive.
  ZOQSEDMode = true;
  files().readFile(deck_);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, deck_ + " is not a ZOQSED file.");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 0));
  EXPECT_TRUE(files().childWindows().isEmpty());
}

TEST_F(FileCommandsTest, MarkupRunStartWithAnotherFileEnds) {
  // The fixture's main window has to go first, because StartZoqEdit sets up the program itself.
  shell_.reset();
  const QString deck = at("plain.dck");
  writeBytes(deck, "END\r\n");
  // An executable called Project means a markup run. Here the refused file ends the start, so no
  // program object comes back, whereas a running shell merely reports it.
  auto program = StartZoqEdit(program_.filePath("Project"), deck);
  EXPECT_EQ(program, nullptr);
  ASSERT_FALSE(user_.messages.empty());
  EXPECT_EQ(user_.messages.back().text, deck + " is not a ZOQSED file.");
}

TEST_F(FileCommandsTest, OpenDialogAsksChangedWindowsFirst) {
  files().readFile(deck_);
  qobject_cast<DeckEditorWindow*>(files().childWindows().front())->editor()->insertPlainText("x");
  user_.answers = {MessageAnswer::Cancel};
  files().openWithDialog();
  // Cancel at the question means that the file dialog does not even appear.
  EXPECT_TRUE(user_.openRequests.empty());

  // Dropping the changes is asked once, not again when the window is replaced.
  user_.answers = {MessageAnswer::No};
  const QString other = at("other.DCK");
  writeBytes(other, "END\r\n");
  user_.nextFile = other;
  // The answer No covers the whole open. The total of two messages is one from the cancelled try
  // and one from this one; replacing the window adds none.
  files().openWithDialog();
  ASSERT_EQ(user_.openRequests.size(), 1u);
  EXPECT_EQ(user_.openRequests[0].selectedFilter, "ZOQSED files (*.[Zz][Qq][Dd])");
  EXPECT_EQ(user_.openRequests[0].filter.split(";;").size(), 9);
  EXPECT_EQ(user_.messages.size(), 2u);
  EXPECT_EQ(files().childWindows().front()->fileName(), other);
}

// Dropping the changes was agreed for an open that the user then cancelled: the window keeps its
// changes, so closing it later asks again instead of losing them.
TEST_F(FileCommandsTest, CancelledOpenLeavesTheCloseQuestionToAskAgain) {
  files().readFile(deck_);
  auto* deck = qobject_cast<DeckEditorWindow*>(files().childWindows().front());
  deck->editor()->insertPlainText("x");
  user_.answers = {MessageAnswer::No};
  // No name is chosen, so the dialog counts as cancelled after the question was already answered
  // with No.
  user_.nextFile.clear();
  files().openWithDialog();
  ASSERT_EQ(user_.messages.size(), 1u);
  ASSERT_EQ(files().childWindows().size(), 1u);
  EXPECT_TRUE(deck->isModified());

  user_.answers = {MessageAnswer::Cancel};
  // If the earlier No were still remembered, this would return true without a second message and
  // the typed x would be lost.
  EXPECT_FALSE(deck->mayClose());
  EXPECT_EQ(user_.messages.size(), 2u);
}

// Opening another file closes decks, forms and tables, so only they are asked; a text window stays open
// and keeps its changes without a question.
TEST_F(FileCommandsTest, OpenDialogLeavesChangedTextWindowsUnasked) {
  writeBytes(at("notes.txt"), "a\r\n");
  files().readFile(at("notes.txt"));
  ASSERT_EQ(kinds(), QList<WindowKind>({WindowKind::OtherText}));
  auto* notes = qobject_cast<DeckEditorWindow*>(files().childWindows().front());
  notes->editor()->insertPlainText("x");
  user_.nextFile = deck_;
  // No answer is scripted, as the changed text window must not raise a question.
  files().openWithDialog();
  EXPECT_TRUE(user_.messages.empty());
  EXPECT_EQ(kinds(), QList<WindowKind>({WindowKind::OtherText, WindowKind::DeckEditor}));
  EXPECT_TRUE(notes->isModified());
}

TEST_F(FileCommandsTest, SaveWritesEveryEditorAndAsksNamesOfNewOnes) {
  files().readFile(deck_);
  auto* opened = qobject_cast<DeckEditorWindow*>(files().childWindows().front());
  opened->editor()->insertPlainText("*");
  // The opened deck took number 1, so this window is NoName2.DCK.
  DeckEditorWindow* fresh = files().newDeckWindow();
  fresh->editor()->insertPlainText("UNIT 1");
  user_.nextFile = at("fresh.dck");

  // The opened deck has a file and is written without a dialog; the new one needs a name, so
  // exactly one save request is expected.
  files().saveAll();
  EXPECT_EQ(readBytes(deck_), QByteArray("*VERSION 16\r\nASSIGN ***.res 12\r\nEND\r\n"));
  ASSERT_EQ(user_.saveRequests.size(), 1u);
  EXPECT_EQ(user_.saveRequests[0].title, "Saving window NoName2.DCK");
  EXPECT_EQ(readBytes(at("fresh.dck")), QByteArray("UNIT 1\r\n"));
  EXPECT_EQ(fresh->windowTitle(), at("fresh.dck"));
  EXPECT_FALSE(opened->isModified());
  EXPECT_FALSE(fresh->isModified());
}

TEST_F(FileCommandsTest, AWindowOpenedWhileAnotherIsMaximisedIsMaximisedAndRestoresToItsOwnSize) {
  shell_->show();
  writeBytes(at("deck.LST"), "listing\r\n");
  files().readFile(deck_);
  QMdiSubWindow* first = shell_->mdiArea()->subWindowList()[0];
  // Measured before maximising, since this is the size that both windows must come back to.
  const QSize normal = first->size();
  first->showMaximized();
  // The listing opens while the deck is maximised, becomes the active window and must fill the
  // area too.
  files().readFile(at("deck.LST"));
  ASSERT_EQ(shell_->mdiArea()->subWindowList().size(), 2);
  QMdiSubWindow* second = shell_->mdiArea()->activeSubWindow();
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->isMaximized());
  EXPECT_EQ(second->size(), shell_->mdiArea()->viewport()->size());
  // The restored size must be the normal one, not the size of the area that the window was opened
  // with.
  second->showNormal();
  EXPECT_EQ(second->size(), normal);
  first->showNormal();
  EXPECT_EQ(first->size(), normal);
}

TEST_F(FileCommandsTest, SaveAsWritesTheActiveEditorUnderTheNewName) {
  writeBytes(at("notes.TXT"), "a\r\n");
  files().readFile(at("notes.TXT"));
  // Save as works on the active window, so it is chosen explicitly.
  activate(0);
  user_.nextFile = at("notes2.txt");
  files().saveActiveAs();
  ASSERT_EQ(user_.saveRequests.size(), 1u);
  EXPECT_EQ(user_.saveRequests[0].fileName, at("notes.TXT"));
  EXPECT_EQ(user_.saveRequests[0].directory, dir_.path());
  EXPECT_EQ(user_.saveRequests[0].selectedFilter, "");  // index 10 lies past the nine filters
  EXPECT_EQ(user_.saveRequests[0].defaultSuffix, "TXT");
  EXPECT_EQ(readBytes(at("notes2.txt")), QByteArray("a\r\n"));
  EXPECT_EQ(files().childWindows().front()->fileName(), at("notes2.txt"));
  // The window takes the new name, and the Input item in the menu follows it.
  EXPECT_EQ(item("Input1")->text(), "Input " + at("notes2.txt"));

  // A viewer shows the dialog but writes nothing.
  writeBytes(at("deck.LST"), "l\r\n");
  files().readFile(at("deck.LST"));
  // The listing was opened second, so it has index 1.
  activate(1);
  user_.nextFile = at("copy.lst");
  files().saveActiveAs();
  EXPECT_EQ(user_.saveRequests.size(), 2u);
  EXPECT_FALSE(QFile::exists(at("copy.lst")));

  // A new deck is proposed under its own name in the current folder.
  DeckEditorWindow* fresh = files().newDeckWindow();
  // A new window becomes the active child by itself, so no activate() is needed before saving.
  ASSERT_EQ(ActiveChild, fresh);
  // The dialog is cancelled, but its request is still recorded and can be checked.
  user_.nextFile.clear();
  files().saveActiveAs();
  ASSERT_EQ(user_.saveRequests.size(), 3u);
  EXPECT_EQ(user_.saveRequests[2].fileName, QDir::current().filePath(fresh->windowTitle()));
  EXPECT_TRUE(fresh->windowTitle().startsWith("NoName"));
}

TEST_F(FileCommandsTest, SaveAsOfADiagramWritesThePictureAsItWasRead) {
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(at("deck.bmp"), "BMP"));
  files().readFile(at("deck.bmp"));
  ASSERT_EQ(kinds(), QList<WindowKind>({WindowKind::Diagram}));
  activate(0);
  user_.nextFile = at("copy.png");
  files().saveActiveAs();
  // The picture is copied byte for byte and not converted: copy.png holds the same BMP data as the
  // file that was read.
  EXPECT_EQ(readBytes(at("copy.png")), readBytes(at("deck.bmp")));
  EXPECT_TRUE(user_.messages.empty());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
