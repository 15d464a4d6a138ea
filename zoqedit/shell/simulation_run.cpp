#include "shell/simulation_run.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

#include "shell/core/file_names.h"
#include "shell/core/program_state.h"
#include "shell/core/settings.h"
#include "shell/core/user_command.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/shell_host.h"

namespace zoqedit {

QString DesktopRunDialogs::chooseFolder(const QString& title, const QString& start) {
  return QFileDialog::getExistingDirectory(nullptr, title, start);
}

std::optional<QString> DesktopRunDialogs::askText(const QString& caption, const QString& prompt, const QString& text) {
  bool ok = false;
  const QString typed = QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, text, &ok);
  if (!ok)
    return std::nullopt;
  return typed;
}

bool DesktopDocumentOpener::openDocument(const QString& path) {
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
    ChildWindow* active = run_.files_.activeChild();
    if (!active)
      return target;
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
    switch (run_.host_.showMessageBox(question, 7, true)) {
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
      run_.files_.scratchDecks().copyFrom(editor->fileName());
      SourceSaved = true;
    }
    return true;
  }
  void restoreSavedDeck() override {
    if (window_)
      run_.files_.scratchDecks().restoreTo(window_->fileName());
  }
  void refuse(const QString& message) override { run_.host_.showMessageBox(message, 1, true); }
  QString chooseZoqmixFolder(const QString& start) override {
    return run_.dialogs_.chooseFolder(QString::fromLatin1(ChooseZoqmixFolderTitle), start);
  }
  bool runProgram(const RunCommand& command) override {
    if (!run_.running_)
      run_.beginRun(deck_, window_);
    return run_.runner_.RunProgramOK(command);
  }
  void loadResults(const QString& deck) override {
    FileCommands& files = run_.files_;
    files.findListingFile(deck, false);
    files.findLogFile(deck, false);
    files.findOutputFiles(deck, false);
    files.findPlotDataFile(deck, false);
  }
  void updateMenu() override { run_.host_.updateMenu(); }

 private:
  SimulationRun& run_;
  QPointer<ChildWindow> window_;
  QString deck_;
};

SimulationRun::SimulationRun(ShellHost& host, FileCommands& files, RunDialogs& dialogs, DocumentOpener& opener,
                             RunMenuItems items, QObject* parent)
    : QObject(parent),
      host_(host),
      files_(files),
      dialogs_(dialogs),
      items_(items),
      runner_(opener, [this](const QString& message) { report(message); }, this) {
  // The main window sets the items by the active window; during a run they keep the run's state.
  for (QAction* item : {items_.calculate, items_.runTable, items_.userCommand})
    if (item)
      connect(item, &QAction::changed, this, &SimulationRun::keepRunningState);
}

SimulationRun::~SimulationRun() = default;

void SimulationRun::report(const QString& message) { host_.showMessageBox(message, 0, true); }

void SimulationRun::Calculate1Click() {
  if (running_) {
    stopRun();
    return;
  }
  Steps steps(*this);
  const CalculateSettings settings{&PathSettings.ZOQMIXFolder, ProgramFolder, ZOQSEDMode,
                                   items_.hideZoqmix && items_.hideZoqmix->isChecked()};
  RunCalculate(steps, settings);
  if (running_)
    endRun();
}

void SimulationRun::HideZOQMIX1Click() {
  if (items_.hideZoqmix && !items_.hideZoqmix->isCheckable())
    items_.hideZoqmix->setChecked(!items_.hideZoqmix->isChecked());
}

void SimulationRun::ExecuteCommand1Click() {
  if (running_)
    return;
  QString& stored = CommandSettings.Commands[2];
  const std::optional<QString> typed = dialogs_.askText(QString::fromLatin1(UserCommandCaption),
                                                        QString::fromLatin1(UserCommandPrompt), stored);
  if (!typed)
    return;
  stored = *typed;
  const QString error = StartUserCommand(*typed);
  if (!error.isEmpty())
    host_.showMessageBox(error, 0, true);
}

void SimulationRun::stopRun() {
  if (!running_ || !runner_.isWaiting())
    return;
  const bool end = host_.showMessageBox(EndZoqexeQuestion(runningDeck_), 5, true) == MessageAnswer::Yes;
  if (end)
    runner_.endProgram();
  else
    runner_.setStopRequested(true);
}

void SimulationRun::beginRun(const QString& deck, QWidget* deckWindow) {
  running_ = true;
  runningDeck_ = deck;
  if (items_.calculate)
    calculateCaption_ = items_.calculate->text();
  runTableEnabled_ = items_.runTable && items_.runTable->isEnabled();
  userCommandEnabled_ = items_.userCommand && items_.userCommand->isEnabled();
  // The deck's window, the result windows and the main window stay open while the run waits.
  guarded_.clear();
  QMdiArea* area = nullptr;
  for (ChildWindow* child : files_.childWindows()) {
    const int kind = int(child->kind());
    const bool involved = child == deckWindow || SameWindowFamily(kind, int(WindowKind::Listing)) ||
                          SameWindowFamily(kind, int(WindowKind::Log)) || SameWindowFamily(kind, int(WindowKind::Output));
    QWidget* frame = child->parentWidget();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
      area = sub->mdiArea();
      if (involved)
        guarded_ << sub;
    }
  }
  if (area)
    guarded_ << area->window();
  for (const QPointer<QObject>& object : guarded_)
    object->installEventFilter(this);
  keepRunningState();
  emit runStarted();
}

void SimulationRun::endRun() {
  running_ = false;
  runner_.setStopRequested(false);
  for (const QPointer<QObject>& object : guarded_)
    if (object)
      object->removeEventFilter(this);
  guarded_.clear();
  if (items_.calculate)
    items_.calculate->setText(calculateCaption_);
  if (items_.runTable)
    items_.runTable->setEnabled(runTableEnabled_);
  if (items_.userCommand)
    items_.userCommand->setEnabled(userCommandEnabled_);
  host_.updateMenu();  // then the items follow the window that is active now
  emit runEnded();
}

void SimulationRun::keepRunningState() {
  if (!running_)
    return;
  if (QAction* calculate = items_.calculate) {
    calculate->setEnabled(true);
    calculate->setText(QString::fromLatin1(StopRunCaption));
  }
  for (QAction* item : {items_.runTable, items_.userCommand})
    if (item)
      item->setEnabled(false);
}

bool SimulationRun::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && event->type() == QEvent::Close) {
    event->ignore();
    host_.showMessageBox(WaitForRunMessage(runningDeck_), 1, true);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zoqedit
