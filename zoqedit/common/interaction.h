#pragma once
// Everything the program asks of the user or the desktop goes through one small interface: the
// message box, the beep, the file, folder and colour dialogs, and modal dialogs. The desktop
// implementation shows the real dialogs; tests install their own to answer them and count beeps.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "common/core/message_kinds.h"

class QDialog;
class QLineEdit;
class QMessageBox;
class QWidget;

namespace zoqedit {

struct FileDialogRequest {
  QString title;
  QString directory;
  QString fileName;
  QString filter;          // Qt form: "ZOQMIX files (*.DCK);;All files (*)"
  QString defaultSuffix;   // without the point
  QString selectedFilter;  // the filter chosen at the start
};

class UserInteraction {
 public:
  virtual ~UserInteraction() = default;
  virtual MessageAnswer messageBox(const QString& text, const MessageKind& kind) = 0;
  // Closes the message box being shown, if any, as its escape button would: its question has been
  // settled by something else (a run that ended by itself).
  virtual void closeMessageBox() = 0;
  virtual void beep() = 0;
  virtual QString openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString existingDirectory(QWidget* parent, const QString& title, const QString& start) = 0;
  virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QList<QColor>& custom) = 0;
  // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
  virtual int runModal(QDialog& dialog) = 0;
};

class DesktopInteraction : public UserInteraction {
 public:
  MessageAnswer messageBox(const QString& text, const MessageKind& kind) override;
  void closeMessageBox() override;
  void beep() override;
  QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString existingDirectory(QWidget* parent, const QString& title, const QString& start) override;
  std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QList<QColor>& custom) override;
  int runModal(QDialog& dialog) override;

 private:
  QList<QPointer<QMessageBox>> shown_;  // innermost last
};

// The interaction in force: the desktop one unless another was installed.
UserInteraction& Interaction();
// Installs an interaction (nullptr: back to the desktop); the caller keeps it alive.
void SetInteraction(UserInteraction* interaction);

// The shared message box: beeps first when Beep is set, then shows the dialog of the kind.
MessageAnswer ShowMessageBox(const QString& Msg, int Kind, bool Beep);
void SoundBeep();
// A dialog field whose value was refused: the beep, the focus, and its whole text selected.
void RefuseField(QLineEdit* field);

// True while the Ctrl key is held down.
bool CtrlKeyDown();

}  // namespace zoqedit
