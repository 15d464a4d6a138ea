/*
 * Shows plain text in an unwrapped editor that fills a child window, passes the edit commands to
 * it and prints its lines.
 */
#include "shell/text_child.h"

#include <QFont>
#include <QVBoxLayout>

#include "common/core/number_text.h"
#include "common/core/settings.h"
#include "common/print_text.h"

namespace zoqedit {

TextChild::TextChild(WindowKind kind, QWidget* parent) : ChildWindow(kind, parent), editor_(new QPlainTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  colorize();
}

void TextChild::undo() { editor_->undo(); }
void TextChild::cut() { editor_->cut(); }
void TextChild::copy() { editor_->copy(); }
void TextChild::paste() { editor_->paste(); }

void TextChild::Print(PrintTarget& target) { PrintEditorLines(target, editor_->toPlainText().split(QLatin1Char('\n'))); }

void TextChild::colorize() {
  QFont font(EditorFontName(GeneralSettings.FontIndex));
  // The hint makes Qt prefer a fixed-pitch font when the named one is not installed.
  font.setStyleHint(QFont::TypeWriter);
  // QFont::setPointSize needs a size above zero, so with a FontSize of 0 or less the font keeps
  // its default size.
  if (GeneralSettings.FontSize > 0) font.setPointSize(GeneralSettings.FontSize);
  editor_->setFont(font);
}

}  // namespace zoqedit
