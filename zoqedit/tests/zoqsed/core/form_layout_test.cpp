/*
 * Reads small decks from memory into forms and checks where the items stand and what is shown as
 * choices are clicked, along with the checks made on fields and files. Fake text metrics and
 * images fix the sizes, so positions can be compared as exact pixels. A click or a call of
 * ShowHideGroup changes the form in place, and later expectations build on the state the earlier
 * calls left. Hit areas and value fields are set up by hand, and the check of file names gets its
 * answer on existence from a function instead of the disk.
 */
#include "zoqsed/core/form_layout.h"

#include <gtest/gtest.h>

#include "../../test_support.h"
#include "../zoqsed_fixtures.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;

// Holds the folder and the fakes that the form reader is given; a test calls read for its form.
class FormLayoutTest : public ::testing::Test {
 protected:
  // The lines are passed directly, and the path just gives the deck a name and a folder. If
  // reading fails, the first message is reported and an empty form returned.
  FormModel read(const QStringList& lines) {
    FormReading r = ReadMarkupLines(folder.path("deck.zqd"), lines, fakeOptions(metrics, images));
    EXPECT_TRUE(r.form) << (r.messages.empty() ? "" : r.messages.front().message.toStdString());
    return r.form ? *r.form : FormModel{};
  }
  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
};

// A check box that shows Storage while on and NoStorage while off, Storage starting hidden.
const QStringList kCheckDeck = {
    "*|{Options|Options",               // 1  item 0, box top 10, height 54
    "*|Use storage|Storage|_NoStorage",  // 2
    "*|}",                               // 3
    "*|#*|[Storage|Storage tank",        // 4  item 1, top 84, height 49
    "*|#*|*Tank text",                   // 5  item 2
    "*|#*|]",                            // 6
    "*|[NoStorage|No storage",           // 7  item 3, top 158, height 49
    "*|*Direct text",                    // 8  item 4
    "*|]",                               // 9
    "*|*After",                          // 10 item 5, top 212
};

// What a click can change in the kCheckDeck form, gathered so that one comparison covers it all.
struct Positions {
  int storage, noStorage, after, scroll;
  bool storageShown, noStorageShown, checked;
  friend bool operator==(const Positions&, const Positions&) = default;
};

// The item numbers are those of kCheckDeck, so a form read from another deck must not be passed.
Positions positionsOf(const FormModel& f) {
  return {f.items[1].theGroup->rect.top,       f.items[3].theGroup->rect.top,  f.items[5].Descriptor->rect.top,
          f.pages[0].scrollRange,              f.items[1].theGroup->visible,   f.items[3].theGroup->visible,
          f.items[0].theGroup->choices[0].Checked};
}

// Found by gtest because it is in the namespace of Positions; a failure then shows the numbers and
// not raw bytes.
void PrintTo(const Positions& p, std::ostream* out) {
  *out << "{" << p.storage << ", " << p.noStorage << ", " << p.after << ", " << p.scroll << ", " << p.storageShown
       << p.noStorageShown << p.checked << "}";
}

TEST_F(FormLayoutTest, CheckBoxWithUnderscoreNamesAndAHiddenGroup) {
  // Each top is the one noted beside the deck less 61: Storage 84 to 23, NoStorage 158 to 97,
  // After 212 to 151. A hidden group moves up by its own height as well.
  FormModel f = read(kCheckDeck);
  // Storage starts hidden: the box is off, and Storage's 49 + 12 pixels are taken from what follows.
  EXPECT_EQ(positionsOf(f), (Positions{23, 97, 151, 176, false, true, false}));
  ClickChoice(f, 0, 0, 0);  // on: Storage shows (+61), NoStorage hides (-61, itself moving too)
  EXPECT_EQ(positionsOf(f), (Positions{84, 97, 151, 176, true, false, true}));
  EXPECT_TRUE(f.GroupChanged);
  ClickChoice(f, 0, 0, 0);
  // A click there and back must end at the same pixels, or positions would drift with use.
  EXPECT_EQ(positionsOf(f), (Positions{23, 97, 151, 176, false, true, false}));
}

TEST_F(FormLayoutTest, ShowingAShownGroupMovesNothing) {
  FormModel f = read(kCheckDeck);
  const Positions before = positionsOf(f);
  // The name is matched without regard to case. Showing twice must not add the 61 pixels twice.
  ShowHideGroup(f, "nostorage", true, 0, false);
  EXPECT_EQ(positionsOf(f), before);
  ShowHideGroup(f, "NOSTORAGE", false, 0, false);
  const Positions after = positionsOf(f);
  // After goes from 151 to 90 and the scroll range from 176 to 115.
  EXPECT_EQ(after.after, before.after - 61);
  EXPECT_EQ(after.scroll, before.scroll - 61);
  EXPECT_EQ(after.noStorage, before.noStorage - 61);
  EXPECT_EQ(after.storage, before.storage);  // items above the group stay
}

TEST_F(FormLayoutTest, CheckBoxStartsOnWhenItsUnderscoreGroupStartsHidden) {
  FormModel f = read({"*|{Options", "*|Direct|_Tank", "*|}", "*|#*|[Tank", "*|#*|*in", "*|#*|]", "*|*After"});
  // The underscore group is shown while the box is off. As Tank starts hidden, the box has to
  // start on to agree with it.
  EXPECT_TRUE(f.items[0].theGroup->choices[0].Checked);
  EXPECT_FALSE(f.items[1].theGroup->visible);
}

TEST_F(FormLayoutTest, RadioListKeepsTheCheckedButtonAndItsGroups) {
  FormModel f = read({"*|(Mode|Mode", "*|Heat|Heat", "*|Cool|Cool//checked", "*|)", "*|#*|[Heat|Heating", "*|*h",
                      "*|]", "*|#*|[Cool|Cooling", "*|*c", "*|]", "*|*After"});
  const GroupBox& mode = *f.items[0].theGroup;
  EXPECT_FALSE(mode.choices[0].Checked);
  // Both groups carry the hidden mark in the deck, yet both are expected to be shown below; the
  // choices settle what is visible.
  EXPECT_TRUE(mode.choices[1].Checked);
  // A radio button shows its own groups and never hides another's: Heat, never named hidden, stays shown.
  EXPECT_TRUE(f.items[1].theGroup->visible);
  EXPECT_TRUE(f.items[3].theGroup->visible);
  const int after = f.items[5].Descriptor->rect.top;
  ClickChoice(f, 0, 0, 0);
  EXPECT_TRUE(f.items[0].theGroup->choices[0].Checked);
  EXPECT_FALSE(f.items[0].theGroup->choices[1].Checked);
  // Heat was already visible and Cool is not hidden, so the click changes the checked button and
  // moves nothing.
  EXPECT_EQ(f.items[5].Descriptor->rect.top, after);
}

TEST_F(FormLayoutTest, GroupRunTextsFollowTheirGroup) {
  FormModel f = read({"*|{Options", "*|Run|Extra", "*|}", "*|[Extra", "*|<BEFORE> prepare.sh", "*|*x", "*|]"});
  EXPECT_EQ(f.BEFOREEXE, QString("prepare.sh"));
  ClickChoice(f, 0, 0, 0);  // off: the group hides and takes the form's run text with it
  EXPECT_FALSE(f.items[1].theGroup->visible);
  EXPECT_EQ(f.BEFOREEXE, QString(""));
  ClickChoice(f, 0, 0, 0);
  // The text comes back although the form's own copy was emptied, so the group has to keep it
  // while hidden.
  EXPECT_EQ(f.BEFOREEXE, QString("prepare.sh"));
}

TEST_F(FormLayoutTest, HitAreasAndPageTargets) {
  Picture p;
  // The four numbers are left, top, width and height. The two areas touch at x = 50.
  p.HitList = {{"#loads", "Loads", {0, 0, 50, 40}}, {"tool.exe", "Tool", {50, 0, 50, 40}}};
  struct Case {
    int x, y, area;
  };
  // The left and top edges belong to an area, the right and bottom ones do not: 49 is in the
  // first, 50 in the second, and 100 in neither. Outside them all the result is -1.
  const Case cases[] = {{0, 0, 0},   {49, 39, 0},  {50, 0, 1},   {99, 39, 1},
                        {100, 0, -1}, {10, 40, -1}, {-1, 5, -1}, {25, 20, 0}};
  for (const Case& c : cases) EXPECT_EQ(HitAreaAt(p, c.x, c.y), c.area) << c.x << "," << c.y;
  FormModel f;
  f.pages = {{"Main", {}, 0}, {"Loads", {}, 0}};
  // A page target needs its leading number sign, and the page's title is compared without regard
  // to case.
  EXPECT_EQ(PageOfTarget(f, "#loads"), 1);
  EXPECT_EQ(PageOfTarget(f, "#LOADS"), 1);
  EXPECT_EQ(PageOfTarget(f, "#Other"), -1);
  EXPECT_EQ(PageOfTarget(f, "loads"), -1);
}

TEST_F(FormLayoutTest, ValueCheckInBothUnitSystems) {
  ValueField v;
  v.Numerical = true;
  v.Lo = 0;
  v.Hi = 100;
  // The limits are held in primary units, so in system 2 they become 0 to 200. The message prints
  // them with the field's one decimal.
  v.UnitMult = 2;
  v.form = {DecStyle::FixedDecimal, 1};
  struct Case {
    const char* text;
    int unitSystem;
    std::optional<QString> message;
  };
  // An upper limit itself passes: 200 is accepted in system 2, while the same text in system 1 is
  // compared with 100 and refused.
  const Case cases[] = {
      {"200", 2, std::nullopt},
      {"200", 1, QString("This parameter must be >= 0.0 and <= 100.0")},
      {"150", 2, std::nullopt},
      {"201", 2, QString("This parameter must be >= 0.0 and <= 200.0")},
      {"", 1, QString("The input field is empty")},
      {"12a", 1, QString("Illegal character in input")},
      {"-1", 1, QString("This parameter must be >= 0.0 and <= 100.0")},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckValueField(v, c.text, c.unitSystem), c.message) << c.text;
  // A negative mult turns the secondary limits round; values between them still pass.
  v.UnitMult = -1;
  // 0 and 100 become 0 and -100, which must be swapped before the comparison, or no value could
  // lie between them.
  EXPECT_EQ(CheckValueField(v, "-50", 2), std::nullopt);
  EXPECT_EQ(CheckValueField(v, "50", 2), QString("This parameter must be >= -100.0 and <= 0.0"));
  v.Numerical = false;
  EXPECT_EQ(CheckValueField(v, "anything", 1), std::nullopt);
}

TEST_F(FormLayoutTest, OpenFileCheckBeforeARun) {
  FormModel f = read({"ASSIGN run.lst 6", "*|?Listing|0", "ASSIGN \"\" 10", "*|?Blank input|0",
                      "ASSIGN weather.dat 11", "*|?Weather|0", "ASSIGN other.dat 12", "*|?Other|0"});
  auto none = [](const QString&) { return false; };
  // No file exists for this check, yet Listing, assigned to 6, is passed over and the blank name
  // is the first problem.
  const auto blank = FindAssignProblem(f, 0, none);
  ASSERT_TRUE(blank);
  EXPECT_TRUE(blank->blank);
  EXPECT_EQ(blank->message, QString("The name of the file for Blank input is blank.  Calculations can not proceed."));
  // The quotes are taken off before the name is looked up, since the function below knows the bare
  // name.
  f.items[1].OpenFile->FileName = "\"in.dat\"";
  auto onlyIn = [](const QString& name) { return name == "in.dat"; };
  const auto missing = FindAssignProblem(f, 0, onlyIn);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->blank);
  // other.dat is missing too, but the search ends at the first problem. A missing file is put as a
  // question, whereas a blank name stops the run.
  EXPECT_EQ(missing->item, 2);
  EXPECT_EQ(missing->message, QString("File weather.dat for Weather was not found. Continue anyway?"));
  EXPECT_FALSE(FindAssignProblem(f, 0, [](const QString&) { return true; }));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
