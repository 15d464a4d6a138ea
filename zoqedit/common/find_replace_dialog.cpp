/*
 * Builds one dialog in two forms: a find dialog with a search line, and a replace dialog with a
 * replacement line and two more buttons. It does no searching itself: the buttons are wired
 * straight to the signals, and whoever receives them reads the texts and options through the
 * getters. The replacement line exists in the replace form alone, so replaceEdit_ is null in the
 * other form and must be tested before use.
 */
#include "common/find_replace_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zoqedit {

FindReplaceDialog::FindReplaceDialog(Mode mode, QWidget* parent) : QDialog(parent) {
  setWindowTitle(mode == Mode::Find ? tr("Find") : tr("Replace"));
  auto* form = new QFormLayout;
  findEdit_ = new QLineEdit(this);
  findEdit_->setObjectName("findText");
  form->addRow(tr("Fi&nd what:"), findEdit_);
  if (mode == Mode::Replace) {
    replaceEdit_ = new QLineEdit(this);
    replaceEdit_->setObjectName("replaceText");
    form->addRow(tr("Re&place with:"), replaceEdit_);
  }
  wholeWord_ = new QCheckBox(tr("Match &whole word only"), this);
  matchCase_ = new QCheckBox(tr("Match &case"), this);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* next = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
  // Return pressed in a text line triggers the default button, so it searches and does not
  // replace.
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, &FindReplaceDialog::findNext);
  if (mode == Mode::Replace) {
    QPushButton* one = buttons->addButton(tr("&Replace"), QDialogButtonBox::ActionRole);
    QPushButton* all = buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
    connect(one, &QPushButton::clicked, this, &FindReplaceDialog::replaceOne);
    connect(all, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
  }
  buttons->addButton(QDialogButtonBox::Cancel);
  // reject() hides the dialog without clearing its fields.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(wholeWord_);
  layout->addWidget(matchCase_);
  layout->addWidget(buttons);
}

// On a dialog that is already open show() changes nothing; raise() and activateWindow() then bring
// it up and give it the keyboard.
void FindReplaceDialog::present() {
  show();
  raise();
  activateWindow();
}

QString FindReplaceDialog::findText() const { return findEdit_->text(); }
void FindReplaceDialog::setFindText(const QString& text) { findEdit_->setText(text); }
QString FindReplaceDialog::replaceText() const { return replaceEdit_ ? replaceEdit_->text() : QString(); }
void FindReplaceDialog::setReplaceText(const QString& text) {
  if (replaceEdit_) replaceEdit_->setText(text);
}

// Filled by position: match case comes first, then whole word.
SearchOptions FindReplaceDialog::options() const { return {matchCase_->isChecked(), wholeWord_->isChecked()}; }

void FindReplaceDialog::setOptions(SearchOptions options) {
  matchCase_->setChecked(options.matchCase);
  wholeWord_->setChecked(options.wholeWord);
}

}  // namespace zoqedit
