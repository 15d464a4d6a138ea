/*
 * Turns the texts and choices of the plot dialogs into a plot's record and back. The functions
 * that can refuse a field run their checks in a fixed order, return the first field that fails and
 * write to the plot only after the last check. Ranges and tick counts go through shared helpers,
 * so a new plot and a modified one obey the same limits. New plots and overlays both add their
 * lines through fillLines, which carries on after line NPlots and relies on its callers for valid
 * rows, valid columns and enough room.
 */
#include "plots/core/plot_setup.h"

#include <algorithm>

#include "common/core/edit_value_check.h"

namespace zoqedit {
namespace {

constexpr int kMaxTickCount = 1000;

// The range fields of both axes, in the order the user reads them; a log axis takes only bounds above 0.
PlotField checkRanges(const QString (&texts)[4], const bool (&log)[2], long double (&values)[4]) {
  // The order matches texts and values: even places are minimums, odd ones maximums, and i / 2
  // gives the axis, so i = 3 is the maximum of Y.
  static constexpr PlotField fields[4] = {PlotField::MinX, PlotField::MaxX, PlotField::MinY, PlotField::MaxY};
  for (int i = 0; i < 4; ++i) {
    const bool isMax = i % 2 == 1;
    // A maximum is checked against the minimum just stored in values[i - 1], which is why each
    // minimum has to come first.
    const EditValueCheck c = CheckEditText(texts[i], isMax ? 1 : 0, isMax ? values[i - 1] : 0, 0);
    // Written as a negated comparison so that a value that is not a number is refused on a log
    // axis as well.
    if (!c.ok || (log[i / 2] && !(c.value > 0))) return fields[i];
    values[i] = c.value;
  }
  return PlotField::None;
}

// The counts are written one after the other, so ticksX may already be set when Y is refused.
// Callers pass locals for this reason.
PlotField checkTicks(const QString& x, const QString& y, int& ticksX, int& ticksY) {
  if (!ReadTickCount(x, ticksX)) return PlotField::TicksX;
  if (!ReadTickCount(y, ticksY)) return PlotField::TicksY;
  return PlotField::None;
}

// "From Row" past the file is refused (it gave a line of no points); a "To Row" that is no whole
// number is refused; any other "To Row" outside From < To <= NRows takes the rest of the file.
PlotField checkRows(const PlotSetupFields& f, const PLTInfoRec& data, int& from, int& to) {
  // A first row that is blank, not a number or below 1 counts as row 1; only one past the end is
  // refused. With no rows at all, even row 1 is past the end.
  if (!ReadWholeNumber(f.FromRow, from) || from < 1) from = 1;
  if (from > data.NRows) return PlotField::FromRow;
  int typed = 0;
  if (!ReadWholeNumber(f.ToRow, typed)) return PlotField::ToRow;
  // With 100 rows and From at 10, a To of 50 stays 50, while 5, 10 and 500 each become 100. If
  // From is 100, To is 100 too and the line has one point.
  to = typed > from && typed <= data.NRows ? typed : data.NRows;
  return PlotField::None;
}

// Guards the indexing in fillLines: a negative X item, an empty Y choice or an index at or past
// NCols fails here.
bool columnsValid(const PlotSetupFields& f, const PLTInfoRec& data) {
  if (f.YItems.empty() || f.XItem < 0 || f.XItem >= data.NCols) return false;
  return std::all_of(f.YItems.begin(), f.YItems.end(), [&](int y) { return y >= 0 && y < data.NCols; });
}

// The caller must have checked that NPlots plus the number of Y columns is at most MaxPlotLines,
// and that the rows and columns exist; nothing is checked again here.
void fillLines(const PlotSetupFields& f, const PLTInfoRec& data, int from, int to, PlotWindowInfoRec& info) {
  const int first = info.NPlots + 1;
  for (std::size_t i = 0; i < f.YItems.size(); ++i) {
    const int k = first + static_cast<int>(i);
    PlotLineRec& line = info.PlotLine[k - 1];
    // Starts from an empty record, so that no points or looks of an earlier line in this place
    // survive.
    line = PlotLineRec{};
    line.LineNumber = k;
    line.NRows = data.NRows;
    line.XCol = f.XItem;
    line.YCol = f.YItems[i];
    line.Names = {data.Names[line.XCol], data.Names[line.YCol]};
    line.Units = {data.Units[line.XCol], data.Units[line.YCol]};
    // Only the first line of a plot names the axes, so lines added to an open plot leave its
    // labels alone.
    if (k == 1)
      for (int a = 0; a < 2; ++a) info.AxisLabel[a] = (line.Names[a] + u' ' + line.Units[a]).left(AxisLabelLength);
    line.FromRow = from;
    line.ToRow = to;
    line.LineNo = f.LineTag;
    // Symbol 0 stays 0 for all the columns; adding the offset to it would give the second column a
    // symbol nobody chose.
    line.SymbolNo = f.SymbolTag == 0 ? 0 : f.SymbolTag + (k - first);
    line.ColorNo = f.ColorTag + (k - first);
    line.Smoothing = f.Smoothing;
    // Both end rows count: rows 3 to 7 make 5 points.
    line.NPts = to - from + 1;
    const auto& xs = data.PltData[line.XCol];
    const auto& ys = data.PltData[line.YCol];
    // Rows count from 1 and the end of the range is exclusive, so rows 3 to 7 copy indexes 2 to 6.
    // The line owns its copy and no longer depends on data.
    line.X.assign(xs.begin() + (from - 1), xs.begin() + to);
    line.Y.assign(ys.begin() + (from - 1), ys.begin() + to);
  }
  info.NPlots += static_cast<int>(f.YItems.size());
}

// Whatever is not fixed becomes FloatDecimal. An axis in the default style, which ModifyFieldsOf
// shows as "E", is therefore stored as FloatDecimal once ApplyModify succeeds.
DecForm formOf(bool fixed, int digits) {
  return {fixed ? DecStyle::FixedDecimal : DecStyle::FloatDecimal, static_cast<std::int16_t>(digits)};
}

}  // namespace

bool ReadWholeNumber(const QString& text, int& value) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  // On failure value keeps what it held, which lets callers set a fallback beforehand.
  if (ok) value = v;
  return ok;
}

bool ReadTickCount(const QString& text, int& ticks) {
  int v = 0;
  if (!ReadWholeNumber(text, v) || v < 1 || v > kMaxTickCount) return false;
  ticks = v;
  return true;
}

PlotField MakeNewPlot(const PlotSetupFields& f, const PLTInfoRec& data, PlotWindowInfoRec& info) {
  long double bounds[4] = {};
  if (const PlotField r = checkRanges({f.MinX, f.MaxX, f.MinY, f.MaxY}, {f.LogX, f.LogY}, bounds); r != PlotField::None)
    return r;
  int ticksX = 0, ticksY = 0, from = 1, to = 1;
  if (const PlotField r = checkTicks(f.TicksX, f.TicksY, ticksX, ticksY); r != PlotField::None) return r;
  if (const PlotField r = checkRows(f, data, from, to); r != PlotField::None) return r;
  // The column checks come last, so a wrong range, tick count or row is reported before a missing
  // column.
  if (!columnsValid(f, data)) return PlotField::NoColumns;
  if (static_cast<int>(f.YItems.size()) > MaxPlotLines) return PlotField::TooManyLines;

  PlotWindowInfoRec plot;
  plot.GridLines = {false, false};
  plot.MinorTicks = {1, 1};
  plot.LogLinear = {std::uint8_t(f.LogX ? 1 : 0), std::uint8_t(f.LogY ? 1 : 0)};
  plot.MinV = {bounds[0], bounds[2]};
  plot.MaxV = {bounds[1], bounds[3]};
  plot.MajorTicks = {ticksX, ticksY};
  plot.Form = {formOf(f.FixedX, f.DigitsX), formOf(f.FixedY, f.DigitsY)};
  plot.Legend = f.Legend;
  fillLines(f, data, from, to, plot);
  info = std::move(plot);
  return PlotField::None;
}

PlotField AddOverlayLines(const PlotSetupFields& f, const PLTInfoRec& data, PlotWindowInfoRec& info) {
  int from = 1, to = 1;
  if (const PlotField r = checkRows(f, data, from, to); r != PlotField::None) return r;
  if (!columnsValid(f, data)) return PlotField::NoColumns;
  // Lines already in the plot count too: 48 and 3 more make 51 and are refused. It must stay ahead
  // of fillLines, which writes straight into info.
  if (info.NPlots + static_cast<int>(f.YItems.size()) > MaxPlotLines) return PlotField::TooManyLines;
  fillLines(f, data, from, to, info);
  info.Legend = f.Legend;
  return PlotField::None;
}

QString NewPlotCaption(int n, const QString& fileName) {
  return QStringLiteral("Plot ") + QString::number(n) + QStringLiteral(": from ") + fileName;
}

ModifyPlotFields ModifyFieldsOf(const PlotWindowInfoRec& info, int PlotNo) {
  ModifyPlotFields f;
  f.XAxisLabel = info.AxisLabel[0];
  f.YAxisLabel = info.AxisLabel[1];
  f.MinX = FormatDecForm(info.Form[0], info.MinV[0]);
  f.MaxX = FormatDecForm(info.Form[0], info.MaxV[0]);
  f.MinY = FormatDecForm(info.Form[1], info.MinV[1]);
  f.MaxY = FormatDecForm(info.Form[1], info.MaxV[1]);
  f.TicksX = QString::number(info.MajorTicks[0]);
  f.TicksY = QString::number(info.MajorTicks[1]);
  f.LogX = info.LogLinear[0] != 0;
  f.LogY = info.LogLinear[1] != 0;
  f.GridX = info.GridLines[0];
  f.GridY = info.GridLines[1];
  // The format lists hold "E" and "F" only; the default style shows as "E".
  f.StyleX = info.Form[0].Style == DecStyle::FixedDecimal ? 1 : 0;
  f.StyleY = info.Form[1].Style == DecStyle::FixedDecimal ? 1 : 0;
  f.DigitsX = info.Form[0].Digits;
  f.DigitsY = info.Form[1].Digits;
  f.Legend = info.Legend;
  f.PlotNo = PlotNo;
  // For a number outside the plot's lines the looks keep the defaults of ModifyPlotFields.
  if (PlotNo >= 1 && PlotNo <= info.NPlots) {
    const PlotLineRec& line = info.PlotLine[PlotNo - 1];
    f.LineNo = line.LineNo;
    f.SymbolNo = line.SymbolNo;
    f.ColorNo = line.ColorNo;
    f.Smoothing = line.Smoothing;
  }
  return f;
}

QString PlotLineEntry(const PlotLineRec& line) {
  // A Y name of the full 20 characters and the 5 of " vs. " just fill 25, and an X name of 20 then
  // fills 45, so names within the record's limit are never cut.
  return ((line.Names[1] + QStringLiteral(" vs. ")).left(25) + line.Names[0]).left(45);
}

PlotField ApplyModify(const ModifyPlotFields& f, PlotWindowInfoRec& info) {
  long double bounds[4] = {};
  if (const PlotField r = checkRanges({f.MinX, f.MaxX, f.MinY, f.MaxY}, {f.LogX, f.LogY}, bounds); r != PlotField::None)
    return r;
  int ticksX = 0, ticksY = 0;
  if (const PlotField r = checkTicks(f.TicksX, f.TicksY, ticksX, ticksY); r != PlotField::None) return r;

  // Nothing from here on can refuse, so the plot never ends up with half of the fields changed.
  info.Legend = f.Legend;
  info.AxisLabel = {f.XAxisLabel.left(AxisLabelLength), f.YAxisLabel.left(AxisLabelLength)};
  info.GridLines = {f.GridX, f.GridY};
  info.MinV = {bounds[0], bounds[2]};
  info.MaxV = {bounds[1], bounds[3]};
  info.MajorTicks = {ticksX, ticksY};
  info.LogLinear = {std::uint8_t(f.LogX ? 1 : 0), std::uint8_t(f.LogY ? 1 : 0)};
  info.Form = {formOf(f.StyleX == 1, f.DigitsX), formOf(f.StyleY == 1, f.DigitsY)};
  // The axis settings and legend hold for the whole plot, but the looks go to the one chosen line.
  // A number outside the lines changes no looks and is not an error.
  if (f.PlotNo >= 1 && f.PlotNo <= info.NPlots) {
    PlotLineRec& line = info.PlotLine[f.PlotNo - 1];
    line.LineNo = f.LineNo;
    line.SymbolNo = f.SymbolNo;
    line.ColorNo = f.ColorNo;
    line.Smoothing = f.Smoothing;
  }
  return PlotField::None;
}

bool DeletePlotLine(PlotWindowInfoRec& info, int PlotNo) {
  // The last remaining line is not removed; the caller has to act on the false.
  if (info.NPlots <= 1) return false;
  // A number outside the lines deletes nothing, yet returns true because the plot still has lines
  // to show.
  if (PlotNo < 1 || PlotNo > info.NPlots) return true;
  // Later lines move up one place and keep their LineNumber.
  std::move(info.PlotLine.begin() + PlotNo, info.PlotLine.begin() + info.NPlots, info.PlotLine.begin() + PlotNo - 1);
  info.PlotLine[info.NPlots - 1] = PlotLineRec{};
  info.NPlots -= 1;
  return true;
}

}  // namespace zoqedit
