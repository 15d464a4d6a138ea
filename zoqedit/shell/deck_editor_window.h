#pragma once
// The deck editor: a deck, or any other text file, as plain text coloured line by line, with the comment
// toggle, find and replace, the position of the character under the mouse, and the close question.

#include "common/child_window.h"

#include <QPoint>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace zoqedit {

class DeckHighlighter;
class FindReplaceDialog;

class DeckEditorWindow : public ChildWindow {
  Q_OBJECT
 public:
  // A new window is named "NoName<n>.DCK" by the count of every editor window made so far; it has no
  // file name until it is saved.
  explicit DeckEditorWindow(QWidget* parent = nullptr);
  ~DeckEditorWindow() override;

  static void resetWindowCounter();

  // Shows a file: kind 1000 for ".DCK", 7000 otherwise. False (after a message) when it cannot be read.
  bool open(const QString& fileName);
  // Writes the lines with CR LF in Windows-1252; a failed write is reported and leaves the window
  // modified.
  bool save();
  // Save, after asking for a name when the window has none yet. False when cancelled or failed.
  bool saveAskingName();

  void toggleComment();
  bool commentAvailable() const;
  QString commentCaption() const;

  // Find and Replace with the texts and options of the dialogs (also as Search Again runs them).
  void find();
  void replace(bool all);

  bool isModified() const;
  QStringList lines() const;
  QPlainTextEdit* editor() const { return editor_; }
  FindReplaceDialog* findDialog() const { return findDialog_; }
  FindReplaceDialog* replaceDialog() const { return replaceDialog_; }
  QString positionText() const;

  // Takes the settings' font, colours, styles and keywords; recolours only when they changed.
  void colorize() override;
  bool hasEditor() const override { return true; }
  // Every line, tabs expanded at the editor's two stops.
  void Print(PrintTarget& target) override;
  void activated() override { colorize(); }
  void undo() override;
  void cut() override;
  void copy() override;
  void paste() override;
  void showFind() override;
  void showReplace() override;
  void searchAgain(bool didFind, bool didReplace) override;
  bool mayClose() override;
  void forgetCloseAgreement() override { closeAgreed_ = false; }
  bool saveWindow() override { return saveAskingName(); }
  bool saveWindowAs(const QString& fileName) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A repaint after a settings change shows the new font.
  void paintEvent(QPaintEvent* event) override;

 private:
  void updatePosition();
  void updatePositionAt(const QPoint& inViewport);
  void rememberSearchText(const QString& text);
  void showContextMenu(const QPoint& at);

  QPlainTextEdit* editor_ = nullptr;
  QLabel* status_ = nullptr;
  DeckHighlighter* highlighter_ = nullptr;
  FindReplaceDialog* findDialog_ = nullptr;
  FindReplaceDialog* replaceDialog_ = nullptr;
  bool closeAgreed_ = false;  // the user agreed to drop the changes; reset by any further edit
  QPoint lastMouseAt_;
};

}  // namespace zoqedit
