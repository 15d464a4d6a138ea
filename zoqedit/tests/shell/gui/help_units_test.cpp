// The units items of markup-run mode and the Help menu's manuals.
#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "common/core/program_state.h"
#include "common/core/run_program.h"
#include "common/core/settings.h"
#include "common/core/settings_file.h"
#include "shell/core/help_files.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::writeBytes;
using zoqedit::testing::FakeInteraction;

// A form window as the units items see it: it counts its conversions.
class FakeForm : public ChildWindow {
 public:
  // Both kinds of page in the tests come from this one class; only the kind passed here sets them
  // apart for the window.
  explicit FakeForm(WindowKind kind) : ChildWindow(kind) {}
  // The pairs are kept in call order, so a repeated conversion shows as an extra entry and a wrong
  // direction as a swapped pair.
  void convertUnits(int from, int to) override { conversions.push_back({from, to}); }
  std::vector<std::pair<int, int>> conversions;
};

class RecordingOpener : public DocumentOpener {
 public:
  // The path is noted before the result is given, so a refused attempt counts in the list too.
  bool openDocument(const QString& path) override {
    opened << path;
    return opens;
  }
  QStringList opened;
  bool opens = true;
};

class HelpAndUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(root_.path()).mkpath("program"));
    ASSERT_TRUE(QDir(root_.path()).mkpath("Documentation"));
    ProgramFolder = root_.filePath("program");
  }
  // The window is destroyed while its opener still exists. The mode flag and the application name
  // are process-wide and would otherwise carry over into the next test.
  void TearDown() override {
    shell_.reset();
    ZOQSEDMode = false;
    QApplication::setApplicationName(QStringLiteral("zoqedit_gui_tests"));
  }

  // Mode, settings and settings file must be in place before the window is constructed. The unit
  // system goes into both the global and the file, so the two agree whichever is read at the
  // start.
  ZoqShellForm& start(bool markupRun, int unitSystem) {
    ZOQSEDMode = markupRun;
    ProgramSettings = Settings{};
    ProgramSettings.General.UnitSystem = unitSystem;
    QString error;
    EXPECT_TRUE(WriteDFT(ProgramFolder, ProgramSettings, error));
    shell_ = std::make_unique<ZoqShellForm>();
    shell_->setDocumentOpener(&opener_);
    return *shell_;
  }

  QTemporaryDir root_;
  FakeInteraction user_;
  RecordingOpener opener_;
  std::unique_ptr<ZoqShellForm> shell_;
};

// Unit system 1 belongs to the item SIUnits and 2 to EngUnits. Choosing the system already in
// force must convert nothing, or the values on the pages would be changed twice.
TEST_F(HelpAndUnits, UnitSwitchConvertsEveryFormPageOnce) {
  ZoqShellForm& shell = start(true, 1);
  auto* first = new FakeForm(WindowKind::FormPage);
  auto* second = new FakeForm(WindowKind::FormPage);
  auto* source = new FakeForm(WindowKind::FormSource);
  for (ChildWindow* w : {static_cast<ChildWindow*>(first), static_cast<ChildWindow*>(second),
                         static_cast<ChildWindow*>(source)})
    shell.addChild(w);
  QAction* primary = shell.item("SIUnits");
  QAction* secondary = shell.item("EngUnits");
  ASSERT_TRUE(primary && secondary);

  primary->trigger();  // in force already
  EXPECT_TRUE(first->conversions.empty());
  EXPECT_TRUE(primary->isChecked());

  secondary->trigger();
  secondary->trigger();  // now in force: nothing more
  // Two triggers but one pair: the first goes from 1 to 2, the second finds 2 in force.
  const std::vector<std::pair<int, int>> once{{1, 2}};
  EXPECT_EQ(first->conversions, once);
  EXPECT_EQ(second->conversions, once);
  EXPECT_TRUE(source->conversions.empty());
  EXPECT_EQ(GeneralSettings.UnitSystem, 2);
  EXPECT_TRUE(secondary->isChecked());
  EXPECT_FALSE(primary->isChecked());

  primary->trigger();
  EXPECT_EQ(first->conversions, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
  EXPECT_TRUE(user_.messages.empty());
}

// With both files present the one in Documentation wins. After its removal the copy in the program
// folder is found, although its name is written in capitals, and the opener gets the path as it
// stands on disk.
TEST_F(HelpAndUnits, ManualIsFoundInDocumentationThenTheProgramFolder) {
  ZoqShellForm& shell = start(false, 1);
  const QString documented = root_.filePath("Documentation/06-ZoqEdit.pdf");
  const QString beside = root_.filePath("program/06-ZOQEDIT.PDF");
  writeBytes(documented, "%PDF");
  writeBytes(beside, "%PDF");
  shell.item("ZOQEditHelp")->trigger();
  QFile::remove(documented);
  shell.item("ZOQEditHelp")->trigger();
  EXPECT_EQ(opener_.opened, QStringList({documented, beside}));

  writeBytes(root_.filePath("Documentation/00-Zoqmix17-MainMenu.pdf"), "%PDF");
  // The manual exists here, so the message comes from the opener's refusal and not from the
  // search.
  opener_.opens = false;
  shell.item("ZOQMIXHelp")->trigger();
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].text, "The Adobe ACROBAT program is not installed");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[0].kind, 2));

  QFile::remove(beside);
  shell.item("ZOQEditHelp")->trigger();
  ASSERT_EQ(user_.messages.size(), 2u);
  EXPECT_EQ(user_.messages[1].text, "Help File 06-ZoqEdit.pdf was not found");
  EXPECT_TRUE(test_support::isMessageKind(user_.messages[1].kind, 2));
  // Two manuals opened and one refused make three; the manual that was not found never reached the
  // opener.
  EXPECT_EQ(opener_.opened.size(), 3);
  EXPECT_EQ(user_.beeps, 0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
