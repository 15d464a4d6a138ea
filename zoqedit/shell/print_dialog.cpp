#include "shell/print_dialog.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/child_window.h"
#include "shell/print_job.h"

namespace zoqedit {

namespace {

void CentreOnScreen(QWidget& widget) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    widget.move(screen->availableGeometry().center() - widget.rect().center());
}

// The wait cursor for the length of a job.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

TPrintProgress::TPrintProgress(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressL(new QLabel(QStringLiteral("Printing in progress... "), this)) {
  setWindowTitle(QStringLiteral("Please wait"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProgressL);
  setFixedSize(sizeHint());
  CentreOnScreen(*this);
}

TPrintDlg::TPrintDlg(QWidget* parent)
    : QDialog(parent),
      SrcList(new QListWidget(this)),
      DstList(new QListWidget(this)),
      IncludeBtn(new QPushButton(QStringLiteral(">"), this)),
      IncAllBtn(new QPushButton(QStringLiteral(">>"), this)),
      ExcludeBtn(new QPushButton(QStringLiteral("<"), this)),
      ExAllBtn(new QPushButton(QStringLiteral("<<"), this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Cancel"), this)),
      HelpBtn(new QPushButton(QStringLiteral("Help"), this)) {
  setWindowTitle(QStringLiteral("Select Windows to Print"));
  for (QListWidget* list : {SrcList, DstList}) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::IgnoreAction);
    list->viewport()->installEventFilter(this);
  }
  srcView_ = SrcList->viewport();
  dstView_ = DstList->viewport();
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
  moves->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Windows:"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Print:"), this), 0, 2);
  grid->addWidget(SrcList, 1, 0);
  grid->addLayout(moves, 1, 1);
  grid->addWidget(DstList, 1, 2);
  grid->addLayout(buttons, 2, 0, 1, 3);
  ExcludeBtn->setEnabled(false);
  ExAllBtn->setEnabled(false);

  connect(IncludeBtn, &QPushButton::clicked, this, &TPrintDlg::IncludeBtnClick);
  connect(ExcludeBtn, &QPushButton::clicked, this, &TPrintDlg::ExcludeBtnClick);
  connect(IncAllBtn, &QPushButton::clicked, this, &TPrintDlg::IncAllBtnClick);
  connect(ExAllBtn, &QPushButton::clicked, this, &TPrintDlg::ExAllBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  CentreOnScreen(*this);
}

void TPrintDlg::FormActivate() {
  src_.clear();
  dst_.clear();
  windows_.clear();
  const QList<ChildWindow*> children = childWindows ? childWindows() : QList<ChildWindow*>();
  for (ChildWindow* child : children) {
    const PrintListItem item{PrintListText(child->windowTitle()), static_cast<int>(windows_.size())};
    windows_.append(child);
    if (child == ActiveChild)
      dst_.push_back(item);
    else
      InsertSorted(src_, item);
  }
  showLists();
}

void TPrintDlg::fill(QListWidget* widget, const PrintList& list) {
  widget->clear();
  for (const PrintListItem& item : list) widget->addItem(item.text);
}

void TPrintDlg::showLists() {
  fill(SrcList, src_);
  fill(DstList, dst_);
  const PrintButtonStates states = PrintButtonsFor(src_, dst_);
  OKBtn->setEnabled(states.ok);
  IncludeBtn->setEnabled(states.include);
  IncAllBtn->setEnabled(states.includeAll);
  ExcludeBtn->setEnabled(states.exclude);
  ExAllBtn->setEnabled(states.excludeAll);
}

void TPrintDlg::moveSelected(QListWidget* fromWidget, PrintList& from, PrintList& to, bool toSorted) {
  std::vector<bool> selected(from.size());
  for (std::size_t row = 0; row < from.size(); ++row) selected[row] = fromWidget->item(int(row))->isSelected();
  const int select = MoveSelected(from, to, selected, toSorted);
  showLists();
  fromWidget->setFocus();
  if (select >= 0) fromWidget->item(select)->setSelected(true);
}

void TPrintDlg::IncludeBtnClick() { moveSelected(SrcList, src_, dst_, false); }
void TPrintDlg::ExcludeBtnClick() { moveSelected(DstList, dst_, src_, true); }

void TPrintDlg::IncAllBtnClick() {
  MoveAll(src_, dst_, false);
  showLists();
}

void TPrintDlg::ExAllBtnClick() {
  MoveAll(dst_, src_, true);
  showLists();
}

QList<ChildWindow*> TPrintDlg::printList() const {
  QList<ChildWindow*> list;
  for (const PrintListItem& item : dst_)
    if (ChildWindow* window = windows_.value(item.window)) list.append(window);
  return list;
}

void TPrintDlg::OKBtnClick() {
  if (dst_.empty()) return;
  QPrinter& job = printer ? *printer : ThePrinter();
  bool namedNow = false;
  if (!ChoosePrintOutput(job, this, namedNow)) return;
  {
    // The progress window is shown while the job runs and goes with it on every way out.
    std::unique_ptr<TPrintProgress> shown(new TPrintProgress(this));
    progress_ = shown.get();
    shown->show();
    shown->ProgressL->show();
    // Paints get through, so the windows behind show; nothing the user does reaches them meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const WaitCursor wait;
    QList<QPointer<ChildWindow>> windows;
    for (ChildWindow* window : printList()) windows.append(window);
    const double ppi = screenPPI > 0 ? screenPPI : (screen() ? screen()->logicalDotsPerInch() : 96.0);
    PrintWindows(job, windows, ppi);
  }
  // A file named for this job is not written over by the next one without asking.
  if (namedNow) job.setOutputFileName(QString());
}

bool TPrintDlg::eventFilter(QObject* watched, QEvent* event) {
  const bool onDst = watched == dstView_, onSrc = watched == srcView_;
  if (!onDst && !onSrc) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      static_cast<QDropEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      drop->setDropAction(Qt::IgnoreAction);
      drop->accept();
      if (onDst)
        IncludeBtnClick();
      else
        ExcludeBtnClick();
      return true;
    }
    default: return QDialog::eventFilter(watched, event);
  }
}

}  // namespace zoqedit
