#pragma once
// The "Line", "Symbol" and "Color" choosers of both plot dialogs: a 57 x 18 preview with a pair of
// spin arrows. The chosen number is the chooser's tag; "down" adds 1 and wraps to 0 after the
// highest number, "up" subtracts 1 and wraps from 0.
#include <QWidget>

class QToolButton;

namespace zoqedit {

class StylePreview;

class StyleChooser : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Line, Symbol, Color };
  StyleChooser(Kind kind, const QString& caption, QWidget* parent = nullptr);

  int Tag() const { return tag_; }
  void setTag(int tag);
  int highest() const { return kind_ == Kind::Line ? 3 : 15; }

  void DownClick();
  void UpClick();

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  QWidget* preview() const;

 private:
  Kind kind_;
  int tag_ = 0;
  StylePreview* preview_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace zoqedit
