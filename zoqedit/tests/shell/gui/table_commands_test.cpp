// The Parametrics menu and Run Table in the main window: New Table from a deck window, table runs
// through the stand-in runner and a slow fake, the stop, what a run refuses, and a ZOQSED form's
// save and programs through the form's side of the table run.
#include "shell/table_commands.h"

#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/core/table_deck_window.h"
#include "common/progress_window.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/simulation_run.h"
#include "tables/core/table_edits.h"
#include "tables/core/table_run_steps.h"
#include "tables/table_dialogs.h"
#include "../../fake_interaction.h"
#include "run_shell_fixture.h"
#include "../../test_support.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::kExampleDeck;
using test_support::readBytes;
using test_support::writeBytes;
using test_support::writeScript;

QStringList linesOf(const QString& path) {
  QStringList lines = QString::fromUtf8(readBytes(path)).split(u'\n', Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

// A ZOQSED form window as the table run sees it, captioned unlike its file.
class FakeFormWindow : public ChildWindow, public TableDeckWindow {
 public:
  explicit FakeFormWindow(const QString& deck) : ChildWindow(WindowKind::FormPage) {
    setFileName(deck);
    setWindowTitle(QStringLiteral("Form of the pipe"));
  }
  WindowKind kind() const override { return ChildWindow::kind(); }
  bool changed() const override { return changed_; }
  bool save() override { return ++saves, saveWorks; }
  QString beforeTable() const override { return programs[0]; }
  QString afterTable() const override { return programs[1]; }
  QString beforeRun() const override { return programs[2]; }
  QString afterRun() const override { return programs[3]; }

  bool changed_ = true, saveWorks = true;
  int saves = 0;
  QString programs[4];
};

class TableCommandsTest : public test_support::RunShellTest {
 protected:
  void SetUp() override {
    RunShellTest::SetUp();
    // Every progress update is drawn, so that each run's text can be seen.
    Compiling = new TCompiling(shell_.get(), [this] { return tick_ += 1000; });
  }

  void TearDown() override {
    if (TableForm) TableForm->table().Modified = false;
    GeneralSettings.KeepRunDecks = false;
    RunShellTest::TearDown();
  }

  QMdiSubWindow* frameOf(QWidget* child) { return qobject_cast<QMdiSubWindow*>(child->parentWidget()); }

  // New Table from the menu on the active deck window, the constants chosen in the dialog.
  void newTable(const QStringList& names, const QString& runs) {
    user_.onModal = [names, runs](QDialog& shown) {
      auto& dialog = dynamic_cast<TNewTableDlg&>(shown);
      for (const QString& name : names) {
        dialog.SrcList->clearSelection();
        dialog.SrcList->findItems(name, Qt::MatchExactly).first()->setSelected(true);
        dialog.IncludeBtn->click();
      }
      dialog.Runs->setText(runs);
      dialog.OKBtn->click();
    };
    item("NewTable1")->trigger();
    user_.onModal = nullptr;
  }

  // A table of the example deck over STOP: 24, 48, ... hours.
  TableWindow& stopTable(int runs) {
    openDeck(deck_);
    newTable({"STOP "}, QString::number(runs));
    EXPECT_TRUE(TableForm);
    for (int r = 1; r <= runs; ++r) TableForm->table().value(1, r) = 24 * r;
    return *TableForm;
  }

  // A stand-in for ZOQEXE that adds its arguments as one line to "log" beside itself, then waits.
  QString fakeRunnerFolder(const char* pauseSeconds) {
    const QString folder = at("fake");
    QDir().mkpath(folder);
    writeScript(folder + "/ZOQEXE", QByteArray("#!/bin/sh\necho \"run $*\" >> \"$(dirname \"$0\")/log\"\nsleep ") +
                                        pauseSeconds + "\n");
    return folder;
  }
  // A program of a form that adds its word to the fake runner's log.
  QString logProgram(const char* word) {
    const QString path = at("fake/") + QString::fromLatin1(word);
    writeScript(path, QByteArray("#!/bin/sh\necho ") + word + " >> \"$(dirname \"$0\")/log\"\n");
    return path;
  }
  QString progressText() const { return Compiling->label1->text() + Compiling->LineL->text(); }

  std::int64_t tick_ = 0;
};

TEST_F(TableCommandsTest, NewTableWarnsOfADeckWithoutConstantsAndIgnoresOtherWindows) {
  const QString plain = at("plain.dck");
  writeBytes(plain, "VERSION 17\r\nSIMULATION 0 1 1\r\nEND\r\n");
  openDeck(plain);
  item("NewTable1")->trigger();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "File " + plain + " does not have any ZOQMIX Constant statements.");
  EXPECT_EQ(user_.messages[0].kind.icon, MessageIcon::Warning);
  EXPECT_EQ(user_.messages[0].kind.buttons, std::vector<MessageAnswer>{MessageAnswer::Ok});
  EXPECT_EQ(user_.beeps, 0);
  EXPECT_TRUE(user_.modalTitles.isEmpty());

  const QString notes = at("notes.txt");
  writeBytes(notes, "CONSTANTS 1\r\nA = 1\r\nEND\r\n");
  files().readFile(notes);
  ASSERT_EQ(ActiveChild->kind(), WindowKind::OtherText);
  newTable({"A "}, "5");
  EXPECT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.modalTitles.isEmpty());
  EXPECT_FALSE(TableForm);
}

TEST_F(TableCommandsTest, NewTableMakesTheTableWindowNamedAfterTheDeck) {
  struct Case {
    const char* deck;
    const char* table;
  } cases[] = {{"daily_window_mean.dck", "daily_window_mean.TBL"}, {"my.dir/pipe.v2.dck", "my.dir/pipe.TBL"}};
  QDir().mkpath(at("my.dir"));
  for (const Case& c : cases) {
    const QString deck = at(QString::fromLatin1(c.deck));
    QFile::copy(kExampleDeck, deck);
    openDeck(deck);
    newTable({"STOP ", "STEP "}, "5");
    ASSERT_TRUE(TableForm) << c.deck;
    const QString table = at(QString::fromLatin1(c.table));
    EXPECT_EQ(ActiveChild->kind(), WindowKind::Table);
    EXPECT_EQ(ActiveChild->windowTitle(), table);
    EXPECT_EQ(item("Table1")->text(), "Table " + table);
    EXPECT_TRUE(item("Table1")->isEnabled());
    const ParametricTable& made = TableForm->table();
    EXPECT_EQ(made.FileName, deck);
    EXPECT_EQ(made.GetS(1, 0), "STOP ");
    EXPECT_EQ(made.GetS(2, 0), "STEP ");
    EXPECT_EQ(made.Columns[1].ColNo, 2);
    EXPECT_EQ(made.Runs, 5);
    EXPECT_EQ(made.GetS(2, 5), "Enter value");
    EXPECT_TRUE(TableForm->isModified());

    item("Save1")->trigger();
    EXPECT_EQ(readBytes(table).size(), TableFileSize(5, 2));
    EXPECT_TRUE(readBytes(deck).startsWith("VERSION 17"));  // the deck itself is never the table's file
    EXPECT_FALSE(TableForm->isModified());
  }
}

// Save keeps a table a table file: one saved as another name is saved again beside it as ".TBL".
TEST_F(TableCommandsTest, SaveWritesATableFile) {
  stopTable(2);
  auto* child = qobject_cast<ChildWindow*>(TableForm->parentWidget());
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(child->saveWindowAs(at("copy.txt")));
  EXPECT_EQ(readBytes(at("copy.txt")).size(), TableFileSize(2, 1));
  TableForm->table().value(1, 1) = 12;
  item("Save1")->trigger();
  EXPECT_EQ(readBytes(at("copy.TBL")).size(), TableFileSize(2, 1));
  EXPECT_EQ(child->windowTitle(), at("copy.TBL"));
  EXPECT_FALSE(TableForm->isModified());
}

// A table over STOP of the example deck runs five decks in turn; each writes its own output of
// STOP + 1 rows under a header, and the decks go afterwards unless they are to be kept.
TEST_F(TableCommandsTest, RunTableRunsEveryDeckThroughTheRunner) {
  stopTable(5);
  item("RunTable1")->trigger();
  EXPECT_TRUE(user_.messages.empty()) << user_.messages[0].text.toStdString();
  for (int r = 1; r <= 5; ++r) {
    const QString run = at("daily_window_mean" + QString::number(r));
    EXPECT_EQ(linesOf(run + ".out").size(), 24 * r + 2) << r;
    EXPECT_TRUE(readBytes(run + ".log").contains("Exit status: 0")) << r;
    EXPECT_FALSE(QFile::exists(run + ".dck")) << r;
  }
  EXPECT_EQ(item("RunTable1")->text(), RunTableCaption);
  EXPECT_FALSE(shell_->isRunning);

  GeneralSettings.KeepRunDecks = true;
  TableForm->table().value(1, 1) = 12;
  item("RunTable1")->trigger();
  EXPECT_EQ(linesOf(at("daily_window_mean1.out")).size(), 14);
  const QStringList kept = linesOf(at("daily_window_mean1.dck"));
  EXPECT_TRUE(kept.contains("STOP=12"));
  EXPECT_TRUE(kept.contains("ASSIGN \"***.out\" 12"));  // the case of every line as it was
  EXPECT_EQ(TableForm->table().deckname(1), at("daily_window_mean1.dck"));
}

TEST_F(TableCommandsTest, AChangedDeckIsOfferedForSavingFirst) {
  stopTable(2);
  auto* editor = qobject_cast<DeckEditorWindow*>(files().childWindows().first());
  ASSERT_NE(editor, nullptr);
  editor->editor()->document()->setModified(true);
  user_.answers = {MessageAnswer::Cancel};
  item("RunTable1")->trigger();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "Do you wish to save file " + deck_ + " before running the table?");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 7));
  EXPECT_EQ(user_.beeps, 1);
  EXPECT_FALSE(QFile::exists(at("daily_window_mean1.out")));

  user_.answers = {MessageAnswer::Yes};
  item("RunTable1")->trigger();
  EXPECT_FALSE(editor->isModified());
  EXPECT_TRUE(QFile::exists(at("daily_window_mean2.out")));
}

// Stop table while run 2 of 5 waits: that wait ends at once, runs 3 to 5 never start, the caption is
// "Run Table" again and the decks go.
TEST_F(TableCommandsTest, ASecondPressStopsTheTableAfterTheRunItEnds) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("2");
  stopTable(5);
  item("HideZOQMIX1")->trigger();
  QStringList progress;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (progressText().startsWith("ZOQMIX Run") && !progress.contains(progressText())) progress << progressText();
  });
  watch.start(10);
  QString captionDuring;
  QTimer press;
  press.setSingleShot(false);
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (linesOf(at("fake/log")).size() < 2) return;
    press.stop();
    captionDuring = item("RunTable1")->text();
    user_.answers = {MessageAnswer::No};  // ZOQEXE keeps running; only the wait ends
    item("RunTable1")->trigger();
  });
  press.start(20);

  QElapsedTimer clock;
  clock.start();
  item("RunTable1")->trigger();
  EXPECT_LT(clock.elapsed(), 3900);  // two runs of two seconds each had not ended
  EXPECT_EQ(captionDuring, StopTableCaption);
  EXPECT_EQ(item("RunTable1")->text(), RunTableCaption);
  EXPECT_FALSE(shell_->isRunning);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, EndZoqexeQuestion(deck_));
  EXPECT_EQ(progress, QStringList({"ZOQMIX Run 1", "ZOQMIX Run 2"}));
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(QFile::exists(at("daily_window_mean" + QString::number(r) + ".dck"))) << r;

  QTest::qWait(2500);
  const QStringList log = linesOf(at("fake/log"));
  EXPECT_EQ(log, QStringList({"run " + at("daily_window_mean1.dck") + " /N /H", "run " + at("daily_window_mean2.dck") + " /N /H"}));
}

// While a table runs, what the loop reads stays: the table and deck windows do not close, New Table,
// Insert/Delete Runs, opening a table and leaving the program are refused, and Calculate is off.
TEST_F(TableCommandsTest, ARunningTableKeepsWhatItReads) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("1");
  TableWindow& table = stopTable(2);
  ASSERT_TRUE(table.SaveTable(at("daily_window_mean.TBL")));
  auto* editor = files().childWindows().first();
  user_.modalTitles.clear();
  bool calculateDuring = true, userCommandDuring = true;
  int windowsDuring = 0;
  std::vector<size_t> refusals;  // the messages shown after each try
  QTimer::singleShot(300, [&] {
    calculateDuring = item("Calculate1")->isEnabled();
    userCommandDuring = item("UserCommand") && item("UserCommand")->isEnabled();
    const std::function<void()> tries[] = {
        [&] { frameOf(TableForm->parentWidget())->close(); },
        [&] { frameOf(editor)->close(); },
        [&] { files().readFile(at("daily_window_mean.TBL")); },
        [&] { item("InsertDeleteRuns1")->trigger(); },
        [&] {
          shell_->mdiArea()->setActiveSubWindow(frameOf(editor));
          item("NewTable1")->trigger();
        },
        [&] { item("Exit1")->trigger(); },
    };
    for (const auto& attempt : tries) {
      attempt();
      refusals.push_back(user_.messages.size());
    }
    windowsDuring = files().childWindows().size();
  });
  item("RunTable1")->trigger();
  EXPECT_FALSE(calculateDuring);
  EXPECT_FALSE(userCommandDuring);
  EXPECT_EQ(windowsDuring, 2);
  EXPECT_TRUE(user_.modalTitles.isEmpty());
  EXPECT_EQ(refusals, (std::vector<size_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(shell_->isVisible());
  EXPECT_FALSE(ShellClosing);
  for (const auto& message : user_.messages) EXPECT_EQ(message.text, TableRunningMessage());
  EXPECT_EQ(TableForm.data(), &table);
  EXPECT_EQ(linesOf(at("fake/log")).size(), 2);  // both runs ran
}

// A ZOQSED form is found by its file, saved as its window saves, and its programs run around the
// whole table (form page only) and around each run.
TEST_F(TableCommandsTest, AFormDeckIsSavedAndItsProgramsRunAroundTheRuns) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("0");
  auto* form = new FakeFormWindow(deck_);
  form->programs[0] = logProgram("before-table");
  form->programs[1] = logProgram("after-table");
  form->programs[2] = logProgram("before-run");
  form->programs[3] = logProgram("after-run");
  shell_->addChild(form);
  shell_->mdiArea()->setActiveSubWindow(frameOf(form));
  ASSERT_EQ(ActiveChild.data(), form);
  newTable({"STOP "}, "2");
  ASSERT_TRUE(TableForm);
  EXPECT_EQ(TableForm->table().FileName, deck_);
  TableForm->table().value(1, 1) = 24;
  TableForm->table().value(1, 2) = 48;

  form->saveWorks = false;
  user_.answers = {MessageAnswer::Yes};
  item("RunTable1")->trigger();  // the deck was not written: nothing runs
  EXPECT_EQ(form->saves, 1);
  EXPECT_FALSE(QFile::exists(at("fake/log")));

  form->saveWorks = true;
  user_.answers = {MessageAnswer::Yes};
  item("RunTable1")->trigger();
  EXPECT_EQ(form->saves, 2);
  const QString run1 = "run " + at("daily_window_mean1.dck") + " /N";
  const QString run2 = "run " + at("daily_window_mean2.dck") + " /N";
  EXPECT_EQ(linesOf(at("fake/log")), QStringList({"before-table", "before-run", run1, "after-run", "before-run", run2,
                                                  "after-run", "after-table"}));

  // Its source page runs only the programs of each run.
  QFile::remove(at("fake/log"));
  form->setKind(WindowKind::FormSource);
  form->changed_ = false;
  item("RunTable1")->trigger();
  EXPECT_EQ(linesOf(at("fake/log")), QStringList({"before-run", run1, "after-run", "before-run", run2, "after-run"}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
