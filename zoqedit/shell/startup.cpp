/*
 * Brings the program up in a fixed order: mode and folders from the executable path, then the main
 * window, then the dialogs that belong to it, and last the file or dialog that PlanStartup
 * selects. The globals for mode and folder are set before the main window is constructed. A null
 * result destroys the partly built program, since the unique_ptr owns the shell and the shell owns
 * the dialogs.
 */
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStandardPaths>

#include "shell/about_box.h"
#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "shell/core/startup_mode.h"
#include "common/interaction.h"
#include "shell/main_window.h"
#include "shell/print_dialog.h"
#include "common/progress_window.h"
#include "plots/plot_setup_dialog.h"
#include "shell/setup_dialog.h"

namespace zoqedit {

// Defined here, where ZoqShellForm is a complete type; the header only declares the class, and the
// unique_ptr member needs the full type to delete it.
StartedProgram::~StartedProgram() = default;

// A name with a slash is taken relative to the current folder: bin/zoq started in /work gives
// /work/bin/zoq. A bare name is searched on PATH, with the application's own file path as the
// fallback.
QString ExecutablePathFromArgv0(const QString& argv0) {
  if (argv0.contains('/')) return QDir::current().absoluteFilePath(argv0);
  const QString found = QStandardPaths::findExecutable(argv0);
  return found.isEmpty() ? QCoreApplication::applicationFilePath() : found;
}

std::unique_ptr<StartedProgram> StartZoqEdit(const QString& executablePath, const QString& firstArgument) {
  const QString commandLineFile = CommandLineFileFrom(firstArgument, QDir::currentPath());
  ZOQSEDMode = MarkupRunModeFor(executablePath);
  ExecutablePath = executablePath;
  ProgramFolder = ProgramFolderFor(executablePath);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::setApplicationName(QStringLiteral("ZOQEDIT"));

  auto program = std::make_unique<StartedProgram>();
  program->shell = std::make_unique<ZoqShellForm>();
  if (program->shell->settingsMissing()) {
    QApplication::restoreOverrideCursor();
    return nullptr;
  }
  ZoqShellForm& shell = *program->shell;
  if (InstallAreaWindows) InstallAreaWindows(shell);
  program->setup = new SetupDialog(&shell);
  program->setup->childWindows = [&shell] { return shell.childWindows(); };
  SetupDlg = program->setup;
  program->plotSetup = new PlotSetupDialog(&shell);
  shell.setPlotSetup(program->plotSetup);
  program->about = new AboutBox(&shell);
  QApplication::setWindowIcon(QIcon(program->about->Sun->pixmap()));
  shell.setDialogs(program->setup, program->about);
  auto* print = new TPrintDlg(&shell);
  print->childWindows = [&shell] { return shell.childWindows(); };
  shell.setPrintDialog(print);
  // The progress window is made once, hidden; long jobs such as table runs show it.
  Compiling = new TCompiling(&shell);
  QApplication::restoreOverrideCursor();

  shell.ShowAbout();
  shell.showMaximized();

  const StartupPlan plan = PlanStartup(ZOQSEDMode, executablePath, commandLineFile,
                                       [](const QString& name) { return FindFileNoCase(UnquoteFileName(name)); });
  switch (plan.action) {
    case StartupAction::ReadFile:
      // A file that comes from the project leaves EditSourceMode as it was; only a command line
      // argument lets the plan set it.
      if (!firstArgument.isEmpty()) EditSourceMode = plan.editSource;
      // A file of the wrong kind for markup-run mode ends the program here, at start-up only.
      if (!shell.ReadaFile(plan.file)) return nullptr;
      break;
    case StartupAction::OpenDialog: shell.Open1Click(); break;
    case StartupAction::ProjectIndex:
      // An empty std::function throws when called, so the hook is tested first.
      if (ShowProjectIndexDialog)
        ShowProjectIndexDialog(nullptr, plan.file);
      else
        shell.Open1Click();
      break;
    case StartupAction::Nothing: break;
  }
  return program;
}

}  // namespace zoqedit
