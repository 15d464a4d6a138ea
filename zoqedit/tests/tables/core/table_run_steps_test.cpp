// Run Table's steps over a scripted host: the save question, the commands, the form programs, the
// stop, and what is deleted.
#include "tables/core/table_run_steps.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// A deck window of any kind, ZOQSED forms included.
struct FakeDeckWindow : TableDeckWindow {
  // The defaults describe an unchanged deck editor whose save succeeds, so a test sets just the
  // fields it is about.
  WindowKind kind_ = WindowKind::DeckEditor;
  bool changed_ = false, saves_ = true;
  int saved = 0;
  // The order is fixed by the four overrides below: before the table, after the table, before a
  // run, after a run. FormProgramsByKind fills the array by these indices.
  QString texts[4];
  WindowKind kind() const override { return kind_; }
  bool changed() const override { return changed_; }
  // The call is counted before the result is given, so a failed save raises saved as well.
  bool save() override { return ++saved, saves_; }
  QString beforeTable() const override { return texts[0]; }
  QString afterTable() const override { return texts[1]; }
  QString beforeRun() const override { return texts[2]; }
  QString afterRun() const override { return texts[3]; }
};

// The host answers from plain fields and writes the calls it gets into log in order, so a test can
// compare a whole run with one list. Deletions, questions and the full commands go into lists of
// their own.
struct FakeHost : TableRunHost {
  FakeDeckWindow* window = nullptr;
  TableSaveAnswer answer = TableSaveAnswer::Yes;
  QStringList decks = {"/r/p1.dck", "/r/p2.dck", "/r/p3.dck"};
  bool writeFails = false, stop = false;
  int stopAfterRun = 0;  // the user presses Stop table while this run waits
  QString executable, chosen;
  QStringList log, questions, deleted;
  std::vector<RunCommand> commands;
  bool running = false;

  TableDeckWindow* deckWindow() override { return window; }
  // The comma operator records the question first and then returns the scripted answer.
  TableSaveAnswer askSave(const QString& q) override { return questions << q, answer; }
  void beginRun() override { running = true, log << "begin"; }
  void endRun() override { running = false, log << "end"; }
  // The deck names are returned even when failed is set, so the steps have to go by the flag and
  // not by an empty list.
  QStringList writeRunDecks(bool& failed) override {
    failed = writeFails;
    log << "write";
    return decks;
  }
  bool stopRequested() override { return stop; }
  QString executableIn(const QString& folder) override { return folder + "/ZOQEXE"; }
  QString chooseZoqmixFolder(const QString&) override { return log << "choose", chosen; }
  // Records the command before it decides anything, so a failing program shows up in commands too.
  // A program whose name contains "fails" reports failure; others succeed.
  bool runProgram(const RunCommand& c) override {
    commands.push_back(c);
    log << c.line;
    // stopAfterRun counts from one and 0 means no stop: with 2, the command whose first argument
    // is decks[1], "/r/p2.dck", raises the flag. That run itself still succeeds. value() gives an
    // empty string where a command has no arguments, where an index would be out of range.
    if (stopAfterRun && c.arguments.value(0) == decks.value(stopAfterRun - 1)) stop = true;
    return !c.program.contains("fails");
  }
  void showProgress(int run) override { log << "progress " + QString::number(run); }
  void hideProgress() override { log << "hide"; }
  void processEvents() override {}
  void deleteRunDeck(const QString& name) override { deleted << name; }
  void updateMenu() override { log << "menu"; }
};

// The temporary folder holds a ZOQEXE file, so the steps find their runner and ask for no folder
// unless a test removes it.
class TableRunStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path();
    test_support::writeBytes(folder_ + "/ZOQEXE", "#!/bin/sh\n");
  }
  // The folder goes in by address, so a folder chosen during the run comes back in folder_.
  TableRunOutcome run(bool hide = false, bool keep = false) {
    return RunTableSteps(host_, {&folder_, "/r/p.dck", "/prog", hide, keep});
  }
  QTemporaryDir dir_;
  QString folder_;
  FakeHost host_;
};

TEST_F(TableRunStepsTest, RunsEveryDeckInTurnThenDeletesThem) {
  EXPECT_EQ(run(true), TableRunOutcome::Ran);
  const QString exe = folder_ + "/ZOQEXE";
  // Progress 0 is shown before the first run, then each run's own number just before its program
  // starts. The menu is updated last, after the run has ended.
  EXPECT_EQ(host_.log, QStringList({"begin", "write", "progress 0", "progress 1", exe + " \"/r/p1.dck\"  /N /H", "progress 2",
                                    exe + " \"/r/p2.dck\"  /N /H", "progress 3", exe + " \"/r/p3.dck\"  /N /H", "hide", "end",
                                    "menu"}));
  EXPECT_EQ(host_.commands[1].program, exe);
  EXPECT_EQ(host_.commands[1].arguments, QStringList({"/r/p2.dck", "/N", "/H"}));
  EXPECT_EQ(host_.deleted, host_.decks);
  EXPECT_TRUE(host_.questions.isEmpty());  // no deck window: no question
}

TEST_F(TableRunStepsTest, KeptDecksStayAndTheLineHasNoHide) {
  EXPECT_EQ(run(false, true), TableRunOutcome::Ran);
  EXPECT_EQ(host_.commands[0].line, folder_ + "/ZOQEXE \"/r/p1.dck\"  /N");
  EXPECT_TRUE(host_.deleted.isEmpty());
}

TEST_F(TableRunStepsTest, AStopEndsTheLoopButTheDecksStillGo) {
  host_.stopAfterRun = 2;
  EXPECT_EQ(run(), TableRunOutcome::Ran);
  // The stop comes up during the second of three runs: that run finishes, the third never starts,
  // and all three decks are deleted, the unused one included.
  EXPECT_EQ(host_.commands.size(), 2u);
  EXPECT_EQ(host_.deleted, host_.decks);
  EXPECT_FALSE(host_.running);
}

TEST_F(TableRunStepsTest, SaveQuestionOfAChangedDeck) {
  FakeDeckWindow window;
  window.changed_ = true;
  host_.window = &window;
  host_.answer = TableSaveAnswer::Cancel;
  EXPECT_EQ(run(), TableRunOutcome::Cancelled);
  EXPECT_EQ(host_.questions, QStringList({"Do you wish to save file /r/p.dck before running the table?"}));
  // Cancel is taken before beginRun, so nothing has to be undone.
  EXPECT_TRUE(host_.log.isEmpty());

  host_.answer = TableSaveAnswer::Yes;
  window.saves_ = false;  // a failed save runs nothing
  EXPECT_EQ(run(), TableRunOutcome::Failed);
  EXPECT_TRUE(host_.commands.empty());

  window.saves_ = true;
  EXPECT_EQ(run(), TableRunOutcome::Ran);
  // Two saves: the one that failed and the one that let the table run. The No below runs the table
  // without a third.
  EXPECT_EQ(window.saved, 2);
  host_.answer = TableSaveAnswer::No;
  EXPECT_EQ(run(), TableRunOutcome::Ran);
  EXPECT_EQ(window.saved, 2);
}

TEST_F(TableRunStepsTest, FormProgramsByKind) {
  FakeDeckWindow form;
  form.texts[0] = "before_table";
  form.texts[1] = "after_table";
  form.texts[2] = "before_run";
  form.texts[3] = "after";  // 5 characters: set
  host_.decks = {"/r/p1.dck"};
  // Turns the recorded commands into short names, knowing a deck run by its /N argument, and
  // empties the list so that the next kind of window starts afresh.
  auto programs = [this] {
    QStringList names;
    for (const RunCommand& c : host_.commands) names << (c.arguments.contains("/N") ? "zoqexe" : c.program);
    host_.commands.clear();
    return names;
  };
  host_.window = &form;
  form.kind_ = WindowKind::FormPage;
  run();
  // The table programs enclose the whole loop and the run programs enclose each deck. With a
  // single deck, each of the four appears once.
  EXPECT_EQ(programs(), QStringList({"before_table", "before_run", "zoqexe", "after", "after_table"}));
  form.kind_ = WindowKind::FormSource;
  run();
  EXPECT_EQ(programs(), QStringList({"before_run", "zoqexe", "after"}));
  form.kind_ = WindowKind::DeckEditor;
  run();
  EXPECT_EQ(programs(), QStringList({"zoqexe"}));
  form.kind_ = WindowKind::FormPage;
  form.texts[2] = "fails";  // a program that fails ends the table: no deck is deleted
  // The three runs above deleted their decks, and those names would hide whether this one deletes
  // any.
  host_.deleted.clear();
  EXPECT_EQ(run(), TableRunOutcome::Ended);
  EXPECT_EQ(programs(), QStringList({"before_table", "fails"}));
  EXPECT_TRUE(host_.deleted.isEmpty());
  // Even a table ended by a failing program goes through endRun; without it the host would go on
  // counting as running.
  EXPECT_FALSE(host_.running);
}

TEST_F(TableRunStepsTest, FailedDecksAndAMissingRunner) {
  host_.writeFails = true;
  EXPECT_EQ(run(), TableRunOutcome::Failed);
  EXPECT_TRUE(host_.commands.empty());
  // The decks are written after beginRun, so this failure too must end the run.
  EXPECT_FALSE(host_.running);

  host_.writeFails = false;
  QFile::remove(folder_ + "/ZOQEXE");
  EXPECT_EQ(run(), TableRunOutcome::Cancelled);  // the folder dialog was cancelled
  EXPECT_TRUE(host_.log.contains("choose"));
  EXPECT_TRUE(host_.commands.empty());
  host_.chosen = "/elsewhere";
  EXPECT_EQ(run(), TableRunOutcome::Ran);
  // The chosen folder replaces the caller's, so a later run starts from it.
  EXPECT_EQ(folder_, "/elsewhere");
  EXPECT_EQ(host_.commands[0].program, "/elsewhere/ZOQEXE");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
