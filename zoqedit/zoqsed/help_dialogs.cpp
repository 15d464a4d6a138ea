#include "zoqsed/help_dialogs.h"

#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"
#include "common/core/run_program.h"
#include "common/interaction.h"
#include "zoqsed/core/help_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zoqedit {

THelpDlg::THelpDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Dialog"));
  resize(523, 220);
  Info1 = new QPlainTextEdit(this);
  Info1->setReadOnly(true);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Info1);
  layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
}

void THelpDlg::FormActivate(const FormModel& form) {
  if (const auto caption = HelpCaption(form, HelpNo)) setWindowTitle(*caption);
  Info1->setPlainText(HelpDialogText(HelpFileName, HelpNo));
}

TAddHelpDlg::TAddHelpDlg(QWidget* parent) : QDialog(parent) {
  HelpMemo = new QPlainTextEdit(QStringLiteral("Help is not available for this subject"), this);
  HelpMemo->setReadOnly(true);
  CopyB = new QPushButton(QStringLiteral("Copy"), this);
  CopyB->setEnabled(false);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CopyB, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(HelpMemo->textCursor().selectedText()); });
  connect(HelpMemo, &QPlainTextEdit::copyAvailable, CopyB, &QPushButton::setEnabled);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyB);
  buttons->addWidget(OKBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HelpMemo);
  layout->addLayout(buttons);
  resize(520, 360);
}

void TAddHelpDlg::SetupWindow(DocumentOpener* opener) {
  setWindowTitle(QStringLiteral("Help for ") + SysName);
  isWindowsHLP = false;
  const EntryHelp help = ReadEntryHelp(HlpfileName);
  if (help.systemViewer) {
    isWindowsHLP = true;
    if (opener) opener->openDocument(HlpfileName);
    return;
  }
  if (help.refusal) {
    ShowMessageBox(*help.refusal, 1, true);
    return;
  }
  HelpMemo->setPlainText(help.text);
}

TIndexDlg::TIndexDlg(const QString& indexFile, std::function<void(const QString&)> open, DocumentOpener* opener,
                     QWidget* parent)
    : QDialog(parent), theIndexFile(indexFile), open_(std::move(open)), opener_(opener) {
  setWindowTitle(QStringLiteral("Select Project"));
  auto* layout = new QVBoxLayout(this);
  for (QLabel*& label : Label) {
    label = new QLabel(this);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
  }
  auto* middle = new QHBoxLayout;
  theList = new QListWidget(this);
  Image1 = new QLabel(this);
  Image1->setScaledContents(true);
  Image1->setMinimumSize(200, 150);
  middle->addWidget(theList);
  middle->addWidget(Image1);
  layout->addLayout(middle);
  auto* buttons = new QHBoxLayout;
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(theList, &QListWidget::currentRowChanged, this, &TIndexDlg::theListClick);
  connect(theList, &QListWidget::itemDoubleClicked, this, &TIndexDlg::OKBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &TIndexDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TIndexDlg::HelpBtnClick);
  FormActivate();
}

void TIndexDlg::FormActivate() {
  QStringList lines;
  readTextLines(UnquoteFileName(theIndexFile), lines);
  index_ = ParseIndexFile(lines);
  for (int i = 0; i < 3; ++i) Label[i]->setText(index_.titles[size_t(i)]);
  theList->clear();
  for (const IndexEntry& e : index_.entries) theList->addItem(e.name);
  OKBtn->setEnabled(false);
  HelpBtn->setEnabled(false);
}

const IndexEntry* TIndexDlg::selected() const {
  const int row = theList->currentRow();
  return row >= 0 && row < static_cast<int>(index_.entries.size()) ? &index_.entries[size_t(row)] : nullptr;
}

void TIndexDlg::theListClick() {
  const IndexEntry* e = selected();
  const bool found = e && !ResolveIndexName(theIndexFile, e->FileName).isEmpty();
  OKBtn->setEnabled(found);
  const QString picture = found ? ResolveIndexName(theIndexFile, e->FigName) : QString();
  if (picture.isEmpty())
    Image1->clear();
  else
    Image1->setPixmap(QPixmap(picture));
  HelpBtn->setEnabled(found && !ResolveIndexName(theIndexFile, e->HlpName).isEmpty());
}

void TIndexDlg::OKBtnClick() {
  const IndexEntry* e = selected();
  if (!e) return;
  const QString deck = ResolveIndexName(theIndexFile, e->FileName);
  if (deck.isEmpty()) {
    ShowMessageBox(QStringLiteral("File %1 was not found").arg(e->FileName), 0, true);
    return;
  }
  if (open_) open_(deck);
  accept();
}

void TIndexDlg::HelpBtnClick() {
  const IndexEntry* e = selected();
  if (!e) return;
  const QString help = ResolveIndexName(theIndexFile, e->HlpName);
  if (help.isEmpty()) return;
  TAddHelpDlg dialog(this);
  dialog.SysName = e->name;
  dialog.HlpfileName = help;
  dialog.SetupWindow(opener_);
  if (!dialog.isWindowsHLP) Interaction().runModal(dialog);
}

}  // namespace zoqedit
