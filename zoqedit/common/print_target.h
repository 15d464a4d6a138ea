#pragma once
// What a window's print routine is given: the painter of the running job and the page it draws on.
// A routine draws at PrintY and advances with NextPrintLine (common/core/print_flow.h); it never
// reads the screen's state, so a screen paint during a job is not disturbed.
#include <QPainter>
#include <QSize>

namespace zoqedit {

struct PrintTarget {
  QPainter& painter;
  QSize page;              // the sheet in printer pixels
  double screenPPI = 96;   // the screen on which the windows were laid out
  bool landscape = false;  // the page's orientation
};

// A font by name; a face that is not installed falls back to one of the same pitch.
QFont PrintFont(const QFont& base, const QString& family, bool fixedPitch);
// Draws a text with its top at y, as the page flow places lines, in the painter's font.
void DrawTextTop(QPainter& painter, int x, int y, const QString& text);

}  // namespace zoqedit
