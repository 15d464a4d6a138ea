#pragma once
// A plain text window: the new deck of File New until the deck editor takes its place, and any
// text shown in the editor font.
#include <QPlainTextEdit>

#include "common/child_window.h"

namespace zoqedit {

class TextChild : public ChildWindow {
  Q_OBJECT
 public:
  explicit TextChild(WindowKind kind, QWidget* parent = nullptr);
  QPlainTextEdit* editor() const { return editor_; }

  bool hasEditor() const override { return editor_ != nullptr; }
  void undo() override;
  void cut() override;
  void copy() override;
  void paste() override;
  void colorize() override;
  void Print(PrintTarget& target) override;

 private:
  QPlainTextEdit* editor_;
};

}  // namespace zoqedit
