/*
 * Runs RunCalculate against a scripted host that answers from preset fields and logs the calls, so
 * a test can compare the whole order of steps with one list. The path under test goes from the
 * target window through the form check, the save question, the folder lookup and the program runs
 * to loading results and refreshing the menu. A step that refuses, cancels or fails ends the path,
 * which shows as a log that stops there. The stored folder is passed by pointer, so a run can
 * change it. The helpers that pick the folder, the executable and the command text are also tested
 * directly.
 */
#include "shell/core/calculate_steps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>

#include "common/core/program_state.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// Answers the steps from a script and writes down what they asked for, in order.
struct ScriptedHost : CalculateHost {
  // Handed out by value in runTarget(), so a change made during a run is seen only if the steps
  // ask for the target again.
  RunTarget target;
  bool assignsOk = true;
  SaveAnswer saveAnswer = SaveAnswer::Yes;
  QString chosenFolder;
  // One entry is taken from the front for each program started, whether it is a form's own program
  // or the simulation, so the order of entries follows the order of runs.
  std::deque<bool> runResults;  // true when the script has run out
  QStringList log;
  QList<RunCommand> commands;
  QStringList questions, refusals, folderStarts;

  RunTarget runTarget() override { return target; }
  bool checkAssigns() override {
    log << "checkAssigns";
    return assignsOk;
  }
  // The question is kept apart from the log, which gets just "ask"; the expected step lists then
  // need no deck names in them.
  SaveAnswer askSave(const QString& question) override {
    log << "ask";
    questions << question;
    return saveAnswer;
  }
  bool saveWritten = true;
  QString nameGivenBySave;
  bool saveDeck() override {
    log << "save";
    // Imitates a save that gives a nameless deck its file. The modified flag is left as it was, so
    // a second run asks again.
    if (!nameGivenBySave.isEmpty())
      target.deck = nameGivenBySave;
    return saveWritten;
  }
  void restoreSavedDeck() override { log << "restore"; }
  void refuse(const QString& message) override {
    log << "refuse";
    refusals << message;
  }
  // An empty chosenFolder, the default, stands for a cancelled choice.
  QString chooseZoqmixFolder(const QString& start) override {
    log << "chooseFolder";
    folderStarts << start;
    return chosenFolder;
  }
  bool runProgram(const RunCommand& command) override {
    // The log gets the bare file name, because the full path lies in a temporary folder that
    // differs between runs; the full command goes to commands.
    log << "run " + QFileInfo(command.program).fileName();
    commands << command;
    if (runResults.empty())
      return true;
    const bool ok = runResults.front();
    runResults.pop_front();
    return ok;
  }
  void loadResults(const QString& deck) override { log << "results " + deck; }
  void updateMenu() override { log << "menu"; }
};

// A valid setup that would run straight through: the executable exists, the deck has a name and
// nothing is modified. Tests then spoil one condition at a time.
class CalculateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not created.
    ASSERT_TRUE(zoqmix.isValid() && program.isValid());
    exe = zoqmix.filePath("ZOQEXE");
    QFile file(exe);
    // Opening for writing creates an empty file. That is enough, since the steps look for its
    // existence and the host starts nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    stored = zoqmix.path();
    host.target = {WindowKind::DeckEditor, "/decks/a.dck", false, false, {}, {}};
  }
  CalculateOutcome run(bool hide = false, bool markupRun = false) {
    // Passing the address of stored lets a test see whether a newly chosen folder was written
    // back.
    return RunCalculate(host, {&stored, program.path(), markupRun, hide});
  }

  QTemporaryDir zoqmix, program;
  QString exe;
  QString stored;
  ScriptedHost host;
};

TEST_F(CalculateTest, AnUnchangedDeckRunsAndItsResultsAreEntered) {
  EXPECT_EQ(run(), CalculateOutcome::Ran);
  EXPECT_EQ(host.log, (QStringList{"run ZOQEXE", "results /decks/a.dck", "menu"}));
  // The command text puts quotes around the deck but not around the program path, and the argument
  // itself carries no quotes.
  EXPECT_EQ(host.commands.front(), (RunCommand{exe, {"/decks/a.dck"}, exe + " \"/decks/a.dck\""}));
  // DeckModified lives outside the host and follows the target's modified flag: false here, and
  // true in the changed-deck test even when the answer is Cancel.
  EXPECT_FALSE(DeckModified);
}

TEST_F(CalculateTest, OnlyDeckWindowsAreRun) {
  for (WindowKind kind : {WindowKind::None, WindowKind::OtherText, WindowKind::Listing, WindowKind::Log,
                          WindowKind::Output, WindowKind::Table, WindowKind::Plot}) {
    // The host outlives the loop pass, so its log has to be emptied or the entries of earlier
    // kinds would add up.
    host.log.clear();
    host.target.kind = kind;
    EXPECT_EQ(run(), CalculateOutcome::Refused) << int(kind);
    EXPECT_EQ(host.log, QStringList{"refuse"}) << int(kind);
  }
  // The refusals are not cleared in the loop, so the front one belongs to the first kind, None.
  EXPECT_EQ(host.refusals.front(), NoDeckToRunMessage());
}

// The form check comes before the question and is made for FormPage but not for FormSource.
// Answering No restores the saved deck when sourceEditor is set; otherwise the run goes on without
// a restore. Cancel ends everything after "ask".
TEST_F(CalculateTest, AChangedDeckIsOfferedForSavingFirst) {
  struct Case {
    WindowKind kind;
    bool sourceEditor;
    SaveAnswer answer;
    QStringList log;
  };
  const Case cases[] = {
      {WindowKind::DeckEditor, false, SaveAnswer::Cancel, {"ask"}},
      {WindowKind::DeckEditor, false, SaveAnswer::Yes, {"ask", "save", "run ZOQEXE", "results d.dck", "menu"}},
      {WindowKind::DeckEditor, false, SaveAnswer::No, {"ask", "run ZOQEXE", "results d.dck", "menu"}},
      {WindowKind::FormSource, true, SaveAnswer::No, {"ask", "restore", "run ZOQEXE", "results d.dck", "menu"}},
      {WindowKind::FormPage, true, SaveAnswer::No, {"checkAssigns", "ask", "restore", "run ZOQEXE", "results d.dck", "menu"}},
      {WindowKind::FormPage, false, SaveAnswer::No, {"checkAssigns", "ask", "run ZOQEXE", "results d.dck", "menu"}},
  };
  for (const Case& c : cases) {
    host.log.clear();
    // The third value marks the deck as modified, which is what brings up the question; the last
    // two are the form's programs, empty here.
    host.target = {c.kind, "d.dck", true, c.sourceEditor, {}, {}};
    host.saveAnswer = c.answer;
    run();
    EXPECT_EQ(host.log, c.log) << int(c.kind) << " " << int(c.answer);
    EXPECT_TRUE(DeckModified);
  }
  EXPECT_EQ(host.questions.front(), "Do you wish to save file d.dck before calling ZOQMIX?");
}

// Without a name and without changes there is nothing to save, so the run is refused. With
// changes, the save can supply a name, and the steps must read the target again afterwards, or
// they would go on with the empty one.
TEST_F(CalculateTest, ADeckWithoutAFileRunsOnlyOnceItIsSaved) {
  host.target = {WindowKind::DeckEditor, "", false, false, {}, {}};
  EXPECT_EQ(run(), CalculateOutcome::Refused);
  EXPECT_EQ(host.refusals, QStringList{DeckWithoutFileMessage()});

  host.log.clear();
  host.target.modified = true;
  host.nameGivenBySave = "/decks/new.dck";
  EXPECT_EQ(run(), CalculateOutcome::Ran);
  EXPECT_EQ(host.log, (QStringList{"ask", "save", "run ZOQEXE", "results /decks/new.dck", "menu"}));
  EXPECT_EQ(host.commands.front().arguments, QStringList{"/decks/new.dck"});

  host.log.clear();
  // By now the deck has a name and is still modified. A save that was not written must stop the
  // run, as the program would otherwise read an outdated file.
  host.saveWritten = false;
  EXPECT_EQ(run(), CalculateOutcome::Cancelled);
  EXPECT_EQ(host.log, (QStringList{"ask", "save"}));
}

// Outer double quotes are taken off before the deck becomes an argument and put back in the
// displayed text. Quotes inside a name stay: in the last case " /N " remains part of the single
// deck argument and does not turn into an option. With hide set, /H follows as a second argument.
TEST_F(CalculateTest, TheDeckIsOneArgumentWhateverItsNameHolds) {
  struct Case {
    QString deck;
    bool hide;
    QStringList arguments;
    QString shown;  // the command line in messages: the deck always in double quotes
  };
  const Case cases[] = {
      {"/my decks/a b.dck", false, {"/my decks/a b.dck"}, " \"/my decks/a b.dck\""},
      {"\"/my decks/q.dck\"", true, {"/my decks/q.dck", "/H"}, " \"/my decks/q.dck\" /H"},
      {"/decks/plain.dck", true, {"/decks/plain.dck", "/H"}, " \"/decks/plain.dck\" /H"},
      {"/x/a\" /N \"b.dck", false, {"/x/a\" /N \"b.dck"}, " \"/x/a\" /N \"b.dck\""},
  };
  for (const Case& c : cases) {
    host.commands.clear();
    host.target.deck = c.deck;
    run(c.hide);
    ASSERT_EQ(host.commands.size(), 1);
    EXPECT_EQ(host.commands.front().arguments, c.arguments) << c.deck.toStdString();
    EXPECT_EQ(CommandText(host.commands.front()), exe + c.shown) << c.deck.toStdString();
  }
}

// With no file present the default spelling ZOQEXE is returned, so callers get a path they must
// still check. Once zoqexe exists, its real spelling comes back, which matters on file systems
// that tell case apart.
TEST(SimulationExecutable, OneTrailingSeparatorIsDroppedAndTheNameIsFoundInAnyCase) {
  QTemporaryDir folder;
  EXPECT_EQ(SimulationExecutable(folder.path() + "/"), folder.path() + "/ZOQEXE");
  EXPECT_EQ(SimulationExecutable(folder.path() + "\\"), folder.path() + "/ZOQEXE");
  QFile file(folder.filePath("zoqexe"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_EQ(SimulationExecutable(folder.path()), folder.filePath("zoqexe"));
}

// The stored folder wins if it is an existing folder and this is not a markup run; a missing path,
// an empty one or a path to a file gives the program folder.
TEST_F(CalculateTest, TheZoqmixFolderFallsBackToTheProgramFolder) {
  EXPECT_EQ(ZoqmixFolderForRun(zoqmix.path(), program.path(), false), zoqmix.path());
  EXPECT_EQ(ZoqmixFolderForRun(zoqmix.path(), program.path(), true), program.path());
  EXPECT_EQ(ZoqmixFolderForRun(zoqmix.filePath("gone"), program.path(), false), program.path());
  // exe exists but is a file, so existence alone does not qualify.
  EXPECT_EQ(ZoqmixFolderForRun(exe, program.path(), false), program.path());
  EXPECT_EQ(ZoqmixFolderForRun("", program.path(), false), program.path());
}

// Backslashes are understood when testing whether the folder exists, yet the text is returned
// unchanged, so a setting is not rewritten merely by being used.
TEST_F(CalculateTest, AZoqmixFolderWrittenWithBackslashesIsUsedAsItIs) {
  const QString trailing = zoqmix.path() + "\\";
  const QString windowsStyle = QString(zoqmix.path()).replace('/', '\\');
  EXPECT_EQ(ZoqmixFolderForRun(trailing, program.path(), false), trailing);
  EXPECT_EQ(ZoqmixFolderForRun(windowsStyle, program.path(), false), windowsStyle);
  EXPECT_EQ(ZoqmixFolderForRun(zoqmix.filePath("gone") + "\\", program.path(), false), program.path());

  stored = trailing;
  ASSERT_EQ(run(), CalculateOutcome::Ran);
  // The trailing backslash is dropped while the program path is built, giving the same path as the
  // plain folder.
  EXPECT_EQ(host.commands.front().program, exe);
  EXPECT_TRUE(host.folderStarts.isEmpty());
  EXPECT_EQ(stored, trailing);
}

// The missing folder first falls back to the program folder. That one holds no ZOQEXE, so the
// chooser opens there, and the choice is both used for this run and written to stored.
TEST_F(CalculateTest, AMissingExecutableAsksForTheFolderAndKeepsIt) {
  stored = zoqmix.filePath("gone");
  host.chosenFolder = zoqmix.path();
  EXPECT_EQ(run(), CalculateOutcome::Ran);
  EXPECT_EQ(host.folderStarts, QStringList{program.path()});
  EXPECT_EQ(stored, zoqmix.path());
  EXPECT_EQ(host.commands.front().program, exe);
}

// Here the folder is present and just the executable is gone, so the cancelled choice must leave
// stored untouched.
TEST_F(CalculateTest, ACancelledFolderChoiceRunsNothing) {
  QFile::remove(exe);
  EXPECT_EQ(run(), CalculateOutcome::Cancelled);
  EXPECT_EQ(host.log, QStringList{"chooseFolder"});
  EXPECT_EQ(stored, zoqmix.path());
}

// Bare names such as a.sh are skipped, while those with a folder run. A failed first program stops
// before the simulation. In the fourth case true goes to ZOQEXE and false to post.sh, so results
// are loaded but the menu step is not reached. A deck editor ignores both programs.
TEST_F(CalculateTest, AFormRunsItsProgramsBeforeAndAfterWhenTheyAreSet) {
  struct Case {
    WindowKind kind;
    QString before, after;
    std::deque<bool> results;
    QStringList log;
  };
  const Case cases[] = {
      {WindowKind::FormSource, "a.sh", "b.sh", {}, {"run ZOQEXE", "results f.zqd", "menu"}},
      {WindowKind::FormSource, "/b/pre.sh", "/b/post.sh", {}, {"run pre.sh", "run ZOQEXE", "results f.zqd", "run post.sh", "menu"}},
      {WindowKind::FormSource, "/b/pre.sh", "", {false}, {"run pre.sh"}},
      {WindowKind::FormSource, "", "/b/post.sh", {true, false}, {"run ZOQEXE", "results f.zqd", "run post.sh"}},
      {WindowKind::DeckEditor, "/b/pre.sh", "/b/post.sh", {}, {"run ZOQEXE", "results f.zqd", "menu"}},
  };
  for (const Case& c : cases) {
    host.log.clear();
    host.target = {c.kind, "f.zqd", false, true, c.before, c.after};
    // Assigning the whole queue also discards answers an earlier case did not use up.
    host.runResults = c.results;
    run();
    EXPECT_EQ(host.log, c.log) << c.before.toStdString() << "|" << c.after.toStdString();
  }
}

// The two endings differ for the caller: a program that does not start gives Failed, while a form
// check that does not pass gives Cancelled before anything is asked or started.
TEST_F(CalculateTest, AFailedStartLoadsNoResultsAndAFailedFormCheckRunsNothing) {
  host.runResults = {false};
  EXPECT_EQ(run(), CalculateOutcome::Failed);
  EXPECT_EQ(host.log, QStringList{"run ZOQEXE"});

  host.log.clear();
  host.target.kind = WindowKind::FormPage;
  host.assignsOk = false;
  EXPECT_EQ(run(), CalculateOutcome::Cancelled);
  EXPECT_EQ(host.log, QStringList{"checkAssigns"});
}

// Loading results may change the process-wide current folder. Without it being put back, relative
// paths used later would resolve elsewhere, and here the process would be left in a temporary
// folder about to be deleted.
TEST_F(CalculateTest, TheCurrentFolderIsTheSameAfterARun) {
  const QString before = QDir::currentPath();
  struct ChangingHost : ScriptedHost {
    QString elsewhere;
    void loadResults(const QString&) override { QDir::setCurrent(elsewhere); }
  } changing;
  changing.target = host.target;
  changing.elsewhere = program.path();
  EXPECT_EQ(RunCalculate(changing, {&stored, program.path(), false, false}), CalculateOutcome::Ran);
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
