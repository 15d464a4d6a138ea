// Writes the default "ZOQEdit.DFT" that the build puts beside the executable:
//   write_default_settings <program folder> <ZOQMIX folder>
#include <QCoreApplication>
#include <cstdio>

#include "common/core/settings_file.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_default_settings <program folder> <ZOQMIX folder>\n");
    return 2;
  }
  using namespace zoqedit;
  Settings s;
  s.General.UnitSystem = 1;
  s.General.DialogMark = 1;
  s.General.FontSize = 10;
  s.General.FontIndex = 1;  // Courier New
  s.Path.ZOQMIXFolder = QString::fromLocal8Bit(argv[2]);
  // ZOQSED commands blue and bold, disabled commands grey, comments green and italic, keywords maroon and bold.
  s.Path.TextColors = {0xFF0000, 0x808080, 0x008000, 0x000080};
  s.Path.TextStyles = {1, 0, 2, 1};
  QString error;
  if (!WriteDFT(QString::fromLocal8Bit(argv[1]), s, error)) {
    std::fprintf(stderr, "write_default_settings: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
