/*
 * Converts a plot's record to and from the bytes of its file, and carries those bytes to and from
 * disk. Saving encodes the whole record in memory before it writes; opening reads the whole file,
 * decodes it into a local record and hands that over only after the last check has passed. The
 * writing and reading code mirror each other field by field, so a change to the order or width of
 * a field on one side needs the same change on the other.
 */
#include "plots/core/plot_records.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <cmath>

#include "common/core/binary_io.h"
#include "common/core/file_names.h"

namespace zoqedit {
namespace {

constexpr int kNameLength = 20;

// The bytes add up to PlotLineRecSize: 24 for six numbers, 84 for four strings of 21 (a length
// byte and 20 characters), 8 for the references, 20 for five numbers, 1 for the flag and 17 spare,
// 154 in all.
void writeLine(BinaryWriter& w, const PlotLineRec& line) {
  w.i32(line.NPts);
  w.i32(line.NRows);
  w.i32(0);  // reserved
  w.i32(line.LineNumber);
  w.i32(line.XCol);
  w.i32(line.YCol);
  for (const QString& name : line.Names) w.shortString(name, kNameLength);
  for (const QString& unit : line.Units) w.shortString(unit, kNameLength);
  w.u32(0);  // the two array references mean nothing in a file
  w.u32(0);
  w.i32(line.FromRow);
  w.i32(line.ToRow);
  w.i32(line.LineNo);
  w.i32(line.SymbolNo);
  w.i32(line.ColorNo);
  w.boolean(line.Smoothing);
  w.zeros(17);  // a reserved flag and 16 reserved bytes
}

// The record's fields; the arrays are read apart.
void readLine(BinaryReader& r, PlotLineRec& line) {
  line.NPts = r.i32();
  line.NRows = r.i32();
  // Steps over the reserved number that writeLine puts here; without it LineNumber and all that
  // follows would be read four bytes early.
  r.skip(4);
  line.LineNumber = r.i32();
  line.XCol = r.i32();
  line.YCol = r.i32();
  for (QString& name : line.Names) name = r.shortString(kNameLength);
  for (QString& unit : line.Units) unit = r.shortString(kNameLength);
  r.skip(8);
  line.FromRow = r.i32();
  line.ToRow = r.i32();
  line.LineNo = r.i32();
  line.SymbolNo = r.i32();
  line.ColorNo = r.i32();
  line.Smoothing = r.boolean();
  r.skip(17);
}

}  // namespace

QByteArray EncodePlotFile(const PlotWindowInfoRec& info) {
  BinaryWriter w;
  w.zeros(PlotFileHeaderSize);
  w.i32(info.NPlots);
  w.u32(0);  // the table caption reference
  for (const QString& label : info.AxisLabel) w.shortString(label, AxisLabelLength);
  for (long double v : info.MinV) w.extended(v);
  for (long double v : info.MaxV) w.extended(v);
  for (bool g : info.GridLines) w.boolean(g);
  for (std::int32_t n : info.MinorTicks) w.i32(n);
  for (std::int32_t n : info.MajorTicks) w.i32(n);
  for (std::uint8_t l : info.LogLinear) w.u8(l);
  for (const DecForm& f : info.Form) {
    w.u8(static_cast<std::uint8_t>(f.Style));
    w.i16(f.Digits);
  }
  w.boolean(info.Legend);
  // All 50 records go out whatever NPlots is, which keeps the window record at its fixed size: 50
  // * 154 = 7700 of its 7863 bytes.
  for (const PlotLineRec& line : info.PlotLine) writeLine(w, line);
  w.zeros(4 * 4 + 10);  // ExtraI1 to ExtraI4 and ExtraE
  // A negative count gives no line blocks and a count above 50 stops at 50, so the loop never
  // indexes outside PlotLine.
  const int lines = std::clamp(info.NPlots, 0, MaxPlotLines);
  for (int k = 0; k < lines; ++k) {
    const PlotLineRec& line = info.PlotLine[k];
    writeLine(w, line);
    // All X values come before the first Y value. DecodePlotFile takes the number of values from
    // NPts alone, so X and Y must each hold exactly that many.
    for (double x : line.X) w.f64(x);
    for (double y : line.Y) w.f64(y);
  }
  return w.data();
}

bool AxisDrawable(const PlotWindowInfoRec& info, int axis) {
  const long double min = info.MinV[axis], max = info.MaxV[axis];
  // Equal bounds are refused like reversed ones: an axis from 5 to 5 has no length to scale by.
  if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) return false;
  // Testing the minimum is enough, since the maximum is already known to be larger. Tick counts
  // play no part on a log axis.
  if (info.LogLinear[axis] != 0) return min > 0;
  return info.MajorTicks[axis] >= 1 && info.MinorTicks[axis] >= 0;
}

PlotFileReading DecodePlotFile(const QByteArray& bytes, PlotWindowInfoRec& info) {
  PlotFileReading result;
  // Returns a copy of result, so anything else to report, such as noPoints, must be set before the
  // call.
  auto refuse = [&](const QString& problem) {
    result.problem = problem;
    return result;
  };
  BinaryReader r(bytes);
  // The fixed part takes 4 + 7863 = 7867 bytes. With that many present, no read before the line
  // blocks can run past the end.
  if (bytes.size() < PlotFileHeaderSize + PlotWindowInfoRecSize) return refuse(QStringLiteral("the file is too short"));
  PlotWindowInfoRec in;
  r.skip(PlotFileHeaderSize);
  in.NPlots = r.i32();
  r.skip(4);
  for (QString& label : in.AxisLabel) label = r.shortString(AxisLabelLength);
  for (long double& v : in.MinV) v = r.extended();
  for (long double& v : in.MaxV) v = r.extended();
  for (bool& g : in.GridLines) g = r.boolean();
  for (std::int32_t& n : in.MinorTicks) n = r.i32();
  for (std::int32_t& n : in.MajorTicks) n = r.i32();
  for (std::uint8_t& l : in.LogLinear) l = r.u8();
  for (DecForm& f : in.Form) {
    const std::uint8_t style = r.u8();
    // A style byte above 2 is taken as 2, so a stored 7 cannot become a value outside the range 0
    // to 2.
    f.Style = static_cast<DecStyle>(style <= 2 ? style : 2);
    f.Digits = r.i16();
  }
  in.Legend = r.boolean();
  for (PlotLineRec& line : in.PlotLine) readLine(r, line);
  r.skip(4 * 4 + 10);
  // Has to come before the loop over the lines, which uses NPlots to index PlotLine.
  if (in.NPlots < 1 || in.NPlots > MaxPlotLines)
    return refuse(QStringLiteral("it names %1 lines, not 1 to 50").arg(in.NPlots));
  for (int axis = 0; axis < 2; ++axis)
    if (!AxisDrawable(in, axis))
      return refuse(QStringLiteral("the %1 axis has bounds or ticks that cannot be drawn").arg(axis == 0 ? 'X' : 'Y'));
  for (int k = 0; k < in.NPlots; ++k) {
    PlotLineRec& line = in.PlotLine[k];
    // The record in front of the points replaces the copy read with the window record, so for the
    // first NPlots lines this one counts.
    readLine(r, line);
    if (!r.ok()) return refuse(QStringLiteral("the file ends inside line %1").arg(k + 1));
    // Stops zero and negative counts before they are cast to an unsigned size. The flag makes
    // OpenPlotFile show its fixed message instead of the problem text.
    if (line.NPts <= 0) {
      result.noPoints = true;
      return refuse(QStringLiteral("line %1 holds no points").arg(k + 1));
    }
    // The size is checked before anything is allocated, so a damaged count cannot exhaust memory.
    if (r.remaining() / 16 < line.NPts) return refuse(QStringLiteral("the file ends inside line %1").arg(k + 1));
    // The check above reckons 16 bytes a point, 8 for X and 8 for Y: with NPts at 100, 1599 bytes
    // left give 99 and are refused, while 1600 pass.
    line.X.resize(static_cast<std::size_t>(line.NPts));
    line.Y.resize(static_cast<std::size_t>(line.NPts));
    for (double& x : line.X) x = r.f64();
    for (double& y : line.Y) y = r.f64();
  }
  // Leftover bytes mean that the counts do not describe the file, so it is refused even though
  // each line could be read.
  if (r.remaining() != 0) return refuse(QStringLiteral("the file holds %1 bytes past its last line").arg(r.remaining()));
  info = std::move(in);
  result.ok = true;
  return result;
}

bool SavePlotFile(const QString& fileName, const PlotWindowInfoRec& info, QString& error) {
  // QSaveFile writes to a temporary file and replaces the named one only at commit(), so a failed
  // write leaves an earlier plot file intact.
  QSaveFile file(UnquoteFileName(fileName));
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  const QByteArray bytes = EncodePlotFile(info);
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    file.cancelWriting();
    return false;
  }
  return true;
}

bool OpenPlotFile(const QString& fileName, PlotWindowInfoRec& info, QString& error) {
  const QString name = UnquoteFileName(fileName);
  const QString found = FindFileNoCase(name);
  // When the look-up finds nothing, the name as given is opened, so that errorString() can say why
  // it fails.
  QFile file(found.isEmpty() ? name : found);
  if (!file.open(QIODevice::ReadOnly)) {
    error = name + QStringLiteral(" cannot be read: ") + file.errorString();
    return false;
  }
  const PlotFileReading reading = DecodePlotFile(file.readAll(), info);
  if (reading.ok) return true;
  error = reading.noPoints ? kNoMemoryForPlot : name + QStringLiteral(" is not a plot file: ") + reading.problem;
  return false;
}

}  // namespace zoqedit
