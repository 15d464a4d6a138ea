// The table window: typing into the grid, paste, copy and cut through the clipboard with the changed
// mark after each, the close question, and saving and reading the table file.
#include "tables/table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "tables/core/table_edits.h"
#include "../../fake_interaction.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using testing::FakeInteraction;
using test_support::readBytes;
using test_support::writeBytes;

// Written to disk for each test, because reading a table looks for its deck and reports one that
// is missing.
const QByteArray kDeck = "CONSTANTS 2\r\nL = 10\r\nD = 0.1\r\nEND\r\n";

// Each test gets a shown window of 4 runs by 2 columns, with its deck in a temporary folder. The
// table has a file name but no file yet, and starts unmarked.
class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    deck_ = at("pipe.dck");
    writeBytes(deck_, kDeck);
    ParametricTable table = NewParametricTable(deck_, {"L ", "D "}, 4);
    table.FN = at("pipe.TBL");
    // Cleared before the window takes the table, so that a mark seen later comes from the test's
    // own action.
    table.Modified = false;
    window_ = std::make_unique<TableWindow>(std::move(table));
    window_->resize(400, 300);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  QString at(const QString& name) const { return dir_.filePath(name); }
  ParametricTable& table() { return window_->table(); }
  QTableView& grid() { return *window_->grid(); }
  // Grid cell (col, row) as the user sees it: column 1, run 1 is the first cell of the view.
  void select(int col, int row, int lastCol = 0, int lastRow = 0) {
    QAbstractItemModel& model = *grid().model();
    // Setting the current cell selects it too, so the range is selected afterwards and replaces
    // that. The current cell stays the top left one, which is the cell type() edits.
    grid().setCurrentIndex(model.index(row - 1, col - 1));
    grid().selectionModel()->select(
        QItemSelection(model.index(row - 1, col - 1), model.index((lastRow ? lastRow : row) - 1, (lastCol ? lastCol : col) - 1)),
        QItemSelectionModel::ClearAndSelect);
  }
  void type(int col, int row, const QString& text) {
    select(col, row);
    grid().edit(grid().currentIndex());
    // While a cell is being edited, indexWidget() returns its open editor. A null here means that
    // the cell could not be edited.
    auto* editor = qobject_cast<QLineEdit*>(grid().indexWidget(grid().currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Typing an empty text would send no key at all and leave the old value, so the selected
    // content is removed with Delete.
    if (text.isEmpty())
      QTest::keyClick(editor, Qt::Key_Delete);
    else
      QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor closes after it has seen the key
  }

  // Declared before window_, so the folder is removed only after the window is gone.
  QTemporaryDir dir_;
  FakeInteraction user_;
  QString deck_;
  std::unique_ptr<TableWindow> window_;
};

TEST_F(TableWindowTest, TypingStoresAChangedValueAndEnterGoesToTheNextRun) {
  // The cases follow one another in the same cell: "5.0" and "abc" are measured against the 5 the
  // first one leaves there, so their order matters.
  struct Case {
    const char* typed;
    const char* shown;
    bool modified;
  } cases[] = {
      {"5", "5.000", true},      // in the column's format
      {"5.0", "5.000", false},   // the same value: nothing changed
      {"abc", "5.000", false},   // no number: ignored, without a message
      {"", " ", true},           // deleted: a blank cell
      {" 12.5 ", "12.50", true},
  };
  for (const Case& c : cases) {
    table().Modified = false;
    type(1, 2, c.typed);
    EXPECT_EQ(table().GetS(1, 2), c.shown) << c.typed;
    EXPECT_EQ(window_->isModified(), c.modified) << c.typed;
    // The cursor moves from run 2 to run 3 even when the typed text was ignored.
    EXPECT_EQ(grid().currentIndex().row() + 1, 3) << c.typed;
  }
  EXPECT_TRUE(user_.messages.empty());
  type(2, 4, "7");  // in the last run Enter stays there
  EXPECT_EQ(grid().currentIndex().row() + 1, 4);
}

TEST_F(TableWindowTest, AMousePressOnTheRunNumbersBeeps) {
  QTest::mouseClick(grid().verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(user_.beeps, 1);
}

TEST_F(TableWindowTest, CopyCutAndPasteGoThroughTheClipboardAndMarkTheTable) {
  table().value(1, 1) = 1;
  table().value(2, 1) = 2.5L;
  // Infinity is stored as a number of its own and shown as a blank, unlike a cell never filled,
  // which shows "Enter value". The copy below contains both.
  table().value(1, 2) = InfinitySentinel;
  select(1, 1, 2, 2);
  window_->CopytoClip();
  EXPECT_EQ(QApplication::clipboard()->text(), "1.0000\t2.500\r\n \tEnter value");
  EXPECT_FALSE(window_->isModified());

  // Cut puts the same text on the clipboard as copy does, then returns the cells to "Enter value",
  // not to blanks.
  window_->cut();
  EXPECT_EQ(QApplication::clipboard()->text(), "1.0000\t2.500\r\n \tEnter value");
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(table().GetS(c, r), "Enter value");
  EXPECT_TRUE(window_->isModified());

  table().Modified = false;
  // Pasting starts at run 3 of 4, so two of the three lines fit. The third is dropped without a
  // message.
  select(1, 3);
  QApplication::clipboard()->setText("3\tINF\r\n-INF\t4\r\n8\t9\r\n");  // the last line is past the last run
  window_->Paste();
  EXPECT_TRUE(window_->isModified());
  // The rectangle's corners are column and run, and both are included. INF comes back as a blank,
  // but -INF is shown as "-inf".
  EXPECT_EQ(table().copyText(QRect(QPoint(1, 3), QPoint(2, 4))), "3.000\t \r\n-inf\t4.000");
  EXPECT_TRUE(user_.messages.empty());

  table().Modified = false;
  // The 6 goes into column 1, then "abc" stops the paste at column 2. What was stored before the
  // bad field is not taken back, so the table counts as changed.
  QApplication::clipboard()->setText("6\tabc\t7");
  select(1, 1);
  window_->Paste();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "Bad number in row 1 column 2");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 0));
  EXPECT_EQ(user_.beeps, 1);
  EXPECT_EQ(table().GetS(1, 1), "6.000");  // pasted before the bad field
  EXPECT_TRUE(window_->isModified());
}

TEST_F(TableWindowTest, TheCloseQuestionSavesDropsOrKeeps) {
  struct Case {
    MessageAnswer answer;
    bool closes, saved;
  } cases[] = {{MessageAnswer::Cancel, false, false}, {MessageAnswer::No, true, false}, {MessageAnswer::Yes, true, true}};
  for (const Case& c : cases) {
    // The file is removed first, so finding it afterwards proves that this answer saved it.
    QFile::remove(table().FN);
    table().Modified = true;
    // One window serves all three answers, so each pass has to put its question anew, also after
    // an answer that allowed closing.
    window_->forgetCloseAgreement();
    user_.messages.clear();
    user_.answers = {c.answer};
    EXPECT_EQ(window_->mayClose(), c.closes);
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0].text, at("pipe.TBL") + " has been changed.  Save it?");
    EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 7));
    EXPECT_EQ(QFile::exists(table().FN), c.saved);
  }
  user_.messages.clear();
  // The last case answered Yes, and its save cleared the changed mark.
  EXPECT_TRUE(window_->mayClose());  // saved: nothing to ask
  EXPECT_TRUE(user_.messages.empty());
}

TEST_F(TableWindowTest, AFailedSaveIsReportedAndKeepsTheChanges) {
  table().Modified = true;
  // The folder does not exist, so the file cannot be created.
  const QString nowhere = at("no such folder/pipe.TBL");
  EXPECT_FALSE(window_->SaveTable(nowhere));
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.messages[0].text.startsWith("The table could not be saved as " + nowhere));
  // The changes are on no disk yet, so the mark has to survive the failed save.
  EXPECT_TRUE(window_->isModified());

  // The close question's Yes that cannot save keeps the window open.
  user_.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(window_->mayClose());
  EXPECT_TRUE(window_->isModified());
}

TEST_F(TableWindowTest, ARunningTableRefusesToClose) {
  // With nothing to save, the running table is the one reason left to refuse. Once the run is over
  // the window may close without a question.
  table().Modified = false;
  window_->setRunInProgress(true);
  EXPECT_FALSE(window_->mayClose());
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, TableRunningMessage());
  window_->setRunInProgress(false);
  EXPECT_TRUE(window_->mayClose());
}

// A table saved, read back and saved again: the same grid, titles, formats, values, run deck names
// and client size, and the same bytes.
TEST_F(TableWindowTest, SavedTablesReadBackAndSaveAgainByteForByte) {
  // Together the cells cover a fraction, both infinities and cells never filled, and the second
  // column has a format other than the default, so each must survive the file.
  table().value(1, 1) = 1.5L;
  table().value(1, 2) = InfinitySentinel;
  table().value(1, 4) = -InfinitySentinel;
  table().value(2, 3) = 0.125L;
  table().Columns[1].Format = {DecStyle::FixedDecimal, 3};
  for (int r = 1; r <= 4; ++r) table().setDeckname(r, at("pipe" + QString::number(r) + ".dck"));
  // The size is fitted to the grid first; the window read back must come out at exactly this size.
  window_->resize(window_->fittedClientSize(QSize(250, 120)));
  const QSize client = window_->size();
  ASSERT_TRUE(window_->SaveTable(at("pipe.TBL")));
  EXPECT_FALSE(window_->isModified());
  const QByteArray saved = readBytes(at("pipe.TBL"));
  // The length of the file follows from its 4 runs and 2 columns alone.
  EXPECT_EQ(saved.size(), TableFileSize(4, 2));

  // A copy, because table() refers to the window that is destroyed two lines below.
  const ParametricTable before = table();
  const QPoint place = window_->pos();
  window_.reset();
  EXPECT_TRUE(TableForm.isNull());
  // ReadTable hands over a bare pointer, and the caller has to delete the window.
  std::unique_ptr<TableWindow> read(ReadTable(at("pipe.TBL")));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(TableForm.data(), read.get());
  EXPECT_TRUE(user_.messages.empty());
  EXPECT_EQ(read->windowTitle(), at("pipe.TBL"));
  EXPECT_FALSE(read->isModified());
  EXPECT_EQ(read->size(), client);
  EXPECT_EQ(read->grid()->model()->rowCount(), 4);
  EXPECT_EQ(read->grid()->model()->columnCount(), 2);
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(read->table().Columns[c - 1].Format, before.Columns[c - 1].Format);
    // Row 0 is included, so the titles are compared along with the values.
    for (int r = 0; r <= 4; ++r) EXPECT_EQ(read->table().GetS(c, r), before.GetS(c, r)) << c << ", " << r;
  }
  EXPECT_EQ(read->table().deckname(3), at("pipe3.dck"));

  read->move(place);  // where the saved window stood, whose screen position the file keeps too
  read->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(read.get()));
  ASSERT_TRUE(read->SaveTable(at("again.TBL")));
  const QByteArray again = readBytes(at("again.TBL"));
  ASSERT_EQ(again.size(), saved.size());
  // Compared one at a time, so that a failure names the first offset that differs.
  for (int i = 0; i < saved.size(); ++i) ASSERT_EQ(again[i], saved[i]) << "at offset " << i;
}

TEST_F(TableWindowTest, AMovedDeckIsFoundByTheTablesName) {
  // Only the extension of this path is used again: "moved.v1.TBL" up to its first point gives
  // "moved", and with ".Dck" that makes "moved.Dck". The capital letter is kept.
  table().FileName = "/gone/away/Pipe.Dck";
  ASSERT_TRUE(window_->SaveTable(at("moved.v1.TBL")));
  window_.reset();

  // Beside the table, under the table's name up to its first point with the deck's extension.
  writeBytes(at("moved.Dck"), kDeck);
  std::unique_ptr<TableWindow> found(ReadTable(at("moved.v1.TBL")));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(user_.messages.empty());
  // The table now names the deck that was found, not the path stored in the file.
  EXPECT_EQ(found->table().FileName, at("moved.Dck"));
  found.reset();

  QFile::remove(at("moved.Dck"));
  std::unique_ptr<TableWindow> missing(ReadTable(at("moved.v1.TBL")));
  ASSERT_NE(missing, nullptr);  // read all the same
  ASSERT_EQ(user_.messages.size(), 1u);
  // The message names the place beside the table that was tried last, not the stored path.
  EXPECT_EQ(user_.messages[0].text, "File " + at("moved.Dck") + " which is used by this table was not found.");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 1));
  EXPECT_EQ(user_.beeps, 1);
}

TEST_F(TableWindowTest, DamagedFilesAreRefusedWithAMessage) {
  ASSERT_TRUE(window_->SaveTable(at("good.TBL")));
  const QByteArray good = readBytes(at("good.TBL"));
  QByteArray miscounted = good;
  // The table was saved with 4 runs, so a count of 9 no longer agrees with the length of the file.
  miscounted[260] = 9;  // more runs than the file holds
  // Two bytes too few and two too many are both refused: the length has to be exact.
  const std::pair<const char*, QByteArray> files[] = {
      {"short.TBL", good.left(good.size() - 2)}, {"long.TBL", good + "xx"}, {"miscounted.TBL", miscounted}};
  for (const auto& [name, bytes] : files) {
    writeBytes(at(name), bytes);
    user_.messages.clear();
    EXPECT_EQ(ReadTable(at(name)), nullptr) << name;
    ASSERT_EQ(user_.messages.size(), 1u) << name;
    EXPECT_EQ(user_.messages[0].text, BadTableFileMessage(at(name)));
  }
  EXPECT_EQ(TableForm.data(), window_.get());  // the table there was stays the table
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
