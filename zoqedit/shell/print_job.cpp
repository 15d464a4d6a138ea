/*
 * Decides where a print job goes and then draws the windows onto one flow of pages. PrintWindows
 * starts the painter, sets up the flow from the sheet size, draws the first header and hands the
 * windows one by one to PrintWindow. The flow functions reach the sheet through the global
 * CurrentPrintPage, which JobState sets for the length of the job, and a page that cannot be
 * started shows up in PrintPageFailed. ChoosePrintOutput has to run before the job, as it may
 * switch the printer to a PDF file.
 */
#include "shell/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/core/print_flow.h"
#include "common/core/program_state.h"
#include "common/interaction.h"
#include "common/print_target.h"
#include "common/child_window.h"

namespace zoqedit {

namespace {

QFont Arial(int points) {
  QFont font(QStringLiteral("Arial"), points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// The sheets of the printer, numbered as it prints them.
class PrinterPage : public PrintPage {
 public:
  PrinterPage(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {}
  int pageWidth() const override { return printer_.width(); }
  int pageHeight() const override { return printer_.height(); }
  // The number moves on only after the printer has accepted the new page, so after a failure page_
  // still names the last good page.
  bool newPage() override {
    if (!printer_.newPage()) return false;
    ++page_;
    return true;
  }
  // y is the top of the text, while drawText wants the baseline, hence the added ascent. The right
  // text ends at rightEnd: with rightEnd 4000 and a width of 600 it starts at 3400. The painter's
  // font is put back because the flow's text continues with it.
  void drawHeader(int y, int left, const QString& leftText, int rightEnd, const QString& rightText,
                  int pointSize) override {
    const QFont routineFont = painter_.font();
    painter_.setFont(Arial(pointSize));
    const int baseline = y + painter_.fontMetrics().ascent();
    painter_.drawText(QPoint(left, baseline), leftText);
    painter_.drawText(QPoint(rightEnd - painter_.fontMetrics().horizontalAdvance(rightText), baseline), rightText);
    painter_.setFont(routineFont);
  }
  int pageNumber() const override { return page_; }

 private:
  QPrinter& printer_;
  QPainter& painter_;
  // Starting the painter opens the first sheet without a call of newPage, so counting begins at 1.
  int page_ = 1;
};

// The flow's state for the length of one job, cleared on every way out.
class JobState {
 public:
  explicit JobState(PrintPage& page) {
    Printing = true;
    CurrentPrintPage = &page;
  }
  ~JobState() {
    Printing = false;
    CurrentPrintPage = nullptr;
  }
  JobState(const JobState&) = delete;
  JobState& operator=(const JobState&) = delete;
};

// The window's tag decides the spacing: text-like output is followed by a gap of two lines, a
// page-break window closes its sheet, and a window that is not printed leaves the flow untouched.
void PrintWindow(ChildWindow& window, PrintTarget& target) {
  switch (PrintAdvanceFor(window.Tag())) {
    case PrintAdvance::TwoLines:
      window.Print(target);
      NextPrintLine(2 * PrintLineHeight);
      break;
    case PrintAdvance::PageBreak:
      // A plot starts on a new page unless it fits below what is printed, and ends its page.
      if (BlockPassesBottom(window.PrintHeight(target))) BreakPrintPage();
      window.Print(target);
      BreakPrintPage();
      break;
    case PrintAdvance::NotPrinted: break;
  }
}

}  // namespace

QPrinter& ThePrinter() {
  // Built at the first call and kept until the program ends, so the first call needs a running
  // application object.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

bool ChoosePrintOutput(QPrinter& printer, QWidget* parent, bool& namedNow) {
  namedNow = false;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) return true;
  // A printer name alone is not enough: one the system no longer knows gives a null info, and the
  // user is asked for a file instead.
  if (!printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull()) return true;
  FileDialogRequest request;
  request.title = QStringLiteral("Print to File");
  request.filter = QStringLiteral("PDF files (*.pdf)");
  request.defaultSuffix = QStringLiteral("pdf");
  const QString file = Interaction().saveFileName(parent, request);
  // Returns before the printer is changed, so a cancelled dialog leaves its output format as it
  // was.
  if (file.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  namedNow = true;
  return true;
}

QString PrintStartFailedMessage(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return QStringLiteral("Printing failed: the file ") + printer.outputFileName() +
           QStringLiteral(" could not be written.");
  return QStringLiteral("Printing failed: the printer ") + printer.printerName() +
         QStringLiteral(" could not start the document.");
}

QString PrintPageFailedMessage(int page) {
  return QStringLiteral("Printing failed: the printer stopped at page ") + QString::number(page) +
         QStringLiteral("; the print job was cancelled.");
}

bool PrintWindows(QPrinter& printer, const QList<QPointer<ChildWindow>>& windows, double screenPPI) {
  QPainter painter;
  PrinterPage page(printer, painter);
  // Declared after page and therefore destroyed before it, so CurrentPrintPage does not outlive
  // the page it points to.
  JobState job(page);
  if (!painter.begin(&printer)) {
    ShowMessageBox(PrintStartFailedMessage(printer), 0, true);
    return false;
  }
  const QSize sheet(page.pageWidth(), page.pageHeight());
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  painter.setFont(Arial(9));
  painter.setPen(Qt::black);
  painter.setClipRect(QRect(QPoint(0, 0), sheet));
  StartPrintFlow(sheet.width(), sheet.height(), landscape);
  page.drawHeader(HeaderY(), PrintMarginX, FirstHeaderText(VersionText), HeaderRightEnd(sheet.width()),
                  HeaderDateTimeText(QDateTime::currentDateTime(), QLocale()), 9);
  // The body font must be set before the next line, which takes the first line's height from its
  // metrics.
  painter.setFont(Arial(10));
  StartFirstLine(painter.fontMetrics().height() + 1);

  PrintTarget target{painter, sheet, screenPPI, landscape};
  for (const QPointer<ChildWindow>& window : windows) {
    if (PrintPageFailed) break;
    // The pointer turns null when a window is destroyed, and such an entry is skipped.
    if (window) PrintWindow(*window, target);
  }
  if (PrintPageFailed) {
    // Abort comes before end, because ending the painter first would finish the document normally.
    printer.abort();
    painter.end();
    // If the step to page 3 fails, pageNumber() is still 2, so one is added to name page 3.
    ShowMessageBox(PrintPageFailedMessage(page.pageNumber() + 1), 0, true);
    return false;
  }
  painter.setClipping(false);
  if (!painter.end()) {
    ShowMessageBox(PrintStartFailedMessage(printer), 0, true);
    return false;
  }
  return true;
}

}  // namespace zoqedit
