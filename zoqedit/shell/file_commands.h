#pragma once
// Opening any file in the window of its kind, the result windows of the current deck and their items in
// the Windows menu, the recent-file items, and Save and Save as.

#include "common/core/result_files.h"
#include "common/core/scratch_deck.h"
#include "common/core/window_kind.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zoqedit {

class ChildWindow;
class DeckEditorWindow;
class ZoqShellForm;

// The main window's file side: it works on the frame's MDI area, its Windows menu items ("Input1",
// "Output1", "Listing1", "Log1", "Table1", "Diagram1"), its recent-file list and its fields.
class FileCommands : public QObject {
  Q_OBJECT
 public:
  explicit FileCommands(ZoqShellForm& frame);
  ~FileCommands() override;

  // File New: an empty deck editor window "NoName<n>.DCK".
  DeckEditorWindow* newDeckWindow();
  // Opens a file in the window of its kind, with the results of a deck (ReadaFile). False when the
  // file was refused (markup-run mode and not a ZOQSED deck).
  bool readFile(const QString& fileName);
  // Opens a ZOQSED deck on its source view (with force, whatever its extension and marker says).
  void editZoqsed(const QString& fileName, bool force);
  // File Open: asks the windows with changed data, then the open dialog.
  void openWithDialog();
  // A recent-file item; a file that has gone is reported and dropped from the list.
  void openRecentFile(int index);
  // File Save: every document window; File Save as: the active one under a new name.
  void saveAll();
  void saveActiveAs();

  // Closes the result windows of one family, asking those with changed data; false when one refused.
  bool disposeResultWindows(WindowKind kind);

  // The finders of a deck's results: they update the Windows menu and, with show, open the window.
  void findLogFile(const QString& deck, bool show);
  void findListingFile(const QString& deck, bool show);
  void findOutputFiles(const QString& deck, bool show);
  void findPlotDataFile(const QString& deck, bool show);
  void findTableFile(const QString& deck, bool show);
  void findDiagramFile(const QString& deck);

  // The Windows menu's items.
  void showInput();
  void showListing();
  void showLog();
  void showTable();
  void showDiagram();

  ScratchDecks& scratchDecks() { return scratch_; }
  QList<ChildWindow*> childWindows() const;

  // Windows that later parts of the program provide; until then a ZOQSED deck is edited as the text
  // of its source page, and tables and plot files are only entered in the menu.
  std::function<ChildWindow*(const QString& deck, bool sourceView)> openZoqsedForm;
  std::function<ChildWindow*(const QString& table)> openTableWindow;
  std::function<ChildWindow*(const QString& plotFile)> openPlotWindow;

 private:
  void openViewer(const QString& path, const QString& caption, WindowKind kind);
  void openDiagram(const QString& picture);
  void showResultItem(const char* name, const QString& caption, const QString& found);
  void findViewerResult(WindowKind kind, const QString& formedName, const char* itemName, const QString& caption,
                        bool show);
  void openOutputItem(QAction* item);
  void addOutputItem(const OutputEntry& entry, bool show);
  bool openDeckFamily(const QString& deck, bool zoqsed, bool sourceView);
  bool openEditor(const QString& file, WindowKind kind);
  void fillAssignedFiles(const QString& deck);
  void resetMenuFor(WindowKind kind);
  void bringToFront(WindowKind kind, void (FileCommands::*finder)(const QString&, bool));
  ChildWindow* firstOfKind(WindowKind kind) const;
  QMdiSubWindow* subWindowOf(ChildWindow* window) const;
  void addWindow(ChildWindow* window);
  QAction* item(const char* name) const;
  QMenu* outputMenu() const;

  ZoqShellForm& frame_;
  QMdiArea& area_;
  ScratchDecks scratch_;
};

}  // namespace zoqedit
