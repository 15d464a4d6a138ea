#pragma once
// The parametric table of one deck: its columns are constants of the deck, its rows are runs, and
// each cell holds the value the column's constant takes in that run. Values are extended reals;
// two of them mark cells that have no number (never entered, left blank).
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "common/core/extended_real.h"
#include "common/core/number_text.h"

namespace zoqedit {

inline constexpr int MaxTableRuns = 9999;
inline constexpr int TableTitleLength = 30;
inline constexpr const char* NotEnteredText = "Enter value";
inline constexpr const char* BlankCellText = " ";

struct TableColumnRec {
  std::int16_t ColNo = 0;  // the grid column, from 1
  QString Title;           // the deck constant, as the scanner gives it
  std::vector<long double> Values;  // index 0 unused, index r the value of run r
  DecForm Format{DecStyle::Default, 4};
  std::int16_t NewColNo = 0;  // scratch of the column change
};

// A new column: every run "Enter value", the default format.
TableColumnRec NewTableColumn(int colNo, const QString& title, int runs);

// The text a value shows in the grid.
QString TableValueText(long double value, DecForm format);

struct ParametricTable {
  QString FileName;  // the deck the table belongs to
  QString FN;        // the table file
  std::vector<TableColumnRec> Columns;
  // The deck written for run i is Decknames[i]; index 0 unused. The file keeps one name more than runs.
  std::vector<QString> Decknames;
  int Runs = 0;
  bool Modified = true;  // a new table counts as changed
  int FirstRun = 1, LastRun = 0;  // the range last used by the alter-values dialog

  int columnCount() const { return static_cast<int>(Columns.size()); }
  QString deckname(int run) const;
  void setDeckname(int run, const QString& name);

  // The text of grid cell (col, row): "" in column 0, the title in row 0, else the value's text.
  QString GetS(int col, int row) const;
  long double& value(int col, int row) { return Columns[col - 1].Values[row]; }
  long double value(int col, int row) const { return Columns[col - 1].Values[row]; }
  bool isCell(int col, int row) const { return col >= 1 && col <= columnCount() && row >= 1 && row <= Runs; }

  // A typed text: trimmed, empty gives a blank cell, a text that is no number changes nothing.
  void setEditText(int col, int row, const QString& text);
  // Copy: the cells of the rectangle (grid columns and rows), tab between cells, CR LF between rows.
  QString copyText(const QRect& cells) const;
  // Clear: the cells of the rectangle become "Enter value".
  void clear(const QRect& cells);
  // Paste from the cell (col, row); "" on success, else the message of the field that stopped it.
  QString paste(const QString& text, int col, int row);
};

}  // namespace zoqedit

namespace zoqedit {

// The grid's measures in pixels and how a window is fitted to it: the room is the client area the
// window has; the result shows whole columns and rows, with scroll bars where some are hidden.
struct GridMeasures {
  int columnWidth = 90, rowHeight = 20, fixedWidth = 45, fixedHeight = 30, scrollBar = 16;
};
struct GridFit {
  QSize client;
  bool horizontalBar = false, verticalBar = false;
};
GridFit FitTableGrid(int columns, int runs, QSize room, const GridMeasures& m = {});

}  // namespace zoqedit
