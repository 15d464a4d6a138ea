#pragma once
#include <QSize>

namespace zoqedit {

// The printed size of a diagram: its screen size scaled by printer pixels per screen pixel, each
// side taken to the nearest integer with halves to even.
QSize DiagramPrintSize(QSize picture, int printerPPI, double screenPPI);

}  // namespace zoqedit
