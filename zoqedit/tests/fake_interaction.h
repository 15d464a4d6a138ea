/*
 * Takes the place of the real dialogs, so that code asking through UserInteraction runs without
 * anyone at the screen. A test creates the object, sets the answers, runs the code and then reads
 * what was recorded.
 */
#pragma once
// A user who answers every dialog from a script and counts the beeps.
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

#include "common/interaction.h"

namespace zoqedit::testing {

struct ShownMessage {
  QString text;
  MessageKind kind;
};

class FakeInteraction : public UserInteraction {
 public:
  FakeInteraction() { SetInteraction(this); }
  // Clears the interaction and does not bring back an earlier one, so the lives of two fakes
  // should not overlap.
  ~FakeInteraction() override { SetInteraction(nullptr); }

  MessageAnswer messageBox(const QString& text, const MessageKind& kind) override {
    messages.push_back({text, kind});
    // The hook runs before the script is looked at, so it can still add the answer to this very
    // message.
    if (onMessage) onMessage(text);
    // With no answer left the first button counts as pressed, so kind.buttons must not be empty.
    if (answers.empty()) return kind.buttons.front();
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  void closeMessageBox() override { ++closedBoxes; }
  void beep() override { ++beeps; }
  QString openFileName(QWidget*, const FileDialogRequest& r) override {
    openRequests.push_back(r);
    // The name is not used up: later file and folder requests get it too until the test changes
    // it.
    return nextFile;
  }
  QString saveFileName(QWidget*, const FileDialogRequest& r) override {
    saveRequests.push_back(r);
    return nextFile;
  }
  QString existingDirectory(QWidget*, const QString&, const QString&) override { return nextFile; }
  std::optional<QColor> chooseColor(QWidget*, const QColor& initial, const QList<QColor>& custom) override {
    colorInitials.push_back(initial);
    customColors = custom;
    return nextColor;
  }
  int runModal(QDialog& dialog) override {
    modalTitles.append(dialog.windowTitle());
    if (onModal) onModal(dialog);
    // Read after the hook, so onModal can still choose the result.
    return modalResult;
  }

  std::vector<ShownMessage> messages;
  std::deque<MessageAnswer> answers;
  int beeps = 0;
  int closedBoxes = 0;
  std::function<void(const QString&)> onMessage;  // called as a message shows, before it is answered
  std::vector<FileDialogRequest> openRequests, saveRequests;
  QString nextFile;
  std::optional<QColor> nextColor;
  std::vector<QColor> colorInitials;
  QList<QColor> customColors;
  QStringList modalTitles;
  std::function<void(QDialog&)> onModal;
  int modalResult = QDialog::Accepted;
};

}  // namespace zoqedit::testing
