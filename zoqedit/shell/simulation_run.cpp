/*
 * Runs ZOQEXE on the active deck and holds the main window in a running state until the program
 * ends. Calculate1Click hands a Steps object to RunCalculate, which calls back for the target, the
 * saving and the program start; the first runProgram call enters the running state through
 * beginRun, and Calculate1Click leaves it through endRun. In between, keepRunningState reapplies
 * the menu state when an action changes, and eventFilter refuses to close the guarded windows.
 * running_ decides how both behave, and also turns a second Calculate into stopRun.
 */
#include "shell/simulation_run.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QUrl>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "shell/core/user_command.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "common/interaction.h"
#include "shell/main_window.h"

namespace zoqedit {

bool DesktopDocumentOpener::openDocument(const QString& path) {
  // fromLocalFile treats the whole string as a path, so in a name such as a#1.pdf the # does not
  // start a URL fragment.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString EndZoqexeQuestion(const QString& deck) {
  return QStringLiteral("ZOQEXE is still running on ") + deck +
         QStringLiteral(". End it? (No stops waiting and leaves it running.)");
}

QString WaitForRunMessage(const QString& deck) {
  return QStringLiteral("ZOQMIX is running on ") + deck +
         QStringLiteral(". The window can be closed when the run has ended.");
}

// Calculate's steps carried out on the windows of the main window.
class SimulationRun::Steps : public CalculateHost {
 public:
  explicit Steps(SimulationRun& run) : run_(run) {}

  RunTarget runTarget() override {
    RunTarget target;
    ChildWindow* active = ActiveChild;
    if (!active || run_.frame_.childWindows().isEmpty())
      return target;
    // window_ is a QPointer, so it turns null if the deck's window is destroyed during the run;
    // saveDeck, restoreSavedDeck and loadResults test it for that reason.
    window_ = active;
    target.kind = active->kind();
    target.deck = active->fileName();
    deck_ = UnquoteFileName(target.deck);
    // Until the form windows exist, a ZOQSED deck is edited as the text of its source page.
    if (auto* editor = qobject_cast<DeckEditorWindow*>(active)) {
      target.modified = editor->isModified();
      target.hasSourceEditor = target.kind == WindowKind::FormSource;
    }
    return target;
  }
  bool checkAssigns() override { return true; }
  SaveAnswer askSave(const QString& question) override {
    switch (ShowMessageBox(question, 7, true)) {
      case MessageAnswer::Yes: return SaveAnswer::Yes;
      case MessageAnswer::No: return SaveAnswer::No;
      default: return SaveAnswer::Cancel;
    }
  }
  bool saveDeck() override {
    auto* editor = qobject_cast<DeckEditorWindow*>(window_.data());
    if (!editor || !editor->saveAskingName())
      return false;
    if (editor->kind() == WindowKind::FormSource) {
      run_.frame_.files().scratchDecks().copyFrom(editor->fileName());
      SourceSaved = true;
    }
    return true;
  }
  void restoreSavedDeck() override {
    if (window_)
      run_.frame_.files().scratchDecks().restoreTo(window_->fileName());
  }
  void refuse(const QString& message) override { ShowMessageBox(message, 1, true); }
  QString chooseZoqmixFolder(const QString& start) override {
    return Interaction().existingDirectory(&run_.frame_, QString::fromLatin1(ChooseZoqmixFolderTitle), start);
  }
  bool runProgram(const RunCommand& command) override {
    // Only the first program of a calculation begins the run. A second beginRun would record the
    // Stop caption and the disabled items as the state to restore.
    if (!run_.running_)
      run_.beginRun(deck_, window_);
    return run_.runner_.RunProgramOK(command);
  }
  void loadResults(const QString& deck) override {
    // Another deck opened during the run has replaced the deck's window: the Windows menu is now
    // that deck's, and the run's results stay out of it.
    if (!window_)
      return;
    FileCommands& files = run_.frame_.files();
    files.findListingFile(deck, false);
    files.findLogFile(deck, false);
    files.findOutputFiles(deck, false);
    files.findPlotDataFile(deck, false);
  }
  void updateMenu() override { run_.frame_.UpdateMenu(); }

 private:
  SimulationRun& run_;
  QPointer<ChildWindow> window_;
  QString deck_;
};

SimulationRun::SimulationRun(ZoqShellForm& frame, DocumentOpener& opener)
    : QObject(&frame),
      frame_(frame),
      calculate_(frame.item(QStringLiteral("Calculate1"))),
      runTable_(frame.item(QStringLiteral("RunTable1"))),
      userCommand_(frame.item(QStringLiteral("UserCommand"))),
      hide_(frame.item(QStringLiteral("HideZOQMIX1"))),
      runner_(opener, [](const QString& message) { ShowMessageBox(message, 0, true); }, this) {
  // The menu rules set the items by the active window; during a run they keep the run's state.
  for (QAction* item : {calculate_.data(), runTable_.data(), userCommand_.data()})
    if (item)
      connect(item, &QAction::changed, this, &SimulationRun::keepRunningState);
}

SimulationRun::~SimulationRun() = default;

bool SimulationRun::hideZoqmix() const { return hide_ && hide_->isChecked(); }

void SimulationRun::Calculate1Click() {
  if (running_) {
    stopRun();
    return;
  }
  Steps steps(*this);
  RunCalculate(steps, {&PathSettings.ZOQMIXFolder, ProgramFolder, ZOQSEDMode, hideZoqmix()});
  // A calculation that stopped before its first program never called beginRun, so there is no
  // saved state to put back.
  if (running_)
    endRun();
}

void SimulationRun::ExecuteCommand1Click() {
  if (running_)
    return;
  // stored refers to the setting itself: the accepted text is kept before the command starts, so
  // it is offered again next time even if the start fails.
  QString& stored = CommandSettings.Commands[2];
  QInputDialog query(&frame_);
  query.setWindowTitle(QString::fromLatin1(UserCommandCaption));
  query.setLabelText(QString::fromLatin1(UserCommandPrompt));
  query.setTextValue(stored);
  if (Interaction().runModal(query) != QDialog::Accepted)
    return;
  stored = query.textValue();
  const QString error = StartUserCommand(stored);
  if (!error.isEmpty())
    ShowMessageBox(error, 0, true);
}

void SimulationRun::stopRun() {
  if (!running_ || !runner_.isWaiting())
    return;
  // A run that ends by itself while the question is open settles it: the question closes, and
  // whatever was answered then does nothing.
  const QMetaObject::Connection settled =
      connect(&runner_, &ProgramRunner::programEnded, this, [] { Interaction().closeMessageBox(); });
  const MessageAnswer answer = ShowMessageBox(EndZoqexeQuestion(runningDeck_), 5, true);
  disconnect(settled);
  if (!runner_.programRunning())
    return;
  // Yes ends the program itself. Any other answer only requests the stop, which ends the wait and
  // leaves ZOQEXE running.
  if (answer == MessageAnswer::Yes)
    runner_.endProgram();
  else
    runner_.setStopRequested(true);
}

void SimulationRun::beginRun(const QString& deck, QWidget* deckWindow) {
  running_ = true;
  runningDeck_ = deck;
  // The caption and the enabled flags must be read before keepRunningState overwrites them, since
  // endRun restores these values. A missing item gives an empty caption or false.
  calculateCaption_ = calculate_ ? calculate_->text() : QString();
  runTableEnabled_ = runTable_ && runTable_->isEnabled();
  userCommandEnabled_ = userCommand_ && userCommand_->isEnabled();
  // The deck's window, the result windows and the main window stay open while the run waits.
  guarded_ = {&frame_};
  for (ChildWindow* child : frame_.childWindows()) {
    const int kind = child->Tag();
    const bool involved = child == deckWindow || SameWindowFamily(kind, int(WindowKind::Listing)) ||
                          SameWindowFamily(kind, int(WindowKind::Log)) || SameWindowFamily(kind, int(WindowKind::Output));
    // A close request reaches the QMdiSubWindow around the child, so the filter goes on that
    // window; a child outside an MDI subwindow is not guarded.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget()); sub && involved)
      guarded_ << sub;
  }
  for (const QPointer<QObject>& object : guarded_)
    object->installEventFilter(this);
  keepRunningState();
}

void SimulationRun::endRun() {
  // running_ is cleared first: setText and setEnabled below emit changed, and keepRunningState
  // would otherwise put the Stop caption and the disabled state straight back.
  running_ = false;
  runner_.setStopRequested(false);
  for (const QPointer<QObject>& object : guarded_)
    if (object)
      object->removeEventFilter(this);
  guarded_.clear();
  if (calculate_)
    calculate_->setText(calculateCaption_);
  if (runTable_)
    runTable_->setEnabled(runTableEnabled_);
  if (userCommand_)
    userCommand_->setEnabled(userCommandEnabled_);
  frame_.UpdateMenu();  // then the items follow the window that is active now
}

// Setting an item can emit changed and so call this method again. The nesting ends because QAction
// emits nothing when the value is already the one set.
void SimulationRun::keepRunningState() {
  if (!running_)
    return;
  if (calculate_) {
    calculate_->setEnabled(true);
    calculate_->setText(QString::fromLatin1(StopRunCaption));
  }
  for (QAction* item : {runTable_.data(), userCommand_.data()})
    if (item)
      item->setEnabled(false);
}

bool SimulationRun::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && event->type() == QEvent::Close) {
    // A QCloseEvent starts out accepted, so ignoring it is what makes QWidget::close report a
    // refusal; returning true keeps the event from the window's own handler.
    event->ignore();
    if (watched == &frame_)
      ShellClosing = false;  // Exit was refused, as when a window with changes says no
    ShowMessageBox(WaitForRunMessage(runningDeck_), 1, true);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// The new object is a child of the frame, so later calls find it and Qt deletes it with the frame.
// The opener is static because the run object receives it by reference and outlives this call.
SimulationRun& SimulationOf(ZoqShellForm& frame) {
  if (auto* run = frame.findChild<SimulationRun*>(QString(), Qt::FindDirectChildrenOnly))
    return *run;
  static DesktopDocumentOpener desktop;
  return *new SimulationRun(frame, desktop);
}

}  // namespace zoqedit
