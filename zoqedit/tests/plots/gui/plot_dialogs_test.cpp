// The plot set-up and modify-plot dialogs on the offscreen platform: what they list and propose,
// what their OK makes of the fields, and that a refused OK or a Cancel leaves the plot alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../core/plot_fixture.h"
#include "plots/modify_plot_dialog.h"
#include "plots/plot_setup_dialog.h"
#include "plots/plot_window.h"
#include "plots/style_chooser.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using testing::FakeInteraction;

QStringList itemsOf(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}
QStringList itemsOf(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}
std::vector<int> selectedRows(const QListWidget* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Each test gets a temporary folder with a few output files and a dialog that has not been
// activated yet. A test sets FileName, and for an overlay the plot as well, and then calls
// FormActivate, which fills the lists.
class PlotSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // PlotCount is shared by all plots and numbers their titles, so it goes back to 0 for the
    // first plot of each test to be "Plot 1".
    PlotCount = 0;
    // Rows 0..37 of a time and three temperatures.
    QByteArray rows = "TIME T1 T2 T3\r\nh C C C\r\n";
    // 38 rows, with T1 rising by 0.5 a row to 18.5; the axis proposals checked below follow from
    // these ranges.
    for (int r = 0; r <= 37; ++r) rows += QByteArray::number(r) + " " + QByteArray::number(r * 0.5) + " 1 2\r\n";
    test_support::writeBytes(at("deck.out"), rows);
    test_support::writeBytes(at("deck.PLT"), "TIME T1\n0 1\n1 2\n");
    test_support::writeBytes(at("ZOQMIX.OUT"), "TIME X\n0 1\n");
    test_support::writeBytes(at("one.o1"), "TIME\n0\n1\n");
    test_support::writeBytes(at("deck.dck"), "VERSION 17\r\n");
    // The dialog hands a new plot window to this hook. The test takes ownership here, so the
    // window is deleted with the fixture and tests can count what was made.
    dialog_.showPlotWindow = [this](PlotWindow* w) { made_.emplace_back(w); };
  }
  QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // Picks a file as a user would. Setting the index from code does not emit Qt's activated signal,
  // so the handler is called directly. The ASSERT leaves only this helper, not the test that
  // called it.
  void choose(const QString& file) {
    const int i = dialog_.PlotFileList->findText(file);
    ASSERT_GE(i, 0) << file.toStdString();
    dialog_.PlotFileList->setCurrentIndex(i);
    dialog_.PlotFileListChange(i);
  }
  // Flips one row and leaves the others, so a click on a preselected row takes it out again.
  // Changing the selection is not enough: the handler must run for the dialog to follow.
  void clickY(int row) {
    dialog_.Y.list->item(row)->setSelected(!dialog_.Y.list->item(row)->isSelected());
    dialog_.ListBoxYClick();
  }

  QTemporaryDir dir_;
  FakeInteraction user_;
  PlotSetupDialog dialog_;
  std::vector<std::unique_ptr<PlotWindow>> made_;
};

TEST_F(PlotSetupTest, ListsTheColumnFilesAndProposesAxes) {
  dialog_.FileName = at("deck.dck");
  dialog_.FormActivate();
  // The deck itself and ZOQMIX.OUT lie in the same folder but are not offered. The extension's
  // case does not matter, as deck.PLT shows.
  EXPECT_EQ(itemsOf(dialog_.PlotFileList), (QStringList{"deck.PLT", "deck.out", "one.o1"}));
  EXPECT_EQ(dialog_.PlotFileList->currentIndex(), 0);
  choose("deck.out");
  EXPECT_EQ(itemsOf(dialog_.X.list), (QStringList{"TIME", "T1", "T2", "T3"}));
  EXPECT_EQ(selectedRows(dialog_.X.list), std::vector<int>{0});
  EXPECT_EQ(selectedRows(dialog_.Y.list), std::vector<int>{1});
  EXPECT_EQ(dialog_.FromRowV->text(), "1");
  EXPECT_EQ(dialog_.ToRowV->text(), "38");
  dialog_.ListBoxXClick();
  // TIME 0..37: 0 to 40 in 8 ticks with 0 digits; T1 0..18.5: 0 to 20.
  EXPECT_EQ(dialog_.X.min->text(), "0.0");  // a bound of 0 shows with one decimal
  EXPECT_EQ(dialog_.X.max->text(), "40");
  EXPECT_EQ(dialog_.X.ticks->text(), "8");
  EXPECT_EQ(dialog_.X.digits->currentIndex(), 0);
  EXPECT_EQ(dialog_.Y.max->text(), "20");
  // New plots are linear on both axes.
  EXPECT_TRUE(dialog_.X.linear->isChecked());
  // The log choice is locked for a new plot; a log axis is set later in the modify dialog.
  EXPECT_FALSE(dialog_.Y.log->isEnabled());
  // The file name is the deck's again once the dialog closes.
  dialog_.FormClose();
  EXPECT_EQ(dialog_.FileName, at("deck.dck"));
}

TEST_F(PlotSetupTest, NewPlotOfTheChosenColumns) {
  dialog_.FileName = at("deck.out");
  dialog_.FormActivate();
  // When FileName is itself a column file it is chosen at once, whereas a deck leaves the first
  // entry current.
  EXPECT_EQ(dialog_.PlotFileList->currentText(), "deck.out");
  // T1 is preselected, so this adds T3 and the plot gets two lines, T1 and T3.
  clickY(3);
  // The down arrow goes to the next higher number, here from 0 to 1, so the two lines get symbols
  // 1 and 2.
  dialog_.SpinSymbol->DownClick();
  dialog_.LegendBox->setChecked(true);
  // A click on a disabled button does nothing in Qt, so this also needs the OK button to be
  // enabled.
  dialog_.OKBtn->click();
  ASSERT_EQ(made_.size(), 1u);
  const PlotWindow& plot = *made_[0];
  EXPECT_EQ(plot.windowTitle(), "Plot 1: from " + at("deck.out"));
  const PlotWindowInfoRec& info = plot.PlotInfo;
  ASSERT_EQ(info.NPlots, 2);
  EXPECT_EQ(info.AxisLabel[0], "TIME h");
  EXPECT_EQ(info.AxisLabel[1], "T1 C");
  EXPECT_EQ(info.PlotLine[1].Names[1], "T3");
  EXPECT_EQ(info.PlotLine[0].NPts, 38);
  EXPECT_EQ(info.PlotLine[0].SymbolNo, 1);
  EXPECT_EQ(info.PlotLine[1].SymbolNo, 2);
  EXPECT_EQ(info.MaxV[0], 40.0L);
  EXPECT_EQ(info.MaxV[1], 20.0L);
  EXPECT_TRUE(info.Legend);
  EXPECT_TRUE(dialog_.PLTData.PltData[0].empty());  // the columns are let go
}

// A refused OK gives one beep, selects the text of the bad field so that typing replaces it, and
// makes no window. Row 39 is refused because the file has 38 rows.
TEST_F(PlotSetupTest, RefusedFieldBeepsSelectsAndMakesNothing) {
  dialog_.FileName = at("deck.out");
  dialog_.FormActivate();
  struct Case {
    QLineEdit* field;
    const char* text;
  } cases[] = {{dialog_.X.max, "-3"}, {dialog_.Y.ticks, "0"}, {dialog_.Y.ticks, "1001"}, {dialog_.FromRowV, "39"}};
  for (const Case& c : cases) {
    // The proposed text is put back after each case, so the next one has a single bad field and
    // the dialog does not stop at an earlier one.
    const QString kept = c.field->text();
    c.field->setText(c.text);
    const int beeps = user_.beeps;
    dialog_.OKBtnClick();
    EXPECT_EQ(user_.beeps, beeps + 1) << c.text;
    EXPECT_EQ(c.field->selectedText(), c.text);
    EXPECT_TRUE(made_.empty());
    c.field->setText(kept);
  }
}

// The usual preselection is the second column, which this file lacks, so nothing is chosen and OK
// stays off until a Y column is. The X column may serve as Y as well.
TEST_F(PlotSetupTest, OneColumnFilePreselectsNoYColumn) {
  dialog_.FileName = at("one.o1");
  dialog_.FormActivate();
  EXPECT_EQ(itemsOf(dialog_.Y.list), QStringList{"TIME"});
  EXPECT_TRUE(selectedRows(dialog_.Y.list).empty());
  EXPECT_FALSE(dialog_.OKBtn->isEnabled());
  clickY(0);
  EXPECT_TRUE(dialog_.OKBtn->isEnabled());
}

// The third line holds a word where a number belongs. The message gives the file and that line,
// and the lists stay empty, so there is nothing to press OK for.
TEST_F(PlotSetupTest, UnreadableFileIsReportedByItsLine) {
  test_support::writeBytes(at("bad.out"), "TIME T1\n0 1\n1 x\n");
  dialog_.FileName = at("bad.out");
  dialog_.FormActivate();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.messages[0].text.contains("bad.out")) << user_.messages[0].text.toStdString();
  EXPECT_TRUE(user_.messages[0].text.contains("3")) << user_.messages[0].text.toStdString();
  EXPECT_EQ(dialog_.X.list->count(), 0);
  EXPECT_FALSE(dialog_.OKBtn->isEnabled());
}

TEST_F(PlotSetupTest, OverlayAddsLinesWithFollowingSymbolsAndColours) {
  PlotWindow plot;
  plot.PlotInfo = test_support::samplePlot(1, 3);
  plot.PlotInfo.LogLinear = {0, 1};
  // A log axis needs a minimum above 0, so the sample's 0 is raised along with the switch to log.
  plot.PlotInfo.MinV[1] = 0.1L;
  dialog_.FileName = at("deck.out");
  // Both must be set before FormActivate, which takes the axes from the overlaid plot and not from
  // the file's data.
  dialog_.IsOverlay = true;
  dialog_.thePlotForm = &plot;
  dialog_.FormActivate();
  // The overlaid plot's axes show and cannot change.
  EXPECT_TRUE(dialog_.Y.log->isChecked());
  EXPECT_FALSE(dialog_.X.min->isEnabled());
  EXPECT_EQ(dialog_.X.max->text(), "40");
  // With the preselected T1 these make three lines, which follow the plot's own first line.
  clickY(2);
  clickY(3);
  dialog_.SpinSymbol->setTag(2);
  dialog_.SpinColor->setTag(14);
  dialog_.OKBtnClick();
  // An overlay writes into the given plot and opens no window.
  EXPECT_TRUE(made_.empty());
  ASSERT_EQ(plot.PlotInfo.NPlots, 4);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(plot.PlotInfo.PlotLine[k].SymbolNo, 1 + k);
    EXPECT_EQ(plot.PlotInfo.PlotLine[k].ColorNo, 13 + k);
    EXPECT_EQ(plot.PlotInfo.PlotLine[k].LineNumber, k + 1);
  }
  // The bounds are not read back from the fields, so 0.1 must still be exactly equal.
  EXPECT_EQ(plot.PlotInfo.MinV[1], 0.1L);

  // Past 50 lines the overlay is refused and the plot keeps its lines.
  plot.PlotInfo = test_support::samplePlot(49, 2);
  const PlotWindowInfoRec before = plot.PlotInfo;
  dialog_.FormActivate();
  clickY(2);
  dialog_.OKBtnClick();
  EXPECT_EQ(plot.PlotInfo, before);
  ASSERT_FALSE(user_.messages.empty());
  EXPECT_EQ(user_.messages.back().text, "A plot holds at most 50 lines.");
}

// Down raises the number and up lowers it, and both wrap: for line styles, down from 3 gives 0 and
// up from 0 gives 3. Zero is a number of each kind, so there are 4 line styles, 16 symbols and 16
// colours.
TEST(StyleChooser, ArrowsWrapAroundTheNumbers) {
  struct Case {
    StyleChooser::Kind kind;
    int highest;
  } cases[] = {{StyleChooser::Kind::Line, 3}, {StyleChooser::Kind::Symbol, 15}, {StyleChooser::Kind::Color, 15}};
  for (const Case& c : cases) {
    StyleChooser chooser(c.kind, QStringLiteral("x"));
    chooser.setTag(c.highest);
    chooser.DownClick();
    EXPECT_EQ(chooser.Tag(), 0);
    chooser.UpClick();
    EXPECT_EQ(chooser.Tag(), c.highest);
    chooser.UpClick();
    EXPECT_EQ(chooser.Tag(), c.highest - 1);
  }
}

class ModifyPlotTest : public ::testing::Test {
 protected:
  // A plot of two lines whose Y maximum cannot be shown exactly in its format of one digit, so a
  // test can see whether a bound went through its text field.
  void SetUp() override {
    plot_.PlotInfo = test_support::samplePlot(2, 5);
    plot_.PlotInfo.MaxV[1] = 1.04L;  // shown as "1.0" with one digit
    plot_.setWindowTitle(QStringLiteral("Plot 3: from a.out"));
  }
  FakeInteraction user_;
  PlotWindow plot_;
};

// The dialog opens on the last line, so the choosers show the second line's numbers: symbol 1 and
// colour 2.
TEST_F(ModifyPlotTest, ShowsThePlotAndItsLastLine) {
  ModifyPlotDialog dialog(plot_);
  EXPECT_EQ(dialog.windowTitle(), "Modify Plot 3: from a.out");
  EXPECT_EQ(itemsOf(dialog.PlotLineBox), (QStringList{"Line1 vs. TIME", "Line2 vs. TIME"}));
  EXPECT_EQ(dialog.PlotLineBox->currentIndex(), 1);
  EXPECT_EQ(dialog.X.title->text(), "TIME h");
  EXPECT_EQ(dialog.Y.max->text(), "1.0");
  EXPECT_EQ(dialog.Y.style->currentText(), "F");
  EXPECT_EQ(dialog.SpinSymbol->Tag(), 1);
  EXPECT_EQ(dialog.SpinColor->Tag(), 2);
}

// The whole record can be compared exactly, since 0, 1 and 40 come back from text without a
// rounding error.
TEST_F(ModifyPlotTest, OkAloneRoundsOnlyTheBounds) {
  PlotWindowInfoRec expected = plot_.PlotInfo;
  expected.MaxV[1] = 1.0L;
  ModifyPlotDialog dialog(plot_);
  dialog.OKBtnClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(plot_.PlotInfo, expected);
}

TEST_F(ModifyPlotTest, OnlyTheChosenLineChanges) {
  PlotWindowInfoRec expected = plot_.PlotInfo;
  expected.MaxV[1] = 1.0L;
  expected.PlotLine[0].ColorNo = 0;
  expected.PlotLine[0].LineNo = 3;
  expected.PlotLine[0].Smoothing = true;
  ModifyPlotDialog dialog(plot_);
  dialog.PlotLineBox->setCurrentIndex(0);
  // Loads the first line's styles into the choosers. Without this step they would still show the
  // second line's, and OK would give those to the first line.
  dialog.PlotLineBoxClick(0);
  EXPECT_EQ(dialog.SpinColor->Tag(), 1);
  // The up arrow lowers the colour from 1 to 0.
  dialog.SpinColor->UpClick();
  dialog.SpinLine->setTag(3);
  dialog.SmoothingBox->setChecked(true);
  dialog.OKBtnClick();
  EXPECT_EQ(plot_.PlotInfo, expected);
}

// Each case builds its own dialog, so the table cannot hold a pointer to a field. It names the
// field by a member pointer, and x says which axis it is taken from.
TEST_F(ModifyPlotTest, RefusedFieldsLeaveThePlotAsItWas) {
  const PlotWindowInfoRec before = plot_.PlotInfo;
  struct Case {
    void (*change)(ModifyPlotDialog&);
    QLineEdit* ModifyPlotDialog::AxisControls::*field;
    bool x;
  } cases[] = {
      // A log X axis from 0 never ends its tick walk; it is refused at the minimum.
      {[](ModifyPlotDialog& d) { d.X.log->setChecked(true); }, &ModifyPlotDialog::AxisControls::min, true},
      {[](ModifyPlotDialog& d) { d.Y.max->setText("-1"); }, &ModifyPlotDialog::AxisControls::max, false},
      {[](ModifyPlotDialog& d) { d.X.ticks->setText("ten"); }, &ModifyPlotDialog::AxisControls::ticks, true},
  };
  for (const Case& c : cases) {
    // A new dialog for each case starts from the plot again, so bad text from an earlier case
    // cannot cause the refusal.
    ModifyPlotDialog dialog(plot_);
    // The title and line style are acceptable changes; they would reach the plot if OK wrote
    // anything before all checks had passed.
    dialog.X.title->setText("changed");
    dialog.SpinLine->setTag(0);
    c.change(dialog);
    const int beeps = user_.beeps;
    dialog.OKBtnClick();
    EXPECT_EQ(user_.beeps, beeps + 1);
    QLineEdit* field = (c.x ? dialog.X : dialog.Y).*c.field;
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(plot_.PlotInfo, before);
  }
}

// Deleting one of several lines takes effect at once and accepts the dialog. For the last one the
// dialog asks the plot window to be released, because a plot without lines is not a state the plot
// file allows.
TEST_F(ModifyPlotTest, DeleteMovesLaterLinesUpAndTheLastLineClosesThePlot) {
  bool released = false;
  // The signal only sets a flag here, so the window lives on and can be looked at after the
  // request.
  QObject::connect(&plot_, &PlotWindow::releaseRequested, [&] { released = true; });
  {
    // This dialog is gone before the next one opens, which then lists the single line that is
    // left.
    ModifyPlotDialog dialog(plot_);
    // The box opens on the second line, so choosing the first shows that the delete follows the
    // box.
    dialog.PlotLineBox->setCurrentIndex(0);
    dialog.DeleteClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  ASSERT_EQ(plot_.PlotInfo.NPlots, 1);
  EXPECT_EQ(plot_.PlotInfo.PlotLine[0].Names[1], "Line2");
  EXPECT_EQ(plot_.PlotInfo.PlotLine[0].LineNumber, 2);
  EXPECT_FALSE(released);
  ModifyPlotDialog dialog(plot_);
  dialog.DeleteClick();
  EXPECT_TRUE(released);
  // The release was the user's own choice, so the window agrees to close and no question is shown.
  EXPECT_TRUE(plot_.FormCloseQuery());  // closes without asking
  EXPECT_TRUE(user_.messages.empty());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
