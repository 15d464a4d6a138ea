#pragma once
// How a table is laid out on the printed page: its columns in slices that fit the page width, each
// column a quarter wider than its widest text.
#include <vector>

namespace zoqedit {

// The room a column of the given text width takes on the page.
int PrintedColumnWidth(int widestText);

struct TableSlice {
  int first = 0, last = 0;  // column indexes into the widths, both included
  friend bool operator==(const TableSlice&, const TableSlice&) = default;
};

// The slices of columns, left to right: a slice takes columns while the page is wider than both
// margins and the columns taken; a column that makes them exceed the page goes to the next slice.
// A column wider than the page on its own still makes a slice, so every slice moves on.
std::vector<TableSlice> TableSlices(const std::vector<int>& widestTexts, int pageWidth, int marginX);

}  // namespace zoqedit
