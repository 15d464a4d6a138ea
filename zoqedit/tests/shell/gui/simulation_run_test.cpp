/*
 * Runs decks from the main window, by the Calculate item or by calling run_->Calculate1Click(),
 * and checks what is left behind: messages, menu captions, viewer windows and files. A typical
 * test opens a deck, puts the user's replies in user_, starts the run and then reads files under
 * at(). The start returns only when the wait for the runner is over, yet events are still handled
 * meanwhile, so a test that acts during a run arms a timer before starting it.
 * PathSettings.ZOQMIXFolder decides which runner is used; the scripts from fakeRunnerFolder
 * replace it where arguments or timing matter.
 */
#include "shell/simulation_run.h"

#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/core/settings_file.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/form_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/text_viewer_window.h"
#include "zoqsed/form_controls.h"
#include "zoqsed/form_window.h"
#include "../../fake_interaction.h"
#include "run_shell_fixture.h"
#include "../../test_support.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using zoqedit::testing::FakeInteraction;

using test_support::kExampleDeck;
using test_support::kRunnerFolder;
using test_support::readBytes;
using test_support::writeBytes;
using test_support::writeScript;

class SimulationRunTest : public test_support::RunShellTest {
 protected:
  QMenu* outputMenu() { return item("Output1")->menu(); }

  // Comparing the whole list shows both that the expected windows are open and that no others are.
  QList<WindowKind> kinds() {
    QList<WindowKind> result;
    for (ChildWindow* child : files().childWindows())
      result << child->kind();
    return result;
  }

  // Gives the first window of that kind, or nullptr if there is none, so tests assert on the
  // result before using it. It searches afresh at each call, which matters after a run that may
  // have changed the windows.
  TextViewerWindow* viewerOf(WindowKind kind) {
    for (ChildWindow* child : files().childWindows())
      if (child->kind() == kind)
        return qobject_cast<TextViewerWindow*>(child);
    return nullptr;
  }

  // The caption must match in full; for an output file that is the bare file name, without its
  // folder.
  QAction* outputItem(const QString& caption) {
    for (QAction* output : outputMenu()->actions())
      if (output->text() == caption)
        return output;
    return nullptr;
  }

  // A stand-in for ZOQEXE that writes its arguments, one a line, beside itself, after a pause.
  QString fakeRunnerFolder(const char* pauseSeconds = "0") {
    const QString folder = at("fake");
    QDir().mkpath(folder);
    // The script writes only after its sleep, so a missing arguments file means it never started
    // or was ended early. The file is overwritten by each run and shows the latest one only. A
    // path with spaces still takes one line if it came as one argument.
    writeScript(folder + "/ZOQEXE",
                QByteArray("#!/bin/sh\nsleep ") + pauseSeconds +
                    "\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments\"\n");
    return folder;
  }
};

TEST_F(SimulationRunTest, CalculateEntersListingLogAndOutputThatOpenWithTheRunnersText) {
  openDeck(deck_);
  // The item is off before the run, so finding it on afterwards is the work of the run.
  EXPECT_FALSE(item("Listing1")->isEnabled());
  item("Calculate1")->trigger();  // F8

  const QString listing = at("daily_window_mean.LST");
  const QString log = at("daily_window_mean.log");
  EXPECT_TRUE(item("Listing1")->isEnabled());
  EXPECT_EQ(item("Listing1")->text(), "Listing " + listing);
  EXPECT_TRUE(item("Log1")->isEnabled());
  EXPECT_EQ(item("Log1")->text(), "Log " + log);
  EXPECT_NE(outputItem("daily_window_mean.out"), nullptr);
  EXPECT_EQ(kinds(), QList<WindowKind>{WindowKind::DeckEditor});  // entered, not shown
  EXPECT_TRUE(user_.messages.empty());

  item("Listing1")->trigger();
  item("Log1")->trigger();
  ASSERT_NE(viewerOf(WindowKind::Listing), nullptr);
  ASSERT_NE(viewerOf(WindowKind::Log), nullptr);
  // Both sides are trimmed so that line ends at the close of the file do not count.
  EXPECT_EQ(viewerOf(WindowKind::Listing)->viewer()->toPlainText().trimmed(), QString::fromUtf8(readBytes(listing)).trimmed());
  EXPECT_TRUE(viewerOf(WindowKind::Listing)->viewer()->toPlainText().startsWith("ZOQEXE stand-in runner, listing of"));
  EXPECT_TRUE(viewerOf(WindowKind::Log)->viewer()->toPlainText().contains("Exit status: 0"));
}

TEST_F(SimulationRunTest, AChangedDeckIsOfferedForSavingAndASecondRunRefreshesTheOpenOutputViewer) {
  DeckEditorWindow* editor = openDeck(deck_);
  run_->Calculate1Click();
  QAction* out = outputItem("daily_window_mean.out");
  ASSERT_NE(out, nullptr);
  out->trigger();
  ASSERT_NE(viewerOf(WindowKind::Output), nullptr);
  // The week's line count is the measure for the later run: 24 hours must give fewer lines than
  // 24*7 = 168.
  const int weekLines = viewerOf(WindowKind::Output)->viewer()->document()->blockCount();

  // One day instead of a week.
  QString text = editor->editor()->toPlainText();
  text.replace("STOP = 24*7", "STOP = 24");
  editor->editor()->setPlainText(text);
  // setPlainText leaves the document marked as unmodified, so the flag is set by hand; without it
  // there would be nothing to offer for saving.
  editor->editor()->document()->setModified(true);
  // The output viewer was opened last, and a run needs a deck window to be the active one.
  shell_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));

  // Cancel must stop both the save and the run: the file keeps its old STOP and the viewer its old
  // line count.
  user_.answers = {MessageAnswer::Cancel};
  run_->Calculate1Click();
  ASSERT_EQ(user_.messages.size(), 1);
  EXPECT_EQ(user_.messages[0].text, "Do you wish to save file " + deck_ + " before calling ZOQMIX?");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 7));
  EXPECT_EQ(user_.beeps, 1);
  // The line end is part of the search because "STOP = 24" alone would also be found in the
  // unchanged "STOP = 24*7".
  EXPECT_FALSE(readBytes(deck_).contains("STOP = 24\r\n"));
  EXPECT_EQ(viewerOf(WindowKind::Output)->viewer()->document()->blockCount(), weekLines);

  user_.answers = {MessageAnswer::Yes};
  run_->Calculate1Click();
  EXPECT_TRUE(readBytes(deck_).contains("STOP = 24\r\n"));
  EXPECT_FALSE(editor->isModified());
  // The viewer is looked up again, as the run may have refreshed it or put another in its place.
  TextViewerWindow* refreshed = viewerOf(WindowKind::Output);
  ASSERT_NE(refreshed, nullptr);
  EXPECT_EQ(refreshed->viewer()->toPlainText().trimmed(), QString::fromUtf8(readBytes(at("daily_window_mean.out"))).trimmed());
  EXPECT_LT(refreshed->viewer()->document()->blockCount(), weekLines);
}

TEST_F(SimulationRunTest, AMissingRunnerLeadsToTheFolderChoiceWhichIsKept) {
  // The folder exists but holds no ZOQEXE, so the run has to ask for another one.
  PathSettings.ZOQMIXFolder = at("empty");
  QDir().mkpath(PathSettings.ZOQMIXFolder);
  openDeck(deck_);

  run_->Calculate1Click();  // cancelled: nothing runs, nothing is said
  EXPECT_FALSE(QFile::exists(at("daily_window_mean.LST")));
  EXPECT_TRUE(user_.messages.empty());

  user_.nextFile = kRunnerFolder;
  run_->Calculate1Click();
  // The chosen folder replaces the setting itself, so later runs start from it.
  EXPECT_EQ(PathSettings.ZOQMIXFolder, kRunnerFolder);
  EXPECT_TRUE(item("Listing1")->isEnabled());
}

TEST_F(SimulationRunTest, AChosenFolderWithoutTheRunnerIsReported) {
  PathSettings.ZOQMIXFolder = at("empty");
  QDir().mkpath(PathSettings.ZOQMIXFolder);
  // The choice falls on the same empty folder. One message is expected, so the run gives up after
  // a wrong choice and does not ask again.
  user_.nextFile = at("empty");
  openDeck(deck_);
  run_->Calculate1Click();
  ASSERT_EQ(user_.messages.size(), 1);
  EXPECT_EQ(user_.messages[0].text, "File " + at("empty") + "/ZOQEXE \"" + deck_ + "\" was not found.");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 0));
  EXPECT_FALSE(item("Listing1")->isEnabled());
}

TEST_F(SimulationRunTest, ADeckThatFailsGivesItsListingWithTheError) {
  const QString bad = at("bad.dck");
  writeBytes(bad, "VERSION 17\r\nSIMULATION 0 1 1\r\nUNIT 1 TYPE 4242 Nothing\r\nPARAMETERS 1\r\n1\r\nEND\r\n");
  openDeck(bad);
  run_->Calculate1Click();
  // A failed run still enters its listing, since that is where the user finds the error.
  ASSERT_TRUE(item("Listing1")->isEnabled());
  item("Listing1")->trigger();
  ASSERT_NE(viewerOf(WindowKind::Listing), nullptr);
  EXPECT_TRUE(viewerOf(WindowKind::Listing)->viewer()->toPlainText().contains("*** Error in line 3"));
}

TEST_F(SimulationRunTest, TheDeckReachesTheRunnerAsOneArgumentWithHideLast) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder();
  // Spaces, quotes and a semicolon would split or alter the name if the command passed through a
  // shell or were cut up at blanks.
  const QString odd = at("my \"odd\" deck; x.dck");
  ASSERT_TRUE(QFile::copy(kExampleDeck, odd));
  openDeck(odd);
  // The item is a switch: the first press adds /H after the deck, the second takes it away again.
  item("HideZOQMIX1")->trigger();
  run_->Calculate1Click();
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), odd + "\n/H\n");
  item("HideZOQMIX1")->trigger();
  run_->Calculate1Click();
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), odd + "\n");
}

TEST_F(SimulationRunTest, WithoutADeckWindowCalculateIsRefused) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder();
  // The first call has no window at all, the second a plain text window; each must give the same
  // message, hence two in the end.
  run_->Calculate1Click();
  const QString notes = at("notes.txt");
  writeBytes(notes, "some text\r\n");
  files().readFile(notes);
  ASSERT_EQ(ActiveChild->kind(), WindowKind::OtherText);
  run_->Calculate1Click();
  ASSERT_EQ(user_.messages.size(), 2);
  for (const auto& message : user_.messages) {
    EXPECT_EQ(message.text, NoDeckToRunMessage());
    EXPECT_TRUE(test_support::isMessageKind(message.kind, 1));
  }
  EXPECT_FALSE(QFile::exists(at("fake/arguments")));
}

TEST_F(SimulationRunTest, DuringASlowRunTheWindowsRespondAndStopEndsTheRunner) {
  // Four seconds is longer than the 3000 ms allowed below, so the test passes only if the stop
  // cuts the wait short.
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("4");
  DeckEditorWindow* editor = openDeck(deck_);
  auto* deckFrame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(20);

  bool seenRunning = false;
  QString captionDuring;
  bool runTableDuring = true;
  int ticksBeforeStop = 0;
  // Armed before the run because the trigger below does not return until the run is over; the
  // lambda is called from within that wait. The locals it captures by reference are still alive
  // then.
  QTimer::singleShot(400, [&] {
    seenRunning = run_->isRunning();
    captionDuring = item("Calculate1")->text();
    // The item is read back straight after being enabled, so it must be switched off again at
    // once, not merely at the start of the run.
    item("RunTable1")->setEnabled(true);  // as the menu rules would for a table window
    runTableDuring = item("RunTable1")->isEnabled();
    deckFrame->close();
    item("Exit1")->trigger();
    ticksBeforeStop = ticks;
    // The reply is set only after the close and the exit have each shown their message, so the Yes
    // goes to the third message, the question about ending ZOQEXE.
    user_.answers = {MessageAnswer::Yes};
    item("Calculate1")->trigger();  // F8 while the run waits
  });

  QElapsedTimer clock;
  clock.start();
  item("Calculate1")->trigger();
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_TRUE(seenRunning);
  EXPECT_GE(ticksBeforeStop, 5);  // of some 20: the event loop ran through the wait, even on a loaded machine
  EXPECT_EQ(captionDuring, StopRunCaption);
  EXPECT_FALSE(runTableDuring);
  EXPECT_EQ(files().childWindows().size(), 1);  // the deck window refused to close
  EXPECT_TRUE(shell_->isVisible());
  EXPECT_FALSE(ShellClosing);
  ASSERT_EQ(user_.messages.size(), 3);
  EXPECT_EQ(user_.messages[0].text, WaitForRunMessage(deck_));
  EXPECT_EQ(user_.messages[2].text, EndZoqexeQuestion(deck_));

  EXPECT_FALSE(run_->isRunning());
  EXPECT_EQ(item("Calculate1")->text(), "&Calculate");
  EXPECT_TRUE(item("Calculate1")->isEnabled());
  EXPECT_FALSE(item("RunTable1")->isEnabled());  // the menu rules again: a deck window is active
  // Together with the time already gone this passes the script's four seconds, so a runner still
  // alive would have written its file by now.
  QTest::qWait(4500);
  EXPECT_FALSE(QFile::exists(at("fake/arguments")));  // ended before it wrote anything
}

TEST_F(SimulationRunTest, AStopThatLeavesTheRunnerEndsOnlyTheWait) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("2");
  openDeck(deck_);
  // The stop comes at 200 ms of a two second run, and No leaves the runner going while the wait
  // ends.
  QTimer::singleShot(200, [&] {
    user_.answers = {MessageAnswer::No};
    run_->Calculate1Click();
  });
  QElapsedTimer clock;
  clock.start();
  run_->Calculate1Click();
  EXPECT_LT(clock.elapsed(), 1500);  // well before the runner's two seconds, even on a loaded machine
  EXPECT_FALSE(run_->isRunning());
  // The file can exist before its text is complete, so the loop waits for the end of the deck's
  // name, for 8 seconds at most.
  while (!readBytes(at("fake/arguments")).endsWith(".dck\n") && clock.elapsed() < 8000)
    QTest::qWait(50);
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), deck_ + "\n");

  clock.restart();
  run_->Calculate1Click();  // the next run is waited for again
  // The script sleeps two seconds, so a shorter time would mean that the earlier stop still had an
  // effect.
  EXPECT_GE(clock.elapsed(), 2000);
}

TEST_F(SimulationRunTest, AStopQuestionStillOpenWhenTheRunEndsClosesAndItsYesDoesNothing) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("1");
  openDeck(deck_);
  QTimer::singleShot(200, [&] {
    // The user leaves the question standing until the run has ended by itself, then says Yes.
    user_.onMessage = [&](const QString& text) {
      // The hook is called for other messages too; only the stop question is held open.
      if (text != EndZoqexeQuestion(deck_))
        return;
      QElapsedTimer standing;
      standing.start();
      // qWait keeps events going inside the open question, which lets the outer run notice that
      // the runner has ended and close the box. The time limit keeps a failure from hanging the
      // test.
      while (user_.closedBoxes == 0 && standing.elapsed() < 8000)
        QTest::qWait(20);
    };
    user_.answers = {MessageAnswer::Yes};
    run_->Calculate1Click();
  });
  run_->Calculate1Click();
  EXPECT_EQ(user_.closedBoxes, 1);
  EXPECT_FALSE(run_->isRunning());
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), deck_ + "\n");  // it ran to its end
}

TEST_F(SimulationRunTest, ADeckOpenedDuringTheRunKeepsTheWindowsMenuForItself) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("0.5");
  // The fake runner writes no listing, so this file provides one that the finished run could enter
  // in the menu.
  writeBytes(at("daily_window_mean.LST"), "an earlier listing\r\n");
  openDeck(deck_);
  const QString other = at("other.dck");
  writeBytes(other, "VERSION 17\r\nEND\r\n");
  // The other deck opens 100 ms into a run of half a second and becomes the one the menu
  // describes.
  QTimer::singleShot(100, [&] { files().readFile(other); });
  item("Calculate1")->trigger();
  EXPECT_EQ(item("Input1")->text(), "Input " + other);
  // The bare caption shows that the first deck's listing was not entered under the second deck.
  EXPECT_EQ(item("Listing1")->text(), "Listing");
  EXPECT_FALSE(item("Listing1")->isEnabled());
}

// Until the form windows exist, a ZOQSED deck opens as the text of its source page (kind 2100).
TEST_F(SimulationRunTest, AZoqsedSourcePageSavesWithItsScratchCopyOrReturnsToIt) {
  const QString zqd = at("window_mean.zqd");
  // The added first line is what makes the example deck open as a ZOQSED source page.
  const QByteArray opened = "*ZOQSED\r\n" + readBytes(kExampleDeck);
  writeBytes(zqd, opened);
  DeckEditorWindow* source = openDeck(zqd);
  ASSERT_EQ(source->kind(), WindowKind::FormSource);
  const QString scratch = ScratchDecks::scratchPathFor(zqd);

  source->editor()->setPlainText(source->editor()->toPlainText().replace("STOP = 24*7", "STOP = 24"));
  source->editor()->document()->setModified(true);
  user_.answers = {MessageAnswer::Yes};
  item("Calculate1")->trigger();
  EXPECT_TRUE(readBytes(zqd).contains("STOP = 24\r\n"));
  // Yes writes the deck and its scratch copy alike, and the No below depends on that copy being
  // current.
  EXPECT_EQ(readBytes(scratch), readBytes(zqd));
  EXPECT_TRUE(SourceSaved);
  EXPECT_TRUE(readBytes(at("window_mean.LST")).contains("STOP = 24"));

  // The file changed behind the page; No puts back the text last saved before the run.
  const QByteArray saved = readBytes(zqd);
  // The page is marked as modified again so that the question appears, although its text is what
  // was saved.
  writeBytes(zqd, "garbage\r\n");
  source->editor()->document()->setModified(true);
  user_.answers = {MessageAnswer::No};
  item("Calculate1")->trigger();
  // No does not leave the file as it stands: the garbage is replaced before the runner reads the
  // deck.
  EXPECT_EQ(readBytes(zqd), saved);
  EXPECT_FALSE(readBytes(at("window_mean.LST")).contains("garbage"));
}

// A ZOQSED deck as a form: F8 checks its open-file inputs, offers to save the edited form, and runs the
// deck's command before and after the simulation, each as an argument vector.
TEST_F(SimulationRunTest, F8OnAFormChecksItsFilesSavesAndRunsItsCommandsAroundTheRun) {
  // Must come before the file is read; otherwise the deck opens as its source page and the cast to
  // a form fails.
  InstallFormWindows(*shell_);
  PathSettings.ZOQMIXFolder = fakeRunnerFolder();
  writeScript(at("before tool"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/before_arguments\"\n");
  const QString zqd = at("Form.zqd");
  // The program's path holds a space and is therefore quoted in the deck, with One as its
  // argument. gone.dat is never created, so the check of input files has something to report.
  writeBytes(zqd, "*ZOQSED\r\n*|<BEFORE> \"" + at("before tool").toUtf8() +
                      "\" One\r\nA= 1.0000000000000E+00\r\n*|Value A|||0|1|0|10|0\r\nASSIGN gone.dat 10\r\n"
                      "*|?Input file|0\r\nEND\r\n");
  files().readFile(zqd);
  auto* form = qobject_cast<TZOQSEDForm*>(ActiveChild.data());
  ASSERT_NE(form, nullptr);
  form->showPage(0);
  ASSERT_EQ(form->kind(), WindowKind::FormPage);
  TInput* field = form->view()->controlsOf(0).value;
  field->setText("3");
  // setText does not send textEdited, which Qt keeps for typing, so the signal is sent by hand to
  // make the form take the 3 as an edit.
  emit field->textEdited("3");

  // A single message is expected: the files are checked before saving is offered, and No ends it
  // there.
  user_.answers = {MessageAnswer::No};  // the missing file stops the run
  item("Calculate1")->trigger();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "File gone.dat for Input file was not found. Continue anyway?");
  EXPECT_FALSE(QFile::exists(at("fake/arguments")));

  user_.messages.clear();
  // The replies are used in order, the first for the missing file and the second for the save.
  user_.answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // go on anyway, and save
  item("Calculate1")->trigger();
  ASSERT_EQ(user_.messages.size(), 2u);
  // The typed 3 reaches the file in the deck's own number form, on the line that held
  // 1.0000000000000E+00.
  EXPECT_TRUE(readBytes(zqd).contains("\r\nA= 3.0000000000000E+00\r\n"));
  EXPECT_EQ(readBytes(ScratchDecks::scratchPathFor(zqd)), readBytes(zqd));
  EXPECT_EQ(readBytes(at("before_arguments")), QByteArray("One\n"));
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), zqd + "\n");
  form->view()->model().GroupChanged = false;
}

TEST_F(SimulationRunTest, TheUserCommandStartsWhatWasTypedAndKeepsIt) {
  const QString marker = at("typed marker");
  CommandSettings.Commands[2] = "earlier";
  QStringList offered;
  QString typed = "touch \"" + marker + "\"";
  // typed is captured by reference, so changing it later changes what the same hook enters in the
  // next dialog.
  user_.onModal = [&](QDialog& dialog) {
    auto& query = static_cast<QInputDialog&>(dialog);
    EXPECT_EQ(query.windowTitle(), "User Command");
    EXPECT_EQ(query.labelText(), "Execute User Command");
    offered << query.textValue();
    query.setTextValue(typed);
  };
  run_->ExecuteCommand1Click();
  EXPECT_EQ(offered, QStringList{"earlier"});
  EXPECT_EQ(CommandSettings.Commands[2], typed);
  QElapsedTimer clock;
  clock.start();
  // The command is started without waiting for its end, so the marker file may appear a little
  // later.
  while (!QFile::exists(marker) && clock.elapsed() < 3000)
    QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(marker));

  // The text has a space and no quotes, yet the message names all of it. It is kept as the latest
  // command even though it could not be started.
  typed = at("nothing here");
  run_->ExecuteCommand1Click();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "Error 2 encountered while trying to execute " + at("nothing here"));

  typed = "never";
  // A rejected dialog must leave the stored command alone, although "never" was already in its
  // box.
  user_.modalResult = QDialog::Rejected;
  run_->ExecuteCommand1Click();
  EXPECT_EQ(CommandSettings.Commands[2], at("nothing here"));
}

// The program as "./zoq run" starts it: the built executable with its default settings, on a deck named
// by the command line; F8 then runs the deck through the runner beside the executable.
TEST(StartedOnADeck, F8RunsItWithTheRunnerBesideTheProgram) {
  QTemporaryDir dir;
  const QString deck = dir.filePath("daily_window_mean.dck");
  ASSERT_TRUE(QFile::copy(kExampleDeck, deck));
  FakeInteraction user;
  const QString startFolder = QDir::currentPath();  // the frame makes the program folder current
  auto program = StartZoqEdit(QStringLiteral(ZOQ_BINARY_DIR "/bin/ZoqEdit"), deck);
  ASSERT_TRUE(program);
  program->shell->DoFileNameList = false;  // the build's program folder keeps no list of test files
  ASSERT_TRUE(program->shell->item("Calculate1")->isEnabled());
  program->shell->item("Calculate1")->trigger();
  EXPECT_EQ(program->shell->item("Listing1")->text(), "Listing " + dir.filePath("daily_window_mean.LST"));
  EXPECT_TRUE(readBytes(dir.filePath("daily_window_mean.log")).contains("Exit status: 0"));
  EXPECT_TRUE(user.messages.empty());
  // The program ends while its own folder is still current; the folder is put back afterwards
  // because it belongs to the whole process and later tests share it.
  program.reset();
  QDir::setCurrent(startFolder);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
