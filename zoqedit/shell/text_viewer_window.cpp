#include "shell/text_viewer_window.h"

#include "shell/core/deck_search.h"
#include "shell/core/deck_text_file.h"
#include "shell/core/result_files.h"
#include "shell/find_replace_dialog.h"
#include "shell/shell_host.h"
#include "shell/text_selection.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zoqedit {

TextViewerWindow::TextViewerWindow(ShellHost& host, WindowKind kind, QWidget* parent)
    : ChildWindow(kind, parent), host_(host)
{
    setAttribute(Qt::WA_DeleteOnClose);
    viewer_ = new QPlainTextEdit(this);
    viewer_->setObjectName("viewer");
    viewer_->setReadOnly(true);
    viewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    viewer_->setFont(host_.editorFont());
}

bool TextViewerWindow::load(const QString& fileName)
{
    QStringList lines;
    const TextFileResult read = readTextLines(localPath(fileName), lines);
    if (!read.ok) {
        host_.showMessageBox(fileName + QStringLiteral(": ") + read.error, 0, true);
        return false;
    }
    setFileName(fileName);
    setWindowTitle(fileName);
    viewer_->setPlainText(lines.join(u'\n'));
    return true;
}

void TextViewerWindow::find()
{
    const QString what = findDialog_->findText();
    const QTextCursor cursor = viewer_->textCursor();
    const TextRange selection = selectionOf(*viewer_);
    const qsizetype from = findStartPosition(selection, cursor.position(), FindStart::AtTop);
    const auto hit = findForward(viewer_->toPlainText(), what, from, findDialog_->options());
    if (hit) {
        selectHit(*viewer_, *hit);
    } else {
        host_.soundBeep();
    }
}

void TextViewerWindow::activated()
{
    // The settings font may have changed since the window was made.
    const QFont font = host_.editorFont();
    if (viewer_->font() != font)
        viewer_->setFont(font);
    host_.updateMenu();
}

void TextViewerWindow::copy() { viewer_->copy(); }

void TextViewerWindow::showFind()
{
    findDialog_->show();
    findDialog_->raise();
}

void TextViewerWindow::searchAgain(bool, bool) { find(); }

}  // namespace zoqedit
