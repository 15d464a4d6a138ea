#include "shell/text_child.h"

#include <QFont>
#include <QVBoxLayout>

#include "shell/core/number_text.h"
#include "shell/core/settings.h"

namespace zoqedit {

TextChild::TextChild(WindowKind kind, QWidget* parent) : ChildWindow(kind, parent), editor_(new QPlainTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  colorize();
}

void TextChild::editCommand(EditCommand command) {
  switch (command) {
    case EditCommand::Undo: editor_->undo(); break;
    case EditCommand::Cut: editor_->cut(); break;
    case EditCommand::Copy: editor_->copy(); break;
    case EditCommand::Paste: editor_->paste(); break;
    default: break;
  }
}

void TextChild::colorize() {
  QFont font(EditorFontName(GeneralSettings.FontIndex));
  font.setStyleHint(QFont::TypeWriter);
  if (GeneralSettings.FontSize > 0) font.setPointSize(GeneralSettings.FontSize);
  editor_->setFont(font);
}

}  // namespace zoqedit
