#pragma once
// A read-only window on a text file that a run produced: the listing (3000), the log (3500) or an
// output file (6000). The user scrolls, selects, copies and finds, but cannot change the text.

#include "common/child_window.h"

class QPlainTextEdit;

namespace zoqedit {

class FindReplaceDialog;

class TextViewerWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit TextViewerWindow(WindowKind kind = WindowKind::Listing, QWidget* parent = nullptr);

  // Shows a file under its name; false (after a message) when it cannot be read.
  bool load(const QString& fileName);

  // Find starts just after the selection, or at the top of the text when nothing is selected.
  void find();

  QPlainTextEdit* viewer() const { return viewer_; }
  FindReplaceDialog* findDialog() const { return findDialog_; }

  // A font changed in the settings shows at once.
  void colorize() override;
  void copy() override;
  // Every line as it stands, tabs unexpanded.
  void Print(PrintTarget& target) override;
  void showFind() override;
  void searchAgain(bool didFind, bool didReplace) override;

 protected:
  // A repaint after a settings change shows the new font.
  void paintEvent(QPaintEvent* event) override;

 private:
  QPlainTextEdit* viewer_ = nullptr;
  FindReplaceDialog* findDialog_ = nullptr;
};

}  // namespace zoqedit
