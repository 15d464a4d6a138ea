#pragma once
// The main window: an MDI frame that holds every document and result window, owns the menu tree
// and keeps the menu in step with the kind of the active child.
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include "common/child_window.h"
#include "shell/core/menu_state.h"
#include "shell/core/recent_files.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zoqedit {

class SetupDialog;
class AboutBox;
class FileCommands;
class TPrintDlg;
class DocumentOpener;
class PlotSetupDialog;
class PlotWindow;

class ZoqShellForm : public QMainWindow {
  Q_OBJECT
 public:
  // Reads the settings file; when it is missing the user is told and settingsMissing() is set,
  // and the window must not be shown.
  explicit ZoqShellForm(QWidget* parent = nullptr);
  ~ZoqShellForm() override;

  bool settingsMissing() const { return settingsMissing_; }

  // The long-lived dialogs the start-up creates after the frame.
  void setDialogs(SetupDialog* setup, AboutBox* about);
  void setPrintDialog(TPrintDlg* print) { printDlg_ = print; }
  // What opens the manuals; the desktop's associated program unless another is given.
  void setDocumentOpener(DocumentOpener* opener) { documentOpener_ = opener; }
  // The plot set-up dialog the start-up made; the Plot menu shows it and its new plots come here.
  void setPlotSetup(PlotSetupDialog* plotSetup);
  PlotSetupDialog* plotSetup() const { return plotSetup_; }

  // Adds a child window to the frame and shows it; the frame owns it from then on.
  QMdiSubWindow* addChild(ChildWindow* child);
  QList<ChildWindow*> childWindows() const;
  QMdiArea* mdiArea() const { return mdi_; }

  // A menu item by its component name ("Save1", "Calculate1", ...).
  QAction* item(const QString& name) const { return items_.value(name); }
  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* windowsMenu() const { return windowsMenu_; }

  void UpdateMenu();
  void FixFileNameList();
  RecentFileList& fileNameList() { return FileNameList; }

  // Opens a file by its kind and enters it in the recent-file list. False when the file was refused
  // (markup-run mode and not a ZOQSED deck), after its message.
  bool ReadaFile(const QString& FileName);
  void Open1Click();
  void OpenFileItem(int index);
  void ShowAbout();
  // The file side of the frame: opening by kind, the result windows and their menu items, saving.
  FileCommands& files();

  // Program-visible fields of the frame.
  bool DidFind = false, DidReplace = false;
  bool DoFileNameList = true;
  bool HasError = false;
  bool isRunning = false;
  QString PlotFileName;
  QString ZOQFileName;
  QStringList KilledFileList;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void applyMarkupRunMenus();
  QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
  void connectCommands();
  void connectPlots();
  void forwardEdit(EditCommand command);
  static void runEditCommand(ChildWindow& child, EditCommand command);
  void rebuildWindowList();
  void childActivated(QMdiSubWindow* window);
  void applyMenuState(const MenuState& state);

  // The commands of this window (the other windows' Parts fill theirs in).
  void New1Click();
  void Save1Click();
  void Saveas1Click();
  void Print1Click();
  void PrintSetup1Click();
  void Setup1Click();
  void Exit1Click();
  void Calculate1Click();
  void RunTable1Click();
  void UserCommandClick();
  void UnitsClick(int system);
  void ZOQEditHelpClick();
  void ZOQMIXHelpClick();
  void WebSiteClick();
  void OpenManual(const QString& document);
  void Plot1Click();
  void NewPlot1Click();
  void OverlayPlot1Click();
  void ModifyPlot1Click();
  void showPlotWindow(PlotWindow* plot);

  QMdiArea* mdi_;
  QMap<QString, QAction*> items_;
  QMenu *fileMenu_ = nullptr, *editMenu_ = nullptr, *zoqmixMenu_ = nullptr, *parametricsMenu_ = nullptr,
        *plotMenu_ = nullptr, *windowsMenu_ = nullptr, *helpMenu_ = nullptr;
  QList<QAction*> windowListItems_;
  MenuState menuState_;
  RecentFileList FileNameList;
  SetupDialog* setupDlg_ = nullptr;
  AboutBox* aboutBox_ = nullptr;
  TPrintDlg* printDlg_ = nullptr;
  DocumentOpener* documentOpener_ = nullptr;
  PlotSetupDialog* plotSetup_ = nullptr;
  bool settingsMissing_ = false;
  FileCommands* files_ = nullptr;
  int newWindowCount_ = 0;
};

// The main window of the program.
inline ZoqShellForm* ZOQSHELLFORM = nullptr;

}  // namespace zoqedit
