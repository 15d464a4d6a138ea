/*
 * Scales both sides by one factor: 101 pixels at 600 over 96 give 631.25, printed as 631.
 */
#include "shell/core/diagram_print.h"

#include <cmath>

namespace zoqedit {

QSize DiagramPrintSize(QSize picture, int printerPPI, double screenPPI) {
  const double scale = printerPPI / screenPPI;
  return {static_cast<int>(std::nearbyint(picture.width() * scale)),
          static_cast<int>(std::nearbyint(picture.height() * scale))};
}

}  // namespace zoqedit
