#include "shell/form_source_page.h"

#include "shell/deck_editor_window.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

namespace zoqedit {

namespace {

class EditorPage : public SourcePage {
 public:
  EditorPage() : editor_(new DeckEditorWindow) {}
  // The form's tab control owns the editor once it shows it.
  ~EditorPage() override {
    if (editor_ && !editor_->parent()) delete editor_;
  }
  ChildWindow* window() override { return editor_; }
  bool load(const QString& file) override { return editor_->open(file); }
  QStringList lines() const override { return editor_->lines(); }
  bool isModified() const override { return editor_->isModified(); }
  void setUnmodified() override { editor_->editor()->document()->setModified(false); }
  void selectLine(int lineNo) override {
    QPlainTextEdit* edit = editor_->editor();
    const QTextBlock block = edit->document()->findBlockByNumber(lineNo - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
  }

 private:
  QPointer<DeckEditorWindow> editor_;
};

}  // namespace

std::unique_ptr<SourcePage> DeckEditorSourcePage() { return std::make_unique<EditorPage>(); }

}  // namespace zoqedit
