// A form's printout drawn on a page image at 600 printer pixels per inch from a 96 dpi screen: where
// values, marks and pictures land, what is left out, and a whole job of a form window as a PDF file.
#include "zoqsed/form_print.h"

#include "../../fake_interaction.h"
#include "../../pdf_text.h"
#include "../zoqsed_fixtures.h"
#include "common/core/print_flow.h"
#include "common/core/settings.h"
#include "shell/form_source_page.h"
#include "shell/print_job.h"
#include "zoqsed/form_measures.h"
#include "zoqsed/form_window.h"

#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;
using namespace zoqedit::test_support;

constexpr int kLineHeight = 50;  // the job's PrintLineHeight in these tests

Label TextLabel(const QString& caption, int left, int justification = 0) {
  Label l;
  l.caption = caption;
  l.font.justification = justification;
  l.rect = {left, 0, 40, 15};
  return l;
}

FormItem TextItem(const QString& caption, int page = 0) {
  FormItem it;
  it.theInputType = InputTypes::Comment;
  it.Descriptor = TextLabel(caption, 0);
  it.TabWindowNo = page;
  return it;
}

FormItem ValueItem(const QString& caption, int fieldLeft, const QString& value, const QString& unit, int unitLeft) {
  FormItem it;
  it.theInputType = InputTypes::TextInput;
  it.Descriptor = TextLabel(caption, 0);
  it.InputBox = ValueField{};
  it.InputBox->text = value;
  it.InputBox->rect = {fieldLeft, 0, 60, 15};
  it.UnitLabel = TextLabel(unit, unitLeft);
  return it;
}

// A group or a list of choices; its marker label stands left of the page, as the reader puts it.
FormItem BoxItem(InputTypes kind, const QString& caption, bool visible, std::vector<bool> checked = {}) {
  FormItem it;
  it.theInputType = kind;
  it.Descriptor = TextLabel(QStringLiteral("x"), -100);
  it.theGroup = GroupBox{};
  it.theGroup->caption = caption;
  it.theGroup->visible = visible;
  it.theGroup->isRadioGroup = kind == InputTypes::RBGroup;
  for (bool on : checked) {
    Choice c;
    c.Checked = on;
    it.theGroup->choices.push_back(c);
  }
  return it;
}

FormModel FormOf(std::vector<FormItem> items) {
  FormModel form;
  form.items = std::move(items);
  return form;
}

// The page image as the flow's page: a new sheet wipes it, so it shows the last sheet drawn.
class FormPrintTest : public ::testing::Test, public PrintPage {
 protected:
  void SetUp() override {
    image_.setDotsPerMeterX(qRound(600 / 0.0254));
    image_.setDotsPerMeterY(qRound(600 / 0.0254));
    image_.fill(Qt::white);
    painter_.begin(&image_);
    Printing = true;
    CurrentPrintPage = this;
    StartPrintFlow(image_.width(), image_.height(), false);
    StartFirstLine(kLineHeight);
  }
  void TearDown() override {
    painter_.end();
    Printing = false;
    CurrentPrintPage = nullptr;
  }

  int pageWidth() const override { return image_.width(); }
  int pageHeight() const override { return image_.height(); }
  bool newPage() override {
    ++pages_;
    image_.fill(Qt::white);
    return true;
  }
  void drawHeader(int, int, const QString&, int, const QString&, int) override {}
  int pageNumber() const override { return pages_; }

  void print(const FormModel& form) {
    PrintTarget target{painter_, image_.size(), 96};
    PrintFormPage(target, form);
  }
  // What a text line of the default style advances the flow by.
  int lineAdvance() const { return QFontMetrics(FontOfSlot(FontSlot{}), &image_).height() + kLineHeight / 3; }
  int digitWidth() const { return QFontMetrics(FontOfSlot(FontSlot{}), &image_).horizontalAdvance("8"); }
  bool dark(int x, int y) const { return qGray(image_.pixel(x, y)) < 128; }
  // The first column from x0 on (up to x1) with ink in the rows top to bottom; -1 when none.
  int firstInkColumn(int x0, int x1, int top, int bottom) const {
    for (int x = x0; x < x1; ++x)
      for (int y = top; y < bottom; ++y)
        if (dark(x, y)) return x;
    return -1;
  }
  // The runs of ink down one column.
  std::vector<std::pair<int, int>> inkRuns(int x) const {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image_.height(); ++y) {
      if (!dark(x, y)) continue;
      if (!runs.empty() && runs.back().second == y - 1)
        runs.back().second = y;
      else
        runs.push_back({y, y});
    }
    return runs;
  }

  QImage image_{5100, 6600, QImage::Format_RGB32};
  QPainter painter_;
  int pages_ = 1;
};

TEST_F(FormPrintTest, ValueIsFramedAtItsFieldsScaledPlaceWithTheUnitBeside) {
  const int start = PrintY;
  print(FormOf({ValueItem("T", 100, "1.5", "h", 300)}));
  const int top = start + lineAdvance();
  EXPECT_EQ(PrintY, top);
  const int bottom = top + QFontMetrics(FontOfSlot(FontSlot{}), &image_).height();
  const int valueX = 625 + PrintMarginX;
  // The frame's left side stands one pad before the value, the value after the gap.
  EXPECT_EQ(firstInkColumn(700, 2000, top, bottom), valueX - digitWidth());
  EXPECT_EQ(firstInkColumn(valueX - digitWidth() + 1, 2000, top + 1, bottom - 1),
            firstInkColumn(valueX, 2000, top + 1, bottom - 1));
  EXPECT_TRUE(dark(valueX, top)) << "the frame's top edge";
  EXPECT_EQ(firstInkColumn(0, 700, 0, top), -1) << "nothing above the line";
  const int description = firstInkColumn(0, 700, top, bottom);
  EXPECT_GE(description, PrintMarginX);
  EXPECT_LT(description, PrintMarginX + digitWidth());
  const int unit = firstInkColumn(1900, 5100, top, bottom);
  EXPECT_GE(unit, 1875 + PrintMarginX);
  EXPECT_LT(unit, 1875 + PrintMarginX + digitWidth());
}

// Down the column of the marks' centres (twice the margin): a box's top and bottom sides, with its
// cross between them when checked; a ring's top and bottom, with the dot between them when on.
TEST_F(FormPrintTest, CheckBoxesAndRadioButtonsShowTheirState) {
  print(FormOf({BoxItem(InputTypes::CBGroup, "", true, {true, false}),
                BoxItem(InputTypes::RBGroup, "", true, {true, false})}));
  const auto runs = inkRuns(2 * PrintMarginX);
  ASSERT_EQ(runs.size(), 10u);
  const int box = 2 * 31, ring = 2 * 25, dot = 2 * 12 + 1;
  auto length = [](std::pair<int, int> r) { return r.second - r.first + 1; };
  // A checked box: top side, the diagonals' crossing halfway, bottom side.
  EXPECT_EQ(runs[2].first - runs[0].first, box);
  EXPECT_NEAR((runs[1].first + runs[1].second) / 2.0, runs[0].first + box / 2.0, 1.0);
  EXPECT_LE(length(runs[1]), 3);
  // An unchecked box: its sides alone.
  EXPECT_EQ(runs[4].first - runs[3].first, box);
  // The radio button that is on: ring and dot; the other the ring alone.
  EXPECT_NEAR(runs[7].second - runs[5].first, ring, 1);
  EXPECT_NEAR(length(runs[6]), dot, 1);
  EXPECT_NEAR(runs[9].second - runs[8].first, ring, 1);
}

TEST_F(FormPrintTest, HiddenGroupsAreAbsentAndTheSecondPageFollowsOnTheSameFlow) {
  struct Case {
    bool groupShown;
    int lines;  // the group's caption and its item print only when it is shown
  } cases[] = {{false, 2}, {true, 4}};
  for (const Case& c : cases) {
    image_.fill(Qt::white);
    StartFirstLine(kLineHeight);
    const int start = PrintY;
    FormItem inGroup = TextItem("B");
    inGroup.isInGroup = true;
    inGroup.groupItem = 1;
    print(FormOf({TextItem("A"), BoxItem(InputTypes::Group, "G", c.groupShown), inGroup, TextItem("C", 1)}));
    EXPECT_EQ(PrintY, start + c.lines * lineAdvance()) << c.groupShown;
    // The last line, the second page's text, is printed.
    EXPECT_GE(firstInkColumn(PrintMarginX, 700, PrintY - lineAdvance() + kLineHeight / 3, PrintY), PrintMarginX);
    EXPECT_EQ(pages_, 1);
  }
}

// The next window of the job goes on in the job's font and pen, not in the form's last style.
TEST_F(FormPrintTest, PainterIsLeftAsTheJobGaveIt) {
  const QFont jobFont(QStringLiteral("Arial"), 10);
  painter_.setFont(jobFont);
  painter_.setPen(Qt::black);
  FormItem red = TextItem("Red");
  red.Descriptor->font.style = StyleBold;
  red.Descriptor->font.color = 0x0000FF;
  print(FormOf({red, BoxItem(InputTypes::Group, "G", true)}));
  EXPECT_EQ(painter_.font(), jobFont);
  EXPECT_EQ(painter_.pen().color(), QColor(Qt::black));
}

TEST_F(FormPrintTest, PictureIsDrawnOpaqueAndATallOneMovesToTheNextPage) {
  DeckFolder folder;
  QImage red(10, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder.path("plan.bmp")));
  struct Case {
    int screenHeight;
    int pages;
    int top;  // where the picture's top lands
  } cases[] = {
      {100, 1, 2000 + 625 + 2 * kLineHeight - (625 + kLineHeight)},
      {800, 2, PrintMarginY + kLineHeight},  // 5000 + 100 pass the bottom from 2000
  };
  for (const Case& c : cases) {
    image_.fill(Qt::white);
    pages_ = 1;
    PrintY = 2000;
    FormItem it;
    it.theInputType = InputTypes::Figure;
    it.anImage = Picture{};
    it.anImage->path = folder.path("plan.bmp");
    it.anImage->rect = {400, 0, 100, c.screenHeight};  // its screen place does not move it on paper
    print(FormOf({it}));
    EXPECT_EQ(pages_, c.pages) << c.screenHeight;
    const int height = c.screenHeight * 25 / 4;
    EXPECT_EQ(PrintY, c.top + height + kLineHeight) << c.screenHeight;
    // Centred in the usable width: (4650 - 625) / 2 = 2012.5 rounds to even.
    const int left = 2012 + PrintMarginX;
    EXPECT_EQ(image_.pixelColor(left, c.top), QColor(Qt::red)) << c.screenHeight;
    EXPECT_EQ(image_.pixelColor(left + 624, PrintY - 1), QColor(Qt::red));
    EXPECT_EQ(image_.pixelColor(left - 1, c.top), QColor(Qt::white));
    EXPECT_EQ(image_.pixelColor(left + 625, c.top), QColor(Qt::white));
    EXPECT_EQ(image_.pixelColor(left, c.top - 1), QColor(Qt::white));
  }
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;
}  // namespace zoqedit

namespace zoqedit {
namespace ZOQ_UNITY_ID {

const QStringList kJobDeck = {
    "*ZOQSED",
    "A= 5.0000000000000E-01",
    "*|Firstvalue|h|s|0|3600|0|1.00|3",
    "*|[Extra|Extracaption",
    "B= 2.0000000000000E+00",
    "*|Hiddenvalue|m|ft|0|3.28|0|10.0|0",
    "*|]",
    "*|(Mode|Modecaption",
    "*|Withextra|Extra",
    "*|Withoutextra|_Extra//checked",
    "*|)",
    "*|<TABWINDOW NAME=\"Loads\">",
    "C= 1.0000000000000E+00",
    "*|Thirdvalue|kW|W|0|1000|0|10.0|0",
    "*|</TABWINDOW>",
};

class FormPrintJob : public ::testing::Test {
 protected:
  void SetUp() override {
    GeneralSettings.UnitSystem = 1;
    MakeSourcePage = DeckEditorSourcePage;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setFullPage(true);
    printer_.setResolution(600);
  }
  void TearDown() override { MakeSourcePage = nullptr; }

  QString print(TZOQSEDForm& form, const QString& name) {
    const QString pdf = folder_.path(name);
    printer_.setOutputFileName(pdf);
    EXPECT_TRUE(PrintWindows(printer_, {&form}, 96));
    return pdf;
  }

  FakeInteraction user_;
  DeckFolder folder_;
  QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(FormPrintJob, FormPageAndSourcePagePrintThroughTheJob) {
  TZOQSEDForm form(true, FormWindowServices{});
  ASSERT_TRUE(form.ReadDeck(folder_.write("job.zqd", kJobDeck)));
  form.showPage(0);
  ASSERT_EQ(form.Tag(), 2000);

  const QString formPdf = print(form, "form.pdf");
  EXPECT_EQ(PdfPages(formPdf), 1);
  const std::vector<PdfWord> words = PdfWords(formPdf);
  for (const char* shown : {"Firstvalue", "Modecaption", "Withextra", "Withoutextra", "Thirdvalue"})
    EXPECT_TRUE(FindWord(words, shown)) << shown;
  for (const char* hidden : {"Extracaption", "Hiddenvalue"}) EXPECT_FALSE(FindWord(words, hidden)) << hidden;
  // The value stands at its field's place scaled from the screen, right of the margin.
  const FormItem& first = form.view()->model().items.front();
  const PdfWord* value = FindWord(words, first.InputBox->text);
  ASSERT_TRUE(value) << first.InputBox->text.toStdString();
  EXPECT_NEAR(value->xMin, (first.InputBox->rect.left * 6.25 + 300) * 72 / 600, 1.0);
  // The second page's items follow the first's, below them.
  const PdfWord* third = FindWord(words, "Thirdvalue");
  ASSERT_TRUE(third);
  EXPECT_GT(third->yMin, FindWord(words, "Withoutextra")->yMin);

  form.showSource();
  ASSERT_EQ(form.Tag(), 2100);
  const QString sourcePdf = print(form, "source.pdf");
  const QString text = Output("pdftotext", {"-layout", sourcePdf, "-"});
  EXPECT_TRUE(text.contains("*|Hiddenvalue|m|ft|0|3.28|0|10.0|0"));
  EXPECT_TRUE(text.contains("*|</TABWINDOW>"));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
