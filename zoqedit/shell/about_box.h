#pragma once
// The About box: the program's name and version on its red face; shown once at start-up before
// any file opens, and again from the Help menu.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zoqedit {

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
