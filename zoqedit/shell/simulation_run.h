#pragma once
// The ZOQMIX menu's run commands on the main window: Calculate (F8) runs the active deck through
// ZOQEXE and enters its results in the Windows menu, Hide ZOQMIX, and the User Command of
// markup-run mode. While a run waits, the other run commands are disabled, Calculate stops the run,
// and the deck's window and the main window stay open until the run has ended.
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "shell/core/calculate_steps.h"
#include "shell/core/run_program.h"

class QAction;
class QMdiSubWindow;

namespace zoqedit {

class FileCommands;
class ShellHost;

// The questions a run asks besides message boxes.
class RunDialogs {
 public:
  virtual ~RunDialogs() = default;
  // The folder-selection dialog; "" when cancelled.
  virtual QString chooseFolder(const QString& title, const QString& start) = 0;
  // A one-line text query; nothing when cancelled.
  virtual std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& text) = 0;
};

class DesktopRunDialogs : public RunDialogs {
 public:
  QString chooseFolder(const QString& title, const QString& start) override;
  std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& text) override;
};

// Documents open with the program that the desktop associates with them.
class DesktopDocumentOpener : public DocumentOpener {
 public:
  bool openDocument(const QString& path) override;
};

struct RunMenuItems {
  QAction* calculate = nullptr;    // Calculate1
  QAction* runTable = nullptr;     // RunTable1
  QAction* userCommand = nullptr;  // UserCommand (markup-run mode only)
  QAction* hideZoqmix = nullptr;   // HideZOQMIX1, checkable
};

inline constexpr const char* StopRunCaption = "Stop ZOQMIX";
inline constexpr const char* ChooseZoqmixFolderTitle = "Select the folder of ZOQEXE";

QString EndZoqexeQuestion(const QString& deck);
QString WaitForRunMessage(const QString& deck);

class SimulationRun : public QObject {
  Q_OBJECT
 public:
  SimulationRun(ShellHost& host, FileCommands& files, RunDialogs& dialogs, DocumentOpener& opener,
                RunMenuItems items, QObject* parent = nullptr);
  ~SimulationRun() override;

  // Calculate (F8); while a run waits it is the stop.
  void Calculate1Click();
  // Hide ZOQMIX toggles its check mark (a checkable item toggles itself).
  void HideZOQMIX1Click();
  // The User Command of markup-run mode.
  void ExecuteCommand1Click();

  // Starts a program or opens a document for any part of the program (forms, manuals, table runs).
  bool RunProgramOK(const RunCommand& command) { return runner_.RunProgramOK(command); }
  ProgramRunner& runner() { return runner_; }

  bool isRunning() const { return running_; }
  // The user's stop: offers to end ZOQEXE, then ends the wait.
  void stopRun();

 signals:
  void runStarted();
  void runEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Steps;
  void beginRun(const QString& deck, QWidget* deckWindow);
  void endRun();
  void keepRunningState();
  void report(const QString& message);

  ShellHost& host_;
  FileCommands& files_;
  RunDialogs& dialogs_;
  RunMenuItems items_;
  ProgramRunner runner_;
  bool running_ = false;
  QString runningDeck_;
  QString calculateCaption_;
  bool runTableEnabled_ = false;
  bool userCommandEnabled_ = false;
  QList<QPointer<QObject>> guarded_;
};

}  // namespace zoqedit
