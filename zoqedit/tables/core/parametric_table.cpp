/*
 * Keeps a table's cells as extended reals and turns them into grid text and back, one cell at a
 * time or as tab-separated blocks. Grid columns and runs count from 1, so Columns is indexed with
 * col - 1, while Values and Decknames leave index 0 as padding. Storing a changed cell also sets
 * Modified. FitTableGrid stands apart and only computes window sizes.
 */
#include "tables/core/parametric_table.h"

#include "common/core/number_parse.h"

#include <algorithm>

namespace zoqedit {

TableColumnRec NewTableColumn(int colNo, const QString& title, int runs) {
  TableColumnRec column;
  column.ColNo = static_cast<std::int16_t>(colNo);
  column.Title = title.left(TableTitleLength);
  column.Values.assign(runs + 1, NotEnteredValue);
  column.Values[0] = 0;
  return column;
}

QString TableValueText(long double value, DecForm format) {
  if (value == NotEnteredValue) return QString::fromLatin1(NotEnteredText);
  if (value == InfinitySentinel) return QString::fromLatin1(BlankCellText);
  if (format.Style == DecStyle::Default) format = ChooseDecForm(4, value);
  return FormatDecForm(format, value);
}

QString ParametricTable::deckname(int run) const {
  return run >= 0 && run < int(Decknames.size()) ? Decknames[run] : QString();
}

void ParametricTable::setDeckname(int run, const QString& name) {
  if (run >= int(Decknames.size())) Decknames.resize(run + 1);
  Decknames[run] = name;
}

QString ParametricTable::GetS(int col, int row) const {
  if (col < 1 || col > columnCount()) return {};
  if (row == 0) return Columns[col - 1].Title;
  if (row < 0 || row > Runs) return {};
  return TableValueText(value(col, row), Columns[col - 1].Format);
}

// entered starts as InfinitySentinel, so empty text skips the parse and stores the blank marker.
// Retyping the value a cell already has leaves Modified as it was.
void ParametricTable::setEditText(int col, int row, const QString& text) {
  if (!isCell(col, row)) return;
  QString trimmed = text;
  TrimBlanks(trimmed);
  long double entered = InfinitySentinel;
  if (!trimmed.isEmpty() && !TryStrToExt(trimmed, entered)) return;
  if (value(col, row) != entered) {
    value(col, row) = entered;
    Modified = true;
  }
}

QString ParametricTable::copyText(const QRect& cells) const {
  QStringList rows;
  for (int r = cells.top(); r <= cells.bottom(); ++r) {
    QStringList texts;
    for (int c = cells.left(); c <= cells.right(); ++c) texts << GetS(c, r);
    rows << texts.join(u'\t');
  }
  return rows.join(QLatin1String("\r\n"));
}

void ParametricTable::clear(const QRect& cells) {
  for (int r = cells.top(); r <= cells.bottom(); ++r)
    for (int c = cells.left(); c <= cells.right(); ++c)
      if (isCell(c, r)) {
        value(c, r) = NotEnteredValue;
        Modified = true;
      }
}

// Stores each field as soon as it is parsed, so the cells before a bad number keep their pasted
// values when the message returns. Text beyond the last run is not read.
QString ParametricTable::paste(const QString& text, int startCol, int row) {
  startCol = std::max(startCol, 1);
  row = std::max(row, 1);
  int col = startCol;
  bool skipToLineEnd = false;
  qsizetype pos = 0;
  while (pos < text.size() && row <= Runs) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != u'\t' && text[end] != u'\n') ++end;
    const bool byTab = end < text.size() && text[end] == u'\t';
    QString field = text.mid(pos, end - pos);
    // Lines may end in CR LF: the scan stops at the LF, and the CR before it is cut off here.
    if (const qsizetype cr = field.indexOf(u'\r'); cr >= 0) field.truncate(cr);
    pos = end + 1;
    if (skipToLineEnd) {
      skipToLineEnd = byTab;
      if (!byTab) {
        ++row;
        col = startCol;
      }
      continue;
    }
    bool ok = false;
    const long double pasted = StrToExtInf(field, ok);
    if (!ok)
      return QStringLiteral("Bad number in row ") + QString::number(row) + QStringLiteral(" column ") +
             QString::number(col);
    if (col <= columnCount()) {
      value(col, row) = pasted;
      Modified = true;
    }
    // A tab past the last column starts skipping: with 2 columns, a line of 1, 2, 3, 4 pasted at
    // column 1 stores 1 and 2 and drops the rest unparsed.
    if (byTab && ++col > columnCount()) {
      skipToLineEnd = true;
    } else if (!byTab) {
      ++row;
      col = startCol;
    }
  }
  return {};
}

}  // namespace zoqedit

namespace zoqedit {

GridFit FitTableGrid(int columns, int runs, QSize room, const GridMeasures& m) {
  const int totalWidth = m.fixedWidth + 1 + columns * (m.columnWidth + 1);
  const int totalHeight = m.fixedHeight + 1 + runs * (m.rowHeight + 1);
  int visibleColumns = columns, visibleRows = runs;
  // Adding half a column width rounds to the nearest column: with the default measures, 10 columns
  // in a room 500 wide give (500 - 45 + 45) / 91 = 5 columns and a client 501 wide.
  if (totalWidth > room.width())
    visibleColumns = std::min(columns, std::max(1, (room.width() - m.fixedWidth + m.columnWidth / 2) / (m.columnWidth + 1)));
  // Adding the row height less 4 counts a row once 5 of its 21 pixels fit: 20 runs in a height of
  // 200 give 186 / 21 = 8 rows.
  if (totalHeight > room.height())
    visibleRows = std::min(runs, std::max(1, (room.height() - m.fixedHeight + m.rowHeight - 4) / (m.rowHeight + 1)));
  GridFit fit;
  fit.client = QSize(std::min(m.fixedWidth + 1 + (m.columnWidth + 1) * visibleColumns, totalWidth),
                     m.fixedHeight + 1 + (m.rowHeight + 1) * visibleRows);
  fit.horizontalBar = visibleColumns < columns;
  fit.verticalBar = visibleRows < runs;
  if (fit.horizontalBar) fit.client.rheight() += m.scrollBar;
  if (fit.verticalBar) fit.client.rwidth() += m.scrollBar;
  return fit;
}

}  // namespace zoqedit
