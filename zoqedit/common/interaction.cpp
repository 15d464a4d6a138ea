/*
 * Routes messages, beeps and dialogs through one replaceable object. Interaction() yields the
 * installed object or else a desktop one made on first use; ShowMessageBox() and SoundBeep() go
 * through it, so a replacement catches them too. DesktopInteraction translates between the
 * program's answer and icon types and those of Qt, and lists the boxes it is showing so that
 * closeMessageBox() can end the innermost one while its event loop runs.
 */
#include "common/interaction.h"

#include <QLineEdit>

#include "common/core/file_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace zoqedit {
namespace {

UserInteraction* installed = nullptr;

// NoButton is zero, so an answer without a button of its own adds nothing to the set built in
// messageBox().
QMessageBox::StandardButton standardButton(MessageAnswer a) {
  switch (a) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::None;
  }
}

QString captionOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return QStringLiteral("Error");
    case MessageIcon::Information: return QStringLiteral("Information");
    default: return QStringLiteral("Warning");
  }
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    default: return QMessageBox::Warning;
  }
}

}  // namespace

MessageAnswer DesktopInteraction::messageBox(const QString& text, const MessageKind& kind) {
  QMessageBox::StandardButtons buttons;
  for (MessageAnswer a : kind.buttons) buttons |= standardButton(a);
  QMessageBox box(boxIcon(kind.icon), captionOf(kind.icon), text, buttons, QApplication::activeWindow());
  // exec() runs an event loop in which closeMessageBox() or a further box can come, so the box is
  // listed before it. It lives on this stack frame and must be off the list before the return.
  shown_.append(&box);
  const int answer = box.exec();
  shown_.removeAll(&box);
  return answerOf(answer);
}

void DesktopInteraction::closeMessageBox() {
  if (shown_.isEmpty() || !shown_.last())
    return;
  QMessageBox* box = shown_.last();
  // The click ends exec() in messageBox(), which then takes the box off the list and returns that
  // button's answer. A box without an escape button is rejected instead.
  if (QAbstractButton* escape = box->escapeButton())
    escape->click();
  else
    box->reject();
}

void DesktopInteraction::beep() { QApplication::beep(); }

QString DesktopInteraction::openFileName(QWidget* parent, const FileDialogRequest& r) {
  // A local copy, because Qt writes the filter the user picked into it; that choice is dropped on
  // return.
  QString selected = r.selectedFilter;
  const QString start = r.fileName.isEmpty() ? r.directory : QDir(r.directory).filePath(r.fileName);
  return QFileDialog::getOpenFileName(parent, r.title, start, r.filter, &selected);
}

QString DesktopInteraction::saveFileName(QWidget* parent, const FileDialogRequest& r) {
  QFileDialog dialog(parent, r.title, r.directory, r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(r.defaultSuffix);
  // The filter first: choosing it puts its pattern in place of the name's extension, and the name
  // chosen afterwards is kept as it is.
  if (!r.selectedFilter.isEmpty()) dialog.selectNameFilter(r.selectedFilter);
  if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
  // A pattern typed as the name lists the files it matches, as on Windows; it is never saved to.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString chosen = dialog.selectedFiles().first();
    if (!HoldsNamePattern(chosen)) return chosen;
    // Typing *.DCK, for example, makes that pattern the filter, empties the name and runs the
    // dialog again.
    dialog.setNameFilter(FileNamePart(chosen));
    dialog.selectFile(QString());
  }
  return QString();
}

QString DesktopInteraction::existingDirectory(QWidget* parent, const QString& title, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, title, start);
}

std::optional<QColor> DesktopInteraction::chooseColor(QWidget* parent, const QColor& initial,
                                                      const QList<QColor>& custom) {
  // Colours beyond the slots Qt offers are left out. The slots are shared by the program's colour
  // dialogs, so they outlast this call.
  for (int i = 0; i < custom.size() && i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, custom[i]);
  const QColor c = QColorDialog::getColor(initial, parent);
  // Qt returns an invalid colour when the user cancels.
  if (!c.isValid()) return std::nullopt;
  return c;
}

int DesktopInteraction::runModal(QDialog& dialog) { return dialog.exec(); }

UserInteraction& Interaction() {
  static DesktopInteraction desktop;
  return installed ? *installed : desktop;
}

void SetInteraction(UserInteraction* interaction) { installed = interaction; }

// The beep comes before the kind is looked up, so an invalid Kind can still beep, but it shows no
// box and answers None.
MessageAnswer ShowMessageBox(const QString& Msg, int Kind, bool Beep) {
  if (Beep) SoundBeep();
  const MessageKind kind = MessageKindFor(Kind);
  if (!kind.valid) return MessageAnswer::None;
  return Interaction().messageBox(Msg, kind);
}

void SoundBeep() { Interaction().beep(); }

void RefuseField(QLineEdit* field) {
  SoundBeep();
  field->setFocus();
  field->selectAll();
}

// Asks for the keys held at this moment, not the state as of the last event handled.
bool CtrlKeyDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

}  // namespace zoqedit
