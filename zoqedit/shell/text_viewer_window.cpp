/*
 * Shows a text file in a read-only editor and lets the user search, copy and print it. load
 * replaces the text, while the find dialog's signal and searchAgain both end in find, which works
 * from the viewer's current selection. The font comes from the settings and is compared again on
 * each repaint, so colorize is part of the paint path.
 */
#include "shell/text_viewer_window.h"

#include "common/core/deck_search.h"
#include "common/core/deck_text_file.h"
#include "common/core/result_files.h"
#include "common/find_replace_dialog.h"
#include "shell/editor_font.h"
#include "common/interaction.h"
#include "common/print_text.h"
#include "shell/text_selection.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zoqedit {

TextViewerWindow::TextViewerWindow(WindowKind kind, QWidget* parent) : ChildWindow(kind, parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  viewer_ = new QPlainTextEdit(this);
  viewer_->setObjectName("viewer");
  viewer_->setReadOnly(true);
  viewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Set after setReadOnly, which sets interaction flags of its own; the keyboard flag lets the
  // user select without a mouse.
  viewer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QPalette palette = viewer_->palette();
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  viewer_->setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewer_);

  findDialog_ = new FindReplaceDialog(FindReplaceDialog::Mode::Find, this);
  connect(findDialog_, &FindReplaceDialog::findNext, this, &TextViewerWindow::find);
  colorize();
}

// The file is read before the window is touched, so after a failure it keeps its former name,
// title and text.
bool TextViewerWindow::load(const QString& fileName) {
  QStringList lines;
  const TextFileResult read = readTextLines(readablePath(fileName), lines);
  if (!read.ok) {
    ShowMessageBox(fileName + QStringLiteral(": ") + read.error, 0, true);
    return false;
  }
  setFileName(fileName);
  setWindowTitle(fileName);
  viewer_->setPlainText(editorText(lines));
  return true;
}

void TextViewerWindow::find() {
  if (!findAndSelect(*viewer_, findDialog_->findText(), findDialog_->options(), FindStart::AtTop)) SoundBeep();
}

void TextViewerWindow::colorize() {
  const QFont font = settingsEditorFont();
  // paintEvent comes through here each time and a new font itself causes a repaint, so setFont
  // runs only when the setting differs.
  if (viewer_->font() != font) viewer_->setFont(font);
}

void TextViewerWindow::copy() { viewer_->copy(); }

void TextViewerWindow::Print(PrintTarget& target) {
  PrintViewerLines(target, viewer_->toPlainText().split(QLatin1Char('\n')));
}
void TextViewerWindow::showFind() { findDialog_->present(); }

void TextViewerWindow::searchAgain(bool, bool) { find(); }

void TextViewerWindow::paintEvent(QPaintEvent* event) {
  colorize();
  ChildWindow::paintEvent(event);
}

}  // namespace zoqedit
