#include "shell/simulation_run.h"

#include "shell/core/program_state.h"
#include "shell/core/settings.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/text_viewer_window.h"
#include "test_host.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace {

using testing_support::TestHost;

const QString kRunnerFolder = QStringLiteral(ZOQ_BINARY_DIR "/bin");
const QString kExampleDeck = QStringLiteral(ZOQ_SOURCE_DIR "/examples/daily_window_mean.dck");

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes, bool executable = false) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
  file.close();
  if (executable)
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

struct ScriptedDialogs : RunDialogs {
  QString folder;
  QStringList folderStarts;
  std::optional<QString> text;
  QStringList textsOffered;
  QString chooseFolder(const QString&, const QString& start) override {
    folderStarts << start;
    return folder;
  }
  std::optional<QString> askText(const QString&, const QString&, const QString& offered) override {
    textsOffered << offered;
    return text;
  }
};

struct RecordingOpener : DocumentOpener {
  QStringList opened;
  bool openDocument(const QString& path) override {
    opened << path;
    return true;
  }
};

class SimulationRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::ensureApplication(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ZOQSEDMode = false;
    CurrentDeckName.clear();
    AssignedFiles.clear();
    ProgramFolder = at("program");
    QDir().mkpath(ProgramFolder);
    PathSettings.ZOQMIXFolder = kRunnerFolder;
    DeckEditorWindow::resetWindowCounter();

    frame_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea;
    frame_->setCentralWidget(area_);
    QMenu* zoqmix = frame_->menuBar()->addMenu(QStringLiteral("&ZOQMIX"));
    runItems_.calculate = zoqmix->addAction(QStringLiteral("&Calculate"));
    runItems_.calculate->setShortcut(QKeySequence(Qt::Key_F8));
    runItems_.runTable = zoqmix->addAction(QStringLiteral("&Run Table"));
    runItems_.userCommand = zoqmix->addAction(QStringLiteral("User Command"));
    runItems_.hideZoqmix = zoqmix->addAction(QStringLiteral("Hide ZOQMIX"));
    runItems_.hideZoqmix->setCheckable(true);
    windowsMenu_ = frame_->menuBar()->addMenu(QStringLiteral("&Windows"));
    items_ = WindowsMenuItems::addTo(*windowsMenu_);
    files_ = std::make_unique<FileCommands>(host_, *area_, items_);
    run_ = std::make_unique<SimulationRun>(host_, *files_, dialogs_, opener_, runItems_);
    frame_->resize(900, 700);
    frame_->show();

    deck_ = at("daily_window_mean.dck");
    ASSERT_TRUE(QFile::copy(kExampleDeck, deck_));
  }

  void TearDown() override {
    for (ChildWindow* child : files_->childWindows())
      if (auto* editor = qobject_cast<DeckEditorWindow*>(child))
        editor->editor()->document()->setModified(false);
    run_.reset();
    files_.reset();
    frame_.reset();
  }

  QString at(const QString& name) const { return dir_.filePath(name); }

  DeckEditorWindow* openDeck(const QString& deck) {
    files_->readFile(deck);
    auto* editor = qobject_cast<DeckEditorWindow*>(files_->activeChild());
    EXPECT_NE(editor, nullptr);
    return editor;
  }

  QList<WindowKind> kinds() const {
    QList<WindowKind> result;
    for (ChildWindow* child : files_->childWindows())
      result << child->kind();
    return result;
  }

  TextViewerWindow* viewerOf(WindowKind kind) const {
    for (ChildWindow* child : files_->childWindows())
      if (child->kind() == kind)
        return qobject_cast<TextViewerWindow*>(child);
    return nullptr;
  }

  QAction* outputItem(const QString& caption) const {
    for (QAction* item : items_.output->actions())
      if (item->text() == caption)
        return item;
    return nullptr;
  }

  // A stand-in for ZOQEXE that writes its arguments, one a line, beside itself, after a pause.
  QString fakeRunnerFolder(const char* pauseSeconds = "0") {
    const QString folder = at("fake");
    QDir().mkpath(folder);
    writeBytes(folder + "/ZOQEXE",
               QByteArray("#!/bin/sh\nsleep ") + pauseSeconds +
                   "\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments\"\n",
               true);
    return folder;
  }

  QTemporaryDir dir_;
  TestHost host_;
  ScriptedDialogs dialogs_;
  RecordingOpener opener_;
  std::unique_ptr<QMainWindow> frame_;
  QMdiArea* area_ = nullptr;
  QMenu* windowsMenu_ = nullptr;
  WindowsMenuItems items_;
  RunMenuItems runItems_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<SimulationRun> run_;
  QString deck_;
};

TEST_F(SimulationRunTest, CalculateEntersListingLogAndOutputThatOpenWithTheRunnersText) {
  openDeck(deck_);
  EXPECT_FALSE(items_.listing->isEnabled());
  run_->Calculate1Click();

  const QString listing = at("daily_window_mean.LST");
  const QString log = at("daily_window_mean.log");
  EXPECT_TRUE(items_.listing->isEnabled());
  EXPECT_EQ(items_.listing->text(), "Listing " + listing);
  EXPECT_TRUE(items_.log->isEnabled());
  EXPECT_EQ(items_.log->text(), "Log " + log);
  EXPECT_NE(outputItem("daily_window_mean.out"), nullptr);
  EXPECT_EQ(kinds(), QList<WindowKind>{WindowKind::DeckEditor});  // entered, not shown
  EXPECT_TRUE(host_.messages.isEmpty());

  items_.listing->trigger();
  items_.log->trigger();
  ASSERT_NE(viewerOf(WindowKind::Listing), nullptr);
  ASSERT_NE(viewerOf(WindowKind::Log), nullptr);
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
  const int weekLines = viewerOf(WindowKind::Output)->viewer()->document()->blockCount();

  // One day instead of a week.
  QString text = editor->editor()->toPlainText();
  text.replace("STOP = 24*7", "STOP = 24");
  editor->editor()->setPlainText(text);
  editor->editor()->document()->setModified(true);
  area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));

  host_.answers = {MessageAnswer::Cancel};
  run_->Calculate1Click();
  ASSERT_EQ(host_.messages.size(), 1);
  EXPECT_EQ(host_.messages[0].text, "Do you wish to save file " + deck_ + " before calling ZOQMIX?");
  EXPECT_EQ(host_.messages[0].kind, 7);
  EXPECT_TRUE(host_.messages[0].beep);
  EXPECT_FALSE(readBytes(deck_).contains("STOP = 24\r\n"));
  EXPECT_EQ(viewerOf(WindowKind::Output)->viewer()->document()->blockCount(), weekLines);

  host_.answers = {MessageAnswer::Yes};
  run_->Calculate1Click();
  EXPECT_TRUE(readBytes(deck_).contains("STOP = 24\r\n"));
  EXPECT_FALSE(editor->isModified());
  TextViewerWindow* refreshed = viewerOf(WindowKind::Output);
  ASSERT_NE(refreshed, nullptr);
  EXPECT_EQ(refreshed->viewer()->toPlainText().trimmed(), QString::fromUtf8(readBytes(at("daily_window_mean.out"))).trimmed());
  EXPECT_LT(refreshed->viewer()->document()->blockCount(), weekLines);
}

TEST_F(SimulationRunTest, AMissingRunnerLeadsToTheFolderChoiceWhichIsKept) {
  PathSettings.ZOQMIXFolder = at("empty");
  QDir().mkpath(PathSettings.ZOQMIXFolder);
  openDeck(deck_);

  run_->Calculate1Click();  // cancelled: nothing runs, nothing is said
  EXPECT_EQ(dialogs_.folderStarts, QStringList{ProgramFolder});
  EXPECT_FALSE(QFile::exists(at("daily_window_mean.LST")));
  EXPECT_TRUE(host_.messages.isEmpty());

  dialogs_.folder = kRunnerFolder;
  run_->Calculate1Click();
  EXPECT_EQ(PathSettings.ZOQMIXFolder, kRunnerFolder);
  EXPECT_TRUE(items_.listing->isEnabled());
}

TEST_F(SimulationRunTest, AChosenFolderWithoutTheRunnerIsReported) {
  PathSettings.ZOQMIXFolder = at("empty");
  QDir().mkpath(PathSettings.ZOQMIXFolder);
  dialogs_.folder = at("empty");
  openDeck(deck_);
  run_->Calculate1Click();
  ASSERT_EQ(host_.messages.size(), 1);
  EXPECT_EQ(host_.messages[0].text, "File " + at("empty") + "/ZOQEXE " + deck_ + " was not found.");
  EXPECT_EQ(host_.messages[0].kind, 0);
  EXPECT_FALSE(items_.listing->isEnabled());
}

TEST_F(SimulationRunTest, ADeckThatFailsGivesItsListingWithTheError) {
  const QString bad = at("bad.dck");
  writeBytes(bad, "VERSION 17\r\nSIMULATION 0 1 1\r\nUNIT 1 TYPE 4242 Nothing\r\nPARAMETERS 1\r\n1\r\nEND\r\n");
  openDeck(bad);
  run_->Calculate1Click();
  ASSERT_TRUE(items_.listing->isEnabled());
  items_.listing->trigger();
  ASSERT_NE(viewerOf(WindowKind::Listing), nullptr);
  EXPECT_TRUE(viewerOf(WindowKind::Listing)->viewer()->toPlainText().contains("*** Error in line 3"));
}

TEST_F(SimulationRunTest, TheDeckReachesTheRunnerAsOneArgumentWithHideLast) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder();
  const QString odd = at("my \"odd\" deck; x.dck");
  ASSERT_TRUE(QFile::copy(kExampleDeck, odd));
  openDeck(odd);
  runItems_.hideZoqmix->trigger();
  run_->Calculate1Click();
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), odd + "\n/H\n");
  runItems_.hideZoqmix->trigger();
  run_->Calculate1Click();
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), odd + "\n");
}

TEST_F(SimulationRunTest, WithoutADeckWindowCalculateIsRefused) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder();
  run_->Calculate1Click();
  const QString notes = at("notes.txt");
  writeBytes(notes, "some text\r\n");
  files_->readFile(notes);
  ASSERT_EQ(files_->activeChild()->kind(), WindowKind::OtherText);
  run_->Calculate1Click();
  ASSERT_EQ(host_.messages.size(), 2);
  for (const auto& message : host_.messages) {
    EXPECT_EQ(message.text, NoDeckToRunMessage());
    EXPECT_EQ(message.kind, 1);
  }
  EXPECT_FALSE(QFile::exists(at("fake/arguments")));
}

TEST_F(SimulationRunTest, DuringASlowRunTheWindowsRespondAndStopEndsTheRunner) {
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
  QTimer::singleShot(400, [&] {
    seenRunning = run_->isRunning();
    captionDuring = runItems_.calculate->text();
    runItems_.runTable->setEnabled(true);  // as the menu rules would for a table window
    runTableDuring = runItems_.runTable->isEnabled();
    deckFrame->close();
    frame_->close();
    ticksBeforeStop = ticks;
    host_.answers = {MessageAnswer::Yes};
    runItems_.calculate->trigger();
  });
  QObject::connect(runItems_.calculate, &QAction::triggered, run_.get(), &SimulationRun::Calculate1Click);

  QElapsedTimer clock;
  clock.start();
  run_->Calculate1Click();
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_TRUE(seenRunning);
  EXPECT_GE(ticksBeforeStop, 10);
  EXPECT_EQ(captionDuring, StopRunCaption);
  EXPECT_FALSE(runTableDuring);
  EXPECT_EQ(files_->childWindows().size(), 1);  // the deck window refused to close
  EXPECT_TRUE(frame_->isVisible());
  ASSERT_EQ(host_.messages.size(), 3);
  EXPECT_EQ(host_.messages[0].text, WaitForRunMessage(deck_));
  EXPECT_EQ(host_.messages[2].text, EndZoqexeQuestion(deck_));

  EXPECT_FALSE(run_->isRunning());
  EXPECT_EQ(runItems_.calculate->text(), "&Calculate");
  EXPECT_TRUE(runItems_.runTable->isEnabled());
  QTest::qWait(4500);
  EXPECT_FALSE(QFile::exists(at("fake/arguments")));  // ended before it wrote anything
}

TEST_F(SimulationRunTest, AStopThatLeavesTheRunnerEndsOnlyTheWait) {
  PathSettings.ZOQMIXFolder = fakeRunnerFolder("1");
  openDeck(deck_);
  QTimer::singleShot(200, [&] {
    host_.answers = {MessageAnswer::No};
    run_->Calculate1Click();
  });
  QElapsedTimer clock;
  clock.start();
  run_->Calculate1Click();
  EXPECT_LT(clock.elapsed(), 900);
  EXPECT_FALSE(run_->isRunning());
  QElapsedTimer later;
  later.start();
  while (!readBytes(at("fake/arguments")).endsWith(".dck\n") && later.elapsed() < 5000)
    QTest::qWait(50);
  EXPECT_EQ(QString::fromUtf8(readBytes(at("fake/arguments"))), deck_ + "\n");

  run_->Calculate1Click();  // the next run is waited for again
  EXPECT_GE(clock.elapsed(), 1000);
}

TEST_F(SimulationRunTest, TheUserCommandStartsWhatWasTypedAndKeepsIt) {
  const QString marker = at("typed marker");
  CommandSettings.Commands[2] = "earlier";
  dialogs_.text = "touch \"" + marker + "\"";
  run_->ExecuteCommand1Click();
  EXPECT_EQ(dialogs_.textsOffered, QStringList{"earlier"});
  EXPECT_EQ(CommandSettings.Commands[2], *dialogs_.text);
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(marker) && clock.elapsed() < 3000)
    QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(marker));

  dialogs_.text = at("nothing here");
  run_->ExecuteCommand1Click();
  ASSERT_EQ(host_.messages.size(), 1);
  EXPECT_EQ(host_.messages[0].text, "Error 2 encountered while trying to execute " + at("nothing here"));

  dialogs_.text.reset();
  run_->ExecuteCommand1Click();
  EXPECT_EQ(CommandSettings.Commands[2], at("nothing here"));
}

}  // namespace
}  // namespace zoqedit
