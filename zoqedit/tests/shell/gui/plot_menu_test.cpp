// The Plot menu and plot windows in the main window: New Plot enabled by the deck's column files,
// new plots and overlays through the set-up dialog, Modify Plot on the active plot, plot files
// opened, saved and closed as plot windows.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../../plots/core/plot_fixture.h"
#include "fresh_shell.h"
#include "plots/modify_plot_dialog.h"
#include "plots/plot_setup_dialog.h"
#include "plots/plot_window.h"
#include "shell/file_commands.h"
#include "shell/plot_child.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::readBytes;
using test_support::writeBytes;
using zoqedit::testing::FakeInteraction;

// Each test gets a new main window, a program folder and a separate folder for the deck, column
// and plot files. Dialogs are answered by the handler in user_.onModal, which a test replaces when
// it needs more than OK.
class PlotMenuTest : public ::testing::Test {
 protected:
  // The deck is written but not opened here; a test that needs it calls ReadaFile itself, so the
  // state without a deck can be checked too.
  void SetUp() override {
    shell_ = test_support::freshShell(program_.path());
    shell_->resize(900, 700);
    shell_->setPlotSetup(new PlotSetupDialog(shell_.get()));
    deck_ = at("deck.dck");
    writeBytes(deck_, "VERSION 17\r\nEND\r\n");
    // Pressing OK in whichever plot dialog is shown.
    user_.onModal = [](QDialog& dialog) {
      // qobject_cast gives null for a dialog of another class, so one handler serves both dialogs
      // and leaves others alone.
      if (auto* setup = qobject_cast<PlotSetupDialog*>(&dialog)) setup->OKBtnClick();
      if (auto* modify = qobject_cast<ModifyPlotDialog*>(&dialog)) modify->OKBtnClick();
    };
  }
  void TearDown() override {
    // Closing plots asks; the answer No lets each go.
    user_.answers = std::deque<MessageAnswer>(20, MessageAnswer::No);
    // The answers have to be queued before this line, since destroying the window is what lets the
    // open plots go.
    shell_.reset();
  }

  QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QAction* item(const char* name) { return shell_->item(QString::fromLatin1(name)); }
  // Keeps the order of childWindows(). The overlay test counts on that being the order of
  // creation, with index 0 the first plot and index 2 the last of three.
  QList<PlotChild*> plots() {
    QList<PlotChild*> out;
    for (ChildWindow* child : shell_->childWindows())
      if (auto* p = qobject_cast<PlotChild*>(child)) out << p;
    return out;
  }
  // Emits the signal by hand, without showing a menu. The enabled state of New Plot is checked
  // after this call, because files may have been written since the last time.
  void openPlotMenu() { shell_->item("Plot1")->menu()->aboutToShow(); }
  // The file shares the deck's base name, deck, and holds a TIME column, two value columns and
  // three rows.
  void writeColumns() { writeBytes(at("deck.out"), "TIME T1 T2\r\n0 1 2\r\n1 2 3\r\n2 3 5\r\n"); }

  QTemporaryDir program_;
  QTemporaryDir dir_;
  QString deck_;
  FakeInteraction user_;
  std::unique_ptr<ZoqShellForm> shell_;
};

// The menu is opened anew after each step: first without a deck, then with a deck but no column
// file, then with both. Only the last enables the item.
TEST_F(PlotMenuTest, NewPlotIsEnabledByColumnFilesBesideTheDeck) {
  openPlotMenu();
  EXPECT_FALSE(item("NewPlot1")->isEnabled());  // no deck
  shell_->ReadaFile(deck_);
  openPlotMenu();
  EXPECT_FALSE(item("NewPlot1")->isEnabled());
  writeColumns();
  openPlotMenu();
  EXPECT_TRUE(item("NewPlot1")->isEnabled());
}

// Runs the set-up dialog through the fixture's handler, then swaps in another handler for Modify
// Plot.
TEST_F(PlotMenuTest, NewPlotMakesAPlotWindowThatModifyPlotChanges) {
  writeColumns();
  shell_->ReadaFile(deck_);
  item("NewPlot1")->trigger();
  ASSERT_EQ(plots().size(), 1);
  PlotChild* plot = plots()[0];
  EXPECT_EQ(plot->Tag(), 4000);
  EXPECT_EQ(plot->windowTitle(), "Plot 1: from " + at("deck.out"));
  EXPECT_EQ(ActiveChild, plot);
  EXPECT_TRUE(item("ModifyPlot1")->isEnabled());
  EXPECT_TRUE(item("OverlayPlot1")->isEnabled());
  EXPECT_EQ(plot->plot().PlotInfo.NPlots, 1);
  // OK was pressed with nothing picked, so this is the dialog's preset choice: one line showing
  // T1, the first column after TIME.
  EXPECT_EQ(plot->plot().PlotInfo.PlotLine[0].Names[1], "T1");

  // The cast to a reference throws if another dialog appears, so a wrong dialog cannot pass
  // unnoticed as it would with a null pointer check.
  user_.onModal = [](QDialog& dialog) {
    auto& modify = dynamic_cast<ModifyPlotDialog&>(dialog);
    modify.LegendBox->setChecked(true);
    modify.OKBtnClick();
  };
  item("ModifyPlot1")->trigger();
  // The dialog's title is "Modify " followed by the title of the plot window.
  EXPECT_EQ(user_.modalTitles.back(), "Modify Plot 1: from " + at("deck.out"));
  EXPECT_TRUE(plot->plot().PlotInfo.Legend);
}

TEST_F(PlotMenuTest, OverlayGoesOntoTheLastPlotAndBeepsWhenThereAreSeveral) {
  writeColumns();
  shell_->ReadaFile(deck_);
  // Each pass presses OK on the preset choice, so all three plots start with one line.
  for (int i = 0; i < 3; ++i) item("NewPlot1")->trigger();
  ASSERT_EQ(plots().size(), 3);
  // The first plot is the active one, yet the overlay goes onto the last.
  shell_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(plots()[0]->parentWidget()));
  user_.onModal = [](QDialog& dialog) {
    auto& setup = dynamic_cast<PlotSetupDialog&>(dialog);
    // Selecting from code sends no click, so ListBoxYClick is called next to make the dialog take
    // up the new selection.
    setup.Y.list->item(2)->setSelected(true);
    setup.ListBoxYClick();
    setup.OKBtnClick();
  };
  shell_->PlotFileName = at("deck.out");
  item("OverlayPlot1")->trigger();
  EXPECT_EQ(user_.beeps, 2);
  EXPECT_EQ(plots().size(), 3);
  EXPECT_EQ(plots()[0]->plot().PlotInfo.NPlots, 1);
  // The last plot grows from one line to three: the overlay brings two, the preset choice and the
  // added item, with T2 last. The first plot keeps its single line although it was the active one.
  EXPECT_EQ(plots()[2]->plot().PlotInfo.NPlots, 3);
  EXPECT_EQ(plots()[2]->plot().PlotInfo.PlotLine[2].Names[1], "T2");
}

// Takes one plot file through opening, Save as and Save, then tries a damaged one.
TEST_F(PlotMenuTest, PlotFilesOpenSaveAndRefuse) {
  const PlotWindowInfoRec sample = test_support::samplePlot(2, 4);
  writeBytes(at("saved.zsp"), EncodePlotFile(sample));
  shell_->ReadaFile(at("saved.zsp"));
  ASSERT_EQ(plots().size(), 1);
  PlotChild* plot = plots()[0];
  EXPECT_EQ(plot->windowTitle(), "Plot 1: " + at("saved.zsp"));
  // Compares the whole record, so a field lost in encoding or reading shows here.
  EXPECT_EQ(plot->plot().PlotInfo, sample);

  // Save as writes the file and renames the window; Save then writes it there again.
  user_.nextFile = at("copy.zsp");
  item("Saveas1")->trigger();
  // Comparing bytes shows that a plot that was read and written again gives an identical file.
  EXPECT_EQ(readBytes(at("copy.zsp")), readBytes(at("saved.zsp")));
  EXPECT_EQ(plot->windowTitle(), at("copy.zsp"));
  // Without removing the copy, the check after Save would pass on the file left by Save as.
  QFile::remove(at("copy.zsp"));
  item("Save1")->trigger();
  EXPECT_EQ(readBytes(at("copy.zsp")), readBytes(at("saved.zsp")));

  QByteArray damaged = EncodePlotFile(sample);
  // One byte of a valid encoding is changed, to one above the limit, so the rest of the file gives
  // no reason to refuse it.
  damaged[4] = 51;  // NPlots past 50
  writeBytes(at("damaged.zsp"), damaged);
  user_.messages.clear();
  shell_->ReadaFile(at("damaged.zsp"));
  // The count is still the one plot from before: a refused file leaves no empty window behind.
  EXPECT_EQ(plots().size(), 1);
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_TRUE(user_.messages[0].text.startsWith(at("damaged.zsp")));
}

// The plot came from a column file and has no plot file of its own, so Yes has to ask for a name.
TEST_F(PlotMenuTest, ClosingAsksAndAnUnnamedPlotIsSavedThroughTheDialog) {
  writeColumns();
  shell_->ReadaFile(deck_);
  item("NewPlot1")->trigger();
  ASSERT_EQ(plots().size(), 1);
  // The list is in order of creation by default, so the last entry is the plot, opened after the
  // deck.
  QMdiSubWindow* window = shell_->mdiArea()->subWindowList().back();

  // Cancel must stop the close; the same window is closed again below.
  user_.answers = {MessageAnswer::Cancel};
  window->close();
  EXPECT_EQ(plots().size(), 1);
  EXPECT_EQ(user_.messages.back().text, "This plot has been changed.  Save it?");

  user_.answers = {MessageAnswer::Yes};
  user_.nextFile = at("new.zsp");
  window->close();
  // Lets events posted by the close run before the list of windows is checked.
  QApplication::processEvents();
  EXPECT_TRUE(plots().isEmpty());
  ASSERT_FALSE(user_.saveRequests.empty());
  EXPECT_EQ(user_.saveRequests.back().title, "Saving window Plot 1: from " + at("deck.out"));
  EXPECT_EQ(user_.saveRequests.back().defaultSuffix, "ZSP");
  // Reading the file back shows that the close wrote a complete plot file and not just a file of
  // that name.
  PlotWindowInfoRec reread;
  QString error;
  ASSERT_TRUE(OpenPlotFile(at("new.zsp"), reread, error)) << error.toStdString();
  EXPECT_EQ(reread.PlotLine[0].Names[1], "T1");
}

// A plot without lines has nothing to save, so this close skips the question that the test above
// expects.
TEST_F(PlotMenuTest, DeletingTheOnlyLineClosesThePlotUnasked) {
  writeColumns();
  shell_->ReadaFile(deck_);
  item("NewPlot1")->trigger();
  ASSERT_EQ(plots().size(), 1);
  user_.onModal = [](QDialog& dialog) { dynamic_cast<ModifyPlotDialog&>(dialog).DeleteClick(); };
  // Clears earlier messages, so the check at the end covers only what the deletion brings up.
  user_.messages.clear();
  item("ModifyPlot1")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(plots().isEmpty());
  EXPECT_TRUE(user_.messages.empty());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
