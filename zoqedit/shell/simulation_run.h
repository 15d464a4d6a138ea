#pragma once
// The ZOQMIX menu's run commands on the main window: Calculate (F8) runs the active deck through
// ZOQEXE and enters its results in the Windows menu, and the User Command of markup-run mode. While
// a run waits, the other run commands are disabled, Calculate stops the run, and the deck's window,
// its result windows and the main window stay open until the run has ended.
#include <QObject>
#include <QPointer>
#include <QString>

#include "shell/core/calculate_steps.h"
#include "common/core/run_program.h"

class QAction;

namespace zoqedit {

class ZoqShellForm;

// Documents open with the program that the desktop associates with them.
class DesktopDocumentOpener : public DocumentOpener {
 public:
  bool openDocument(const QString& path) override;
};

inline constexpr const char* StopRunCaption = "Stop ZOQMIX";
inline constexpr const char* ChooseZoqmixFolderTitle = "Select the folder of ZOQEXE";

QString EndZoqexeQuestion(const QString& deck);
QString WaitForRunMessage(const QString& deck);

class SimulationRun : public QObject {
  Q_OBJECT
 public:
  // Lives as long as the frame; works on its items "Calculate1", "RunTable1", "UserCommand" and
  // "HideZOQMIX1".
  SimulationRun(ZoqShellForm& frame, DocumentOpener& opener);
  ~SimulationRun() override;

  // Calculate (F8); while a run waits it is the stop.
  void Calculate1Click();
  // The User Command of markup-run mode.
  void ExecuteCommand1Click();

  // Starts a program or opens a document for any part of the program (forms, manuals, table runs).
  // The table run's stop is runner().setStopRequested(true).
  bool RunProgramOK(const RunCommand& command) { return runner_.RunProgramOK(command); }
  ProgramRunner& runner() { return runner_; }

  bool isRunning() const { return running_; }
  // The user's stop: offers to end ZOQEXE, then ends the wait.
  void stopRun();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Steps;
  void beginRun(const QString& deck, QWidget* deckWindow);
  void endRun();
  void keepRunningState();
  bool hideZoqmix() const;

  ZoqShellForm& frame_;
  QPointer<QAction> calculate_, runTable_, userCommand_, hide_;
  ProgramRunner runner_;
  bool running_ = false;
  QString runningDeck_;
  QString calculateCaption_;
  bool runTableEnabled_ = false;
  bool userCommandEnabled_ = false;
  QList<QPointer<QObject>> guarded_;
};

// The frame's run commands, made at first use with the desktop's document opener.
SimulationRun& SimulationOf(ZoqShellForm& frame);

}  // namespace zoqedit
