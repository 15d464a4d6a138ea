#pragma once
// The eight kinds of the shared message box: the dialog type and the buttons of each.
#include <vector>

namespace zoqedit {

enum class MessageIcon { Error, Information, Warning };
// The pressed button, as the dialogs return it; None when no dialog was shown.
enum class MessageAnswer { None, Ok, Cancel, Yes, No };

struct MessageKind {
  bool valid = false;
  MessageIcon icon = MessageIcon::Error;
  std::vector<MessageAnswer> buttons;
};

// Kinds 0 to 7; any other kind is not valid and shows no dialog.
MessageKind MessageKindFor(int kind);

}  // namespace zoqedit
