#pragma once
// The one flow of pages that every window's print routine writes into: the print state shared by
// all of them (in printer pixels), the line advance with its page break and page header, and the
// rules of the print dialog's two lists. No drawing happens here; a page interface does it.
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vector>

namespace zoqedit {

// The print state, kept between jobs; every job sets it afresh before the first window prints.
inline int PrinterPPI = 0;
inline int PrintMarginX = 0;
inline int PrintMarginY = 0;
inline int PrintLineHeight = 0;
inline int PrintY = 0;
// A job is running; outside a job NextPrintLine only moves PrintY.
inline bool Printing = false;

// The sheet that the flow writes on.
class PrintPage {
 public:
  virtual ~PrintPage() = default;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  // Starts the next sheet; false when the printer failed (the job then stops).
  virtual bool newPage() = 0;
  // Draws a header line with its top at y, the left text from x = left, the right text ending at
  // rightEnd, in "Arial" of the given size; the font in use before is in use again afterwards.
  virtual void drawHeader(int y, int left, const QString& leftText, int rightEnd, const QString& rightText,
                          int pointSize) = 0;
  // The page number of the sheet being drawn (1 for the first).
  virtual int pageNumber() const = 0;
};

// The page the running job writes on; none outside a job.
inline PrintPage* CurrentPrintPage = nullptr;

// Printer pixels per inch from an 11-inch page: the height in portrait, the width in landscape.
int PrinterPPIFor(int pageWidth, int pageHeight, bool landscape);

// Sets the state for a new job: resolution and margins from the page.
void StartPrintFlow(int pageWidth, int pageHeight, bool landscape);
// After the first header: the job's line height, and PrintY three lines below the header.
void StartFirstLine(int lineHeight);

// Advances PrintY by LineHeight; while printing, a line that passes the bottom margin starts a new
// page with its header and goes on one line height below the top margin.
void NextPrintLine(int LineHeight);

// Puts PrintY one pixel below the bottom margin and advances a line, which starts a new page.
void BreakPrintPage();
// Whether a block of the given height no longer fits below PrintY on this page.
bool BlockPassesBottom(int blockHeight);

// A printer failure reported by newPage during the job; cleared when a job starts.
inline bool PrintPageFailed = false;

// How the job goes on after a window of the given kind has printed: two empty lines, a new page
// (a plot, which also starts on a new page when it does not fit), or nothing printed at all.
enum class PrintAdvance { TwoLines, PageBreak, NotPrinted };
PrintAdvance PrintAdvanceFor(int tag);

// The header texts.
QString FirstHeaderText(const QString& versionText);  // "ZOQEdit Ver. " + version
QString PageHeaderText(int pageNumber);              // "Page " + number
// The date in the short format and the time in the long one, the time left out at exactly midnight.
QString HeaderDateTimeText(const QDateTime& when, const QLocale& locale);
// The height of both header lines.
int HeaderY();
// Where the right header text ends: half a left margin before the page's right edge.
int HeaderRightEnd(int pageWidth);

// Tab stops of a printed editor line, measured from the left margin: 24 and 48 screen pixels
// scaled to the printer. Past the last stop the tabs go on at the first stop's spacing.
std::vector<int> EditorTabStops(int printerPPI, int screenPPI);
int NextTabStop(int x, const std::vector<int>& stops);

// The print dialog's lists: each item is a display text and the window it stands for.
struct PrintListItem {
  QString text;
  int window = -1;
  friend bool operator==(const PrintListItem&, const PrintListItem&) = default;
};
using PrintList = std::vector<PrintListItem>;

// A window's text in the lists: a plot's caption before its first ":", else the caption after its
// folder (either separator), or the whole caption without one.
QString PrintListText(const QString& caption);

// Inserts an item into the sorted list (by text, ignoring case; equal texts keep their order).
void InsertSorted(PrintList& list, const PrintListItem& item);

// ">" and "<": the selected items of `from`, walked from the last to the first, are each appended
// to `to` (or inserted sorted when it is sorted) and removed, so several arrive in reverse order.
// Returns the row of `from` to select afterwards: the row of the first moved item, the last row when
// that is past the end, the first row when none was selected; -1 when `from` is empty.
int MoveSelected(PrintList& from, PrintList& to, const std::vector<bool>& selected, bool toSorted);
// ">>" and "<<": every item of `from` in order.
void MoveAll(PrintList& from, PrintList& to, bool toSorted);

struct PrintButtonStates {
  bool ok = false, include = false, includeAll = false, exclude = false, excludeAll = false;
  friend bool operator==(const PrintButtonStates&, const PrintButtonStates&) = default;
};
PrintButtonStates PrintButtonsFor(const PrintList& src, const PrintList& dst);

}  // namespace zoqedit
