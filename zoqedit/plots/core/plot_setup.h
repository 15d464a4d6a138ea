#pragma once
// The OK of the plot set-up dialog and of the modify-plot dialog as functions from the dialogs'
// fields to the plot's record: every field is checked first, and only a complete set changes the plot.
#include <QString>

#include <vector>

#include "plots/core/column_file.h"
#include "plots/core/plot_records.h"

namespace zoqedit {

// New plot windows made since the main window was created; they number the captions.
inline int PlotCount = 0;

// The fields that can be refused; the dialog beeps and selects the refused one.
enum class PlotField { None, MinX, MaxX, MinY, MaxY, TicksX, TicksY, FromRow, ToRow, TooManyLines, NoColumns };

// The fields of the plot set-up dialog.
struct PlotSetupFields {
  QString MinX, MaxX, MinY, MaxY;
  QString TicksX = QStringLiteral("5"), TicksY = QStringLiteral("5");
  QString FromRow = QStringLiteral("1"), ToRow;
  bool FixedX = true, FixedY = true;  // "F" chosen, else "E"
  int DigitsX = 0, DigitsY = 0;
  bool LogX = false, LogY = false;
  int XItem = 0;               // the X column, counted from 0
  std::vector<int> YItems;     // the chosen Y columns in list order
  int LineTag = 1, SymbolTag = 0, ColorTag = 0;
  bool Smoothing = false;
  bool Legend = false;
};

// A tick count: a whole number from 1 to 1000.
bool ReadTickCount(const QString& text, int& ticks);
// A row number: a whole number.
bool ReadWholeNumber(const QString& text, int& value);

// A new plot of the chosen columns (the first refused field, or None and info filled).
PlotField MakeNewPlot(const PlotSetupFields& fields, const PLTInfoRec& data, PlotWindowInfoRec& info);
// The chosen columns added to an open plot as further lines; its axes stay as they are.
PlotField AddOverlayLines(const PlotSetupFields& fields, const PLTInfoRec& data, PlotWindowInfoRec& info);

// The caption of the n-th new plot.
QString NewPlotCaption(int n, const QString& fileName);

// The fields of the modify-plot dialog.
struct ModifyPlotFields {
  QString XAxisLabel, YAxisLabel;
  QString MinX, MaxX, MinY, MaxY, TicksX, TicksY;
  bool LogX = false, LogY = false;
  bool GridX = false, GridY = false;
  int StyleX = 0, DigitsX = 0, StyleY = 0, DigitsY = 0;  // a style index is the DecForm style
  bool Legend = false;
  int PlotNo = 1;  // the chosen line, counted from 1
  int LineNo = 1, SymbolNo = 0, ColorNo = 0;
  bool Smoothing = false;
};

// The fields as the dialog shows them for a plot and its line PlotNo.
ModifyPlotFields ModifyFieldsOf(const PlotWindowInfoRec& info, int PlotNo);
// The entry of a line in the dialog's list: Y name, " vs. ", X name.
QString PlotLineEntry(const PlotLineRec& line);
// Checks every field and only then writes them all into the plot.
PlotField ApplyModify(const ModifyPlotFields& fields, PlotWindowInfoRec& info);
// Deletes line PlotNo (from 1); false when it was the only line, which closes the plot instead.
bool DeletePlotLine(PlotWindowInfoRec& info, int PlotNo);

}  // namespace zoqedit
