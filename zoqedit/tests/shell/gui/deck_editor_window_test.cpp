/*
 * Drives real deck editor windows over files in a temporary folder, while a fake takes the place
 * of the message boxes, file dialogs and beeps. A test writes a deck, opens it, edits through the
 * window's text editor and then compares the file's bytes, the modified mark and what the fake
 * recorded. Answers and file names for the fake must be set before the call that asks for them,
 * because close and save use them before they return. Positions in the editor count a line break
 * as one character, although the files hold CR LF.
 */
#include "shell/deck_editor_window.h"

#include "common/find_replace_dialog.h"
#include "../../test_support.h"
#include "../../fake_interaction.h"
#include "common/core/settings.h"

#include <QCursor>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::readBytes;
using test_support::writeBytes;

using zoqedit::testing::FakeInteraction;

class DeckEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window number is shared by the whole process, so without this the NoName titles would
    // depend on which tests ran before.
    DeckEditorWindow::resetWindowCounter();
    // The colours hold red in the lowest byte, so 0xFF0000 is blue. Index 1 colours disabled
    // markup, index 2 comments and index 3 keywords.
    PathSettings.TextColors = {0x0000FF, 0x808080, 0x008000, 0xFF0000};
    PathSettings.TextStyles = {1, 2, 0, 3};
    deck_ = dir_.filePath("deck.dck");
    // One line for each case the colouring tells apart: keyword, comment, plain text and disabled
    // markup.
    writeBytes(deck_, "VERSION 16\r\n* a comment\r\nx = 3 ! UNIT\r\n*|#off\r\n");
  }

  std::unique_ptr<DeckEditorWindow> openDeck() {
    auto window = std::make_unique<DeckEditorWindow>();
    // The unique_ptr owns the window. With the attribute left on, an accepted close would delete
    // it as well and the pointer would delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(window->open(deck_));
    return window;
  }

  // The anchor goes to start and the caret to end, both as document positions counted from 0.
  void select(DeckEditorWindow& window, int start, int end) {
    QTextCursor cursor(window.editor()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    window.editor()->setTextCursor(cursor);
  }

  QTemporaryDir dir_;
  QString deck_;
  // Records messages, beeps and save requests, and supplies the scripted answers and the next file
  // name.
  FakeInteraction user_;
};

TEST_F(DeckEditor, NewWindowsAreNumberedByEveryEditorMade) {
  DeckEditorWindow first;
  EXPECT_EQ(first.windowTitle(), "NoName1.DCK");
  EXPECT_EQ(first.kind(), WindowKind::DeckEditor);
  auto opened = openDeck();
  DeckEditorWindow third;
  // The opened deck used up number 2 although its title is its file name.
  EXPECT_EQ(third.windowTitle(), "NoName3.DCK");
}

TEST_F(DeckEditor, OpenTakesItsKindFromTheExtension) {
  struct Case {
    const char* name;
    WindowKind kind;
  };
  // An extension that starts with dck, in either case, makes a deck, so .dcks does too, while .DEK
  // opens as other text.
  for (const Case& c : {Case{"a.DCK", WindowKind::DeckEditor}, Case{"b.dck", WindowKind::DeckEditor},
                        Case{"c.dcks", WindowKind::DeckEditor}, Case{"d.DEK", WindowKind::OtherText},
                        Case{"e.txt", WindowKind::OtherText}}) {
    writeBytes(dir_.filePath(c.name), "END\r\n");
    DeckEditorWindow window;
    ASSERT_TRUE(window.open(dir_.filePath(c.name)));
    EXPECT_EQ(window.kind(), c.kind) << c.name;
    EXPECT_EQ(window.windowTitle(), dir_.filePath(c.name));
    EXPECT_FALSE(window.isModified());
  }
}

TEST_F(DeckEditor, LinesAreColouredByKind) {
  auto window = openDeck();
  QTextDocument* document = window->editor()->document();
  auto colourOf = [&](int line) -> QColor {
    // The colours are read from the layout, not from the text's own character formats. A line
    // without any gives an invalid QColor, which stands for plain.
    const QList<QTextLayout::FormatRange> formats = document->findBlockByNumber(line).layout()->formats();
    return formats.isEmpty() ? QColor() : formats.front().format.foreground().color();
  };
  EXPECT_EQ(colourOf(0), QColor(0, 0, 255));      // keyword (settings red in the lowest byte)
  EXPECT_EQ(colourOf(1), QColor(0, 128, 0));      // comment
  EXPECT_EQ(colourOf(2), QColor());               // keyword only after "!": plain
  EXPECT_EQ(colourOf(3), QColor(128, 128, 128));  // disabled markup
  EXPECT_FALSE(window->isModified());

  // A change of the settings recolours at once.
  PathSettings.TextColors[3] = 0x00FF00;
  window->colorize();
  EXPECT_EQ(colourOf(0), QColor(0, 255, 0));
  EXPECT_FALSE(window->isModified());
}

TEST_F(DeckEditor, EditAndSaveWritesCrLfLinesAndClearsTheMark) {
  auto window = openDeck();
  QTextCursor end(window->editor()->document());
  end.movePosition(QTextCursor::End);
  // The loaded text has no empty last line, so the inserted break directly follows the markup
  // line. Saving adds the final CR LF and writes the degree sign as the single byte B0.
  end.insertText(QString::fromUtf8("\nEND °"));
  EXPECT_TRUE(window->isModified());
  ASSERT_TRUE(window->save());
  EXPECT_FALSE(window->isModified());
  EXPECT_EQ(readBytes(deck_), QByteArray("VERSION 16\r\n* a comment\r\nx = 3 ! UNIT\r\n*|#off\r\nEND \xB0\r\n"));
}

TEST_F(DeckEditor, UnchangedDeckSavesByteForByte) {
  auto window = openDeck();
  const QByteArray before = readBytes(deck_);
  ASSERT_TRUE(window->save());
  EXPECT_EQ(readBytes(deck_), before);
}

// A CR that ends no line is text, for the editor as for the runner: a stray one inside a comment of a
// CRLF deck survives an untouched save, and a CR-only deck is one line.
TEST_F(DeckEditor, AStrayCarriageReturnStaysInsideItsLine) {
  // Only CR LF divides these decks: the first has three blocks despite the stray CR, the second
  // has one.
  const struct {
    QByteArray bytes;
    int blocks;
  } cases[] = {
      {"VERSION 16\r\n* a\rcomment\r\nEND\r\n", 3},
      {"VERSION 16\rUNIT 1\rEND\r", 1},
  };
  for (const auto& c : cases) {
    writeBytes(deck_, c.bytes);
    DeckEditorWindow window;
    ASSERT_TRUE(window.open(deck_));
    EXPECT_EQ(window.editor()->document()->blockCount(), c.blocks) << c.bytes.toStdString();
    ASSERT_TRUE(window.save());
    // Saving completes a last line that has no CR LF; the CR-only deck gains one pair at its end
    // and keeps its own CRs.
    const QByteArray expected = c.bytes.endsWith("\r\n") ? c.bytes : c.bytes + "\r\n";
    EXPECT_EQ(readBytes(deck_), expected);
  }
}

// A deck named in another case than its file (as decks written on Windows name each other) is read from
// that file and saved back into it, not beside it under a second name.
TEST_F(DeckEditor, SaveWritesTheFileThatWasReadWhateverTheCaseOfItsName) {
  const QString file = dir_.filePath("Other.DCK");
  writeBytes(file, "END\r\n");
  DeckEditorWindow window;
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  ASSERT_TRUE(window.open(dir_.filePath("other.dck")));
  // The caret stands at the start after opening, so the file should begin with the asterisk.
  window.editor()->insertPlainText("*");
  ASSERT_TRUE(window.save());
  EXPECT_EQ(readBytes(file), QByteArray("*END\r\n"));
  // This check needs a file system that tells upper from lower case; elsewhere the other spelling
  // would find the same file.
  EXPECT_FALSE(QFile::exists(dir_.filePath("other.dck")));
}

TEST_F(DeckEditor, FailedSaveIsReportedAndKeepsTheWindowModified) {
  auto window = openDeck();
  window->editor()->insertPlainText("x");
  ASSERT_TRUE(QFile::remove(deck_));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("deck.dck"));  // nothing can replace a folder
  EXPECT_FALSE(window->save());
  EXPECT_TRUE(window->isModified());
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 0));

  // Save as to an unwritable name keeps the old name too.
  EXPECT_FALSE(window->saveWindowAs(dir_.filePath("deck.dck")));
  EXPECT_FALSE(window->saveWindowAs(dir_.filePath("no/folder/x.dck")));
  EXPECT_EQ(window->fileName(), deck_);
  EXPECT_TRUE(window->isModified());
}

TEST_F(DeckEditor, CloseQuestionOfAChangedWindow) {
  struct Case {
    MessageAnswer answer;
    bool closes;
    bool written;
  };
  for (const Case& c : {Case{MessageAnswer::Cancel, false, false}, Case{MessageAnswer::No, true, false},
                        Case{MessageAnswer::Yes, true, true}}) {
    // Yes rewrites the deck, so each round starts from fresh bytes.
    writeBytes(deck_, "UNIT 1\r\n");
    auto window = openDeck();
    window->show();
    EXPECT_TRUE(window->close()) << "an unchanged window closes without a question";
    EXPECT_TRUE(user_.messages.empty());

    // The accepted close merely hid the window, as deletion on close is off, so it can be shown
    // again for the second half.
    window->show();
    window->editor()->insertPlainText("x");
    user_.answers = {c.answer};
    EXPECT_EQ(window->close(), c.closes);
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0].text, deck_ + " has been changed.  Save it?");
    EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 7));
    // The comparison is itself the tested value: the file holds the inserted x after Yes, and
    // still the old text after Cancel and No.
    EXPECT_EQ(readBytes(deck_) == "xUNIT 1\r\n", c.written);
    // The fake lives as long as the test, so its messages must be emptied or the next round would
    // find too many.
    user_.messages.clear();
  }
}

TEST_F(DeckEditor, NewWindowClosedWithYesAsksForAName) {
  DeckEditorWindow window;
  // This window is on the stack and its close succeeds, so Qt must not delete it.
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  window.editor()->insertPlainText("UNIT 1");
  user_.answers = {MessageAnswer::Yes};
  user_.nextFile = dir_.filePath("new.dck");
  EXPECT_TRUE(window.close());
  EXPECT_EQ(user_.messages[0].text, "NoName1.DCK has been changed.  Save it?");
  ASSERT_EQ(user_.saveRequests.size(), 1u);
  EXPECT_EQ(user_.saveRequests[0].title, "Saving window NoName1.DCK");
  // Its own name in the current folder, never a pattern that Enter would save to.
  EXPECT_EQ(user_.saveRequests[0].fileName, "NoName1.DCK");
  EXPECT_EQ(user_.saveRequests[0].directory, QDir::currentPath());
  EXPECT_EQ(user_.saveRequests[0].defaultSuffix, "DCK");
  // The typed text has no line end; saving supplies it.
  EXPECT_EQ(readBytes(dir_.filePath("new.dck")), QByteArray("UNIT 1\r\n"));

  // Cancelling the name keeps the window open.
  DeckEditorWindow other;
  other.show();
  other.editor()->insertPlainText("x");
  user_.answers = {MessageAnswer::Yes};
  // An empty name plays a cancelled file dialog, and the refused name must also refuse the close.
  user_.nextFile.clear();
  EXPECT_FALSE(other.close());
  other.editor()->document()->setModified(false);
}

TEST_F(DeckEditor, CommentTogglesTheSelectedLines) {
  writeBytes(deck_, "*\\UNIT 1\r\nPARAMETERS 2\r\n*\\INPUTS 1\r\nEND\r\n");
  auto window = openDeck();
  EXPECT_FALSE(window->commentAvailable());
  window->toggleComment();  // no selection: nothing
  EXPECT_FALSE(window->isModified());

  // Lines 1 to 3, the selection ending at the start of line 3.
  select(*window, 2, 22);
  EXPECT_EQ(window->commentCaption(), "Undo Comment");
  window->toggleComment();
  EXPECT_EQ(window->lines(), QStringList({"UNIT 1", "PARAMETERS 2", "INPUTS 1", "END"}));

  select(*window, 0, 3);
  EXPECT_EQ(window->commentCaption(), "Comment");
  window->toggleComment();
  EXPECT_EQ(window->lines().front(), "*\\UNIT 1");
  // One undo takes back the whole toggle.
  window->editor()->undo();
  EXPECT_EQ(window->lines().front(), "UNIT 1");
}

TEST_F(DeckEditor, FindFromTheCaretThenAfterTheSelection) {
  writeBytes(deck_, "UNIT 1\r\nunit 2\r\nUNIT 3\r\n");
  auto window = openDeck();
  window->findDialog()->setFindText("unit");
  QTextCursor caret(window->editor()->document());
  caret.setPosition(2);
  window->editor()->setTextCursor(caret);
  window->find();
  EXPECT_EQ(window->editor()->textCursor().selectionStart(), 7);
  window->find();
  EXPECT_EQ(window->editor()->textCursor().selectionStart(), 14);
  window->find();
  EXPECT_EQ(user_.beeps, 1);
  EXPECT_EQ(window->editor()->textCursor().selectionStart(), 14);  // the selection stays
  EXPECT_EQ(window->replaceDialog()->findText(), "unit");          // both dialogs know the text
}

TEST_F(DeckEditor, ReplaceHonoursMatchCaseAndReplaceAllBeepsOnce) {
  writeBytes(deck_, "unit 1\r\nUNIT 2\r\nUNIT 3\r\n");
  auto window = openDeck();
  FindReplaceDialog* dialog = window->replaceDialog();
  dialog->setFindText("UNIT");
  dialog->setReplaceText("TYPE");
  // The first option is match case.
  dialog->setOptions({true, false});
  select(*window, 0, 4);  // "unit": another case
  window->replace(false);
  EXPECT_EQ(window->lines().front(), "unit 1");
  EXPECT_EQ(window->editor()->textCursor().selectedText(), "UNIT");

  window->replace(true);
  EXPECT_EQ(window->lines(), QStringList({"unit 1", "TYPE 2", "TYPE 3"}));
  EXPECT_EQ(user_.beeps, 1);
  window->editor()->undo();  // Replace All is one step
  EXPECT_EQ(window->lines(), QStringList({"unit 1", "UNIT 2", "UNIT 3"}));
}

TEST_F(DeckEditor, SearchAgainRepeatsFindThenReplace) {
  writeBytes(deck_, "a a a\r\n");
  auto window = openDeck();
  window->findDialog()->setFindText("a");
  window->replaceDialog()->setReplaceText("b");
  // The matches lie at 0, 2 and 4. With the second argument false this just selects the one at 0.
  window->searchAgain(true, false);
  EXPECT_EQ(window->lines().front(), "a a a");
  EXPECT_EQ(window->editor()->textCursor().selectionStart(), 0);
  window->searchAgain(true, true);  // finds the second, then replaces it and selects the third
  EXPECT_EQ(window->lines().front(), "a b a");
  EXPECT_EQ(window->editor()->textCursor().selectionStart(), 4);
}

TEST_F(DeckEditor, PositionOfTheCharacterUnderTheMouse) {
  writeBytes(deck_, "UNIT 1\r\nPARAMETERS 2\r\n");
  auto window = openDeck();
  window->resize(400, 300);
  window->show();
  // The rectangle and the global position below depend on a window that is laid out and on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTextCursor at(window->editor()->document()->findBlockByNumber(1));
  at.setPosition(at.position() + 4);
  const QRect rect = window->editor()->cursorRect(at);
  const QPoint point = rect.center() + QPoint(2, 0);
  QCursor::setPos(window->editor()->viewport()->mapToGlobal(point));  // where the pointer stands
  QTest::mouseClick(window->editor()->viewport(), Qt::LeftButton, {}, point);
  EXPECT_EQ(window->positionText(), "Line:2   Column:5");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
