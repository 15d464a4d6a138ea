#pragma once
// What the deck editor, the viewers and the file commands need of the main window: its message boxes,
// beep and file dialogs (so tests can answer them), its menu state, its settings and the recent-file
// list, and the windows that other parts of the program provide.

#include "shell/core/deck_line_rules.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace zoqedit {

// The buttons a message box returns.
enum class MessageAnswer { Ok, Cancel, Yes, No };

class ShellHost {
public:
    virtual ~ShellHost() = default;

    // A message box of one of the eight kinds (0 error OK, 1 information OK, 2 warning OK Cancel,
    // 3 error Yes No, 4 error OK, 5 and 6 warning Yes No, 7 warning Yes No Cancel).
    virtual MessageAnswer showMessageBox(const QString& text, int kind, bool beep) = 0;
    virtual void soundBeep() = 0;

    // The open and save dialogs; an empty result when the user cancels. Filters are Qt name filters.
    struct FileDialogRequest {
        QString title;
        QString fileName;
        QStringList filters;
        int filterIndex = 1;  // 1-based, as the filter lists count; beyond the list: the first
        QString defaultExtension;
    };
    virtual QString askOpenFileName(const FileDialogRequest& request) = 0;
    virtual QString askSaveFileName(const FileDialogRequest& request) = 0;

    virtual void updateMenu() = 0;

    // The settings that the text windows show their text with.
    virtual QFont editorFont() const = 0;
    virtual DeckTextLooks deckTextLooks() const = 0;
    virtual QStringList deckKeywords() const = 0;

    // Every file that is opened enters the recent-file list; a recent file that has gone leaves it.
    virtual void addRecentFile(const QString& fileName) = 0;
    virtual void removeRecentFile(const QString& fileName) = 0;

    // Windows that other parts of the program provide. Each returns the window made, or null.
    virtual QWidget* openZoqsedForm(const QString& deck, bool sourceView) = 0;
    virtual QWidget* openTableWindow(const QString& table) = 0;
    virtual QWidget* openPlotWindow(const QString& plotFile) = 0;
    virtual QWidget* openDiagramWindow(const QString& picture) = 0;
};

}  // namespace zoqedit
