// The form's widgets: they stand at the model's rectangles, the choices show and hide groups and move
// the controls below, pictures follow their link areas, fields are checked when left, and the
// open-file inputs are checked before a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../zoqsed_fixtures.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/link_pictures.h"
#include "common/progress_window.h"
#include "zoqsed/form_controls.h"
#include "zoqsed/form_view.h"

namespace zoqedit {

// GoogleTest finds this printer by the argument's type, so it stands in the outer namespace and
// not in the inner one below. A failed comparison of rectangles then shows the four numbers
// instead of raw bytes.
void PrintTo(const FormRect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;
using zoqedit::test_support::isMessageKind;

// A widget's position counts from its parent's corner, so a control inside a group is compared in
// the box's coordinates. The volume field's top of 24 is 24 pixels below the top of its group box,
// wherever that box stands on the page.
FormRect rectOf(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

// Builds a view from markup lines held in memory, with fakes for the user, the font metrics and
// the pictures. Programs that the view wants to start land in runs and are not started, so a test
// can compare the program and its arguments.
class FormViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GeneralSettings.UnitSystem = 1;
    // The settings are global and outlive a test; the link button test below writes to the first
    // two entries, which would otherwise still be set here.
    PathSettings.LinkApplications.fill(QString());
    ErrorCode = 0;
  }
  // The value field test switches to unit system 2, and the tests after it in the same process
  // expect 1.
  void TearDown() override { GeneralSettings.UnitSystem = 1; }

  // The lines are handed over directly; the deck's path serves to place it in the test's folder.
  // Side files must be written before this call. The unit system is read here too, so a test that
  // wants secondary units sets them first.
  std::unique_ptr<FormView> open(const QStringList& lines) {
    const FormReading r =
        ReadMarkupLines(folder.path("deck.zqd"), lines, fakeOptions(metrics, images, GeneralSettings.UnitSystem));
    // EXPECT and not ASSERT, because ASSERT can only return from a function without a result.
    // After a failure the view is made from an empty form, and the first reader message appears in
    // the test's output.
    EXPECT_TRUE(r.form) << (r.messages.empty() ? "" : r.messages.front().message.toStdString());
    FormViewHooks hooks;
    // The hook holds a pointer to the fixture, so the view must not outlive it. Returning true
    // reports the program as started.
    hooks.runProgram = [this](const RunCommand& c) {
      runs.push_back(c);
      return true;
    };
    auto view = std::make_unique<FormView>(r.form ? *r.form : FormModel{}, hooks);
    view->resize(800, 600);
    view->show();
    return view;
  }
  std::unique_ptr<FormView> openFixture() {
    writeFixtureSideFiles(folder, images);
    return open(fixtureDeck());
  }

  // Answers are queued before the action that asks. Messages pile up for the length of one test,
  // so a test that loops over cases clears them before it counts.
  FakeInteraction user;
  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
  std::vector<RunCommand> runs;
};

TEST_F(FormViewTest, WidgetsStandAtTheRectanglesOfTheFixtureForm) {
  auto view = openFixture();
  // The written return type keeps this a reference; with a deduced one the lambda would copy the
  // whole set of controls at each call.
  auto c = [&](int item) -> const ItemControls& { return view->controlsOf(item); };
  struct Case {
    const char* what;
    const QWidget* widget;
    FormRect expected;
    const QWidget* parent;
  };
  QWidget* main = view->pageContent(0);
  // These places hold while the storage group is hidden: the mode box stands at 111 although the
  // hidden group box covers 25 to 98. The parents are compared as well, because a rectangle means
  // nothing without the widget it counts from.
  const Case cases[] = {
      {"text label", c(kText).label, {16, 10, 624, 16}, main},
      {"step label", c(kStep).label, {16, 30, 70, 18}, main},
      {"step field", c(kStep).value, {553, 30, 70, 18}, main},
      {"step unit", c(kStep).unit, {631, 30, 21, 18}, main},
      {"step button", c(kStep).button, {645, 29, 25, 25}, main},
      {"month combo", c(kMonth).list, {534, 46, 90, 16}, main},
      {"weather edit", c(kWeather).file, {549, 70, 91, 18}, main},
      {"group box", c(kGroup).box, {16, 25, 675, 73}, main},
      {"volume field", c(kVolume).value, {553, 24, 70, 18}, c(kGroup).box},
      {"height label", c(kHeight).label, {16, 46, 56, 18}, c(kGroup).box},
      {"mode box", c(kMode).box, {16, 111, 675, 79}, main},
      {"with storage", c(kMode).choices[0], {10, 22, 119, 22}, c(kMode).box},
      {"without storage", c(kMode).choices[1], {10, 44, 140, 22}, c(kMode).box},
      {"plan", c(kPlan).image, {5, 200, 100, 50}, main},
      {"loads text", c(kLoadsText).label, {16, 10, 624, 16}, view->pageContent(1)},
  };
  for (const Case& k : cases) {
    // Stops the test here, since rectOf would follow the null pointer on the next line.
    ASSERT_NE(k.widget, nullptr) << k.what;
    EXPECT_EQ(rectOf(k.widget), k.expected) << k.what;
    EXPECT_EQ(k.widget->parentWidget(), k.parent) << k.what;
  }
  // The deck's "//checked" button is on, and its "_Storage" keeps the group hidden.
  EXPECT_FALSE(c(kGroup).box->isVisibleTo(main));
  EXPECT_FALSE(c(kMode).choices[0]->isChecked());
  EXPECT_TRUE(c(kMode).choices[1]->isChecked());
  EXPECT_EQ(c(kStep).value->text(), QString("1.00"));
  EXPECT_EQ(c(kMonth).list->currentText(), QString("March"));
  EXPECT_EQ(c(kWeather).file->text(), QString("weather.dat"));
  EXPECT_EQ(main->height(), 280);
  EXPECT_EQ(view->pageContent(1)->height(), 35);
  EXPECT_EQ(view->count(), 2);
  EXPECT_EQ(view->tabText(1), QString("Loads"));
  EXPECT_TRUE(view->tabBar()->isVisibleTo(view.get()));
}

// The deck's value 7 is not among the list's values 1 and 2. Index -1 is Qt's "no entry"; falling
// back to the first one would show January for a deck that says something else.
TEST_F(FormViewTest, ADropDownValueMissingFromItsListShowsNoEntry) {
  folder.write("months.lst", {"2", "January,1", "February,2"});
  auto view = open({"*ZOQSED", "MONTH=7", "*|<Month|months.lst|1|2|0"});
  EXPECT_EQ(view->controlsOf(0).list->currentIndex(), -1);
  EXPECT_FALSE(view->tabBar()->isVisibleTo(view.get()));  // one page: no tabs
}

// Starts from the fixture's state, where the second button is on and the group is hidden, and ends
// there again.
TEST_F(FormViewTest, RadioButtonsShowAndHideTheGroupAndMoveWhatFollows) {
  auto view = openFixture();
  const ItemControls& mode = view->controlsOf(kMode);
  QWidget* main = view->pageContent(0);
  struct Step {
    int button;
    bool groupShown;
    int modeTop, planTop, pageHeight;
  };
  // The group's 73 pixels and 12 of space come and go with it.
  const Step steps[] = {{0, true, 196, 285, 365}, {0, true, 196, 285, 365}, {1, false, 111, 200, 280}};
  // The first button is clicked twice in a row, so that a click without a change must not move
  // things a second time. Showing the group adds 73 + 12 = 85 to each place: 111 becomes 196, 200
  // becomes 285 and the page height 280 becomes 365. The last step takes the same 85 away.
  for (const Step& s : steps) {
    mode.choices[size_t(s.button)]->click();
    EXPECT_EQ(view->controlsOf(kGroup).box->isVisibleTo(main), s.groupShown) << s.button;
    EXPECT_EQ(mode.box->y(), s.modeTop) << s.button;
    EXPECT_EQ(view->controlsOf(kPlan).image->y(), s.planTop) << s.button;
    EXPECT_EQ(main->height(), s.pageHeight) << s.button;
    EXPECT_EQ(mode.choices[0]->isChecked(), s.button == 0);
    EXPECT_EQ(mode.choices[1]->isChecked(), s.button == 1);
  }
  // The flag stays set although the last click brought back the choice the form began with.
  EXPECT_TRUE(view->model().GroupChanged);
}

// One box drives two groups in opposite directions: checked shows Storage, unchecked shows the
// group named with the underscore. Items count in the order of the markup, so 0 is the box, 1 and
// 3 are the groups, 2 and 4 the texts inside them and 5 the text after both.
TEST_F(FormViewTest, ACheckBoxTogglesItsGroupsBothWays) {
  auto view = open({"*|{Options|Options", "*|Use storage|Storage|_NoStorage", "*|}", "*|#*|[Storage|Storage tank",
                    "*|#*|*Tank text", "*|#*|]", "*|[NoStorage|No storage", "*|*Direct text", "*|]", "*|*After"});
  QWidget* main = view->pageContent(0);
  QAbstractButton* box = view->controlsOf(0).choices[0];
  auto shown = [&](int item) { return view->controlsOf(item).box->isVisibleTo(main); };
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(3));
  box->click();
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(3));
  // Storage takes up room only while it is shown; its place is therefore checked after the first
  // click, and that of the last label after the second, when the other group stands above it.
  EXPECT_EQ(view->controlsOf(1).box->y(), 84);
  box->click();
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(3));
  EXPECT_EQ(view->controlsOf(5).label->y(), 151);
}

// A picture of 100 by 100 with three link areas: the upper left quarter leads to a page, the upper
// right one to a program, and the lower half to a program that does not exist.
class ImageMapTest : public FormViewTest {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    // The file only has to exist; its content is no picture, and the size comes from the fake
    // images set below.
    folder.write("map.bmp", {"x"});
    folder.write("tool.sh", {"echo"});
    images.sizes["map.bmp"] = QSize(100, 100);
    // The first and third areas separate their coordinates by commas, the second by blanks, so
    // both spellings are read. TOOL.SH differs in case from the file written above, and absent.sh
    // is left unwritten on purpose.
    folder.write("areas.map", {"<AREA HREF=\"#loads\" HINT=\"The loads\" COORDS=\"0,0,50,50\">",
                               "<AREA HREF=\"TOOL.SH\" HINT=\"The tool\" COORDS=\"50 0 100 50\">",
                               "<AREA HREF=\"absent.sh\" HINT=\"Gone\" COORDS=\"0,50,100,100\">"});
    view = open({"*|<IMG SRC=\"map.bmp\" USEMAP=\"areas.map\">", "*|<TABWINDOW NAME=\"Loads\">", "*|*Loads",
                 "*|</TABWINDOW>"});
    view->showPage(0);
  }
  // The point counts from the picture's upper left corner, as the area coordinates do.
  void click(QPoint at) { QTest::mouseClick(view->controlsOf(0).image, Qt::LeftButton, {}, at); }
  // As a member of the derived class it is destroyed before the fakes and the list of runs in the
  // base, which its hook still refers to.
  std::unique_ptr<FormView> view;
};

TEST_F(ImageMapTest, AreasLeadToPagesAndPrograms) {
  click({10, 10});
  EXPECT_EQ(view->shownPage(), 1);  // "#loads" names the page Loads in any case
  view->showPage(0);
  // 50 is the right edge of the first area and the left edge of the second. An area that took in
  // its right edge would switch the page here and record no run.
  click({50, 10});  // the second area begins at its left edge
  EXPECT_EQ(view->shownPage(), 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].program, folder.path("tool.sh"));  // found in the deck's folder in any case
  EXPECT_TRUE(runs[0].arguments.isEmpty());
  EXPECT_TRUE(user.messages.empty());
}

TEST_F(ImageMapTest, AMissingTargetAsksBeforeAnythingStarts) {
  // The point at 10, 60 lies in the third area. With No, neither the file dialog nor a program may
  // follow.
  user.answers = {MessageAnswer::No};
  click({10, 60});
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_EQ(user.messages[0].text, QString("File absent.sh was not found.  Do you want to browse to locate this file?"));
  EXPECT_TRUE(isMessageKind(user.messages[0].kind, 5));
  EXPECT_TRUE(user.openRequests.empty());
  EXPECT_TRUE(runs.empty());

  // The same click again, now with Yes: the file picked in the dialog is run in place of the
  // missing one.
  user.answers = {MessageAnswer::Yes};
  user.nextFile = "/opt/other tool";
  click({10, 60});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].program, QString("/opt/other tool"));  // one argument vector: the blank stays inside
  EXPECT_EQ(user.openRequests.back().filter, QString("Applications (.EXE) (*.[Ee][Xx][Ee]);;All files (*.*) (*)"));
}

TEST_F(ImageMapTest, HoveringShowsTheAreasHint) {
  TmyImage* image = view->controlsOf(0).image;
  // Called directly, so the test does not depend on a real mouse pointer. 60, 10 lies in the
  // second area; 200, 200 is outside the picture, where the hand must give way to the arrow again.
  view->imageHovered(0, {60, 10});
  EXPECT_EQ(image->toolTip(), QString("The tool"));
  EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
  view->imageHovered(0, {200, 200});
  EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);
}

// Registers itself while it lives and withdraws at its end. The red part of the colour tells which
// number was asked for: link 2 gives 2 * 40 = 80. This works up to 6, since 7 * 40 = 280 is beyond
// a colour's 255.
class FakeLinkPictures : public LinkButtonPictures {
 public:
  FakeLinkPictures() { SetLinkPictures(this); }
  ~FakeLinkPictures() override { SetLinkPictures(nullptr); }
  QIcon linkPicture(int n) const override {
    QPixmap p(16, 16);
    p.fill(QColor(n * 40, 0, 0));
    return QIcon(p);
  }
};

TEST_F(FormViewTest, LinkButtonsAndLinkPicturesStartTheirApplicationWithTheArgument) {
  // Declared before the view, so that the pictures are in place when the buttons are made and are
  // withdrawn only after the view is gone.
  FakeLinkPictures pictures;
  folder.write("tool.bmp", {"x"});
  folder.write("notes.txt", {"x"});
  images.sizes["tool.bmp"] = QSize(20, 20);
  auto view = open({"STEP=1", "*|Timestep|h|s|0|1|0|10|0|APPLINK2|notes.txt", "*|<APPLINK1> tool.bmp RIGHT Start"});
  EXPECT_EQ(view->controlsOf(0).button->icon().pixmap(16).toImage().pixelColor(0, 0), QColor(80, 0, 0));

  const QString tool = folder.write("link.sh", {"echo"});
  // Links count from 1 in the markup and from 0 in the settings, so APPLINK2 reads entry 1. The
  // entry also carries a button picture after the separator, which must not become part of the
  // program started. It is set after the view was opened, so the click has to read the settings
  // afresh.
  PathSettings.LinkApplications[1] = tool + LinkBitmapSeparator + "button.bmp";
  view->controlsOf(0).button->click();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].program, tool);
  EXPECT_EQ(runs[0].arguments, QStringList({"notes.txt"}));

  // Link 1 is set but gone: the user is asked, and the file chosen replaces it in the settings held.
  PathSettings.LinkApplications[0] = folder.path("gone.sh");
  user.answers = {MessageAnswer::Yes};
  user.nextFile = tool;
  QTest::mouseClick(view->controlsOf(1).image, Qt::LeftButton, {}, {5, 5});
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_EQ(user.messages[0].text, "Application link " + folder.path("gone.sh") +
                                       " was not found.  Do you want to browse to locate this file?");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].program, tool);
  EXPECT_EQ(runs[1].arguments, QStringList({"Start"}));
  EXPECT_EQ(PathSettings.LinkApplications[0], tool);

  // The choice above replaced the entry by a program that exists, so the missing one is put back
  // first; otherwise the link would run without a question.
  user.answers = {MessageAnswer::No};
  PathSettings.LinkApplications[0] = folder.path("gone.sh");
  QTest::mouseClick(view->controlsOf(1).image, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(runs.size(), 2u);
}

// The text 2 fails in both systems for opposite reasons: it is above 1.00 in primary units and
// below 0.01 * 3600 = 36.00 in secondary ones. 100 passes in the latter although it is far above
// the primary limit.
TEST_F(FormViewTest, ValueFieldsAreCheckedWhenLeftInBothUnitSystems) {
  struct Case {
    int unitSystem;
    const char* text;
    const char* message;  // "" when the value passes
  };
  // Limits 0.01 to 1.00 in primary units, times 3600 in secondary ones.
  const Case cases[] = {
      {1, "", "The input field is empty"},
      {1, "1/60", "Illegal character in input"},
      {1, "2", "This parameter must be >= 0.01 and <= 1.00"},
      {1, "0.5", ""},
      {2, "2", "This parameter must be >= 36.00 and <= 3600.00"},
      {2, "100", ""},
      {2, "x", "Illegal character in input"},
  };
  for (const Case& c : cases) {
    // Must come before open, which hands the unit system to the reader.
    GeneralSettings.UnitSystem = c.unitSystem;
    auto view = open({"STEP=0.5", "*|Timestep|h|s|0|3600|0.01|1.00|0"});
    TInput* field = view->controlsOf(0).value;
    field->setText(c.text);
    user.messages.clear();
    user.beeps = 0;
    // Stands in for the loss of focus, so this test runs on platforms without window focus too.
    view->valueFieldLeft(0);
    if (*c.message) {
      ASSERT_EQ(user.messages.size(), 1u) << c.text;
      EXPECT_EQ(user.messages[0].text, QString(c.message));
      EXPECT_TRUE(isMessageKind(user.messages[0].kind, 4));
      EXPECT_EQ(user.beeps, 1);
      EXPECT_EQ(ErrorCode, 100);
      // The whole text is selected, ready to be typed over; for the empty field both sides are
      // empty.
      EXPECT_EQ(field->selectedText(), QString(c.text));
    } else {
      EXPECT_TRUE(user.messages.empty()) << c.text;
      // SetUp does not run between cases, so the 100 left by the failed case before must have been
      // cleared by now.
      EXPECT_EQ(ErrorCode, 0);
    }
    EXPECT_EQ(field->text(), QString(c.text));  // the text stays as typed
  }
}

// Both values are above the limit of 1. Sending the focus back to the first field makes the second
// one lose it, and a check of the second at that moment would report again and pull the focus
// over.
TEST_F(FormViewTest, TwoBadFieldsDoNotPassTheFocusToAndFro) {
  auto view = open({"A=0.5", "*|First|h|s|0|1|0|1|0", "B=0.5", "*|Second|h|s|0|1|0|1|0"});
  QApplication::setActiveWindow(view.get());
  view->activateWindow();
  // Without an active window hasFocus stays false, so the test is skipped and not failed.
  if (!QTest::qWaitForWindowActive(view.get())) GTEST_SKIP() << "no window focus on this platform";
  TInput* first = view->controlsOf(0).value;
  TInput* second = view->controlsOf(1).value;
  first->setText("5");
  second->setText("7");
  first->setFocus();
  ASSERT_TRUE(first->hasFocus());
  second->setFocus();  // leaves the first: one message, and the first has the focus again
  EXPECT_EQ(user.messages.size(), 1u);
  EXPECT_TRUE(first->hasFocus());
  second->setFocus();  // a second leave is checked again
  EXPECT_EQ(user.messages.size(), 2u);
  EXPECT_TRUE(first->hasFocus());
}

TEST_F(FormViewTest, TheOpenFileFieldOffersADialogForItsKindOfFile) {
  auto view = openFixture();
  TOpenFile* edit = view->controlsOf(kWeather).file;
  user.nextFile = "/data/other.dat";
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_EQ(user.openRequests.size(), 1u);
  EXPECT_EQ(user.openRequests[0].title, QString("Select a file or type in a new file name"));
  EXPECT_EQ(user.openRequests[0].filter, QString("Data Files (*.[Dd][Aa][Tt]);;All Files (*)"));
  // The chosen name comes back in double quotes, and the model's item must hold the same text as
  // the edit and be marked as modified.
  EXPECT_EQ(edit->text(), QString("\"/data/other.dat\""));
  EXPECT_EQ(view->model().items[kWeather].OpenFile->FileName, QString("\"/data/other.dat\""));
  EXPECT_TRUE(view->model().items[kWeather].OpenFile->Modified);
}

TEST_F(FormViewTest, OpenFileInputsOfTheShownPageAreCheckedBeforeARun) {
  folder.write("here.dat", {"x"});
  struct Case {
    const char* statement;
    std::deque<MessageAnswer> answers;
    bool result;
    const char* message;
  };
  // HERE.DAT is found as here.dat, so case does not matter. A blank name refuses the run outright,
  // a missing .dat file leaves it to the user, and a missing .lst file passes without a word.
  // Cases that expect no question queue no answer.
  const Case cases[] = {
      {"ASSIGN HERE.DAT 10", {}, true, ""},
      {"ASSIGN \"\" 10", {}, false, "The name of the file for Weather is blank.  Calculations can not proceed."},
      {"ASSIGN gone.dat 10", {MessageAnswer::No}, false, "File gone.dat for Weather was not found. Continue anyway?"},
      {"ASSIGN gone.dat 10", {MessageAnswer::Yes}, true, "File gone.dat for Weather was not found. Continue anyway?"},
      {"ASSIGN gone.lst 10", {}, true, ""},
  };
  for (const Case& c : cases) {
    auto view = open({c.statement, "*|?Weather|0"});
    // The fixture is shared by the cases, so messages of the one before would spoil the count.
    user.messages.clear();
    user.answers = c.answers;
    EXPECT_EQ(view->CheckAssigns(), c.result) << c.statement;
    if (*c.message) {
      ASSERT_EQ(user.messages.size(), 1u) << c.statement;
      EXPECT_EQ(user.messages[0].text, QString(c.message));
    } else {
      EXPECT_TRUE(user.messages.empty()) << c.statement;
    }
  }
}

TEST_F(FormViewTest, ReadingShowsEveryMessageAndEndsWithTheProgressWindowHidden) {
  // The progress window is a global pointer. It is put back right after the reading and before the
  // checks, because a failing ASSERT leaves the test at once and the local window goes with it.
  const QPointer<TCompiling> before = Compiling;
  TCompiling progress;
  Compiling = &progress;
  const QString deck = folder.write("bad.zqd", {"X=1", "*|]"});
  const FormReading r = ReadFormDeck(deck, 1);
  Compiling = before;
  EXPECT_FALSE(r.form);
  ASSERT_EQ(user.messages.size(), 2u);
  EXPECT_TRUE(user.messages[0].text.contains("is missing the *ZOQSED comment line"));  // reading went on
  EXPECT_TRUE(isMessageKind(user.messages[0].kind, 1));
  EXPECT_EQ(user.messages[1].text, QString("Line 2.  Group close command encountered with no open group."));
  EXPECT_EQ(ErrorCode, 100);
  EXPECT_EQ(ErrorLine, 2);
  EXPECT_FALSE(progress.isVisible());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
