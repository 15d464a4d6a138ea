/*
 * Puts the parametric table into the main window and runs it. TableChild wraps a TableWindow as an
 * MDI child and passes closing, saving, printing and clipboard work to it. TableCommands carries
 * out the menu commands; RunTable1Click builds a Host on the stack, and RunTableSteps calls back
 * through it to find the deck's window, write the decks, start the programs and show progress.
 * Host forwards beginRun and endRun, between which keepRunningState holds the menu items and
 * eventFilter refuses closing. The programs go through the same runner that Calculate uses.
 */
#include "shell/table_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/result_files.h"
#include "common/core/settings.h"
#include "common/interaction.h"
#include "common/progress_window.h"
#include "shell/core/calculate_steps.h"
#include "shell/core/save_rules.h"
#include "shell/deck_editor_window.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/simulation_run.h"
#include "tables/core/table_run_steps.h"
#include "tables/print_table.h"
#include "tables/table_dialogs.h"
#include "tables/table_window.h"
#include "zoqsed/core/deck_scanner.h"

namespace zoqedit {

namespace {

constexpr int ProgressTop = 120;

bool isDeckWindow(WindowKind kind) {
  return kind == WindowKind::DeckEditor || kind == WindowKind::FormPage || kind == WindowKind::FormSource;
}

// Two names of one deck: the same text, or the same file however it is spelled.
bool sameFile(const QString& a, const QString& b) {
  if (localPath(a) == localPath(b)) return true;
  // canonicalFilePath is empty for a file that does not exist. Without the isEmpty test, two
  // different missing files would both give an empty path and count as the same deck.
  const QString canonical = QFileInfo(readablePath(a)).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(readablePath(b)).canonicalFilePath();
}

QMdiSubWindow* subWindowOf(QWidget* child) { return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr; }

// A deck editor, also the source page of a ZOQSED deck, as the table run asks it.
class EditorDeckWindow : public TableDeckWindow {
 public:
  EditorDeckWindow(DeckEditorWindow& editor, FileCommands& files) : editor_(editor), files_(files) {}
  WindowKind kind() const override { return editor_.kind(); }
  bool changed() const override {
    // A source page without unsaved edits still counts as changed while SourceSaved is false; save
    // sets that flag after the copy to the scratch decks.
    return editor_.kind() == WindowKind::FormSource ? editor_.isModified() || !SourceSaved : editor_.isModified();
  }
  bool save() override {
    if (!editor_.saveAskingName()) return false;
    if (editor_.kind() == WindowKind::FormSource) {
      files_.scratchDecks().copyFrom(editor_.fileName());
      SourceSaved = true;
    }
    return true;
  }

 private:
  DeckEditorWindow& editor_;
  FileCommands& files_;
};

}  // namespace

QString NoConstantsMessage(const QString& deck) {
  return QStringLiteral("File ") + deck + QStringLiteral(" does not have any ZOQMIX Constant statements.");
}

// ---- the table window in the frame --------------------------------------------------------------

TableChild::TableChild(TableWindow* table, QWidget* parent) : ChildWindow(WindowKind::Table, parent), table_(table) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The size is read before addWidget hands the table to the layout, which from then on controls
  // its geometry. addWidget also makes this child the table's parent, and so its owner.
  const QSize client = table->size();
  layout->addWidget(table);
  resize(client);
  setFileName(table->table().FN);
  setWindowTitle(table->table().FN);
  connect(table, &TableWindow::fitRequested, this, &TableChild::fitFrame);
  // Closing the subwindow makes it close this widget too, so closeEvent still asks the table
  // through mayClose.
  connect(table, &TableWindow::closeRequested, this, [this] {
    if (QMdiSubWindow* sub = subWindowOf(this)) sub->close();
  });
}

void TableChild::fitFrame(QSize client) {
  QMdiSubWindow* sub = subWindowOf(this);
  if (!sub) {
    resize(client);
    return;
  }
  // The difference between subwindow and child is the frame around the content. With a subwindow
  // of 620x460 around a child of 600x420, a client of 500x300 gives 500+20 by 300+40, so 520x340.
  sub->resize(client + (sub->size() - size()));
}

void TableChild::showEvent(QShowEvent* event) {
  ChildWindow::showEvent(event);
  // The frame gives a new child its own size; a table window takes the size of its grid.
  if (!fitted_ && subWindowOf(this)) {
    // The fit happens once, so showing the window again keeps a size the user has given it. A show
    // outside a subwindow leaves fitted_ false and the fit still to come.
    fitted_ = true;
    fitFrame(table_->size());
  }
}

void TableChild::Print(PrintTarget& target) { PrintTable(target, table_->table(), windowTitle()); }

bool TableChild::mayClose() { return table_->mayClose(); }
void TableChild::forgetCloseAgreement() { table_->forgetCloseAgreement(); }
// Save keeps a table a ".TBL" file: a table read under another name is saved beside it as one.
bool TableChild::saveWindow() { return saveWindowAs(tableSaveName(table_->table().FN)); }

bool TableChild::saveWindowAs(const QString& fileName) {
  if (!table_->SaveTable(fileName)) return false;
  setFileName(fileName);
  setWindowTitle(fileName);
  return true;
}

void TableChild::cut() { table_->cut(); }
void TableChild::copy() { table_->CopytoClip(); }
void TableChild::paste() { table_->Paste(); }

void TableChild::closeEvent(QCloseEvent* event) {
  if (mayClose())
    event->accept();
  else
    event->ignore();
}

// ---- the table run ------------------------------------------------------------------------------

class TableCommands::Host : public TableRunHost {
 public:
  Host(TableCommands& commands, TableWindow& table) : commands_(commands), table_(&table) {}

  // The window found is kept in deckWindow_ for beginRun, which guards it against closing, so the
  // lookup has to come before beginRun. With no match it is null and only the main window is
  // guarded.
  TableDeckWindow* deckWindow() override {
    for (ChildWindow* child : commands_.frame_.childWindows()) {
      if (!isDeckWindow(child->kind()) || !sameFile(child->fileName(), deck())) continue;
      deckWindow_ = child;
      if (auto* editor = qobject_cast<DeckEditorWindow*>(child)) {
        // The adapter lives inside the Host, so the pointer returned here must not be used after
        // the Host is gone; a new call replaces the adapter.
        editorWindow_.emplace(*editor, commands_.frame_.files());
        return &*editorWindow_;
      }
      // A ZOQSED form window answers for itself.
      if (auto* form = dynamic_cast<TableDeckWindow*>(child)) return form;
    }
    deckWindow_ = nullptr;
    return nullptr;
  }
  TableSaveAnswer askSave(const QString& question) override {
    switch (ShowMessageBox(question, 7, true)) {
      case MessageAnswer::Yes: return TableSaveAnswer::Yes;
      case MessageAnswer::No: return TableSaveAnswer::No;
      default: return TableSaveAnswer::Cancel;
    }
  }
  void beginRun() override { commands_.beginRun(table_, deckWindow_); }
  void endRun() override { commands_.endRun(); }
  QStringList writeRunDecks(bool& Failed) override {
    // The comma sets Failed before the empty list is returned; the table window may have been
    // destroyed since the Host was made.
    if (!table_) return Failed = true, QStringList();
    return table_->WriteTableDeck(Failed);
  }
  bool stopRequested() override { return runner().stopRequested(); }
  QString executableIn(const QString& folder) override { return SimulationExecutable(folder); }
  QString chooseZoqmixFolder(const QString& start) override {
    return Interaction().existingDirectory(&commands_.frame_, QString::fromLatin1(ChooseZoqmixFolderTitle), start);
  }
  // This goes to the runner directly and not through Calculate. SimulationRun's own running_ stays
  // false, so its keepRunningState does not disable RunTable1, which is the stop item during a
  // table run.
  bool runProgram(const RunCommand& command) override { return runner().RunProgramOK(command); }
  void showProgress(int run) override {
    if (!Compiling) return;
    // Run 0 opens the window and moves it to a top of 120 with its x unchanged; later runs pass
    // their number negated, so run 3 calls Update(-3).
    if (run == 0) {
      Compiling->show();
      Compiling->move(Compiling->x(), ProgressTop);
      return;
    }
    Compiling->Update(-run);
  }
  void hideProgress() override {
    if (Compiling) Compiling->hide();
  }
  void processEvents() override { QCoreApplication::processEvents(); }
  void deleteRunDeck(const QString& name) override { QFile::remove(localPath(name)); }
  void updateMenu() override { commands_.frame_.UpdateMenu(); }

  QString deck() const { return table_ ? table_->table().FileName : QString(); }
  ProgramRunner& runner() { return SimulationOf(commands_.frame_).runner(); }

 private:
  TableCommands& commands_;
  QPointer<TableWindow> table_;
  QPointer<ChildWindow> deckWindow_;
  std::optional<EditorDeckWindow> editorWindow_;
};

TableCommands::TableCommands(ZoqShellForm& frame) : QObject(&frame), frame_(frame) {
  frame.files().openTableWindow = [this](const QString& table) { return openTableWindow(table); };
  const std::pair<const char*, void (TableCommands::*)()> commands[] = {
      {"NewTable1", &TableCommands::NewTable1Click},
      {"InsertDeleteVars1", &TableCommands::InsertDeleteVars1Click},
      {"AlterTable1", &TableCommands::AlterTable1Click},
      {"InsertDeleteRuns1", &TableCommands::InsertDeleteRuns1Click}};
  for (const auto& [name, command] : commands)
    if (QAction* item = frame.item(QString::fromLatin1(name))) connect(item, &QAction::triggered, this, command);
}

// The items a table run holds in its state (the User Command exists in markup-run mode only).
QList<QAction*> TableCommands::runItems() const {
  QList<QAction*> items;
  for (const char* name : {"RunTable1", "Calculate1", "UserCommand"})
    if (QAction* item = frame_.item(QString::fromLatin1(name))) items << item;
  return items;
}

// The menu rules set the items by the active window; while a table runs they keep the run's state.
void TableCommands::keepRunningState() {
  if (!running_) return;
  for (QAction* item : runItems()) {
    const bool runTable = item->objectName() == QLatin1String("RunTable1");
    // Both setters can emit changed, which calls this method again; it settles because nothing is
    // emitted once the values match.
    item->setEnabled(runTable);
    if (runTable && item->text() != QLatin1String(StopTableCaption)) item->setText(QString::fromLatin1(StopTableCaption));
  }
}

void TableCommands::beginRun(TableWindow* table, ChildWindow* deckWindow) {
  running_ = frame_.isRunning = true;
  if (table) table->setRunInProgress(true);
  table_ = table;
  // The deck's window and the main window stay open while the table runs; the table refuses by itself.
  guarded_ = {&frame_};
  if (QMdiSubWindow* sub = subWindowOf(deckWindow)) guarded_ << sub;
  for (const QPointer<QObject>& object : guarded_) object->installEventFilter(this);
  for (QAction* item : runItems()) connect(item, &QAction::changed, this, &TableCommands::keepRunningState);
  keepRunningState();
}

void TableCommands::endRun() {
  running_ = frame_.isRunning = frame_.HasError = false;
  // The runner is shared with Calculate, so a stop asked for during this table must not remain set
  // for the next run.
  SimulationOf(frame_).runner().setStopRequested(false);
  if (table_) table_->setRunInProgress(false);
  for (const QPointer<QObject>& object : guarded_)
    if (object) object->removeEventFilter(this);
  guarded_.clear();
  for (QAction* item : runItems()) disconnect(item, &QAction::changed, this, &TableCommands::keepRunningState);
  if (QAction* item = frame_.item(QStringLiteral("RunTable1"))) item->setText(QString::fromLatin1(RunTableCaption));
  // beginRun saved no enabled states; UpdateMenu, called after the items are disconnected, sets
  // them again.
  frame_.UpdateMenu();
}

bool TableCommands::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && event->type() == QEvent::Close) {
    event->ignore();
    if (watched == &frame_) ShellClosing = false;
    ShowMessageBox(TableRunningMessage(), 1, true);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TableCommands::RunTable1Click() {
  ProgramRunner& runner = SimulationOf(frame_).runner();
  if (running_) {
    // Stop table: the loop ends after the current run; ZOQEXE itself is ended when the user says so.
    frame_.HasError = true;
    // When no program is being waited for there is nothing to end, so the question is left out and
    // only the stop is set.
    if (runner.isWaiting() && TableForm &&
        ShowMessageBox(EndZoqexeQuestion(TableForm->table().FileName), 5, true) == MessageAnswer::Yes)
      runner.endProgram();
    runner.setStopRequested(true);
    return;
  }
  if (!TableForm) {
    frame_.UpdateMenu();
    return;
  }
  // RunTableSteps returns only when the table run is over, so the Host can live on the stack.
  Host host(*this, *TableForm);
  const QAction* hide = frame_.item(QStringLiteral("HideZOQMIX1"));
  RunTableSteps(host, {&PathSettings.ZOQMIXFolder, host.deck(), ProgramFolder, hide && hide->isChecked(),
                       GeneralSettings.KeepRunDecks});
}

// ---- the Parametrics menu -----------------------------------------------------------------------

bool TableCommands::refuseWhileRunning() {
  if (!running_) return false;
  ShowMessageBox(TableRunningMessage(), 1, true);
  return true;
}

void TableCommands::addTableWindow(TableWindow* table) {
  frame_.addChild(new TableChild(table));
  QAction* item = frame_.item(QStringLiteral("Table1"));
  // A single & in a menu text marks the shortcut letter, so it is doubled: R&D.TBL gives the item
  // text Table R&&D.TBL. replace works on a copy, so FN keeps its spelling.
  item->setText(QStringLiteral("Table ") + QString(table->table().FN).replace(u'&', QLatin1String("&&")));
  item->setEnabled(true);
}

ChildWindow* TableCommands::openTableWindow(const QString& tableFile) {
  TableWindow* table = ReadTable(tableFile);
  return table ? new TableChild(table) : nullptr;
}

void TableCommands::NewTable1Click() {
  ChildWindow* active = ActiveChild;
  if (!active || !isDeckWindow(active->kind())) return;
  if (refuseWhileRunning()) return;
  const QString deck = active->fileName();
  ReadDeckUnits(deck);
  // ReadDeckUnits leaves its result in the global DeckUnitList; null there means the deck has no
  // constants to build a table from.
  if (!DeckUnitList) {
    Interaction().messageBox(NoConstantsMessage(deck), {true, MessageIcon::Warning, {MessageAnswer::Ok}});
    frame_.UpdateMenu();
    return;
  }
  TNewTableDlg dialog(deck, false, &frame_);
  Interaction().runModal(dialog);
  // On acceptance the old subwindow is deleted rather than closed: no close event is sent, and the
  // TableChild and its table go with it.
  if (dialog.result() == QDialog::Accepted) {
    // The old table agreed to go in the dialog; it goes without being asked again.
    if (TableForm) delete subWindowOf(TableForm->parentWidget());
    ParametricTable table = dialog.newTable();
    table.FN = tableFileName(deck);
    auto* window = new TableWindow(std::move(table));
    window->setWindowTitle(window->table().FN);
    // The size must be set before addTableWindow, as TableChild takes it over and later fits the
    // frame to it. The size passed in is two thirds of the MDI area: 900x600 gives 600x400.
    window->resize(window->fittedClientSize(frame_.mdiArea()->viewport()->size() * 2 / 3));
    addTableWindow(window);
  }
  frame_.UpdateMenu();
}

void TableCommands::InsertDeleteVars1Click() {
  if (!TableForm || refuseWhileRunning()) return;
  // DeckUnitList is global and may still hold the constants of another deck, so it is read again
  // for this table's deck.
  ReadDeckUnits(TableForm->table().FileName);
  TNewTableDlg dialog(TableForm->table().FileName, true, &frame_);
  Interaction().runModal(dialog);
  frame_.UpdateMenu();
}

void TableCommands::AlterTable1Click() {
  if (!TableForm) return;
  TAlterValuesDlg dialog(&frame_);
  Interaction().runModal(dialog);
  frame_.UpdateMenu();
}

void TableCommands::InsertDeleteRuns1Click() {
  if (!TableForm || refuseWhileRunning()) return;
  TInsertRunsDlg dialog(&frame_);
  Interaction().runModal(dialog);
  frame_.UpdateMenu();
}

// The commands object is a child of the frame, so it is made once per frame and deleted with it.
TableCommands& TablesOf(ZoqShellForm& frame) {
  if (auto* tables = frame.findChild<TableCommands*>(QString(), Qt::FindDirectChildrenOnly)) return *tables;
  return *new TableCommands(frame);
}

}  // namespace zoqedit
