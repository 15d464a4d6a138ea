#pragma once
// The main window's file side: opening any file in the window of its kind, the result windows of the
// current deck and their items in the Windows menu, the recent-file items, and Save and Save as.

#include "shell/core/scratch_deck.h"
#include "shell/core/window_kind.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zoqedit {

class ChildWindow;
class DeckEditorWindow;
class ShellHost;
class TextViewerWindow;

// The items of the Windows menu that name the current deck and its results.
struct WindowsMenuItems {
    QAction* input = nullptr;
    QMenu* output = nullptr;  // "Other files": one item per output file
    QAction* listing = nullptr;
    QAction* log = nullptr;
    QAction* table = nullptr;
    QAction* diagram = nullptr;

    // Makes the six items at the end of a Windows menu, disabled, with their first captions.
    static WindowsMenuItems addTo(QMenu& windowsMenu);
};

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(ShellHost& host, QMdiArea& area, WindowsMenuItems items, QObject* parent = nullptr);
    ~FileCommands() override;

    // File New: an empty deck editor window "NoName<n>.DCK".
    DeckEditorWindow* newDeckWindow();
    // Opens a file in the window of its kind, with the results of a deck (ReadaFile).
    void readFile(const QString& fileName);
    // File Open: asks the windows with changed data, then the open dialog.
    void openWithDialog();
    // A recent-file item; a file that has gone is reported and dropped from the list.
    void openRecentFile(const QString& fileName);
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

    QString currentDeckFile() const { return zoqFileName_; }  // the deck whose results are shown
    QString plotFileName() const { return plotFileName_; }
    const QStringList& closedResultCaptions() const { return killedFileList_; }
    ScratchDecks& scratchDecks() { return scratch_; }
    DeckEditorWindow* lastEditor() const;

    ChildWindow* activeChild() const;
    QList<ChildWindow*> childWindows() const;
    QMdiSubWindow* addChild(ChildWindow* window);

private:
    void openViewer(const QString& path, const QString& caption, WindowKind kind);
    void openOutputItem(QAction* item);
    void addOutputItem(const QString& caption, const QString& path, const QString& deck, bool show);
    bool openDeckFamily(const QString& deck, bool zoqsed, bool sourceView);
    void fillAssignedFiles(const QString& deck);
    void resetMenuFor(WindowKind kind);
    void bringToFront(WindowKind kind, void (FileCommands::*finder)(const QString&, bool));
    ChildWindow* firstOfKind(WindowKind kind) const;
    QMdiSubWindow* subWindowOf(ChildWindow* window) const;
    void addExternalWindow(QWidget* window);

    ShellHost& host_;
    QMdiArea& area_;
    WindowsMenuItems items_;
    QString zoqFileName_;
    QString plotFileName_;
    QStringList killedFileList_;
    ScratchDecks scratch_;
    QPointer<DeckEditorWindow> lastEditor_;
};

}  // namespace zoqedit
