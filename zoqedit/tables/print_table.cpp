/*
 * Prints a table through the job's painter. Each column is measured once on the print device,
 * TableSlices cuts the columns into slices, and each slice is printed with its titles and all runs
 * before the next begins. The height on the page is the shared PrintY, so NextPrintLine comes
 * before the drawing of each row.
 */
#include "tables/print_table.h"

#include <QFontMetrics>

#include <algorithm>

#include "common/core/print_flow.h"
#include "tables/core/table_print.h"

namespace zoqedit {

namespace {

QFont Styled(QFont font, bool bold, bool underline = false) {
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

struct ColumnWidths {
  int all = 0;   // over the title (bold) and every run
  int data = 0;  // over the runs only
};

// Measured for the page's device, so that the widths are the printer's.
ColumnWidths WidthsOf(const ParametricTable& table, int col, const QFont& regular, const QPaintDevice* page) {
  const QFontMetrics plain(regular, page), bold(Styled(regular, true), page);
  ColumnWidths w;
  w.all = bold.horizontalAdvance(table.GetS(col, 0));
  for (int run = 1; run <= table.Runs; ++run) w.data = std::max(w.data, plain.horizontalAdvance(table.GetS(col, run)));
  w.all = std::max(w.all, w.data);
  return w;
}

}  // namespace

void PrintTable(PrintTarget& target, const ParametricTable& table, const QString& caption) {
  QPainter& painter = target.painter;
  const QFont regular = Styled(painter.font(), false);
  painter.setFont(Styled(regular, true, true));
  DrawTextTop(painter, PrintMarginX, PrintY, caption);
  painter.setFont(regular);

  std::vector<ColumnWidths> widths;
  std::vector<int> widest;
  for (int col = 1; col <= table.columnCount(); ++col) {
    widths.push_back(WidthsOf(table, col, regular, painter.device()));
    widest.push_back(widths.back().all);
  }
  for (const TableSlice& slice : TableSlices(widest, target.page.width(), PrintMarginX)) {
    for (int row = 0; row <= table.Runs; ++row) {
      // Checked before each row, so nothing more is drawn once a page has failed.
      if (PrintPageFailed) return;
      NextPrintLine(PrintLineHeight);
      painter.setFont(Styled(regular, row == 0));
      int x = PrintMarginX;
      for (int c = slice.first; c <= slice.last; ++c) {
        // c counts from 0 as widths does, while GetS counts columns from 1 and has the titles in
        // row 0.
        const ColumnWidths& w = widths[c];
        const QString text = table.GetS(c + 1, row);
        const int textWidth = painter.fontMetrics().horizontalAdvance(text);
        // Titles are centred; runs are right-aligned in a block centred under the title. With all
        // 100, data 60 and a text of 40, a title starts at x + 30 and a run at x + 40, ending at x
        // + 80.
        const int left = row == 0 ? x + (w.all - textWidth) / 2 : x + w.all - (w.all - w.data) / 2 - textWidth;
        DrawTextTop(painter, left, PrintY, text);
        x += PrintedColumnWidth(w.all);
      }
    }
  }
  painter.setFont(regular);
}

}  // namespace zoqedit
