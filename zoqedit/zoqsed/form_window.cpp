#include "zoqsed/form_window.h"

#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/interaction.h"
#include "common/print_text.h"
#include "zoqsed/core/deck_writer.h"
#include "zoqsed/core/form_changes.h"
#include "zoqsed/form_controls.h"
#include "zoqsed/form_print.h"
#include "zoqsed/help_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zoqedit {

TZOQSEDForm::TZOQSEDForm(bool sourceEditing, FormWindowServices services, QWidget* parent)
    : ChildWindow(WindowKind::FormPage, parent), services_(std::move(services)) {
  if (sourceEditing && MakeSourcePage) source_ = MakeSourcePage();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  resize(684, 500);
  qApp->installEventFilter(this);
}

TZOQSEDForm::~TZOQSEDForm() {
  qApp->removeEventFilter(this);
  // The editor belongs to the page it is shown on; take it out before the pages go.
  if (source_ && source_->window()) source_->window()->setParent(nullptr);
  // The pages go while the window is whole: a field that loses the focus then still asks it.
  delete view_;
  view_ = nullptr;
}

bool TZOQSEDForm::ReadDeck(const QString& fileName) {
  setFileName(fileName);
  setWindowTitle(fileName);
  if (source_ && !source_->load(UnquoteFileName(fileName))) return false;
  FormReading reading = ReadFormDeck(UnquoteFileName(fileName), GeneralSettings.UnitSystem);
  formRead_ = reading.form.has_value();
  FormModel model = formRead_ ? std::move(*reading.form) : FormModel{};
  if (!formRead_) {
    model.FileName = UnquoteFileName(fileName);
    model.pages.push_back({QStringLiteral("Main"), {}, 0});
  }
  // A form that did not read is of use only on its source page.
  if (!formRead_ && !source_) return false;
  install(new FormView(std::move(model), viewHooks(), this));
  if (!formRead_) {
    showSource();
    source_->selectLine(ErrorLine);
  }
  DeckModified = false;
  return formRead_ || source_;
}

FormViewHooks TZOQSEDForm::viewHooks() {
  FormViewHooks hooks;
  hooks.runProgram = services_.runProgram;
  hooks.sourceShown = [this] { return showsSource(); };
  // A right click on a description shows its deck line on the source page.
  hooks.showSourceLine = [this](int lineNo) {
    if (!source_) return;
    showSource();
    source_->selectLine(lineNo);
  };
  return hooks;
}

void TZOQSEDForm::install(FormView* view) {
  const int wanted = shownTab_;
  FormView* old = view_;
  // Taking the source page out of the old pages changes their tab: that is no switch of the user's.
  if (old) disconnect(old, nullptr, this, nullptr);
  view_ = view;
  layout()->addWidget(view_);
  if (source_) {
    view_->insertTab(0, source_->window(), QStringLiteral("Source"));
    view_->tabBar()->setVisible(true);
  }
  if (old) {
    old->hide();
    old->deleteLater();
  }
  connect(view_, &QTabWidget::currentChanged, this, &TZOQSEDForm::tabChanged);
  switching_ = true;
  view_->setCurrentIndex(wanted >= 0 && wanted < view_->count() ? wanted : view_->firstPageTab());
  switching_ = false;
  shownTab_ = view_->currentIndex();
  setKind(showsSource() ? WindowKind::FormSource : WindowKind::FormPage);
}

bool TZOQSEDForm::showsSource() const { return source_ && view_ && view_->currentIndex() == 0; }

void TZOQSEDForm::showSource() {
  if (source_ && view_) view_->setCurrentIndex(0);
}

void TZOQSEDForm::showPage(int page) {
  if (view_) view_->showPage(page);
}

void TZOQSEDForm::selectTab(int tab) {
  switching_ = true;
  view_->setCurrentIndex(tab);
  switching_ = false;
  shownTab_ = tab;
  setKind(showsSource() ? WindowKind::FormSource : WindowKind::FormPage);
}

void TZOQSEDForm::tabChanged(int tab) {
  if (switching_) return;
  const int from = shownTab_;
  const bool fromSource = source_ && from == 0;
  const bool toSource = source_ && tab == 0;
  shownTab_ = tab;
  if (fromSource && !toSource) {
    if (!leaveSource()) return selectTab(0);
    return;  // the form was built anew and shows the page asked for
  }
  if (!fromSource && toSource && !enterSource()) return selectTab(from);
  setKind(toSource ? WindowKind::FormSource : WindowKind::FormPage);
  if (!toSource && view_->pageArea(view_->shownPage())) view_->pageArea(view_->shownPage())->verticalScrollBar()->setValue(0);
}

bool TZOQSEDForm::writeSource(const QString& fileName) {
  QStringList lines = source_->lines();
  for (QString& line : lines)
    if (line.isEmpty()) line = QStringLiteral("*");
  const TextFileResult written = writeTextLines(UnquoteFileName(fileName), lines);
  if (!written.ok) {
    ShowMessageBox(written.error, 0, true);
    ErrorCode = 100;
    return false;
  }
  return true;
}

bool TZOQSEDForm::leaveSource() {
  if (!writeSource(fileName())) return false;
  const QString deck = UnquoteFileName(fileName());
  FormReading reading = ReadFormDeck(deck, GeneralSettings.UnitSystem);
  if (!reading.form) {
    // The file keeps its last saved state; the editor keeps the text that did not read.
    services_.restoreScratch(deck);
    source_->selectLine(ErrorLine);
    formRead_ = false;
    return false;
  }
  formRead_ = true;
  install(new FormView(std::move(*reading.form), viewHooks(), this));
  return true;
}

bool TZOQSEDForm::enterSource() {
  if (!CheckactiveInput()) return false;
  if (formRead_ && DCKChanged()) {
    const DeckSave save = WriteDeck(view_->model(), UnquoteFileName(fileName()), GeneralSettings.UnitSystem);
    if (!save.ok) {
      ShowMessageBox(save.message, 0, true);
      ErrorCode = 100;
      return false;
    }
    if (!save.kept.empty()) ShowMessageBox(KeptLinesMessage(view_->model(), save.kept), 1, true);
    source_->load(UnquoteFileName(fileName()));
    view_->model().GroupChanged = true;  // the deck now differs from the scratch copy
  }
  colorize();
  return true;
}

bool TZOQSEDForm::DCKChanged() const { return formRead_ && view_ && zoqedit::DCKChanged(view_->model()); }

bool TZOQSEDForm::CheckactiveInput() {
  ErrorCode = 0;
  if (auto* field = qobject_cast<TInput*>(QApplication::focusWidget()); field && view_ && view_->isAncestorOf(field))
    view_->valueFieldLeft(field->item);
  return ErrorCode == 0;
}

bool TZOQSEDForm::CheckAssigns() { return !formRead_ || view_->CheckAssigns(); }
QString TZOQSEDForm::beforeRun() const { return formRead_ ? view_->model().BEFOREEXE : QString(); }
QString TZOQSEDForm::afterRun() const { return formRead_ ? view_->model().AFTEREXE : QString(); }

bool TZOQSEDForm::Save(const QString& name) {
  const QString deck = UnquoteFileName(name);
  if (showsSource() || !formRead_) {
    if (!writeSource(deck)) return false;
    source_->setUnmodified();
    SourceSaved = true;
  } else {
    if (!CheckactiveInput()) return false;
    const DeckSave save = WriteDeck(view_->model(), deck, GeneralSettings.UnitSystem);
    if (!save.ok) {
      ShowMessageBox(save.message, 0, true);
      ErrorCode = 100;
      // The field whose value does not pass takes the focus, as when it is left.
      if (save.problemItem >= 0 && view_->controlsOf(save.problemItem).value) {
        view_->showPage(view_->model().items[size_t(save.problemItem)].TabWindowNo);
        view_->controlsOf(save.problemItem).value->setFocus();
      }
      return false;
    }
    if (!save.kept.empty()) ShowMessageBox(KeptLinesMessage(view_->model(), save.kept), 1, true);
    if (source_) {
      source_->load(deck);
      source_->setUnmodified();
    }
  }
  ErrorCode = 0;
  setFileName(name);
  setWindowTitle(name);
  services_.refreshScratch(deck);
  closeAgreed_ = false;
  return true;
}

bool TZOQSEDForm::mayClose() {
  const bool sourceChanged = source_ && source_->isModified();
  if (closeAgreed_ || (!DCKChanged() && !sourceChanged)) return true;
  switch (ShowMessageBox(fileName() + QStringLiteral(" has been changed.  Save it?"), 7, false)) {
    case MessageAnswer::Yes: return Save(fileName());
    case MessageAnswer::No:
      services_.restoreScratch(UnquoteFileName(fileName()));
      closeAgreed_ = true;
      return true;
    default: return false;
  }
}

void TZOQSEDForm::closeEvent(QCloseEvent* event) {
  if (mayClose())
    event->accept();
  else
    event->ignore();
}

void TZOQSEDForm::convertUnits(int oldSystem, int newSystem) {
  if (!formRead_) return;
  ConvertUnits(view_->model(), oldSystem, newSystem);
  view_->showModelTexts();
}

void TZOQSEDForm::colorize() {
  if (source_) source_->window()->colorize();
}
void TZOQSEDForm::undo() {
  if (showsSource()) source_->window()->undo();
}
void TZOQSEDForm::cut() {
  if (showsSource()) source_->window()->cut();
}
void TZOQSEDForm::copy() {
  if (showsSource()) source_->window()->copy();
}
void TZOQSEDForm::paste() {
  if (showsSource()) source_->window()->paste();
}
void TZOQSEDForm::showFind() {
  if (showsSource()) source_->window()->showFind();
}
void TZOQSEDForm::showReplace() {
  if (showsSource()) source_->window()->showReplace();
}
void TZOQSEDForm::searchAgain(bool didFind, bool didReplace) {
  if (showsSource()) source_->window()->searchAgain(didFind, didReplace);
}

void TZOQSEDForm::showHelp() {
  THelpDlg dialog(this);
  QWidget* focused = QApplication::focusWidget();
  if (view_ && focused && view_->isAncestorOf(focused)) {
    if (auto* field = qobject_cast<TInput*>(focused))
      dialog.HelpNo = view_->model().items[size_t(field->item)].HelpNo;
    else if (auto* list = qobject_cast<TFileInput*>(focused))
      dialog.HelpNo = view_->model().items[size_t(list->item)].HelpNo;
  }
  dialog.HelpFileName = UnquoteFileName(fileName());
  dialog.FormActivate(view_ ? view_->model() : FormModel{});
  Interaction().runModal(dialog);
}

QList<QWidget*> TZOQSEDForm::focusChain() const {
  QList<QWidget*> chain;
  const int page = view_ ? view_->shownPage() : -1;
  if (page < 0) return chain;
  QWidget* content = view_->pageContent(page);
  QWidget* w = content;
  do {
    w = w->nextInFocusChain();
    if (content->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(content) && w->isEnabled())
      chain << w;
  } while (w != content && chain.size() < 100000);
  return chain;
}

void TZOQSEDForm::moveFocus(bool forward) {
  const QList<QWidget*> chain = focusChain();
  if (chain.isEmpty()) return;
  QWidget* old = QApplication::focusWidget();
  const qsizetype at = chain.indexOf(old);
  if (at < 0) return chain.front()->setFocus();
  const qsizetype next = forward ? at + 1 : at - 1;
  // Up in the first field and Down in the last one leave the focus where it is.
  if (next < 0 || next >= chain.size()) return;
  QWidget* page = view_->pageContent(view_->shownPage());
  const int oldTop = old->mapTo(page, QPoint()).y(), newTop = chain[next]->mapTo(page, QPoint()).y();
  if (forward ? newTop < oldTop : newTop > oldTop) return;
  chain[next]->setFocus();
}

void TZOQSEDForm::movePage(bool down) {
  const QList<QWidget*> chain = focusChain();
  if (chain.isEmpty()) return;
  QWidget* page = view_->pageContent(view_->shownPage());
  auto top = [page](QWidget* w) { return w->mapTo(page, QPoint()).y(); };
  const qsizetype start = chain.indexOf(QApplication::focusWidget());
  if (start < 0) return (down ? chain.front() : chain.back())->setFocus();
  const int height = view_->pageArea(view_->shownPage())->viewport()->height();
  const int limit = down ? top(chain[start]) + height : std::max(0, top(chain[start]) - height);
  // Walk while the controls go on in the direction of the key, up to about one window height.
  qsizetype at = start;
  for (qsizetype next = down ? at + 1 : at - 1; next >= 0 && next < chain.size(); next = down ? next + 1 : next - 1) {
    const int t = top(chain[next]);
    if (down ? (t < top(chain[at]) || t > limit) : (t > top(chain[at]) || (t <= limit && t != 0))) break;
    at = next;
  }
  if (at == start) {
    const qsizetype next = down ? start + 1 : start - 1;
    if (next < 0 || next >= chain.size()) return;
    if (down ? top(chain[next]) < top(chain[start]) : top(chain[next]) > top(chain[start])) return;
    at = next;
  }
  chain[at]->setFocus();
}

bool TZOQSEDForm::keyPressed(QKeyEvent* key) {
  if (!view_) return false;
  const bool onSource = showsSource();
  switch (key->key()) {
    case Qt::Key_F1:
      showHelp();
      return true;
    case Qt::Key_Left:
      if (onSource) return false;
      if (view_->currentIndex() > 0) view_->setCurrentIndex(view_->currentIndex() - 1);
      return true;
    case Qt::Key_Right:
      if (onSource) return false;
      if (view_->currentIndex() + 1 < view_->count()) view_->setCurrentIndex(view_->currentIndex() + 1);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (onSource) return false;
      moveFocus(key->key() == Qt::Key_Down);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      if (onSource || !(key->modifiers() & Qt::ShiftModifier)) return false;
      if (const QList<QWidget*> chain = focusChain(); !chain.isEmpty())
        (key->key() == Qt::Key_Home ? chain.front() : chain.back())->setFocus();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (onSource) return false;
      if (key->modifiers() & Qt::ControlModifier) {
        if (const QList<QWidget*> chain = focusChain(); !chain.isEmpty())
          (key->key() == Qt::Key_PageUp ? chain.front() : chain.back())->setFocus();
      } else {
        movePage(key->key() == Qt::Key_PageDown);
      }
      return true;
    default: return false;
  }
}

bool TZOQSEDForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The window previews the keys of its own controls.
  if (!widget || !isAncestorOf(widget) || widget != QApplication::focusWidget()) return false;
  return keyPressed(static_cast<QKeyEvent*>(event));
}

void TZOQSEDForm::Print(PrintTarget& target) {
  if (Tag() == static_cast<int>(WindowKind::FormSource)) return SourcePrint(target);
  if (view_ && formRead_) PrintFormPage(target, view_->model());
}

void TZOQSEDForm::SourcePrint(PrintTarget& target) {
  if (source_) PrintEditorLines(target, source_->lines());
}

}  // namespace zoqedit
