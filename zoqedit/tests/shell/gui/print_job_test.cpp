// The print dialog and the print job, checked on PDF files through pdftotext and pdfinfo.
#include "shell/print_dialog.h"

#include "../../fake_interaction.h"
#include "../../pdf_text.h"
#include "../../test_support.h"
#include "common/core/print_flow.h"
#include "common/core/program_state.h"
#include "shell/about_box.h"
#include "shell/deck_editor_window.h"
#include "../../plots/core/plot_fixture.h"
#include "plots/plot_window.h"
#include "shell/diagram_window.h"
#include "shell/plot_child.h"
#include "shell/table_commands.h"
#include "tables/core/table_edits.h"
#include "fresh_shell.h"
#include "shell/print_job.h"
#include "shell/text_viewer_window.h"

#include <QDate>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace test_support;
using zoqedit::testing::FakeInteraction;

// A plot window as the job sees it: its caption on top of a block of a known print height.
class FakePlot : public ChildWindow {
 public:
  // The height is in printer pixels and is what the job is told before it chooses a page.
  FakePlot(const QString& caption, int height) : ChildWindow(WindowKind::Plot), height_(height) {
    setWindowTitle(caption);
  }
  int PrintHeight(PrintTarget&) override { return height_; }
  // Draws from the current PrintY and leaves it unchanged. The frame starts 200 below and is
  // height_ - 200 tall, so it ends exactly at PrintY + height_: with 3000 it covers 200 to 3000. A
  // height of 200 or less leaves no proper frame.
  void Print(PrintTarget& target) override {
    target.painter.drawText(QPoint(PrintMarginX, PrintY + 100), QStringLiteral("PlotCaption"));
    target.painter.drawRect(PrintMarginX, PrintY + 200, 1000, height_ - 200);
    printedAtY = PrintY;
  }
  // Stays -1 until the plot has been printed.
  int printedAtY = -1;

 private:
  int height_;
};

// The fixture owns the windows and the printer; the dialog only points to them. A test adds
// windows with deck, viewer or add, calls print with the wanted order and then reads the PDF.
class PrintJob : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AboutBox about;
    about.FormActivate();  // the version of the first header
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdf());
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    printer_.setPageOrientation(QPageLayout::Portrait);
    // Coordinates start at the corner of the sheet and not at the printable area. Letter is 8.5 by
    // 11 inches, so at 600 per inch the page is 5100 by 6600 pixels, the size used in
    // predictedPages.
    printer_.setFullPage(true);
    printer_.setResolution(600);
    dialog_.printer = &printer_;
    dialog_.screenPPI = 96;
    // The list is built anew at each call, so windows added or cleared after SetUp are seen the
    // next time the dialog is activated.
    dialog_.childWindows = [this] {
      QList<ChildWindow*> list;
      for (const auto& w : windows_) list.append(w.get());
      return list;
    };
  }
  // ActiveChild is a global plain pointer. It is cleared here because the windows are destroyed
  // with the fixture, after TearDown.
  void TearDown() override { ActiveChild = nullptr; }

  QString pdf() const { return dir_.filePath("job.pdf"); }

  template <typename Window>
  Window* add(std::unique_ptr<Window> window) {
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. It is valid
    // until windows_ is cleared or the fixture ends.
    Window* raw = window.get();
    windows_.push_back(std::move(window));
    return raw;
  }

  // Goes through a real file, so the window gets its title and text as it would from the user's
  // opening it.
  DeckEditorWindow* deck(const QString& name, const QStringList& lines) {
    const QString file = dir_.filePath(name);
    writeBytes(file, (lines.join("\r\n") + "\r\n").toLatin1());
    auto window = std::make_unique<DeckEditorWindow>();
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(window->open(file));
    return add(std::move(window));
  }

  // The bytes are written as given, without added line ends, so a test can put raw tabs into the
  // text.
  TextViewerWindow* viewer(WindowKind kind, const QString& name, const QByteArray& text) {
    writeBytes(dir_.filePath(name), text);
    auto window = std::make_unique<TextViewerWindow>(kind);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(window->load(dir_.filePath(name)));
    return add(std::move(window));
  }

  // Counting starts at 1, so the last line is the stem with the count: numbered("row", 40) ends
  // with row40. Tests use this to find the last printed line.
  static QStringList numbered(const QString& stem, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << stem + QString::number(i);
    return lines;
  }

  // Prints the windows in this order through the dialog.
  void print(const QList<ChildWindow*>& order) {
    // With no active window the print list starts empty; otherwise that window would already be in
    // it and spoil the order.
    ActiveChild = nullptr;
    dialog_.FormActivate();
    dialog_.IncAllBtnClick();
    // Every open window must have an entry. A failed ASSERT leaves only this method, and the test
    // that called it goes on.
    ASSERT_EQ(dialog_.printList().size(), windows_.size());
    // ">>" keeps the sorted order; put the list in the wanted order by moving one at a time.
    dialog_.ExAllBtnClick();
    for (ChildWindow* w : order) {
      // The list shows shortened titles, so the window's title is shortened in the same way before
      // the search. Exactly one match is required, so windows of one job need titles that still
      // differ when shortened.
      const auto items = dialog_.SrcList->findItems(PrintListText(w->windowTitle()), Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1);
      // After a move the dialog selects an entry by itself; without clearing, that one would be
      // moved too.
      dialog_.SrcList->clearSelection();
      items.front()->setSelected(true);
      dialog_.IncludeBtnClick();
    }
    dialog_.OKBtnClick();
  }

  // The pages the flow gives a text of the given line counts, two lines apart, on this printer.
  int predictedPages(const std::vector<int>& lineCounts) {
    struct Counter : PrintPage {
      int pageWidth() const override { return 5100; }
      int pageHeight() const override { return 6600; }
      // The comma operator counts the page and then returns true, as a printer that never fails.
      // The count starts at 1 because the first sheet needs no newPage.
      bool newPage() override { return ++pages, true; }
      void drawHeader(int, int, const QString&, int, const QString&, int) override {}
      int pageNumber() const override { return pages; }
      int pages = 1;
    } counter;
    QFont arial(QStringLiteral("Arial"), 10);
    arial.setStyleHint(QFont::SansSerif);
    // The metrics are taken for the printer and not the screen, since the height is needed in
    // printer pixels. The prediction holds only while font, size and the added pixel agree with
    // the print job.
    const int lineHeight = QFontMetrics(arial, &printer_).height() + 1;
    // The flow works through globals, so the counter has to be in place before the flow starts and
    // may ask for pages.
    CurrentPrintPage = &counter;
    Printing = true;
    StartPrintFlow(5100, 6600, false);
    StartFirstLine(lineHeight);
    for (int lines : lineCounts) {
      for (int i = 0; i < lines; ++i) NextPrintLine(PrintLineHeight);
      // The gap after each text can itself cross the end of a page, so it must go through the flow
      // as well.
      NextPrintLine(2 * PrintLineHeight);
    }
    Printing = false;
    // The counter is a local object; a pointer left here would dangle after the return.
    CurrentPrintPage = nullptr;
    return counter.pages;
  }

  QTemporaryDir dir_;
  FakeInteraction user_;
  QPrinter printer_{QPrinter::HighResolution};
  TPrintDlg dialog_;
  std::vector<std::unique_ptr<ChildWindow>> windows_;
};

// The active window starts in the print list and the others in the source list, sorted by their
// shortened titles: decks lose their folder and the plot keeps only the part before the colon.
TEST_F(PrintJob, DialogListsTheWindowsAndMovesThem) {
  deck("b.dck", {"x"});
  ChildWindow* active = deck("active.dck", {"x"});
  deck("a.dck", {"x"});
  add(std::make_unique<FakePlot>("Plot 1: " + dir_.filePath("run.plt"), 100));
  ActiveChild = active;
  dialog_.FormActivate();
  auto texts = [](QListWidget* list) {
    QStringList t;
    for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
    return t;
  };
  EXPECT_EQ(texts(dialog_.SrcList), QStringList({"a.dck", "b.dck", "Plot 1"}));
  EXPECT_EQ(texts(dialog_.DstList), QStringList({"active.dck"}));
  EXPECT_TRUE(dialog_.OKBtn->isEnabled());

  dialog_.SrcList->item(0)->setSelected(true);
  dialog_.SrcList->item(1)->setSelected(true);
  dialog_.IncludeBtnClick();
  // Windows moved together land in reverse order: a.dck and b.dck were selected, and b.dck comes
  // first behind the entry already there.
  EXPECT_EQ(texts(dialog_.DstList), QStringList({"active.dck", "b.dck", "a.dck"}));
  EXPECT_EQ(texts(dialog_.SrcList), QStringList({"Plot 1"}));
  // The entry left over is selected after the move, so a further Include needs no click.
  EXPECT_TRUE(dialog_.SrcList->item(0)->isSelected());

  dialog_.ExAllBtnClick();
  // Taking everything back restores the sorted order, whatever order the print list had.
  EXPECT_EQ(texts(dialog_.SrcList), QStringList({"a.dck", "active.dck", "b.dck", "Plot 1"}));
  EXPECT_FALSE(dialog_.OKBtn->isEnabled());
  EXPECT_FALSE(dialog_.ExcludeBtn->isEnabled());
  EXPECT_FALSE(dialog_.ExAllBtn->isEnabled());
  EXPECT_TRUE(dialog_.IncludeBtn->isEnabled());
  // Without a print list OK starts nothing.
  dialog_.OKBtnClick();
  EXPECT_FALSE(QFile::exists(pdf()));
}

// Uses windows inside a real main window in place of the fixture's own list, and a second dialog
// set as that window's print dialog.
TEST_F(PrintJob, FilePrintShowsTheDialogOverTheOpenWindows) {
  auto shell = test_support::freshShell(dir_.path());
  for (const char* name : {"one.dck", "two.dck"}) {
    auto* editor = new DeckEditorWindow;
    writeBytes(dir_.filePath(name), "x\r\n");
    ASSERT_TRUE(editor->open(dir_.filePath(name)));
    shell->addChild(editor);
  }
  // The dialog is a local object with a parent. Being declared after the shell it is destroyed
  // first and leaves its parent; in the reverse order the parent would try to delete it.
  TPrintDlg shown(shell.get());
  shown.childWindows = [&shell] { return shell->childWindows(); };
  shell->setPrintDialog(&shown);
  QStringList lists;
  // The lists are read while the dialog is shown. The window added last is the active one, so
  // two.dck is in the print list and one.dck is left in the source list.
  user_.onModal = [&](QDialog&) { lists << shown.SrcList->item(0)->text() << shown.DstList->item(0)->text(); };
  shell->item("Print1")->trigger();
  EXPECT_EQ(user_.modalTitles, QStringList({"Select Windows to Print"}));
  EXPECT_EQ(lists, QStringList({"one.dck", "two.dck"}));
}

TEST_F(PrintJob, LongDeckRunsOverPagesWithTheirHeaders) {
  ChildWindow* window = deck("long.dck", numbered("line", 300));
  print({window});
  // The expected count comes from the same flow run without drawing, so it follows the line height
  // of the font on this machine.
  EXPECT_EQ(PdfPages(pdf()), predictedPages({300}));
  ASSERT_GE(PdfPages(pdf()), 3);
  const QString first = PdfPageText(pdf(), 1);
  EXPECT_TRUE(first.contains("ZOQEdit Ver. 4.116"));
  EXPECT_TRUE(first.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
  EXPECT_TRUE(first.contains("line1"));
  // The first header shows program and date; page numbers begin with the second sheet.
  EXPECT_FALSE(first.contains("Page 1"));
  EXPECT_TRUE(PdfPageText(pdf(), 2).contains("Page 2"));
  EXPECT_TRUE(PdfPageText(pdf(), 3).contains("Page 3"));
  EXPECT_FALSE(Printing);
  EXPECT_EQ(dialog_.progress(), nullptr);

  // The text starts three line heights below the header; a new sheet one below the top margin.
  const std::vector<PdfWord> words = PdfWords(pdf());
  const PdfWord* version = FindWord(words, "ZOQEdit");
  const PdfWord* line1 = FindWord(words, "line1");
  const PdfWord* page2 = FindWord(words, "Page");
  ASSERT_TRUE(version && line1 && page2);
  // PDF positions are in points, 72 to the inch, and the job works at 600 pixels to the inch: 100
  // pixels become 12 points.
  const double lineHeight = PrintLineHeight * 72.0 / 600;
  EXPECT_NEAR(line1->yMin - version->yMin, 3 * lineHeight, 2.0);
  for (const PdfWord& w : words)
    if (w.page == 2 && w.text.startsWith("line")) {
      // The top margin is 600 pixels, one inch or 72 points, and the line height is added to it.
      EXPECT_NEAR(w.yMin, (600 + PrintLineHeight) * 72.0 / 600, 2.0) << w.text.toStdString();
      // Only the first line on the sheet sits at the top; the ones after it are lower.
      break;
    }
}

TEST_F(PrintJob, TwoWindowsShareAPageTwoLinesApart) {
  ChildWindow* first = deck("first.dck", numbered("alpha", 5));
  ChildWindow* second = viewer(WindowKind::Listing, "run.lst", "beta1\r\nbeta2\r\n");
  print({first, second});
  EXPECT_EQ(PdfPages(pdf()), 1);
  const std::vector<PdfWord> words = PdfWords(pdf());
  const PdfWord* last = FindWord(words, "alpha5");
  const PdfWord* next = FindWord(words, "beta1");
  ASSERT_TRUE(last && next);
  // Three line heights from the last line to the next text: one for the line itself and two for
  // the gap, the same steps that predictedPages makes.
  EXPECT_NEAR(next->yMin - last->yMin, 3 * PrintLineHeight * 72.0 / 600, 1.0);
}

TEST_F(PrintJob, EditorExpandsTabsTheViewerDoesNot) {
  ChildWindow* editor = deck("tabs.dck", {"a\tTABBED"});
  ChildWindow* log = viewer(WindowKind::Log, "run.log", "b\tRAW\r\n");
  print({editor, log});
  const std::vector<PdfWord> words = PdfWords(pdf());
  const PdfWord* tabbed = FindWord(words, "TABBED");
  ASSERT_TRUE(tabbed);
  // The first stop: 24 screen pixels at 96 per inch are 150 printer pixels right of the margin.
  EXPECT_NEAR(tabbed->xMin, (300 + 150) * 72.0 / 600, 1.0);
  // An unexpanded tab takes one character cell.
  const PdfWord* b = FindWord(words, "b");
  const PdfWord* raw = FindWord(words, "RAW");
  ASSERT_TRUE(b && raw);
  // RAW starts two cells right of b: one for the letter itself and one for the tab. The width of b
  // can serve as the cell because the listing font has a fixed pitch.
  EXPECT_NEAR(raw->xMin - b->xMin, 2 * (b->xMax - b->xMin), 0.5);
}

TEST_F(PrintJob, PlotsTakeTheirOwnPages) {
  struct Case {
    int deckLines;
    int plotPage;
    int pages;  // the last one holds only its header
  };
  // The plot is 3000 pixels high on a page of 6600. Five rows leave that much room and forty do
  // not. A page break follows the plot in both cases, so the count is one more than the plot's
  // page.
  const Case cases[] = {
      {5, 1, 2},   // fits below the deck
      {40, 2, 3},  // does not fit: a new page first
  };
  for (const Case& c : cases) {
    // Starts each case with no windows and no PDF, so a job that wrote nothing cannot pass on the
    // file of the case before.
    windows_.clear();
    QFile::remove(pdf());
    ChildWindow* text = deck("deck.dck", numbered("row", c.deckLines));
    auto* plot = add(std::make_unique<FakePlot>("Plot 1: run.plt", 3000));
    print({text, plot});
    ASSERT_EQ(PdfPages(pdf()), c.pages) << c.deckLines;
    EXPECT_TRUE(PdfPageText(pdf(), c.plotPage).contains("PlotCaption")) << c.deckLines;
    const QString last = PdfPageText(pdf(), c.pages).simplified();
    // The page text must begin with the page number, and the next check makes sure neither rows
    // nor plot ran over onto it.
    EXPECT_TRUE(last.startsWith("Page " + QString::number(c.pages))) << last.toStdString();
    EXPECT_FALSE(last.contains("row") || last.contains("PlotCaption")) << last.toStdString();
  }
}

// A plot window of two lines, as the Plot menu makes one.
std::unique_ptr<PlotChild> SamplePlotChild() {
  auto* plot = new PlotWindow;
  // Two lines of 20 points each.
  plot->PlotInfo = test_support::samplePlot(2, 20);
  plot->setWindowTitle(QStringLiteral("Plot 1: run.plt"));
  return std::make_unique<PlotChild>(plot);
}

TEST_F(PrintJob, PlotPrintsWithItsCaptionAndTitlesOnItsOwnPage) {
  struct Case {
    int deckLines;
    int plotPage;
  };
  // Fifteen rows leave room for the plot on the first page; fifty push it to the second.
  const Case cases[] = {{15, 1}, {50, 2}};
  for (const Case& c : cases) {
    windows_.clear();
    QFile::remove(pdf());
    ChildWindow* text = deck("deck.dck", numbered("row", c.deckLines));
    ChildWindow* plot = add(SamplePlotChild());
    print({text, plot});
    ASSERT_EQ(PdfPages(pdf()), c.plotPage + 1) << c.deckLines;
    const std::vector<PdfWord> words = PdfWords(pdf());
    for (const char* word : {"Plot", "TIME", "Tout", "Line1", "Line2"}) {
      const PdfWord* w = FindWord(words, word);
      ASSERT_TRUE(w) << word;
      // Caption, axis titles and line names must all be on the plot's page; a part drawn before
      // the page break would show up on the page before.
      EXPECT_EQ(w->page, c.plotPage) << word;
    }
    // Below a deck on the same page the plot starts under the deck's last line, not over it.
    const PdfWord* lastRow = FindWord(words, "row" + QString::number(c.deckLines));
    const PdfWord* caption = FindWord(words, "Plot");
    // Header words, within a point of this height, are left out of the comparison, as they stand
    // above the rows. If the last row is on another page, nothing is compared.
    const double headerY = FindWord(words, "ZOQEdit")->yMin;
    for (const PdfWord& w : words)
      if (w.page == caption->page && lastRow->page == caption->page && w.yMin > headerY + 1 &&
          !w.text.startsWith("row")) {
        EXPECT_GT(w.yMin, lastRow->yMin) << w.text.toStdString();
      }
  }
}

// Prints the same plot twice, once never painted and once painted on screen first, and expects
// every word at the same place.
TEST_F(PrintJob, PlotPlaceDoesNotDependOnTheLastScreenPaint) {
  auto positions = [this](bool paintFirst) {
    windows_.clear();
    QFile::remove(pdf());
    auto child = SamplePlotChild();
    // grab() renders the widget, which runs its screen painting without showing a window.
    if (paintFirst) child->grab();
    ChildWindow* plot = add(std::move(child));
    print({plot});
    std::vector<std::pair<double, double>> at;
    for (const PdfWord& w : PdfWords(pdf())) at.push_back({w.xMin, w.yMin});
    return at;
  };
  const auto fresh = positions(false);
  // Two empty lists would be equal too, so the first must contain words.
  EXPECT_FALSE(fresh.empty());
  EXPECT_EQ(positions(true), fresh);
}

TEST_F(PrintJob, WideTablePrintsInSlicesWithAllRuns) {
  QStringList names;
  for (char c = 'A'; c <= 'L'; ++c) names << QStringLiteral("COLUMN_%1_CONSTANT").arg(c);
  ParametricTable table = NewParametricTable(dir_.filePath("deck.dck"), names, 3);
  // Column times 100 plus run gives each cell its own number, such as 203 for column 2, run 3, so
  // a number found in the PDF belongs to one cell.
  for (int col = 1; col <= table.columnCount(); ++col)
    for (int run = 1; run <= 3; ++run) table.value(col, run) = col * 100 + run;
  table.FN = dir_.filePath("wide.TBL");
  // The table is moved into the window, so the expected texts are read back below through printed
  // and not from the local variable.
  auto child = std::make_unique<TableChild>(new TableWindow(std::move(table)));
  TableChild* printed = add(std::move(child));
  print({printed});
  const ParametricTable& t = printed->table()->table();
  const std::vector<PdfWord> words = PdfWords(pdf());
  double lastTitleY = 0;
  int titleRows = 0;
  for (int col = 1; col <= t.columnCount(); ++col) {
    const PdfWord* title = FindWord(words, t.GetS(col, 0).trimmed());
    ASSERT_TRUE(title) << col;
    // A title more than a point lower than all before it starts a new slice; titles side by side
    // in one slice count once.
    if (title->yMin > lastTitleY + 1) ++titleRows;
    lastTitleY = std::max(lastTitleY, title->yMin);
    for (int run = 1; run <= 3; ++run) {
      const PdfWord* value = FindWord(words, t.GetS(col, run).trimmed());
      ASSERT_TRUE(value) << col << " " << run;
      EXPECT_GT(value->yMin, title->yMin);
    }
  }
  EXPECT_GT(titleRows, 1);  // more than one slice
  // The file name may come out as part of a longer word, so the plain text of the PDF is searched
  // as well.
  EXPECT_TRUE(FindWord(words, "wide.TBL") || Output("pdftotext", {pdf(), "-"}).contains("wide.TBL"));
}

// Calls Print directly on an image the size of a sheet, so single pixels can be checked.
TEST_F(PrintJob, DiagramAdvancesByItsPrintedHeight) {
  const QString picture = dir_.filePath("deck.bmp");
  QImage image(40, 300, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(picture));
  DiagramWindow diagram;
  ASSERT_TRUE(diagram.loadPicture(picture));
  QImage page(5100, 6600, QImage::Format_RGB32);
  QPainter painter(&page);
  PrintTarget target{painter, page.size(), 96};
  // No job runs here, so the globals that a job would set are filled in by hand before Print reads
  // them.
  PrinterPPI = 600;
  PrintMarginX = 300;
  PrintY = 1000;
  diagram.Print(target);
  // The picture is 300 pixels high at 96 per inch, so it prints 300 * 600 / 96 = 1875 pixels high.
  // Its 40 pixels of width become 250, which keeps the column checked below inside the picture.
  EXPECT_EQ(PrintY, 1000 + 1875);
  EXPECT_EQ(page.pixelColor(300 + 10, 1000 + 1874), QColor(Qt::blue));
  EXPECT_NE(page.pixelColor(300 + 10, 1000 + 1876), QColor(Qt::blue));
}

// The folder does not exist, so the job fails at its start. One message has to name the file, and
// the flags, page pointer, progress and painter must all be back at rest.
TEST_F(PrintJob, UnwritableFileIsReportedAndNothingStaysOpen) {
  printer_.setOutputFileName(dir_.filePath("missing/folder/job.pdf"));
  ChildWindow* window = deck("d.dck", {"x"});
  print({window});
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.messages[0].text.contains(dir_.filePath("missing/folder/job.pdf")));
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 0));
  EXPECT_FALSE(Printing);
  EXPECT_EQ(CurrentPrintPage, nullptr);
  EXPECT_EQ(dialog_.progress(), nullptr);
  EXPECT_FALSE(printer_.paintingActive());
}

// A printer that stops at its second sheet.
class FailingPrinter : public QPrinter {
 public:
  using QPrinter::QPrinter;
  // The first sheet comes with the start of painting and needs no newPage, so the failure falls on
  // sheet 2.
  bool newPage() override { return false; }
};

TEST_F(PrintJob, PrinterFailingMidJobIsReportedAndTheJobAborted) {
  FailingPrinter failing(QPrinter::HighResolution);
  failing.setOutputFormat(QPrinter::PdfFormat);
  failing.setOutputFileName(pdf());
  failing.setFullPage(true);
  failing.setResolution(600);
  dialog_.printer = &failing;
  // 300 lines need several sheets, so the failure comes inside the first window, with the second
  // still waiting.
  ChildWindow* first = deck("long.dck", numbered("line", 300));
  ChildWindow* second = deck("other.dck", {"never"});
  print({first, second});
  ASSERT_EQ(user_.messages.size(), 1u);
  // The number is the sheet that could not be started, not the last one printed.
  EXPECT_EQ(user_.messages[0].text, PrintPageFailedMessage(2));
  EXPECT_FALSE(Printing);
  EXPECT_EQ(dialog_.progress(), nullptr);
  EXPECT_FALSE(failing.paintingActive());
  // Nothing is drawn after the failed sheet.
  EXPECT_FALSE(Output("pdftotext", {pdf(), "-"}).contains("never"));
}

// This printer has neither an output format nor a file name, which makes the dialog ask where to
// print.
TEST_F(PrintJob, WithoutAPrinterTheUserNamesAPdfFileEachJob) {
  QPrinter unset(QPrinter::HighResolution);
  unset.setFullPage(true);
  dialog_.printer = &unset;
  ChildWindow* window = deck("d.dck", {"x"});
  user_.nextFile.clear();  // cancelled: nothing prints
  print({window});
  EXPECT_EQ(user_.saveRequests.size(), 1u);
  EXPECT_FALSE(QFile::exists(dir_.filePath("named.pdf")));
  user_.nextFile = dir_.filePath("named.pdf");
  // The print list from the first call is still filled, so OK alone starts the next job.
  dialog_.OKBtnClick();
  EXPECT_GT(PdfPages(dir_.filePath("named.pdf")), 0);
  dialog_.OKBtnClick();
  // One cancelled request and two answered ones: the name given for one job is not kept for the
  // next.
  EXPECT_EQ(user_.saveRequests.size(), 3u);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
