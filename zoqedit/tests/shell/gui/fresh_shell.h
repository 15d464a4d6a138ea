#pragma once
// The main window as a new start makes it: over a program folder of its own with a default settings
// file, and the program-wide state cleared.

#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/core/settings_file.h"
#include "shell/deck_editor_window.h"
#include "shell/main_window.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit::test_support {

inline std::unique_ptr<ZoqShellForm> freshShell(const QString& programFolder) {
  ZOQSEDMode = false;
  CurrentDeckName.clear();
  AssignedFiles.clear();
  ProgramFolder = programFolder;
  ProgramSettings = Settings{};
  QString error;
  EXPECT_TRUE(WriteDFT(ProgramFolder, ProgramSettings, error)) << error.toStdString();
  DeckEditorWindow::resetWindowCounter();
  return std::make_unique<ZoqShellForm>();
}

}  // namespace zoqedit::test_support
