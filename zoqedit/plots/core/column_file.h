#pragma once
// Column data files as a run leaves them beside the deck (".PLT" and ".O*" files): a names line, an
// optional units line, then one row of numbers per line. The reader checks every row, so a damaged
// file is reported by its line instead of being plotted from shifted or invented numbers.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace zoqedit {

inline constexpr int MaxPlotColumns = 25;
inline constexpr int ColumnNameLength = 20;

// The contents of a column file; column n of the file is entry n - 1 of every array.
struct PLTInfoRec {
  bool HasTitles = false;
  bool HasUnits = false;
  std::int32_t NRows = 0;
  std::int32_t NCols = 0;
  std::array<QString, MaxPlotColumns> Names;
  std::array<QString, MaxPlotColumns> Units;
  std::array<bool, MaxPlotColumns> YSelect{};
  // The smallest and largest finite value of each column (9e30 and -9e30 when it has none).
  std::array<double, MaxPlotColumns> PltMin{};
  std::array<double, MaxPlotColumns> PltMax{};
  std::array<std::vector<double>, MaxPlotColumns> PltData;  // NRows values each, row 1 first
};

struct PltReadResult {
  bool ok = false;
  int line = 0;     // the file line of the fault, 0 when it is the whole file
  QString message;  // the text shown to the user: file, line and what is wrong
};

// The field splitter of the names and units lines: the text before the first blank, comma or tab,
// the rest trimmed at both ends. The rest is not cut to 255 characters, which lost the last columns
// of a long names line.
void NextField(QString& S, QString& Field);

// Reads a column file; on failure Data is left empty (no columns, no rows).
PltReadResult ReadPlt(const QString& FileName, PLTInfoRec& Data);
// The same from the file's bytes; the name only goes into the messages.
PltReadResult ParsePlt(const QByteArray& bytes, const QString& FileName, PLTInfoRec& Data);

// The column files of a folder, names only: every "*.PLT", then every "*.O*" except "ZOQMIX.OUT",
// each group in name order, extensions compared without regard to case.
QStringList ListPlotFiles(const QString& folder);
// Whether the folder of the deck holds a column file; false for an empty deck name.
bool PlotFilesExist(const QString& deckName);

}  // namespace zoqedit
