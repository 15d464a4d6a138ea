#pragma once
// A document or result window inside the main window: it knows its kind and the file it shows.

#include "shell/core/window_kind.h"

#include <QWidget>

namespace zoqedit {

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(WindowKind kind, QWidget* parent = nullptr) : QWidget(parent), kind_(kind) {}

    WindowKind kind() const { return kind_; }
    void setKind(WindowKind kind) { kind_ = kind; }

    // The file shown, as the opener gave it (it may carry enclosing double quotes).
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // Called when the window becomes the active child.
    virtual void activated() {}

    // The close question of a window with changed data: true when it may close (saved, or the user
    // chose to drop the changes). Asked once: a later close does not ask again unless the data changed.
    virtual bool mayClose() { return true; }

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

private:
    WindowKind kind_;
    QString fileName_;
};

}  // namespace zoqedit
