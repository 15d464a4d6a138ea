/*
 * Shows one text file in a plain-text editor and carries it through editing, saving and closing.
 * open() fills the editor, and lines() reads it back for both save() and Print(). The document's
 * modified flag links the parts: loading and a successful write clear it, and mayClose() asks its
 * question only while it is set. The find dialog holds the search text and options that find()
 * uses, and the replace dialog copies its own there before a plain search.
 */
#include "shell/deck_editor_window.h"

#include <QDir>

#include "common/core/deck_editing.h"
#include "common/core/deck_keywords.h"
#include "common/core/deck_text_file.h"
#include "shell/core/file_kinds.h"
#include "common/core/result_files.h"
#include "shell/core/save_rules.h"
#include "common/deck_highlighter.h"
#include "shell/editor_font.h"
#include "common/find_replace_dialog.h"
#include "common/interaction.h"
#include "common/print_text.h"
#include "shell/main_window.h"
#include "shell/text_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace zoqedit {

namespace {
int windowsMade = 0;  // every editor window since the program started
}

void DeckEditorWindow::resetWindowCounter() { windowsMade = 0; }

DeckEditorWindow::DeckEditorWindow(QWidget* parent) : ChildWindow(WindowKind::DeckEditor, parent) {
  // An accepted close deletes the window, so a pointer kept elsewhere dangles after it.
  setAttribute(Qt::WA_DeleteOnClose);
  editor_ = new QPlainTextEdit(this);
  editor_->setObjectName("editor");
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setTabChangesFocus(false);
  // With this policy the editor emits a signal in place of opening its built-in menu, and
  // showContextMenu() answers it.
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  QPalette palette = editor_->palette();
  // Fixed colours keep the text black on white under a dark desktop theme too.
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  editor_->setPalette(palette);
  status_ = new QLabel(this);
  status_->setObjectName("position");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(editor_);
  layout->addWidget(status_);

  highlighter_ = new DeckHighlighter(editor_);
  findDialog_ = new FindReplaceDialog(FindReplaceDialog::Mode::Find, this);
  replaceDialog_ = new FindReplaceDialog(FindReplaceDialog::Mode::Replace, this);
  connect(findDialog_, &FindReplaceDialog::findNext, this, &DeckEditorWindow::find);
  // find() reads only the find dialog, so the replace dialog's text and options are copied there
  // first.
  connect(replaceDialog_, &FindReplaceDialog::findNext, this, [this] {
    findDialog_->setOptions(replaceDialog_->options());
    findDialog_->setFindText(replaceDialog_->findText());
    find();
  });
  connect(replaceDialog_, &FindReplaceDialog::replaceOne, this, [this] { replace(false); });
  connect(replaceDialog_, &FindReplaceDialog::replaceAll, this, [this] { replace(true); });

  connect(editor_, &QPlainTextEdit::customContextMenuRequested, this, &DeckEditorWindow::showContextMenu);
  connect(editor_, &QPlainTextEdit::selectionChanged, this, &DeckEditorWindow::updatePosition);
  connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] { closeAgreed_ = false; });
  // Keys reach the editor itself but mouse events reach its viewport, so both are watched.
  editor_->installEventFilter(this);
  editor_->viewport()->installEventFilter(this);

  // The count is raised before the name is made and is not lowered when a window closes, so a
  // number comes back only after resetWindowCounter().
  ++windowsMade;
  setWindowTitle(newDeckName(windowsMade));
  colorize();
}

// Closing any editor window forgets the editor window created last (Undo then waits for a new one).
DeckEditorWindow::~DeckEditorWindow() { EditForm = nullptr; }

bool DeckEditorWindow::open(const QString& fileName) {
  QStringList fileLines;
  // Reading comes before any change to the window, so a failed read leaves its text, name and kind
  // as they were.
  const TextFileResult read = readTextLines(readablePath(fileName), fileLines);
  if (!read.ok) {
    ShowMessageBox(fileName + QStringLiteral(": ") + read.error, 0, true);
    return false;
  }
  setKind(opensAsDeckWindow(fileName) ? WindowKind::DeckEditor : WindowKind::OtherText);
  setFileName(fileName);
  setWindowTitle(fileName);
  colorize();  // the settings in place before the text comes, so it is coloured once
  // The editor takes its size before the text: a size given after would lay out every line again.
  layout()->activate();
  editor_->setPlainText(editorText(fileLines));
  editor_->horizontalScrollBar()->setValue(0);
  editor_->verticalScrollBar()->setValue(0);
  editor_->document()->setModified(false);
  return true;
}

QStringList DeckEditorWindow::lines() const {
  QStringList result;
  const QTextDocument* document = editor_->document();
  // An empty document still has one block; without this test an empty file would be saved as one
  // blank line.
  if (document->isEmpty()) return result;
  result.reserve(document->blockCount());
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    result << lineFromEditor(block.text());
  return result;
}

void DeckEditorWindow::Print(PrintTarget& target) { PrintEditorLines(target, lines()); }

bool DeckEditorWindow::save() {
  // The file that was read, when its name differs from the one given only in case.
  const QString path = readablePath(fileName());
  const TextFileResult written = writeTextLines(path, lines());
  if (!written.ok) {
    ShowMessageBox(QStringLiteral("Could not save ") + fileName() + QStringLiteral(": ") + written.error, 0, true);
    return false;
  }
  // Cleared only after the write succeeded, so a failed save still brings up the question on
  // closing.
  editor_->document()->setModified(false);
  return true;
}

bool DeckEditorWindow::saveAskingName() {
  if (fileName().isEmpty()) {
    // The constructor and open() give this window only the kinds DeckEditor and OtherText, and
    // unnamedSaveFor() answers both, so the result is used without a test. A further kind would
    // need its own case there.
    const auto unnamed = unnamedSaveFor(kind(), windowTitle());
    FileDialogRequest request;
    request.title = unnamed->title;
    request.directory = QDir::currentPath();
    request.fileName = unnamed->fileName;
    request.filter = qtNameFilters(saveDialogFilter()).join(QLatin1String(";;"));
    request.defaultSuffix = unnamed->defaultExtension;
    const QString chosen = Interaction().saveFileName(this, request);
    if (chosen.isEmpty()) return false;
    // save() writes to fileName(), so the name is set first. It stays when the write fails, and
    // the next save goes to it without asking.
    setFileName(chosen);
    setWindowTitle(chosen);
  }
  return save();
}

bool DeckEditorWindow::isModified() const { return editor_->document()->isModified(); }

void DeckEditorWindow::colorize() {
  const QFont font = settingsEditorFont();
  // This runs on every paint. Setting a font lays the text out again and asks for a new paint, so
  // it is done only when the font differs.
  if (editor_->font() != font) editor_->setFont(font);
  highlighter_->setLooks(DeckKeywords(), deckTextLooksFrom(PathSettings));
}

bool DeckEditorWindow::commentAvailable() const { return editor_->textCursor().hasSelection(); }

QString DeckEditorWindow::commentCaption() const {
  if (!commentAvailable()) return QStringLiteral("Comment");
  // The first line touched by the selection alone decides the caption, even when the lines below
  // it differ.
  const QTextBlock first = editor_->document()->findBlock(editor_->textCursor().selectionStart());
  return first.text().startsWith(QLatin1String(kCommentPrefix)) ? QStringLiteral("Undo Comment")
                                                                : QStringLiteral("Comment");
}

void DeckEditorWindow::toggleComment() {
  const QTextCursor selection = editor_->textCursor();
  if (!selection.hasSelection()) return;
  QTextDocument* document = editor_->document();
  const QTextBlock first = document->findBlock(selection.selectionStart());
  // Partly selected lines count whole. A selection that ends at the very start of a line takes in
  // that line too.
  QTextBlock last = document->findBlock(selection.selectionEnd());
  QStringList concerned;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    concerned << block.text();
    if (block == last) break;
  }
  // The qualified name is needed because the member function hides the free one.
  const CommentToggle toggled = zoqedit::toggleComment(concerned);
  QTextCursor edit(document);
  // One edit block makes the whole toggle a single undo step.
  edit.beginEditBlock();
  int i = 0;
  for (QTextBlock block = first; block.isValid() && i < toggled.lines.size(); block = block.next(), ++i) {
    if (block.text() == toggled.lines[i]) continue;
    // The position is read from the block at each step, so it already allows for characters added
    // or removed in the lines above.
    edit.setPosition(block.position());
    if (toggled.adds)
      edit.insertText(QLatin1String(kCommentPrefix));
    else {
      // The 2 has to agree with the length of kCommentPrefix, which is what the other branch
      // inserts.
      edit.setPosition(block.position() + 2, QTextCursor::KeepAnchor);
      edit.removeSelectedText();
    }
  }
  edit.endEditBlock();
}

void DeckEditorWindow::rememberSearchText(const QString& text) {
  findDialog_->setFindText(text);
  replaceDialog_->setFindText(text);
}

void DeckEditorWindow::find() {
  const QString what = findDialog_->findText();
  // The search starts at the caret. A miss only beeps, and the text is still remembered in both
  // dialogs.
  if (!findAndSelect(*editor_, what, findDialog_->options(), FindStart::AtCaret)) SoundBeep();
  rememberSearchText(what);
}

void DeckEditorWindow::replace(bool all) {
  const TextRange selection = selectionOf(*editor_);
  // All the edits are planned from the text as it stands before the first one, for a single
  // replace as well as for all.
  const ReplaceResult plan = planReplace(editor_->toPlainText(), selection, replaceDialog_->findText(),
                                         replaceDialog_->replaceText(), replaceDialog_->options(), all);
  if (!plan.edits.isEmpty()) {
    QTextCursor edit(editor_->document());
    edit.beginEditBlock();
    // Each edit is applied to a document already changed by those before it, so the order and
    // positions in the plan must allow for that. The shared edit block lets one undo take back
    // every replacement.
    for (const TextEdit& change : plan.edits) {
      edit.setPosition(int(change.range.start));
      edit.setPosition(int(change.range.end()), QTextCursor::KeepAnchor);
      edit.insertText(change.replacement);
    }
    edit.endEditBlock();
    // This leaves the caret after the last replacement; selectHit() then moves it if there is a
    // next hit.
    editor_->setTextCursor(edit);
  }
  if (plan.nextHit) {
    selectHit(*editor_, *plan.nextHit);
  } else {
    // The beep means that there is no next hit; it sounds even when edits were made.
    SoundBeep();
  }
  if (ZOQSHELLFORM) ZOQSHELLFORM->UpdateMenu();
}

QString DeckEditorWindow::positionText() const { return status_->text(); }

// Keys and selection changes show the character under the mouse pointer as it stands; when the pointer is
// not over the text, the place of the last mouse event counts.
void DeckEditorWindow::updatePosition() {
  const QPoint pointer = editor_->viewport()->mapFromGlobal(QCursor::pos());
  updatePositionAt(editor_->viewport()->rect().contains(pointer) ? pointer : lastMouseAt_);
}

void DeckEditorWindow::updatePositionAt(const QPoint& inViewport) {
  lastMouseAt_ = inViewport;
  const QTextCursor under = editor_->cursorForPosition(inViewport);
  status_->setText(zoqedit::positionText(under.blockNumber() + 1, under.positionInBlock() + 1));
}

bool DeckEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == editor_->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove))
    updatePositionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
  else if (type == QEvent::KeyPress)
    updatePosition();
  // The events are only observed here; the base class decides whether they go on to the editor.
  return ChildWindow::eventFilter(watched, event);
}

void DeckEditorWindow::resizeEvent(QResizeEvent* event) {
  ChildWindow::resizeEvent(event);
  updatePosition();
}

// The point is in viewport coordinates, so the viewport maps it to the screen. The entries are
// enabled from the state at opening, and exec() returns only once the menu has closed, so the menu
// can live on the stack.
void DeckEditorWindow::showContextMenu(const QPoint& at) {
  QMenu menu(this);
  const bool selected = editor_->textCursor().hasSelection();
  QAction* comment = menu.addAction(commentCaption(), this, &DeckEditorWindow::toggleComment);
  comment->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(tr("Undo"), editor_, &QPlainTextEdit::undo)->setEnabled(editor_->document()->isUndoAvailable());
  menu.addSeparator();
  menu.addAction(tr("Cut"), editor_, &QPlainTextEdit::cut)->setEnabled(selected);
  menu.addAction(tr("Copy"), editor_, &QPlainTextEdit::copy)->setEnabled(selected);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  menu.addAction(tr("Paste"), editor_, &QPlainTextEdit::paste)->setEnabled(clip && clip->hasText());
  menu.addSeparator();
  menu.addAction(tr("Select All"), editor_, &QPlainTextEdit::selectAll);
  menu.exec(editor_->viewport()->mapToGlobal(at));
}

void DeckEditorWindow::undo() { editor_->undo(); }
void DeckEditorWindow::cut() { editor_->cut(); }
void DeckEditorWindow::copy() { editor_->copy(); }
void DeckEditorWindow::paste() { editor_->paste(); }
void DeckEditorWindow::showFind() { findDialog_->present(); }
void DeckEditorWindow::showReplace() { replaceDialog_->present(); }

// With both flags set the search runs first, and the replace then works on the selection it left.
// Only a single replace is ever repeated.
void DeckEditorWindow::searchAgain(bool didFind, bool didReplace) {
  if (didFind) find();
  if (didReplace) replace(false);
}

bool DeckEditorWindow::mayClose() {
  // A "No" is remembered, so a later call, such as the one from closeEvent(), does not ask again.
  // Any change to the text or forgetCloseAgreement() brings the question back.
  if (!isModified() || closeAgreed_) return true;
  const QString name = fileName().isEmpty() ? windowTitle() : fileName();
  switch (ShowMessageBox(changedFileQuestion(name), 7, false)) {
    case MessageAnswer::Yes:
      return saveAskingName();  // a failed or cancelled save keeps the window
    case MessageAnswer::No:
      closeAgreed_ = true;
      return true;
    // Any answer other than Yes or No keeps the window open.
    default:
      return false;
  }
}

void DeckEditorWindow::closeEvent(QCloseEvent* event) {
  if (mayClose())
    event->accept();
  else
    event->ignore();
}

// save() takes its target from fileName(), so the new name goes in before the write and the old
// name and title are put back if it fails. The window's kind is left alone, even when the new
// extension differs.
bool DeckEditorWindow::saveWindowAs(const QString& newName) {
  const QString oldName = fileName();
  const QString oldTitle = windowTitle();
  setFileName(newName);
  setWindowTitle(newName);
  if (save()) return true;
  setFileName(oldName);  // nothing was written under the new name
  setWindowTitle(oldTitle);
  return false;
}

void DeckEditorWindow::paintEvent(QPaintEvent* event) {
  colorize();
  ChildWindow::paintEvent(event);
}

}  // namespace zoqedit
