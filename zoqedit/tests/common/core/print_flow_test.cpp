/*
 * Runs the page flow of a print job against a recording sheet instead of a printer, then checks
 * the small rules around it: header texts, tab stops and the two lists of windows to print. The
 * flow keeps its state in globals such as PrintY, Printing and CurrentPrintPage, so the fixture
 * sets them before each test and clears the page and the job flag afterwards. StartPrintFlow has
 * to come first, as it sets resolution and margins; StartFirstLine then places the first line.
 * From there NextPrintLine moves PrintY down and, once it passes the bottom margin, asks the sheet
 * for a new page and a header.
 */
#include "common/core/print_flow.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// A sheet that records its breaks and headers; it can be told to fail at a given sheet.
class RecordingPage : public PrintPage {
 public:
  RecordingPage(int width, int height) : width_(width), height_(height) {}
  int pageWidth() const override { return width_; }
  int pageHeight() const override { return height_; }
  bool newPage() override {
    // Compares with the sheet about to start, so a refused break leaves the page number as it was.
    if (failAtPage == page_ + 1) return false;
    ++page_;
    return true;
  }
  // Keeps the arguments for the tests instead of drawing. The right-hand text is not recorded, so
  // no test here depends on its wording.
  void drawHeader(int y, int left, const QString& leftText, int rightEnd, const QString&, int points) override {
    headers.push_back({y, left, leftText, rightEnd, points, PrintY});
  }
  int pageNumber() const override { return page_; }

  struct Header {
    int y, left;
    QString text;
    int rightEnd, points, printYWhenDrawn;
  };
  std::vector<Header> headers;
  // Zero means no failure: page_ starts at 1, so the first break already compares with 2.
  int failAtPage = 0;

 private:
  int width_, height_, page_ = 1;
};

// A job on Letter paper at 600 pixels per inch, as the flow sets it up.
struct FlowFixture : ::testing::Test {
  RecordingPage page{5100, 6600};
  // The page and the job flag are in place before the flow starts. With a line height of 100 the
  // first line ends up at y = 450.
  void SetUp() override {
    CurrentPrintPage = &page;
    Printing = true;
    StartPrintFlow(page.pageWidth(), page.pageHeight(), false);
    StartFirstLine(100);
  }
  // The page is a member of the fixture and dies with it after each test, so the global pointer
  // would dangle if it were left set.
  void TearDown() override {
    CurrentPrintPage = nullptr;
    Printing = false;
  }
};

// The resolution is the long side divided by 11 and cut to a whole number: 6600 / 11 = 600, and
// 7016 / 11 = 637.8 gives 637. A side shorter than 11 pixels gives 0.
TEST(PrintFlowSetup, ResolutionFromTheElevenInchSide) {
  struct Case {
    int width, height;
    bool landscape;
    int ppi;
  };
  const Case cases[] = {
      {5100, 6600, false, 600},  // Letter portrait
      {6600, 5100, true, 600},   // Letter landscape: the width
      {4960, 7016, false, 637},  // A4 portrait: an 11-inch page is assumed, so it prints about 6 % larger
      {100, 10, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PrinterPPIFor(c.width, c.height, c.landscape), c.ppi) << c.width;
}

// At 600 pixels per inch the vertical margin is one inch, the horizontal one half an inch, and the
// header sits a quarter inch from the top and from the right edge.
TEST_F(FlowFixture, FirstLineThreeLinesBelowTheFirstHeader) {
  EXPECT_EQ(PrinterPPI, 600);
  EXPECT_EQ(PrintMarginY, 600);
  EXPECT_EQ(PrintMarginX, 300);
  EXPECT_EQ(PrintY, 3 * 100 + 150);
  EXPECT_EQ(HeaderY(), 150);
  EXPECT_EQ(HeaderRightEnd(5100), 5100 - 150);
}

TEST_F(FlowFixture, BreaksOnlyWhenPassingTheBottomMargin) {
  // 6600 - 600 = 6000 is the last y that stays on the sheet.
  PrintY = 5900;
  NextPrintLine(100);
  EXPECT_EQ(PrintY, 6000);
  EXPECT_TRUE(page.headers.empty());
  // 6000 + 1 passes the limit by one pixel, so this step breaks. The header carries the number of
  // the new sheet, not of the one just filled.
  NextPrintLine(1);
  ASSERT_EQ(page.headers.size(), 1u);
  EXPECT_EQ(page.headers[0].text, "Page 2");
  EXPECT_EQ(page.headers[0].y, 150);
  EXPECT_EQ(page.headers[0].left, 300);
  EXPECT_EQ(page.headers[0].points, 10);
  // The line that broke goes one of its heights below the top margin.
  EXPECT_EQ(PrintY, 600 + 1);
}

// The line moves first and is checked afterwards. The 56th call reaches 6050 and breaks, which
// puts the line at 700; from there every 54th call breaks, at 110, 164, 218 and 272. The next
// would be call 326, so 300 calls give five headers.
TEST_F(FlowFixture, PagesCountUpThroughALongText) {
  // 300 lines of 100 pixels: 56 on the first sheet (450 .. 6000), 54 on each further one.
  for (int line = 0; line < 300; ++line) NextPrintLine(100);
  std::vector<QString> texts;
  for (const auto& h : page.headers) texts.push_back(h.text);
  EXPECT_EQ(texts, (std::vector<QString>{"Page 2", "Page 3", "Page 4", "Page 5", "Page 6"}));
  EXPECT_EQ(page.pageNumber(), 6);
}

// The page is still set here, so the flag alone has to keep the flow from breaking, even at 10999,
// far past the bottom margin of 6000.
TEST_F(FlowFixture, OutsideAJobOnlyMovesTheLine) {
  Printing = false;
  PrintY = 5999;
  NextPrintLine(5000);
  EXPECT_EQ(PrintY, 10999);
  EXPECT_TRUE(page.headers.empty());
}

TEST_F(FlowFixture, BlocksAndForcedBreaks) {
  PrintY = 5000;
  EXPECT_FALSE(BlockPassesBottom(1000));  // ends exactly at the margin
  EXPECT_TRUE(BlockPassesBottom(1001));
  // A forced break ignores how much room is left. It takes no height, so the 100 below the margin
  // is the line height given to StartFirstLine in the fixture.
  BreakPrintPage();
  ASSERT_EQ(page.headers.size(), 1u);
  EXPECT_EQ(PrintY, 600 + 100);
}

// The refused sheet sets PrintPageFailed and no header is drawn for it. The 200 further lines
// would pass the bottom margin several times, yet they add no header either. Only the start of the
// next job is shown to clear the flag.
TEST_F(FlowFixture, AFailedSheetStopsTheHeadersAndIsKept) {
  page.failAtPage = 2;
  PrintY = 6000;
  NextPrintLine(100);
  EXPECT_TRUE(PrintPageFailed);
  EXPECT_TRUE(page.headers.empty());
  for (int line = 0; line < 200; ++line) NextPrintLine(100);
  EXPECT_TRUE(page.headers.empty());
  EXPECT_EQ(page.pageNumber(), 1);
  StartPrintFlow(5100, 6600, false);
  EXPECT_FALSE(PrintPageFailed);
}

// Tags are matched exactly and not by range: 1000 is printed but 1001 is not.
TEST(PrintAdvances, ByWindowKind) {
  for (int tag : {1000, 2000, 2100, 3000, 3500, 5000, 6000, 7000, 8000})
    EXPECT_EQ(PrintAdvanceFor(tag), PrintAdvance::TwoLines) << tag;
  EXPECT_EQ(PrintAdvanceFor(4000), PrintAdvance::PageBreak);
  for (int tag : {0, 999, 1001, 9000}) EXPECT_EQ(PrintAdvanceFor(tag), PrintAdvance::NotPrinted) << tag;
}

TEST(PrintHeaders, Texts) {
  EXPECT_EQ(FirstHeaderText("4.116"), "ZOQEdit Ver. 4.116");
  EXPECT_EQ(PageHeaderText(12), "Page 12");
  const QLocale locale(QLocale::English, QLocale::UnitedStates);
  const QDate day(2026, 3, 7);
  // At exactly midnight only the date is written; one second later the time follows after a blank.
  // The expected texts come from the same locale object, so its own wording does not matter.
  EXPECT_EQ(HeaderDateTimeText(QDateTime(day, QTime(0, 0)), locale), locale.toString(day, QLocale::ShortFormat));
  const QTime second(0, 0, 1);
  EXPECT_EQ(HeaderDateTimeText(QDateTime(day, second), locale),
            locale.toString(day, QLocale::ShortFormat) + " " + locale.toString(second, QLocale::LongFormat));
}

// Both rows come from 24 screen pixels: 24 * 600 / 96 = 150 and 24 * 600 / 120 = 120. The next
// stop is always strictly to the right, so x = 150 goes to 300, and past the last stop the same
// spacing carries on, 451 going to 600.
TEST(EditorTabs, StopsScaledFromScreenPixels) {
  const std::vector<int> stops = EditorTabStops(600, 96);
  EXPECT_EQ(stops, (std::vector<int>{150, 300}));
  EXPECT_EQ(EditorTabStops(600, 120), (std::vector<int>{120, 240}));
  struct Case {
    int x, next;
  };
  const Case cases[] = {{0, 150}, {149, 150}, {150, 300}, {299, 300}, {300, 450}, {451, 600}};
  for (const Case& c : cases) EXPECT_EQ(NextTabStop(c.x, stops), c.next) << c.x;
}

// A plot caption is cut at its colon, other captions after their last slash or backslash. A drive
// letter brings a colon too, so the colon alone cannot decide which rule applies.
TEST(PrintListTexts, PlotsByCaptionOthersByFileName) {
  struct Case {
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {"Plot 2: C:\\RUNS\\A.PLT", "Plot 2"},
      {"C:\\RUNS\\CASE1.DCK", "CASE1.DCK"},
      {"/home/u/runs/case1.lst", "case1.lst"},
      {"NoName1.DCK", "NoName1.DCK"},
      {"Diagram", "Diagram"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintListText(c.caption), c.text) << c.caption;
}

PrintList Items(std::initializer_list<const char*> texts) {
  PrintList list;
  int window = 0;
  for (const char* t : texts) list.push_back({t, window++});
  return list;
}

std::vector<QString> Texts(const PrintList& list) {
  std::vector<QString> texts;
  for (const auto& i : list) texts.push_back(i.text);
  return texts;
}

// The selected items are appended from the last to the first, behind what the target already
// holds, so c.log lands before a.dck. The result is the index to select next in the source.
TEST(PrintListMoves, SelectedItemsArriveInReverseOrder) {
  PrintList src = Items({"a.dck", "b.lst", "c.log"});
  PrintList dst = Items({"active.dck"});
  const int select = MoveSelected(src, dst, {true, false, true}, false);
  EXPECT_EQ(Texts(dst), (std::vector<QString>{"active.dck", "c.log", "a.dck"}));
  EXPECT_EQ(Texts(src), (std::vector<QString>{"b.lst"}));
  EXPECT_EQ(select, 0);
}

TEST(PrintListMoves, SelectionAfterAMove) {
  struct Case {
    std::vector<bool> selected;
    int select;
  };
  const Case cases[] = {
      {{false, true, false, false}, 1},  // the item that took the first moved one's place
      {{false, false, false, true}, 2},  // past the end: the last
      {{false, false, false, false}, 0}, // nothing selected: the first
      {{true, true, true, true}, -1},    // an empty list selects nothing
  };
  for (const Case& c : cases) {
    // Both lists are built anew for each row because a move changes them.
    PrintList from = Items({"a", "b", "c", "d"}), to;
    EXPECT_EQ(MoveSelected(from, to, c.selected, false), c.select);
  }
}

TEST(PrintListMoves, BackIntoTheSortedListAndAll) {
  PrintList src = Items({"B.dck", "d.dck"});
  PrintList dst = Items({"c.dck", "A.dck"});
  // The roles are swapped here: dst is the list moved from. With sorting on, the whole target is
  // put in order, including the items it already had.
  MoveSelected(dst, src, {true, true}, true);
  EXPECT_EQ(Texts(src), (std::vector<QString>{"A.dck", "B.dck", "c.dck", "d.dck"}));
  // Moving everything without sorting keeps the order of the source, unlike MoveSelected, which
  // reverses it.
  MoveAll(src, dst, false);
  EXPECT_EQ(Texts(dst), (std::vector<QString>{"A.dck", "B.dck", "c.dck", "d.dck"}));
  EXPECT_TRUE(src.empty());
}

// The first, fourth and fifth states follow whether dst has items, the second and third whether
// src has.
TEST(PrintListButtons, OkOnlyWithAPrintList) {
  struct Case {
    PrintList src, dst;
    PrintButtonStates states;
  };
  const Case cases[] = {
      {{}, {}, {false, false, false, false, false}},
      {Items({"a"}), {}, {false, true, true, false, false}},
      {{}, Items({"a"}), {true, false, false, true, true}},
      {Items({"a"}), Items({"b"}), {true, true, true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintButtonsFor(c.src, c.dst), c.states);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
