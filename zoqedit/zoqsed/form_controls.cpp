#include "zoqsed/form_controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace zoqedit {

void TDescriptor::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightPressed(item);
  QLabel::mousePressEvent(event);
}

void TInput::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit left(item);
}

void TOpenFile::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  emit pressed(item);
}

TmyImage::TmyImage(int item, QWidget* parent) : QLabel(parent), item(item) { setMouseTracking(true); }

void TmyImage::setOutline(const QRect& outline) {
  outline_ = outline;
  update();
}

void TmyImage::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  emit hovered(item, event->position().toPoint());
}

void TmyImage::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clickedAt(item, event->position().toPoint());
}

void TmyImage::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (outline_.isNull()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.drawRect(outline_.adjusted(0, 0, -1, -1));
}

}  // namespace zoqedit
