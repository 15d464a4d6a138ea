/*
 * Cuts a table's columns into page-wide slices in one greedy walk from left to right over their
 * padded widths.
 */
#include "tables/core/table_print.h"

namespace zoqedit {

// Integer arithmetic rounds down: 50 gives 62.
int PrintedColumnWidth(int widestText) { return widestText * 5 / 4; }

std::vector<TableSlice> TableSlices(const std::vector<int>& widestTexts, int pageWidth, int marginX) {
  std::vector<TableSlice> slices;
  const int count = static_cast<int>(widestTexts.size());
  int first = 0;
  while (first < count) {
    int used = 2 * marginX, next = first;
    while (next < count && pageWidth > used) used += PrintedColumnWidth(widestTexts[next++]);
    // With a page of 200, margins of 10 and two texts of 80, used goes 20, 120, 220, so the second
    // column is given back.
    if (used > pageWidth && next - first > 1) --next;
    slices.push_back({first, next - 1});
    first = next;
  }
  return slices;
}

}  // namespace zoqedit
