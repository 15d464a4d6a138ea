#pragma once
// The diagram window: a deck's diagram picture (bitmap, JPEG or Windows metafile) in a scroll box.
#include <QByteArray>
#include <QImage>

#include "common/child_window.h"

class QLabel;
class QPainter;
class QScrollArea;

namespace zoqedit {

class DiagramWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit DiagramWindow(QWidget* parent = nullptr);

  // Loads the picture; false (with the reason in lastError) when it cannot be shown.
  bool loadPicture(const QString& file);
  // Writes the picture in its own format (the bytes it was read from).
  bool savePicture(const QString& file, QString& error) const;

  const QImage& picture() const { return picture_; }
  QString lastError() const { return lastError_; }

  // Draws the picture at PrintMarginX and PrintY, scaled from screen to printer pixels, and advances
  // by its height. It is drawn whole where PrintY stands, also past the bottom margin.
  void Print(PrintTarget& target) override;

 private:
  QScrollArea* ScrollBox;
  QLabel* Image;
  QImage picture_;
  QByteArray source_;
  QString lastError_;
};

}  // namespace zoqedit
