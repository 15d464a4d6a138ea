#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "shell/about_box.h"
#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/settings_file.h"
#include "common/interaction.h"
#include "plots/core/plot_setup.h"
#include "shell/setup_dialog.h"

namespace zoqedit {

namespace {
// The File menu's fixed items before the recent files: 11 in editor mode, 8 in markup-run mode.
int fixedFileItems() { return ZOQSEDMode ? 8 : 11; }
}  // namespace

ZoqShellForm::ZoqShellForm(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  ZOQSHELLFORM = this;
  isRunning = false;
  EditSourceMode = false;
  DoFileNameList = true;
  if (ReadDFT(ProgramFolder, ProgramSettings) != SettingsReadResult::Read) {
    settingsMissing_ = true;
    DoFileNameList = false;  // nothing of this run may overwrite the list
    ShowMessageBox(MissingSettingsMessage(ProgramFolder), 0, true);
    return;
  }
  AssignedFiles.clear();
  KilledFileList.clear();

  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &ZoqShellForm::childActivated);
  buildMenus();
  connectCommands();
  files();
  connectPlots();
  if (ZOQSEDMode) {
    applyMarkupRunMenus();
  } else {
    setWindowTitle(QStringLiteral("ZOQEdit"));
  }
  if (const QString list = FindFileNoCase(JoinPath(ProgramFolder, RecentFileListName)); !list.isEmpty())
    FileNameList.load(list);
  FixFileNameList();
  DidFind = DidReplace = false;
  PlotFileName.clear();
  UpdateMenu();
  ZOQFileName.clear();
  PlotCount = 0;
  QDir::setCurrent(ProgramFolder.isEmpty() ? QStringLiteral("/") : ProgramFolder);
  resize(1000, 700);
}

ZoqShellForm::~ZoqShellForm() {
  // The children close after this body; their activations must not reach a half-destroyed frame.
  disconnect(mdi_, nullptr, this, nullptr);
  ShellClosing = true;
  if (DoFileNameList) {
    // The scratch copies of ZOQSED decks go with the file side, which deletes only those it made.
    FileNameList.save(JoinPath(ProgramFolder, RecentFileListName));  // a failure here is not reported
  }
  if (ZOQSHELLFORM == this) ZOQSHELLFORM = nullptr;
}

void ZoqShellForm::setDialogs(SetupDialog* setup, AboutBox* about) {
  setupDlg_ = setup;
  aboutBox_ = about;
}

QAction* ZoqShellForm::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  menu->addAction(action);
  items_.insert(action->objectName(), action);
  return action;
}

void ZoqShellForm::buildMenus() {
  QMenuBar* bar = menuBar();
  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  addItem(fileMenu_, "New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
  addItem(fileMenu_, "Open1", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
  addItem(fileMenu_, "Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
  addItem(fileMenu_, "Saveas1", "Save &as");
  fileMenu_->addSeparator()->setObjectName("N5");
  addItem(fileMenu_, "Print1", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
  addItem(fileMenu_, "PrintSetup1", "Print Setup");
  fileMenu_->addSeparator()->setObjectName("N6");
  addItem(fileMenu_, "Setup1", "Se&tup");
  items_.insert("N10", fileMenu_->addSeparator());
  addItem(fileMenu_, "Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));

  editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
  items_.insert("Edit1", editMenu_->menuAction());
  addItem(editMenu_, "Undo1", "Undo");
  addItem(editMenu_, "Cut1", "Cut");
  addItem(editMenu_, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  addItem(editMenu_, "Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  editMenu_->addSeparator()->setObjectName("N2");
  addItem(editMenu_, "Find1", "&Find", QKeySequence(Qt::CTRL | Qt::Key_F));
  addItem(editMenu_, "Replace1", "&Replace");
  addItem(editMenu_, "SearchAgain1", "Search &Again", QKeySequence(Qt::Key_F3));

  zoqmixMenu_ = bar->addMenu(QStringLiteral("&ZOQMIX"));
  items_.insert("ZOQMIX1", zoqmixMenu_->menuAction());
  addItem(zoqmixMenu_, "Calculate1", "&Calculate", QKeySequence(Qt::Key_F8));
  addItem(zoqmixMenu_, "RunTable1", "&Run Table");
  zoqmixMenu_->addSeparator()->setObjectName("N3");
  addItem(zoqmixMenu_, "HideZOQMIX1", "Hide ZOQMIX")->setCheckable(true);

  parametricsMenu_ = bar->addMenu(QStringLiteral("Parametrics"));
  items_.insert("Parametrics1", parametricsMenu_->menuAction());
  addItem(parametricsMenu_, "NewTable1", "&New Table");
  addItem(parametricsMenu_, "AlterTable1", "&Alter Table");
  addItem(parametricsMenu_, "InsertDeleteRuns1", "&Insert/Delete Runs");
  addItem(parametricsMenu_, "InsertDeleteVars1", "Insert/Delete Vars");

  plotMenu_ = bar->addMenu(QStringLiteral("&Plot"));
  items_.insert("Plot1", plotMenu_->menuAction());
  addItem(plotMenu_, "NewPlot1", "&New Plot");
  addItem(plotMenu_, "OverlayPlot1", "&Overlay Plot");
  addItem(plotMenu_, "ModifyPlot1", "&Modify Plot");

  windowsMenu_ = bar->addMenu(QStringLiteral("&Windows"));
  items_.insert("Windows1", windowsMenu_->menuAction());
  addItem(windowsMenu_, "Input1", "Input")->setEnabled(false);
  QAction* output = addItem(windowsMenu_, "Output1", "Other files");
  auto* outputMenu = new QMenu(this);
  outputMenu->setObjectName("Output1Menu");
  outputMenu->addAction(QStringLiteral("Name.out"));
  output->setMenu(outputMenu);
  output->setEnabled(false);
  addItem(windowsMenu_, "Listing1", "Listing")->setEnabled(false);
  addItem(windowsMenu_, "Log1", "Log")->setEnabled(false);
  addItem(windowsMenu_, "Table1", "Table")->setEnabled(false);
  addItem(windowsMenu_, "Diagram1", "Diagram")->setEnabled(false);
  windowsMenu_->addSeparator()->setObjectName("N1");
  addItem(windowsMenu_, "Tile1", "&Tile");
  addItem(windowsMenu_, "Cascade1", "&Cascade");
  connect(windowsMenu_, &QMenu::aboutToShow, this, &ZoqShellForm::rebuildWindowList);

  helpMenu_ = bar->addMenu(QStringLiteral("Help"));
  addItem(helpMenu_, "ZOQEditHelp", "ZOQEdit Help");
  addItem(helpMenu_, "ZOQMIXHelp", "ZOQMIX Help");
  helpMenu_->addSeparator()->setObjectName("N8");
  addItem(helpMenu_, "AboutZOQSHELL1", "&About ZOQEdit");
  addItem(helpMenu_, "Website", "ZOQMIX Website");
}

void ZoqShellForm::applyMarkupRunMenus() {
  QApplication::setApplicationName(QStringLiteral("ZOQSED"));
  setWindowTitle(ExecutablePath);
  item("ZOQEditHelp")->setText(QStringLiteral("ZOQSED Help"));
  item("AboutZOQSHELL1")->setText(QStringLiteral("About ZOQSED"));
  for (const char* name : {"New1", "Setup1", "N10"}) fileMenu_->removeAction(item(name));

  auto insertAt = [this](QMenu* menu, int position, QAction* action) {
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(position < actions.size() ? actions[position] : nullptr, action);
  };
  auto newItem = [this](const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    items_.insert(action->objectName(), action);
    return action;
  };
  auto separator = [this] {
    auto* s = new QAction(this);
    s->setSeparator(true);
    return s;
  };
  QAction* si = newItem("SIUnits", "Primary Units");
  QAction* eng = newItem("EngUnits", "Secondary Units");
  si->setCheckable(true);
  eng->setCheckable(true);
  si->setChecked(GeneralSettings.UnitSystem == 1);
  eng->setChecked(GeneralSettings.UnitSystem != 1);
  insertAt(zoqmixMenu_, 2, si);
  insertAt(zoqmixMenu_, 3, eng);
  insertAt(zoqmixMenu_, 4, separator());
  insertAt(zoqmixMenu_, 5, newItem("UserCommand", "User Command"));
  insertAt(windowsMenu_, 8, separator());
  insertAt(windowsMenu_, 9, newItem("AboutZOQSED1", "About ZOQSED"));
  connect(item("AboutZOQSED1"), &QAction::triggered, this, [this] { ShowAbout(); });
  connect(item("UserCommand"), &QAction::triggered, this, [this] { UserCommandClick(); });
  connect(si, &QAction::triggered, this, [this] { UnitsClick(1); });
  connect(eng, &QAction::triggered, this, [this] { UnitsClick(2); });
}

void ZoqShellForm::connectCommands() {
  auto on = [this](const char* name, auto&& slot) { connect(item(name), &QAction::triggered, this, slot); };
  on("New1", [this] { New1Click(); });
  on("Open1", [this] { Open1Click(); });
  on("Save1", [this] { Save1Click(); });
  on("Saveas1", [this] { Saveas1Click(); });
  on("Print1", [this] { Print1Click(); });
  on("PrintSetup1", [this] { PrintSetup1Click(); });
  on("Setup1", [this] { Setup1Click(); });
  on("Exit1", [this] { Exit1Click(); });
  on("Undo1", [this] { forwardEdit(EditCommand::Undo); });
  on("Cut1", [this] { forwardEdit(EditCommand::Cut); });
  on("Copy1", [this] { forwardEdit(EditCommand::Copy); });
  on("Paste1", [this] { forwardEdit(EditCommand::Paste); });
  on("Find1", [this] { forwardEdit(EditCommand::Find); });
  on("Replace1", [this] { forwardEdit(EditCommand::Replace); });
  on("SearchAgain1", [this] { forwardEdit(EditCommand::SearchAgain); });
  on("Calculate1", [this] { Calculate1Click(); });
  on("RunTable1", [this] { RunTable1Click(); });
  on("Tile1", [this] { mdi_->tileSubWindows(); });
  on("Cascade1", [this] { mdi_->cascadeSubWindows(); });
  on("AboutZOQSHELL1", [this] { ShowAbout(); });
  on("ZOQEditHelp", [this] { ZOQEditHelpClick(); });
  on("ZOQMIXHelp", [this] { ZOQMIXHelpClick(); });
  on("Website", [this] { WebSiteClick(); });
  on("NewPlot1", [this] { NewPlot1Click(); });
  on("OverlayPlot1", [this] { OverlayPlot1Click(); });
  on("ModifyPlot1", [this] { ModifyPlot1Click(); });
  connect(plotMenu_, &QMenu::aboutToShow, this, &ZoqShellForm::Plot1Click);
}

void ZoqShellForm::ShowAbout() {
  if (aboutBox_) Interaction().runModal(*aboutBox_);
}

QMdiSubWindow* ZoqShellForm::addChild(ChildWindow* child) {
  // A new window follows the active one: maximised when it is.
  QMdiSubWindow* active = mdi_->currentSubWindow();
  const bool maximised = active && active->isMaximized();
  // Restored first, so that the new window is shown at its own size before it is maximised and
  // keeps that size to be restored to.
  if (maximised) active->showNormal();
  QMdiSubWindow* window = mdi_->addSubWindow(child);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(child->windowTitle());
  connect(child, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
  child->show();
  // Its normal size, which restoring gives back, is two thirds of the frame, as a document window of
  // an MDI program has it.
  const QSize area = mdi_->viewport()->size();
  if (area.width() > 300 && area.height() > 200) window->resize(area.width() * 2 / 3, area.height() * 2 / 3);
  window->show();
  mdi_->setActiveSubWindow(window);
  if (maximised) window->showMaximized();
  return window;
}

QList<ChildWindow*> ZoqShellForm::childWindows() const {
  QList<ChildWindow*> children;
  for (QMdiSubWindow* w : mdi_->subWindowList())
    if (auto* child = qobject_cast<ChildWindow*>(w->widget())) children.append(child);
  return children;
}

void ZoqShellForm::childActivated(QMdiSubWindow* window) {
  if (window)
    if (auto* child = qobject_cast<ChildWindow*>(window->widget())) {
      ActiveChild = child;
      child->activated();
    }
  UpdateMenu();
}

void ZoqShellForm::UpdateMenu() {
  MenuContext context;
  context.hasActiveChild = !mdi_->subWindowList().isEmpty() && ActiveChild;
  context.activeTag = ActiveChild ? ActiveChild->Tag() : 0;
  context.currentDeckName = CurrentDeckName;
  context.editFormHasEditor = EditForm && EditForm->hasEditor();
  menuState_ = zoqedit::UpdateMenu(menuState_, context);
  applyMenuState(menuState_);
}

void ZoqShellForm::applyMenuState(const MenuState& m) {
  const std::pair<const char*, bool> states[] = {
      {"Edit1", m.Edit1},         {"Parametrics1", m.Parametrics1},
      {"ZOQMIX1", m.ZOQMIX1},     {"Save1", m.Save1},
      {"Saveas1", m.Saveas1},     {"Print1", m.Print1},
      {"Undo1", m.Undo1},         {"Cut1", m.Cut1},
      {"Copy1", m.Copy1},         {"Paste1", m.Paste1},
      {"Find1", m.Find1},         {"Replace1", m.Replace1},
      {"SearchAgain1", m.SearchAgain1}, {"Calculate1", m.Calculate1},
      {"RunTable1", m.RunTable1}, {"NewTable1", m.NewTable1},
      {"AlterTable1", m.AlterTable1}, {"InsertDeleteRuns1", m.InsertDeleteRuns1},
      {"InsertDeleteVars1", m.InsertDeleteVars1}, {"OverlayPlot1", m.OverlayPlot1},
      {"ModifyPlot1", m.ModifyPlot1},
  };
  for (const auto& [name, on] : states) item(name)->setEnabled(on);
}

void ZoqShellForm::FixFileNameList() {
  if (!DoFileNameList) return;
  const int base = fixedFileItems();
  while (fileMenu_->actions().size() > base + 1) {
    QAction* last = fileMenu_->actions().last();
    fileMenu_->removeAction(last);
    if (last->parent() == fileMenu_) delete last;
  }
  if (fileMenu_->actions().size() == base) fileMenu_->addSeparator();
  for (const RecentMenuItem& entry : FileNameList.menuItems()) {
    auto* action = new QAction(entry.caption, fileMenu_);
    action->setData(entry.tag);
    connect(action, &QAction::triggered, this, [this, tag = entry.tag] { OpenFileItem(tag); });
    fileMenu_->addAction(action);
  }
}

void ZoqShellForm::forwardEdit(EditCommand command) {
  if (command == EditCommand::Find) DidFind = true;
  if (command == EditCommand::Replace) DidReplace = true;
  const int tag = ActiveChild ? ActiveChild->Tag() : 0;
  if (command == EditCommand::Undo) {
    // Undo works on the source page when it is active and, independently, on the last editor window.
    if (tag == static_cast<int>(WindowKind::FormSource) && ActiveChild) ActiveChild->undo();
    if (EditForm && EditForm->hasEditor()) EditForm->undo();
    UpdateMenu();
    return;
  }
  if (ActiveChild && !mdi_->subWindowList().isEmpty() && EditCommandForwarded(command, tag)) {
    if (command == EditCommand::SearchAgain)
      ActiveChild->searchAgain(DidFind, DidReplace);
    else
      runEditCommand(*ActiveChild, command);
  }
  UpdateMenu();
}

void ZoqShellForm::runEditCommand(ChildWindow& child, EditCommand command) {
  switch (command) {
    case EditCommand::Undo: child.undo(); break;
    case EditCommand::Cut: child.cut(); break;
    case EditCommand::Copy: child.copy(); break;
    case EditCommand::Paste: child.paste(); break;
    case EditCommand::Find: child.showFind(); break;
    case EditCommand::Replace: child.showReplace(); break;
    case EditCommand::SearchAgain: break;
  }
}

void ZoqShellForm::rebuildWindowList() {
  for (QAction* a : windowListItems_) {
    windowsMenu_->removeAction(a);
    delete a;
  }
  windowListItems_.clear();
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  if (windows.isEmpty()) return;
  windowListItems_.append(windowsMenu_->addSeparator());
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* w = windows[i];
    QAction* a = windowsMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(w->windowTitle()));
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
    windowListItems_.append(a);
  }
}

void ZoqShellForm::Setup1Click() {
  if (setupDlg_ && Interaction().runModal(*setupDlg_) == QDialog::Accepted)
    for (ChildWindow* child : childWindows()) child->update();
  UpdateMenu();
}

void ZoqShellForm::Exit1Click() {
  ShellClosing = true;
  close();
}

void ZoqShellForm::closeEvent(QCloseEvent* event) {
  mdi_->closeAllSubWindows();
  if (!mdi_->subWindowList().isEmpty()) {  // a window with unsaved changes said no
    ShellClosing = false;
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace zoqedit
