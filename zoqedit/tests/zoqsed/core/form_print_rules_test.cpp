// Where a form's printout puts its texts, marks and pictures, and which items it prints.
#include "zoqsed/core/form_print_rules.h"

#include "../zoqsed_fixtures.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;

// A 96 dpi screen on a 600 dpi printer: 6.25 printer pixels per screen pixel.
constexpr double kScale = 6.25;
// Printer pixels, on a page 5100 wide. The 450 taken from it below is one and a half times this
// margin, which is what FormPrintWidth must arrive at.
constexpr int kMarginX = 300;
constexpr int kUsable = 5100 - 450;

// Halves go to the even neighbour: 12.5 gives 12 and 2.5 gives 2, but 7.5 gives 8. Rounding halves
// upwards would fail the first two.
TEST(FormPrintRules, ScreenLengthsRoundToTheNearestPixelHalvesToEven) {
  EXPECT_DOUBLE_EQ(FormPrintScale(600, 96), kScale);
  struct Case {
    double length, scale;
    int printed;
  } cases[] = {{100, kScale, 625}, {2, kScale, 12}, {5, kScale, 31}, {3, 2.5, 8}, {1, 2.5, 2}, {-100, kScale, -625}};
  for (const Case& c : cases)
    EXPECT_EQ(ScaledToPrinter(c.length, c.scale), c.printed) << c.length << " x " << c.scale;
  EXPECT_EQ(FormPrintWidth(5100, kMarginX), kUsable);
}

// Justification is 0 for left, 1 for right and 2 for centred. A label at -100 would land at -625 +
// 300 = -325 and is held at the margin of 300. Right-justified text has no margin added: 4650 -
// 650 = 4000.
TEST(FormPrintRules, TextsStandByTheirLabelsJustificationNeverLeftOfTheMargin) {
  struct Case {
    const char* what;
    int justification, labelLeft, textWidth, x;
  } cases[] = {
      {"left: the label's place scaled", 0, 100, 400, 625 + kMarginX},
      {"left of the page: the group marker label", 0, -100, 400, kMarginX},
      {"centred in the usable width", 2, 100, 650, (kUsable - 650) / 2 + kMarginX},
      {"centred but wider than the page", 2, 100, kUsable + 200, kMarginX},
      {"right: ends at the usable width", 1, 100, 650, kUsable - 650},
      {"right and too wide", 1, 100, kUsable, kMarginX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrintedTextX(c.justification, c.labelLeft, kScale, kUsable, c.textWidth, kMarginX), c.x) << c.what;
}

TEST(FormPrintRules, FramedValueFramesTheTextOnePadOnEitherSide) {
  // The text stands at 100 x 6.25 + 300 = 925. The frame begins one pad of 40 before it and ends
  // at 1165, one pad after the text's 200 pixels.
  const FramedValue v = FramedValueAt(100, kScale, kMarginX, 200, 40);
  EXPECT_EQ(v.textX, 925);
  EXPECT_EQ(v.frameLeft, 885);
  EXPECT_EQ(v.frameRight, 885 + 200 + 80);
}

TEST(FormPrintRules, ChoiceMarksStandAtTwiceTheirTextsPlace) {
  const ChoiceMark box = CheckBoxMark(kMarginX, 1000, 100, kScale);
  EXPECT_EQ(box.centreX, 600);
  EXPECT_EQ(box.centreY, 1050);
  EXPECT_EQ(box.outer, 31);
  EXPECT_EQ(box.captionX, 662);
  // 101 is halved in whole numbers, so the centre is the same as for 100. The caption also starts
  // at 662, in line with that of a check box.
  const ChoiceMark radio = RadioButtonMark(kMarginX, 1000, 101, kScale);
  EXPECT_EQ(radio.centreY, 1050);
  EXPECT_EQ(radio.outer, 25);
  EXPECT_EQ(radio.inner, 12);  // 12.5 rounds to even
  EXPECT_EQ(radio.captionX, 600 + 50 + 12);
}

TEST(FormPrintRules, PictureIsCentredAboveTheFlowsNewLine) {
  const FormRect picture{40, 10, 100, 50};
  const int lineHeight = 60;
  // The advance is the scaled height plus two line heights, 432 in all.
  EXPECT_EQ(PictureAdvance(picture, kScale, lineHeight), 312 + 120);  // 312.5 rounds to even
  // 2000 is the flow's position after the advance. The picture's own left edge of 40 plays no
  // part, as it is centred. The top is 1628, so top and height together end exactly at 2000.
  const PrintedPicture p = PicturePlace(picture, kScale, lineHeight, kUsable, kMarginX, 2000);
  EXPECT_EQ(p.width, 625);
  EXPECT_EQ(p.left, 2012 + kMarginX);  // (4650 - 625) / 2 = 2012.5
  EXPECT_EQ(p.top, 2000 - 372);        // 312.5 + 60 = 372.5
  EXPECT_EQ(p.height, 372);
}

// The fixture's "Without storage" button is checked, which hides the Storage group.
TEST(FormPrintRules, HiddenGroupsAreLeftOutAndTheSecondPageFollows) {
  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
  // Has to come before the reading, which looks for these files and sizes.
  writeFixtureSideFiles(folder, images);
  FormReading reading = ReadMarkupLines(folder.path("case.zqd"), fixtureDeck(), fakeOptions(metrics, images));
  ASSERT_TRUE(reading.form);
  FormModel& form = *reading.form;
  ASSERT_FALSE(form.items[kGroup].theGroup->visible);
  // The items inside the hidden group are left out with it, and kLoadsText, on the second page,
  // comes last.
  EXPECT_EQ(FormPrintItems(form), (std::vector<int>{kText, kStep, kMonth, kWeather, kMode, kPlan, kLoadsText}));

  // Set directly, without a click, so the list has to follow the group's visibility at the time of
  // the call.
  form.items[kGroup].theGroup->visible = true;
  EXPECT_EQ(FormPrintItems(form),
            (std::vector<int>{kText, kStep, kMonth, kWeather, kGroup, kVolume, kHeight, kMode, kPlan, kLoadsText}));
}

// The printout starts in the second text style as the markup last set it.
TEST(FormPrintRules, PrintFontIsTheSecondStyleTheMarkupLeft) {
  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
  struct Case {
    QStringList lines;
    QString name;
    int size;
  } cases[] = {
      {{"*ZOQSED", "*|*text"}, "Arial", 11},
      {{"*ZOQSED", "*|<FONT2> \"Courier New\" 10 BLUE BOLD", "*|*text", "*|<SIZE2> 14"}, "COURIER NEW", 14},
  };
  // Without font tags the style is Arial 11. In the second deck the later size tag replaces 10 by
  // 14 and leaves the name, although it comes after the text.
  for (const Case& c : cases) {
    const FormReading reading = ReadMarkupLines(folder.path("case.zqd"), c.lines, fakeOptions(metrics, images));
    ASSERT_TRUE(reading.form);
    EXPECT_EQ(reading.form->printFont.name, c.name);
    EXPECT_EQ(reading.form->printFont.size, c.size);
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
