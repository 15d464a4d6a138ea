#pragma once
// The pictures of the link buttons, which the settings dialog owns: an area that shows a link button
// asks for them here, and the shell installs the dialog that answers.
#include <QIcon>

namespace zoqedit {

class LinkButtonPictures {
 public:
  virtual ~LinkButtonPictures() = default;
  // The picture of link application n (1 to 4), or of the button without a link (0).
  virtual QIcon linkPicture(int n) const = 0;
};

// The pictures in force; nullptr until the shell installs them.
LinkButtonPictures* LinkPictures();
// Installs the pictures (nullptr: none); the caller keeps them alive.
void SetLinkPictures(LinkButtonPictures* pictures);

}  // namespace zoqedit
