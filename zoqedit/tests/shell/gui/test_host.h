/*
 * Lets a window run without a real main window. Calls arrive through the ShellHost interface and
 * either return a value the test set beforehand or leave a record the test reads afterwards.
 * Message boxes do both, taking their answers from a queue in order. The calls that would open
 * another window return null, and the table and diagram ones first note the name they were given.
 */
#pragma once
// A main window stand-in for the window tests: it answers message boxes and file dialogs from a script,
// counts beeps and keeps the recent-file list.

#include "shell/core/deck_keywords.h"
#include "shell/core/recent_files.h"
#include "shell/shell_host.h"
#include "../qt_print.h"

#include <QApplication>
#include <QList>
#include <QMdiArea>
#include <QMenu>

#include <deque>

namespace zoqedit::testing_support {

// Qt widgets need a QApplication and a process may hold only one, so repeated calls return at once
// and every test can call this first.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    // QApplication keeps references to argc and argv for as long as it lives, so these must be
    // static; locals would dangle once this function returned.
    static int argc = 1;
    static char name[] = "zoqedit_gui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct ShownMessage {
    QString text;
    int kind;
    bool beep;
};

class TestHost : public ShellHost {
public:
    std::deque<MessageAnswer> answers;  // given in turn; Ok when the script has run out
    QList<ShownMessage> messages;
    // Counts both soundBeep calls and message boxes shown with beep set.
    int beeps = 0;
    int menuUpdates = 0;
    QString openAnswer;
    QString saveAnswer;
    QList<FileDialogRequest> saveRequests;
    QList<FileDialogRequest> openRequests;
    QStringList diagramsShown;
    QStringList tablesShown;
    RecentFileList recent;
    DeckTextLooks looks{{{0x0000FF, TextStyle::Bold}, {0x808080, TextStyle::Italic},
                         {0x008000, TextStyle::Normal}, {0xFF0000, TextStyle::Underline}}};

    MessageAnswer showMessageBox(const QString& text, int kind, bool beep) override
    {
        // Recorded before the queue is consulted, so a box is listed even when no answer was
        // prepared for it.
        messages.append({text, kind, beep});
        if (beep)
            ++beeps;
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void soundBeep() override { ++beeps; }
    QString askOpenFileName(const FileDialogRequest& request) override
    {
        openRequests.append(request);
        return openAnswer;
    }
    QString askSaveFileName(const FileDialogRequest& request) override
    {
        saveRequests.append(request);
        return saveAnswer;
    }
    void updateMenu() override { ++menuUpdates; }
    QFont editorFont() const override { return QFont(QStringLiteral("Courier New"), 10); }
    DeckTextLooks deckTextLooks() const override { return looks; }
    QStringList deckKeywords() const override { return DeckKeywords(); }
    void addRecentFile(const QString& fileName) override { recent.add(fileName); }
    void removeRecentFile(const QString& fileName) override
    {
        // indexOf gives -1 for a name that is not listed, and the list then stays as it is.
        const int at = int(recent.entries().indexOf(fileName));
        if (at >= 0)
            recent.removeAt(at);
    }
    QWidget* openZoqsedForm(const QString&, bool) override { return nullptr; }
    QWidget* openTableWindow(const QString& table) override
    {
        tablesShown << table;
        return nullptr;
    }
    QWidget* openPlotWindow(const QString&) override { return nullptr; }
    QWidget* openDiagramWindow(const QString& picture) override
    {
        diagramsShown << picture;
        return nullptr;
    }
};

}  // namespace zoqedit::testing_support
