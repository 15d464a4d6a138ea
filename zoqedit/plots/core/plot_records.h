#pragma once
// The description of one plot window and of its up to 50 lines, and the ".ZSP" plot file that
// stores them: 4 reserved bytes, the 7863-byte window record, then per line its 154-byte record
// again with its X and its Y values.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "common/core/number_text.h"

namespace zoqedit {

inline constexpr int MaxPlotLines = 50;
inline constexpr int PlotLineRecSize = 154;
inline constexpr int PlotWindowInfoRecSize = 7863;
inline constexpr int PlotFileHeaderSize = 4;
inline constexpr int AxisLabelLength = 30;

// One data line: its source columns, its rows, its looks and its own points.
struct PlotLineRec {
  std::int32_t NPts = 0;
  std::int32_t NRows = 0;
  std::int32_t LineNumber = 0;
  std::int32_t XCol = 0;
  std::int32_t YCol = 0;
  std::array<QString, 2> Names;  // X and Y column names, at most 20 characters
  std::array<QString, 2> Units;
  std::int32_t FromRow = 0;
  std::int32_t ToRow = 0;
  std::int32_t LineNo = 0;    // line style 0 none, 1 thin, 2 thick, 3 dotted
  std::int32_t SymbolNo = 0;  // 0 none, 1 to 15
  std::int32_t ColorNo = 0;   // 0 to 15
  bool Smoothing = false;     // kept and shown, not drawn
  std::vector<double> X, Y;   // NPts values each (the record's two references)
  friend bool operator==(const PlotLineRec&, const PlotLineRec&) = default;
};

// Index 0 of every pair is the X axis, index 1 the Y axis.
struct PlotWindowInfoRec {
  std::int32_t NPlots = 0;
  std::array<QString, 2> AxisLabel;
  std::array<long double, 2> MinV{};
  std::array<long double, 2> MaxV{};
  std::array<bool, 2> GridLines{};
  std::array<std::int32_t, 2> MinorTicks{};
  std::array<std::int32_t, 2> MajorTicks{};
  std::array<std::uint8_t, 2> LogLinear{};  // 0 linear, 1 logarithmic
  std::array<DecForm, 2> Form{};
  bool Legend = false;
  std::array<PlotLineRec, MaxPlotLines> PlotLine;
  friend bool operator==(const PlotWindowInfoRec&, const PlotWindowInfoRec&) = default;
};

// The plot file's bytes. Lines past NPlots are written as their records stand; references as 0.
QByteArray EncodePlotFile(const PlotWindowInfoRec& info);

struct PlotFileReading {
  bool ok = false;
  QString problem;  // what is wrong, for the message
  bool noPoints = false;  // a line holds no points: the message of old is kept for it
};
// Reads the plot file's bytes; refuses a file whose counts, size or axis values the window
// cannot take. On failure info is left as it was.
PlotFileReading DecodePlotFile(const QByteArray& bytes, PlotWindowInfoRec& info);

// Whether the axis can be drawn: finite bounds, Min below Max, positive bounds on a log axis, at
// least one major tick on a linear axis and no negative minor count.
bool AxisDrawable(const PlotWindowInfoRec& info, int axis);

// Writes the plot file whole or not at all; error set on failure.
bool SavePlotFile(const QString& fileName, const PlotWindowInfoRec& info, QString& error);
// Reads it; error holds the message to show on failure.
bool OpenPlotFile(const QString& fileName, PlotWindowInfoRec& info, QString& error);

inline const QString kNoMemoryForPlot = QStringLiteral("Insufficient memory available for opening the plot");

}  // namespace zoqedit
