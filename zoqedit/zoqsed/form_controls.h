#pragma once
// The controls of a form's items. Each knows the item it shows (its index in the model) and tells the
// form view what the user did; the view works the change on the model and puts the controls where the
// model says.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace zoqedit {

class TDescriptor : public QLabel {
  Q_OBJECT
 public:
  TDescriptor(int item, QWidget* parent) : QLabel(parent), item(item) {}
  const int item;
 signals:
  void rightPressed(int item);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TInput : public QLineEdit {
  Q_OBJECT
 public:
  TInput(int item, QWidget* parent) : QLineEdit(parent), item(item) {}
  const int item;
 signals:
  void left(int item);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

class TOpenFile : public QLineEdit {
  Q_OBJECT
 public:
  TOpenFile(int item, QWidget* parent) : QLineEdit(parent), item(item) {}
  const int item;
 signals:
  void pressed(int item);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TFileInput : public QComboBox {
  Q_OBJECT
 public:
  TFileInput(int item, QWidget* parent) : QComboBox(parent), item(item) {}
  const int item;
};

class TAppButton : public QToolButton {
  Q_OBJECT
 public:
  TAppButton(int item, QWidget* parent) : QToolButton(parent), item(item) {}
  const int item;
};

class Tmygroupbox : public QGroupBox {
  Q_OBJECT
 public:
  Tmygroupbox(int item, QWidget* parent) : QGroupBox(parent), item(item) {}
  const int item;
};

class TGCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  TGCheckBox(int item, int choice, QWidget* parent) : QCheckBox(parent), item(item), choice(choice) {}
  const int item, choice;
};

class TGRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  TGRadioButton(int item, int choice, QWidget* parent) : QRadioButton(parent), item(item), choice(choice) {
    // The form decides which button of a list is on, from the groups it shows.
    setAutoExclusive(false);
  }
  const int item, choice;
};

// A picture; with link areas it shows each area's hint over it and, while Ctrl is held, its outline.
class TmyImage : public QLabel {
  Q_OBJECT
 public:
  TmyImage(int item, QWidget* parent);
  const int item;
  void setOutline(const QRect& outline);
  QRect outline() const { return outline_; }
 signals:
  void hovered(int item, QPoint at);
  void clickedAt(int item, QPoint at);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect outline_;
};

}  // namespace zoqedit
