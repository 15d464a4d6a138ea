/*
 * Keeps one vertical position, PrintY, moving down the sheets of a print job, and holds the list
 * rules of the print dialog. StartPrintFlow must run before StartFirstLine, because the first
 * line's position is built from the margin set there. After that NextPrintLine makes the page
 * breaks, and BreakPrintPage forces one by going through it. The list functions use none of this
 * shared state.
 */
#include "common/core/print_flow.h"

#include <algorithm>

namespace zoqedit {

namespace {
// The page header of every sheet after the first is in 10-point type, the first page's in 9-point.
constexpr int PageHeaderPoints = 10;
}  // namespace

int PrinterPPIFor(int pageWidth, int pageHeight, bool landscape) { return (landscape ? pageWidth : pageHeight) / 11; }

void StartPrintFlow(int pageWidth, int pageHeight, bool landscape) {
  PrinterPPI = PrinterPPIFor(pageWidth, pageHeight, landscape);
  // The vertical margin is one inch and the left one half an inch: at 600 pixels per inch, 600 and
  // 300.
  PrintMarginY = PrinterPPI;
  PrintMarginX = PrintMarginY / 2;
  PrintPageFailed = false;
}

void StartFirstLine(int lineHeight) {
  PrintLineHeight = lineHeight;
  // With a margin of 600 and a line height of 100 the header stands at 150 and the first line at
  // 450.
  PrintY = 3 * PrintLineHeight + PrintMarginY / 4;
}

void NextPrintLine(int LineHeight) {
  PrintY += LineHeight;
  if (!Printing || !CurrentPrintPage) return;
  PrintPage& page = *CurrentPrintPage;
  // A line exactly on the margin still stays on this sheet.
  if (PrintY <= page.pageHeight() - PrintMarginY) return;
  // After a failed sheet nothing more reaches the printer; the job ends after the current routine.
  if (PrintPageFailed || !page.newPage()) {
    PrintPageFailed = true;
    // PrintY goes back to the top even without a new sheet, so the running routine can finish its
    // lines; the flag keeps newPage from being called again.
    PrintY = PrintMarginY + LineHeight;
    return;
  }
  page.drawHeader(HeaderY(), PrintMarginX, PageHeaderText(page.pageNumber()), HeaderRightEnd(page.pageWidth()),
                  HeaderDateTimeText(QDateTime::currentDateTime(), QLocale()), PageHeaderPoints);
  PrintY = PrintMarginY + LineHeight;
}

void BreakPrintPage() {
  // The extra pixel makes the bottom test fail even when the line height is 0.
  if (CurrentPrintPage) PrintY = CurrentPrintPage->pageHeight() - PrintMarginY + 1;
  NextPrintLine(PrintLineHeight);
}

bool BlockPassesBottom(int blockHeight) {
  // A block that ends exactly on the margin fits: with a limit of 6000 and PrintY at 5000, a
  // height of 1000 passes and 1001 does not.
  return CurrentPrintPage && CurrentPrintPage->pageHeight() - PrintMarginY < PrintY + blockHeight;
}

PrintAdvance PrintAdvanceFor(int tag) {
  switch (tag) {
    case 1000: case 2000: case 2100: case 3000: case 3500: case 5000: case 6000: case 7000: case 8000:
      return PrintAdvance::TwoLines;
    case 4000: return PrintAdvance::PageBreak;
    default: return PrintAdvance::NotPrinted;
  }
}

QString FirstHeaderText(const QString& versionText) { return QStringLiteral("ZOQEdit Ver. ") + versionText; }
QString PageHeaderText(int pageNumber) { return QStringLiteral("Page ") + QString::number(pageNumber); }

QString HeaderDateTimeText(const QDateTime& when, const QLocale& locale) {
  QString text = locale.toString(when.date(), QLocale::ShortFormat);
  if (when.time() != QTime(0, 0)) text += QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
  return text;
}

int HeaderY() { return PrintMarginY / 4; }
int HeaderRightEnd(int pageWidth) { return pageWidth - PrintMarginX / 2; }

std::vector<int> EditorTabStops(int printerPPI, int screenPPI) {
  // Guards the divisions below against a zero resolution.
  if (screenPPI <= 0) screenPPI = 96;
  return {printerPPI * 24 / screenPPI, printerPPI * 48 / screenPPI};
}

int NextTabStop(int x, const std::vector<int>& stops) {
  for (int stop : stops)
    if (stop > x) return stop;
  const int step = stops.empty() ? 0 : stops.front();
  if (step <= 0) return x;
  // With stops 150 and 300, x = 300 goes on to 450.
  return (x / step + 1) * step;
}

QString PrintListText(const QString& caption) {
  // A plot caption without a colon is kept whole, since left(-1) returns the entire string.
  if (caption.contains(QStringLiteral("Plot "))) return caption.left(caption.indexOf(QLatin1Char(':')));
  const qsizetype slash = std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/')));
  return slash < 0 ? caption : caption.mid(slash + 1);
}

void InsertSorted(PrintList& list, const PrintListItem& item) {
  // The list must already be in this order for the binary search to work.
  const auto at = std::upper_bound(list.begin(), list.end(), item, [](const PrintListItem& a, const PrintListItem& b) {
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
  });
  list.insert(at, item);
}

namespace {
void Append(PrintList& to, const PrintListItem& item, bool toSorted) {
  if (toSorted)
    InsertSorted(to, item);
  else
    to.push_back(item);
}
}  // namespace

int MoveSelected(PrintList& from, PrintList& to, const std::vector<bool>& selected, bool toSorted) {
  int firstMoved = -1;
  // Walking backwards keeps the lower rows in step with `selected` while items are erased.
  for (int row = static_cast<int>(from.size()) - 1; row >= 0; --row) {
    if (row >= static_cast<int>(selected.size()) || !selected[row]) continue;
    Append(to, from[row], toSorted);
    from.erase(from.begin() + row);
    firstMoved = row;
  }
  if (from.empty()) return -1;
  if (firstMoved < 0) return 0;
  // Moving rows 1 and 3 of four leaves two items and selects row 1.
  return std::min(firstMoved, static_cast<int>(from.size()) - 1);
}

void MoveAll(PrintList& from, PrintList& to, bool toSorted) {
  for (const PrintListItem& item : from) Append(to, item, toSorted);
  from.clear();
}

PrintButtonStates PrintButtonsFor(const PrintList& src, const PrintList& dst) {
  PrintButtonStates states;
  states.ok = states.exclude = states.excludeAll = !dst.empty();
  states.include = states.includeAll = !src.empty();
  return states;
}

}  // namespace zoqedit
