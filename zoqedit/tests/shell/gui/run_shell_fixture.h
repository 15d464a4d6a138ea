#pragma once
// A main window over a program folder of its own, with a settings file whose ZOQMIX folder holds the
// stand-in runner, and a copy of the example deck in a folder of its own: the ground of the tests
// that run decks from the main window.

#include "common/core/run_program.h"
#include "common/core/settings.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/simulation_run.h"
#include "../../fake_interaction.h"
#include "fresh_shell.h"
#include "../../test_support.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit::test_support {

inline const QString kRunnerFolder = QStringLiteral(ZOQ_BINARY_DIR "/bin");
inline const QString kExampleDeck = QStringLiteral(ZOQ_SOURCE_DIR "/examples/daily_window_mean.dck");

inline void writeScript(const QString& path, const QByteArray& text) {
  writeBytes(path, text);
  QFile(path).setPermissions(QFile(path).permissions() | QFileDevice::ExeOwner);
}

struct RecordingOpener : DocumentOpener {
  QStringList opened;
  bool openDocument(const QString& path) override {
    opened << path;
    return true;
  }
};

class RunShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid() && program_.isValid());
    shell_ = freshShell(program_.path());
    PathSettings.ZOQMIXFolder = kRunnerFolder;
    run_ = new SimulationRun(*shell_, opener_);
    shell_->resize(900, 700);
    shell_->show();
    deck_ = at("daily_window_mean.dck");
    ASSERT_TRUE(QFile::copy(kExampleDeck, deck_));
  }

  void TearDown() override {
    for (ChildWindow* child : files().childWindows())
      if (auto* editor = qobject_cast<DeckEditorWindow*>(child))
        editor->editor()->document()->setModified(false);
    shell_.reset();
  }

  QString at(const QString& name) const { return dir_.filePath(name); }
  FileCommands& files() { return shell_->files(); }
  QAction* item(const char* name) { return shell_->item(QString::fromLatin1(name)); }

  DeckEditorWindow* openDeck(const QString& deck) {
    files().readFile(deck);
    auto* editor = qobject_cast<DeckEditorWindow*>(ActiveChild.data());
    EXPECT_NE(editor, nullptr);
    return editor;
  }

  QTemporaryDir program_;
  QTemporaryDir dir_;
  testing::FakeInteraction user_;
  RecordingOpener opener_;
  std::unique_ptr<ZoqShellForm> shell_;
  SimulationRun* run_ = nullptr;
  QString deck_;
};

}  // namespace zoqedit::test_support
