// The table dialogs on a table window: the lists of New Table and Insert/Delete Vars, Alter Table's
// fills and Insert/Delete Runs, each refusal answered by a beep and the selected field.
#include "tables/table_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "common/core/program_state.h"
#include "tables/table_window.h"
#include "zoqsed/core/deck_scanner.h"
#include "../../fake_interaction.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using testing::FakeInteraction;

// Keeps the order of the rows, so comparisons check the sorting as well as the content.
QStringList texts(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// Walks the rows instead of asking for the selected items, which Qt returns in no promised order.
QStringList selected(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->isSelected()) items << list.item(i)->text();
  return items;
}

// Runs count from 1, since row 0 holds the column's title. The texts are what a cell shows, not
// the stored numbers.
QStringList columnTexts(const ParametricTable& table, int col) {
  QStringList column;
  for (int r = 1; r <= table.Runs; ++r) column << table.GetS(col, r);
  return column;
}

// The dialogs read the constants from the global DeckUnitList and work on the current table window
// without being handed it. Each test therefore gets a fresh list, and a test that needs a table
// calls table5() before it builds a dialog.
class TableDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names are out of order and one is empty, to show that the dialog sorts them and leaves
    // the unnamed one out. The space at the end belongs to the name, so lookups must include it.
    DeckUnitList = std::vector<TEqEntry>{{"ZETA ", "[m]", "Length of pipe", 0},
                                         {"ALPHA ", "", "No description available", 0},
                                         {"", "", "No description available", 0},
                                         {"MID ", "[kg]", "Mass", 0}};
  }
  // The list is global and would otherwise reach the tests that follow.
  void TearDown() override { DeckUnitList.reset(); }

  // A table window of the columns A and B over 5 runs, the values 1 to 5 in both.
  TableWindow& table5() {
    ParametricTable table = NewParametricTable("/d/pipe.dck", {"ALPHA ", "ZETA "}, 5);
    for (int r = 1; r <= 5; ++r) table.value(1, r) = table.value(2, r) = r;
    // Cleared so that a later isModified() reports just what the dialog did.
    table.Modified = false;
    // The new window is built before the assignment destroys the previous one, so for a moment
    // both exist when a loop calls this again.
    window_ = std::make_unique<TableWindow>(std::move(table));
    return *window_;
  }
  ParametricTable& table() { return window_->table(); }
  static void select(QListWidget& list, const QStringList& names) {
    list.clearSelection();
    // The name must match exactly, the space at the end included: first() may not be called on the
    // empty result of a name that isn't there.
    for (const QString& name : names) list.findItems(name, Qt::MatchExactly).first()->setSelected(true);
  }

  // Declared before window_, so it is destroyed after it and is still there while the window
  // closes down.
  FakeInteraction user_;
  std::unique_ptr<TableWindow> window_;
};

TEST_F(TableDialogsTest, NewTableListsTheNamedConstantsSortedAndMovesThemAsThePrintDialogDoes) {
  TNewTableDlg dialog("/d/pipe.dck", false);
  EXPECT_EQ(dialog.windowTitle(), "New Parametric Table");
  EXPECT_EQ(texts(*dialog.SrcList), QStringList({"ALPHA ", "MID ", "ZETA "}));
  EXPECT_EQ(dialog.Runs->text(), "10");
  // With no constant chosen there is no table to make, so OK stays off until something is moved
  // across, and goes off again once the list is emptied.
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  EXPECT_FALSE(dialog.ExcludeBtn->isEnabled());

  select(*dialog.SrcList, {"ALPHA ", "ZETA "});
  dialog.IncludeBtn->click();  // walked from the last item up: they arrive in reverse order
  EXPECT_EQ(texts(*dialog.DstList), QStringList({"ZETA ", "ALPHA "}));
  // After the move the item left behind is selected, so Include can be pressed again at once.
  EXPECT_EQ(selected(*dialog.SrcList), QStringList({"MID "}));
  EXPECT_TRUE(dialog.OKBtn->isEnabled());

  dialog.ExAllBtn->click();
  EXPECT_EQ(texts(*dialog.SrcList), QStringList({"ALPHA ", "MID ", "ZETA "}));  // sorted again
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  dialog.IncAllBtn->click();
  EXPECT_EQ(texts(*dialog.DstList), QStringList({"ALPHA ", "MID ", "ZETA "}));
  // The source list is empty now, so there is nothing left to include.
  EXPECT_FALSE(dialog.IncludeBtn->isEnabled());

  // A press on an item tells its unit and description.
  QListWidget& list = *dialog.DstList;
  // The press below goes to a position on the list's viewport, so the dialog has to be on screen
  // and laid out first.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Row 2 is "ZETA ", because Include All has just brought the three names over in sorted order.
  const QRect zeta = list.visualItemRect(list.item(2));
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, zeta.center());
  EXPECT_EQ(dialog.Label1->text(), "[m]");
  EXPECT_EQ(dialog.Label2->text(), "Length of pipe");
}

TEST_F(TableDialogsTest, NewTableMakesColumnsOfTheChosenConstantsOrRefusesItsInput) {
  // Spaces around the number are accepted. A word, zero, a fraction and 10000 are refused.
  struct Case {
    const char* runs;
    bool accepted;
  } cases[] = {{"5", true}, {" 7 ", true}, {"five", false}, {"0", false}, {"10000", false}, {"2.5", false}};
  for (const Case& c : cases) {
    // The fake user outlives each pass, so the count must start again for the check of exactly one
    // beep.
    user_.beeps = 0;
    TNewTableDlg dialog("/d/pipe.dck", false);
    dialog.show();
    select(*dialog.SrcList, {"MID "});
    dialog.IncludeBtn->click();
    dialog.Runs->setText(QString::fromLatin1(c.runs));
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.runs;
    if (!c.accepted) {
      EXPECT_EQ(user_.beeps, 1) << c.runs;
      // The whole field is selected, so the user's next key replaces the refused text.
      EXPECT_EQ(dialog.Runs->selectedText(), dialog.Runs->text()) << c.runs;
      continue;
    }
    const ParametricTable made = dialog.newTable();
    // " 7 " must give 7 runs, so the expected count is taken from the trimmed text.
    EXPECT_EQ(made.Runs, QString::fromLatin1(c.runs).trimmed().toInt());
    ASSERT_EQ(made.columnCount(), 1);
    EXPECT_EQ(made.Columns[0].ColNo, 1);
    EXPECT_EQ(made.Columns[0].Title, "MID ");
    EXPECT_EQ(made.Columns[0].Format, (DecForm{DecStyle::Default, 4}));
    // A new table holds no numbers yet: its cells show "Enter value" in every run.
    EXPECT_EQ(columnTexts(made, 1), QStringList(made.Runs, "Enter value"));
  }
}

TEST_F(TableDialogsTest, NewTableRefusesNamesLongerThanATitleHolds) {
  // The name has 31 characters before its final space. It must be added before the dialog is
  // built, because the constructor fills the list.
  DeckUnitList->push_back({"A_CONSTANT_NAME_OF_THIRTY_ONE_C ", "", "", 0});
  TNewTableDlg dialog("/d/pipe.dck", false);
  dialog.IncAllBtn->click();
  dialog.OKBtn->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // The other names are fine, so there is one message, and it gives the long name without its
  // final space.
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, OverlongTitleMessage("A_CONSTANT_NAME_OF_THIRTY_ONE_C"));
}

// The old table is asked about only once the new one's input is good; Cancel keeps it and the dialog.
TEST_F(TableDialogsTest, NewTableAsksTheOldTablesQuestionAfterItsOwnChecks) {
  table5();
  table().FN = "/d/pipe.TBL";
  table().Modified = true;
  TNewTableDlg dialog("/d/pipe.dck", false);
  dialog.IncAllBtn->click();
  // The run count is bad, so OK stops at its own check: the changed table must not be asked about
  // for a dialog that cannot go on.
  dialog.Runs->setText("x");
  dialog.OKBtn->click();
  EXPECT_TRUE(user_.messages.empty());

  dialog.Runs->setText("3");
  user_.answers = {MessageAnswer::Cancel};
  dialog.OKBtn->click();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, TableChangedQuestion("/d/pipe.TBL"));
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // After Cancel the old window is still the current table.
  EXPECT_EQ(TableForm.data(), window_.get());

  // No gives up the old table's changes and lets the same dialog finish.
  user_.answers = {MessageAnswer::No};
  dialog.OKBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(TableDialogsTest, InsertDeleteVarsKeepsTheValuesOfColumnsThatStay) {
  table5();
  // With true the dialog edits the present table: its columns start in the right-hand list and
  // only the constants not yet used are offered.
  TNewTableDlg dialog("/d/pipe.dck", true);
  EXPECT_EQ(texts(*dialog.DstList), QStringList({"ALPHA ", "ZETA "}));
  EXPECT_EQ(texts(*dialog.SrcList), QStringList({"MID "}));
  // Replaces the second column: ZETA goes out and MID comes in after ALPHA, which keeps its place
  // and values.
  select(*dialog.DstList, {"ZETA "});
  dialog.ExcludeBtn->click();
  select(*dialog.SrcList, {"MID "});
  dialog.IncludeBtn->click();
  dialog.OKBtn->click();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(table().columnCount(), 2);
  EXPECT_EQ(table().GetS(1, 0), "ALPHA ");
  EXPECT_EQ(columnTexts(table(), 1), QStringList({"1.0000", "2.000", "3.000", "4.000", "5.000"}));
  EXPECT_EQ(table().GetS(2, 0), "MID ");
  // The new column takes over nothing from the ZETA column that stood at the same place.
  EXPECT_EQ(columnTexts(table(), 2), QStringList(5, "Enter value"));
  EXPECT_TRUE(window_->isModified());
  // The model counts sections from 0, so section 1 is column 2. The view must show the new title
  // without a new window.
  EXPECT_EQ(window_->grid()->model()->headerData(1, Qt::Horizontal).toString(), "MID ");
}

TEST_F(TableDialogsTest, AlterTableFillsTheSelectedColumnWithASeries) {
  // Over runs 1 to 5, Increment adds 0.5 each time. LastValue reaches 3 in four equal steps, (3 -
  // 1) / 4 = 0.5, and so gives the same column. Multiplier doubles: 1, 2, 4, 8, 16. The last case
  // starts at run 4 and its 9999 is cut to run 5: runs 1 to 3 keep their values, run 4 gets 0 and
  // run 5 infinity, shown as a blank.
  struct Case {
    const char* first;
    const char* last;
    FillMode mode;
    const char* value;
    const char* step;
    QStringList column;
  } cases[] = {
      {"1", "5", FillMode::Increment, "1", "0.5", {"1.0000", "1.500", "2.000", "2.500", "3.000"}},
      {"1", "5", FillMode::LastValue, "1", "3", {"1.0000", "1.500", "2.000", "2.500", "3.000"}},
      {"1", "5", FillMode::Multiplier, "1", "2", {"1.0000", "2.000", "4.000", "8.000", "16.00"}},
      {"4", "9999", FillMode::Increment, "0", "INF", {"1.0000", "2.000", "3.000", "0.0", " "}},
  };
  for (const Case& c : cases) {
    table5();
    TAlterValuesDlg dialog;
    EXPECT_EQ(texts(*dialog.ListBox), QStringList({"ALPHA ", "ZETA "}));
    EXPECT_EQ(dialog.LastIncBox->text(), "Increment");
    EXPECT_EQ(dialog.LastRunV->text(), "5");
    // Row 1 of the list is table column 2. Column 1 is compared below to show that it is left
    // alone.
    dialog.ListBox->setCurrentRow(1);
    dialog.FirstRunV->setText(QString::fromLatin1(c.first));
    dialog.LastRunV->setText(QString::fromLatin1(c.last));
    // The mode serves as an index into the menu, so the entries must stand in the order of the
    // FillMode values.
    dialog.PopupMenu->actions()[int(c.mode)]->trigger();
    dialog.FirstValue->setText(QString::fromLatin1(c.value));
    dialog.IncorLast->setText(QString::fromLatin1(c.step));
    dialog.Button1->click();  // Apply: filled, the dialog stays
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(columnTexts(table(), 2), c.column) << c.first << " " << c.last << " " << c.step;
    EXPECT_EQ(columnTexts(table(), 1), QStringList({"1.0000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_TRUE(window_->isModified());
    // Apply leaves the run that was really used in the field, so the 9999 of the last case reads 5
    // afterwards.
    EXPECT_EQ(dialog.LastRunV->text(), "5");
    EXPECT_EQ(user_.beeps, 0);
  }
}

TEST_F(TableDialogsTest, AlterTableClearsARangeAndRefusesBadFields) {
  table5();
  TAlterValuesDlg dialog;
  dialog.show();
  dialog.ClearValues->click();
  EXPECT_FALSE(dialog.FirstValue->isVisible());
  EXPECT_FALSE(dialog.LastIncBox->isVisible());
  dialog.FirstRunV->setText("2");
  dialog.LastRunV->setText("3");
  // No column was picked here, yet column 1 is cleared: the dialog opens with the first one
  // selected.
  dialog.OKBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(columnTexts(table(), 1), QStringList({"1.0000", "Enter value", "Enter value", "4.000", "5.000"}));
  // The range is kept in the table, which is how the next dialog can start from it.
  EXPECT_EQ(table().FirstRun, 2);
  EXPECT_EQ(table().LastRun, 3);

  TAlterValuesDlg again;
  again.show();
  EXPECT_EQ(again.FirstRunV->text(), "2");  // the range last used
  // Clearing is not remembered along with the range: the value fields are back.
  EXPECT_TRUE(again.FirstValue->isVisible());
  // A first run past the end, 6 of 5, is refused, while a last run past the end is merely cut
  // down, as the 9999 above shows. An empty step is refused as well.
  const std::pair<QLineEdit*, const char*> refusals[] = {
      {again.FirstRunV, "one"}, {again.FirstRunV, "6"}, {again.LastRunV, "x"}, {again.FirstValue, "abc"}, {again.IncorLast, ""}};
  for (const auto& [field, text] : refusals) {
    // Every field gets a good value first, so the one changed afterwards is the sole reason for
    // the refusal.
    for (QLineEdit* edit : {again.FirstRunV, again.LastRunV, again.FirstValue, again.IncorLast}) edit->setText("1");
    field->setText(QString::fromLatin1(text));
    table().Modified = false;
    user_.beeps = 0;
    again.OKBtn->click();
    EXPECT_NE(again.result(), QDialog::Accepted) << text;
    EXPECT_EQ(user_.beeps, 1) << text;
    EXPECT_EQ(field->selectedText(), field->text()) << text;
    // The fields are checked before anything is written, so a refusal leaves the table unmarked.
    EXPECT_FALSE(window_->isModified()) << text;
  }
  for (QLineEdit* edit : {again.FirstRunV, again.LastRunV, again.FirstValue, again.IncorLast}) edit->setText("1");
  // The four fields are good now, so the beep can only come from the missing column.
  again.ListBox->clearSelection();
  user_.beeps = 0;
  again.OKBtn->click();
  EXPECT_EQ(user_.beeps, 1);  // no column chosen
}

TEST_F(TableDialogsTest, InsertDeleteRunsChangesTheGridOrClosesTheTable) {
  table5();
  {
    TInsertRunsDlg dialog;
    EXPECT_EQ(dialog.RowsEdit->text(), "10");
    EXPECT_TRUE(dialog.InsertButton->isChecked());
    EXPECT_TRUE(dialog.Attop->isChecked());
    EXPECT_EQ(dialog.AfterRowEdit->text(), "2");
    // The run number matters just for "after row", so its field is off while "at top" is chosen.
    EXPECT_FALSE(dialog.AfterRowEdit->isEnabled());
    dialog.AfterRow->click();
    EXPECT_TRUE(dialog.AfterRowEdit->isEnabled());
    dialog.RowsEdit->setText("3");
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // 5 runs and 3 new ones make 8. They go in behind run 2, so the old runs 3 to 5 become runs 6 to
  // 8 with their values.
  EXPECT_EQ(window_->grid()->model()->rowCount(), 8);
  EXPECT_EQ(columnTexts(table(), 2),
            QStringList({"1.0000", "2.000", "Enter value", "Enter value", "Enter value", "3.000", "4.000", "5.000"}));
  EXPECT_TRUE(window_->isModified());
  {
    TInsertRunsDlg dialog;
    // The new dialog starts at the top again, whatever the last one used, so deleting 2 takes runs
    // 1 and 2 and leaves 6.
    dialog.DeleteButton->click();
    dialog.RowsEdit->setText("2");
    dialog.OKBtn->click();
  }
  EXPECT_EQ(columnTexts(table(), 1), QStringList({"Enter value", "Enter value", "Enter value", "3.000", "4.000", "5.000"}));
  // The last run follows the new length; the old one would point past the end of the table.
  EXPECT_EQ(table().LastRun, 6);

  // Deleting all 6 runs would leave a table with none. The dialog asks the window to close instead
  // and doesn't touch the runs, so Runs is still 6.
  QSignalSpy closing(window_.get(), &TableWindow::closeRequested);
  TInsertRunsDlg dialog;
  dialog.DeleteButton->click();
  dialog.RowsEdit->setText("6");
  dialog.OKBtn->click();
  EXPECT_EQ(closing.count(), 1);
  EXPECT_EQ(table().Runs, 6);
}

TEST_F(TableDialogsTest, InsertDeleteRunsRefusesWhatWouldBreakTheTable) {
  // The table has 5 runs. Inserting after run 6 or run -1 names no place in it. Deleting 2 after
  // run 4 would need run 6, and inserting 9995 would make 10000 runs. rowsRefused tells which of
  // the two fields is to blame and so must be selected.
  struct Case {
    bool insert;
    const char* rows;
    const char* afterRow;  // nullptr: at top
    bool rowsRefused;
  } cases[] = {{true, "many", nullptr, true},  {true, "1", "6", false},     {true, "1", "-1", false},
               {false, "2", "4", true},        {true, "9995", nullptr, true}};
  for (const Case& c : cases) {
    table5();
    ErrorCode = 100;  // left over from an earlier error: it stops nothing here
    TInsertRunsDlg dialog;
    dialog.show();
    (c.insert ? dialog.InsertButton : dialog.DeleteButton)->click();
    if (c.afterRow) {
      dialog.AfterRow->click();
      dialog.AfterRowEdit->setText(QString::fromLatin1(c.afterRow));
    }
    dialog.RowsEdit->setText(QString::fromLatin1(c.rows));
    user_.beeps = 0;
    dialog.OKBtn->click();
    QLineEdit* field = c.rowsRefused ? dialog.RowsEdit : dialog.AfterRowEdit;
    EXPECT_NE(dialog.result(), QDialog::Accepted) << c.rows;
    EXPECT_EQ(user_.beeps, 1) << c.rows;
    EXPECT_EQ(field->selectedText(), field->text()) << c.rows;
    EXPECT_EQ(table().Runs, 5);
    EXPECT_FALSE(window_->isModified());

    // The refused dialog stays usable. 1 and 4 suit every case: an insert after run 4 has its
    // place, and a delete after run 4 takes run 5, the last one there is.
    dialog.RowsEdit->setText("1");
    dialog.AfterRowEdit->setText("4");
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.rows;
  }
  // The variable is global, so the value set in the loop must not reach other tests.
  ErrorCode = 0;
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
