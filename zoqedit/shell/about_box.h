#pragma once
// The About box: the program's name and version on its red face; shown once at start-up before
// any file opens, and again from the Help menu.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zoqedit {

// The side of the box's picture on a screen of screenPPI pixels per inch. The box scales with the
// screen, which left the picture at scaledSide; above 96 pixels per inch it is taken back by
// 96 / screenPPI, so the picture shows at about its design size in the screen's pixels.
int DesignPictureSide(int scaledSide, int screenPPI);

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* Sun;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Version;
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  // What each showing sets: the subtitle, the version and the closing flag.
  void FormActivate();
};

}  // namespace zoqedit
