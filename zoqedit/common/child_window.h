#pragma once
// A document or result window inside the main window: it knows its kind and the file it shows.
// The main window forwards the Edit, Save and close commands to it by its kind; the settings
// dialog asks it to convert its units and to recolour.

#include "common/core/window_kind.h"
#include "common/print_target.h"

#include <QPointer>
#include <QWidget>

namespace zoqedit {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(WindowKind kind, QWidget* parent = nullptr) : QWidget(parent), kind_(kind) {}

    WindowKind kind() const { return kind_; }
    void setKind(WindowKind kind) { kind_ = kind; }
    // The kind as the menu rules take it (1000 ... 8000).
    int Tag() const { return static_cast<int>(kind_); }

    // The file shown, as the opener gave it (it may carry enclosing double quotes).
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // Called when the window becomes the active child.
    virtual void activated() {}

    // The close question of a window with changed data: true when it may close (saved, or the user
    // chose to drop the changes). Asked once: a later close does not ask again unless the data changed.
    virtual bool mayClose() { return true; }
    // Forgets a "drop the changes" answer when the window stayed open after all, so that its next
    // close asks again.
    virtual void forgetCloseAgreement() {}

    // File Save and File Save as, each window in the way its kind requires. False when nothing was
    // written (cancelled, failed, or a kind that writes nothing).
    virtual bool saveWindow() { return false; }
    virtual bool saveWindowAs(const QString& /*fileName*/) { return false; }

    // The Edit menu's commands; a kind that lacks one does nothing.
    virtual void undo() {}
    virtual void cut() {}
    virtual void copy() {}
    virtual void paste() {}
    virtual void showFind() {}
    virtual void showReplace() {}
    virtual void searchAgain(bool /*didFind*/, bool /*didReplace*/) {}

    // Whether the window has its text editor (Undo asks the editor window created last).
    virtual bool hasEditor() const { return false; }
    // The unit system changed in the settings dialog (form pages convert their values).
    virtual void convertUnits(int /*oldSystem*/, int /*newSystem*/) {}
    // The deck-text colours or the editor font changed.
    virtual void colorize() {}

    // Prints the window into the running job at PrintY; a kind that prints nothing keeps this.
    virtual void Print(PrintTarget& /*target*/) {}
    // The height the window takes on the page, for a plot's page-break rule.
    virtual int PrintHeight(PrintTarget& /*target*/) { return 0; }

private:
    WindowKind kind_;
    QString fileName_;
};

// The last activated child; a closed child reads as none.
inline QPointer<ChildWindow> ActiveChild;
// The editor window created last, and the ZOQSED form window, when they exist.
inline QPointer<ChildWindow> EditForm;
inline QPointer<ChildWindow> ZOQSEDForm;

}  // namespace zoqedit
