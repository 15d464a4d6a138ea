#pragma once
// An MDI child of the main window. Its tag tells its kind; the main window forwards the Edit
// commands to it by that tag and the settings dialog asks it to convert and recolour.
#include <QPointer>
#include <QWidget>

#include "shell/core/menu_state.h"
#include "shell/core/window_kind.h"

namespace zoqedit {

class ChildWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChildWindow(WindowKind kind, QWidget* parent = nullptr) : QWidget(parent), tag_(static_cast<int>(kind)) {}

  int Tag() const { return tag_; }
  WindowKind kind() const { return static_cast<WindowKind>(tag_); }
  void setTag(int tag) { tag_ = tag; }

  // The file the window shows ("" for a new window).
  QString FileName;

  // Whether the window has its text editor (the Undo rule asks the last editor window).
  virtual bool hasEditor() const { return false; }
  // An Edit command the main window forwards; kinds that do not take it never get it.
  virtual void editCommand(EditCommand) {}
  // Search Again: the find handler when Find was used, then the replace handler when Replace was.
  virtual void searchAgain(bool /*find*/, bool /*replace*/) {}
  // The unit system changed in the settings dialog (form pages convert their values).
  virtual void convertUnits(int /*oldSystem*/, int /*newSystem*/) {}
  // The deck-text colours or the editor font changed.
  virtual void colorize() {}

  // The close question of a window with changed data: true when it may close (saved, or the user
  // chose to drop the changes). Asked once: a later close does not ask again unless the data changed.
  virtual bool mayClose() { return true; }
  // File Save and File Save as, each window in the way its kind requires. False when nothing was
  // written (cancelled, failed, or a kind that writes nothing).
  virtual bool saveWindow() { return false; }
  virtual bool saveWindowAs(const QString& /*fileName*/) { return false; }

 private:
  int tag_;
};

// The last activated child; a closed child reads as none.
inline QPointer<ChildWindow> ActiveChild;
// The editor window created last, and the ZOQSED form window, when they exist.
inline QPointer<ChildWindow> EditForm;
inline QPointer<ChildWindow> ZOQSEDForm;

}  // namespace zoqedit
