// Start-up and the main window on the offscreen platform: the missing-settings stop, the About
// box before anything opens, the menu tree of both modes, the recent files and the menu state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "../../fake_interaction.h"
#include "common/core/program_state.h"
#include "common/core/settings_file.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/text_child.h"

using namespace zoqedit;
using zoqedit::testing::FakeInteraction;

namespace ZOQ_UNITY_ID {

class ShellStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ProgramSettings = Settings{};
    CurrentDeckName.clear();
  }
  void writeSettings(const Settings& s) {
    QString error;
    ASSERT_TRUE(WriteDFT(dir.path(), s, error));
  }
  QString makeFile(const QString& name, const QByteArray& text = "VERSION 17\n") {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return f.fileName();
  }
  static QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  QMenu* menuNamed(ZoqShellForm& shell, const QString& title) {
    for (QAction* a : shell.menuBar()->actions())
      if (a->text() == title) return a->menu();
    return nullptr;
  }

  QTemporaryDir dir;
  FakeInteraction user;
};

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST_F(ShellStart, MissingSettingsFileStopsWithTheMessageAndNoWindow) {
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), QString());
  EXPECT_EQ(program, nullptr);
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_EQ(user.messages[0].text, "Please copy the ZOQEdit.DFT file into the " + dir.path() + " directory.");
  EXPECT_EQ(user.messages[0].kind.icon, MessageIcon::Error);
  EXPECT_EQ(user.beeps, 1);
  EXPECT_TRUE(user.modalTitles.isEmpty());  // not even the About box
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("ZOQEDIT.FNL")));
}

TEST_F(ShellStart, AboutBoxComesFirstThenTheMainWindowWithItsFile) {
  writeSettings(Settings{});
  const QString deck = makeFile("deck.dck");
  int childrenWhenAboutShown = -1;
  bool shellVisibleWhenAboutShown = true;
  user.onModal = [&](QDialog&) {
    childrenWhenAboutShown = ZOQSHELLFORM->mdiArea()->subWindowList().size();
    shellVisibleWhenAboutShown = ZOQSHELLFORM->isVisible();
  };
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), deck);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(user.modalTitles, QStringList{"About ZOQEdit"});
  EXPECT_EQ(childrenWhenAboutShown, 0);
  EXPECT_FALSE(shellVisibleWhenAboutShown);
  EXPECT_TRUE(program->shell->isVisible());
  EXPECT_EQ(program->shell->windowTitle(), "ZOQEdit");
  EXPECT_EQ(program->shell->mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(CurrentDeckName, deck);
  EXPECT_FALSE(ZOQSEDMode);
  EXPECT_EQ(ProgramFolder, dir.path());
  EXPECT_EQ(VersionText, "4.116");
}

TEST_F(ShellStart, RelativeCommandLineFileOpensFromTheFolderStartedIn) {
  // The program lives in one folder and is started from another, with a relative deck name.
  writeSettings(Settings{});
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  QFile deck(work.filePath("deck.dck"));
  ASSERT_TRUE(deck.open(QIODevice::WriteOnly));
  deck.close();
  makeFile("deck.dck");  // a deck of the same name beside the program must not be taken instead
  const QString before = QDir::currentPath();
  QDir::setCurrent(work.path());
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), "deck.dck");
  QDir::setCurrent(before);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->shell->mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(CurrentDeckName, work.filePath("deck.dck"));
}

TEST_F(ShellStart, EditorModeMenuTree) {
  writeSettings(Settings{});
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), QString());
  ASSERT_NE(program, nullptr);
  ZoqShellForm& shell = *program->shell;
  QStringList titles;
  for (QAction* a : shell.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&ZOQMIX", "Parametrics", "&Plot", "&Windows", "Help"}));
  EXPECT_EQ(captions(menuNamed(shell, "&File")),
            (QStringList{"&New", "&Open", "&Save", "Save &as", "-", "&Print", "Print Setup", "-", "Se&tup", "-",
                         "E&xit", "-"}));
  EXPECT_EQ(captions(menuNamed(shell, "&Edit")),
            (QStringList{"Undo", "Cut", "&Copy", "&Paste", "-", "&Find", "&Replace", "Search &Again"}));
  EXPECT_EQ(captions(menuNamed(shell, "&ZOQMIX")), (QStringList{"&Calculate", "&Run Table", "-", "Hide ZOQMIX"}));
  EXPECT_EQ(captions(menuNamed(shell, "&Windows")),
            (QStringList{"Input", "Other files", "Listing", "Log", "Table", "Diagram", "-", "&Tile", "&Cascade"}));
  EXPECT_EQ(captions(menuNamed(shell, "Help")),
            (QStringList{"ZOQEdit Help", "ZOQMIX Help", "-", "&About ZOQEdit", "ZOQMIX Website"}));
  struct Shortcut {
    const char* item;
    QKeySequence keys;
  } shortcuts[] = {
      {"New1", QKeySequence("Ctrl+N")},  {"Open1", QKeySequence("Ctrl+O")},  {"Save1", QKeySequence("Ctrl+S")},
      {"Print1", QKeySequence("Ctrl+P")}, {"Exit1", QKeySequence("Ctrl+Q")},  {"Copy1", QKeySequence("Ctrl+C")},
      {"Paste1", QKeySequence("Ctrl+V")}, {"Find1", QKeySequence("Ctrl+F")},  {"SearchAgain1", QKeySequence("F3")},
      {"Calculate1", QKeySequence("F8")}, {"Saveas1", QKeySequence()},       {"Replace1", QKeySequence()},
  };
  for (const auto& s : shortcuts) EXPECT_EQ(shell.item(s.item)->shortcut(), s.keys) << s.item;
  for (const char* off : {"Input1", "Output1", "Listing1", "Log1", "Table1", "Diagram1"})
    EXPECT_FALSE(shell.item(off)->isEnabled()) << off;
  EXPECT_TRUE(shell.item("HideZOQMIX1")->isCheckable());
}

TEST_F(ShellStart, MarkupRunModeMenusAndProjectDeck) {
  Settings s;
  s.General.UnitSystem = 2;
  writeSettings(s);
  const QString deck = makeFile("Project.zqd", "*ZOQSED\n");
  auto program = StartZoqEdit(dir.filePath("Project"), QString());
  ASSERT_NE(program, nullptr);
  ZoqShellForm& shell = *program->shell;
  EXPECT_TRUE(ZOQSEDMode);
  EXPECT_EQ(CurrentDeckName, deck);  // found ignoring the case of its extension
  EXPECT_EQ(captions(shell.fileMenu()).mid(0, 9),
            (QStringList{"&Open", "&Save", "Save &as", "-", "&Print", "Print Setup", "-", "E&xit", "-"}));
  EXPECT_EQ(captions(menuNamed(shell, "&ZOQMIX")),
            (QStringList{"&Calculate", "&Run Table", "Primary Units", "Secondary Units", "-", "User Command", "-",
                         "Hide ZOQMIX"}));
  // The project deck is open: the Input item names it and the output list has been looked up.
  EXPECT_EQ(captions(shell.windowsMenu()).mid(0, 11),
            (QStringList{"Input " + deck, "Output", "Listing", "Log", "Table", "Diagram", "-", "&Tile", "-",
                         "About ZOQSED", "&Cascade"}));
  EXPECT_EQ(shell.item("ZOQEditHelp")->text(), "ZOQSED Help");
  EXPECT_EQ(shell.item("AboutZOQSHELL1")->text(), "About ZOQSED");
  EXPECT_EQ(shell.windowTitle(), dir.filePath("Project"));
  EXPECT_FALSE(shell.item("SIUnits")->isChecked());
  EXPECT_TRUE(shell.item("EngUnits")->isChecked());
  // The recent files start below the eighth File item.
  EXPECT_EQ(shell.fileMenu()->actions().at(9)->text(), "1. " + deck);
}

TEST_F(ShellStart, MarkupRunModeWithoutProjectFilesAsksForADeck) {
  writeSettings(Settings{});
  auto program = StartZoqEdit(dir.filePath("myproject"), QString());
  ASSERT_NE(program, nullptr);
  ASSERT_EQ(user.openRequests.size(), 1u);
  EXPECT_TRUE(user.openRequests[0].filter.startsWith("ZOQSED files"));
}

TEST_F(ShellStart, RecentFilesNewestFirstAndSavedOldestFirst) {
  writeSettings(Settings{});
  QFile list(dir.filePath("zoqedit.fnl"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("/gone/old.dck\r\n");
  list.close();
  const QString a = makeFile("a.txt"), b = makeFile("b.txt");
  {
    auto program = StartZoqEdit(dir.filePath("ZoqEdit"), QString());
    ASSERT_NE(program, nullptr);
    ZoqShellForm& shell = *program->shell;
    shell.ReadaFile(a);
    shell.ReadaFile(b);
    shell.ReadaFile(a.toUpper().replace(dir.path().toUpper(), dir.path()));  // same file, other case
    QStringList recent = captions(shell.fileMenu()).mid(12);
    EXPECT_EQ(recent.size(), 3);
    EXPECT_EQ(recent.value(1), "2. " + b);
    EXPECT_EQ(recent.value(2), "3. /gone/old.dck");

    // A recent item whose file is gone: its message, and the entry goes.
    shell.OpenFileItem(0);
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.messages.back().text, "/gone/old.dck no longer exists");
    EXPECT_EQ(user.messages.back().kind.buttons.size(), 2u);  // kind 2: OK, Cancel
    EXPECT_EQ(captions(shell.fileMenu()).mid(12).size(), 2);
  }
  QFile saved(dir.filePath("ZOQEDIT.FNL"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), (b + "\r\n" + QFileInfo(a).path() + "/A.TXT\r\n").toUtf8());
}

TEST_F(ShellStart, MenuStateFollowsTheActiveChild) {
  writeSettings(Settings{});
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), QString());
  ASSERT_NE(program, nullptr);
  ZoqShellForm& shell = *program->shell;
  for (const char* off : {"Save1", "Saveas1", "Print1", "Edit1", "Parametrics1", "RunTable1"})
    EXPECT_FALSE(shell.item(off)->isEnabled()) << off;

  shell.item("New1")->trigger();
  ASSERT_EQ(shell.mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(shell.mdiArea()->subWindowList()[0]->windowTitle(), "NoName1.DCK");
  EXPECT_EQ(ActiveChild->Tag(), 1000);
  for (const char* on : {"Save1", "Print1", "Edit1", "Find1", "Replace1", "Undo1"})
    EXPECT_TRUE(shell.item(on)->isEnabled()) << on;
  EXPECT_FALSE(shell.item("Calculate1")->isEnabled());  // no current deck with a runnable extension

  auto* viewer = new TextChild(WindowKind::Listing);
  viewer->setWindowTitle("deck.LST");
  shell.addChild(viewer);
  EXPECT_EQ(ActiveChild.data(), viewer);
  EXPECT_TRUE(shell.item("Find1")->isEnabled());
  EXPECT_FALSE(shell.item("Replace1")->isEnabled());
  EXPECT_FALSE(shell.item("Cut1")->isEnabled());

  shell.mdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  shell.UpdateMenu();
  EXPECT_FALSE(shell.item("Save1")->isEnabled());
}

namespace ZOQ_UNITY_ID {

// A child that records the commands it is given.
class RecordingChild : public ChildWindow {
 public:
  explicit RecordingChild(WindowKind kind) : ChildWindow(kind) {}
  void undo() override { commands.push_back(EditCommand::Undo); }
  void cut() override { commands.push_back(EditCommand::Cut); }
  void copy() override { commands.push_back(EditCommand::Copy); }
  void paste() override { commands.push_back(EditCommand::Paste); }
  void showFind() override { commands.push_back(EditCommand::Find); }
  void showReplace() override { commands.push_back(EditCommand::Replace); }
  void searchAgain(bool find, bool replace) override { searches.push_back({find, replace}); }
  bool hasEditor() const override { return true; }
  std::vector<EditCommand> commands;
  std::vector<std::pair<bool, bool>> searches;
};

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST_F(ShellStart, EditCommandsGoToTheKindsThatTakeThem) {
  writeSettings(Settings{});
  auto program = StartZoqEdit(dir.filePath("ZoqEdit"), QString());
  ASSERT_NE(program, nullptr);
  ZoqShellForm& shell = *program->shell;
  auto* listing = new RecordingChild(WindowKind::Listing);
  shell.addChild(listing);
  for (const char* name : {"Cut1", "Copy1", "Paste1", "Find1"}) shell.item(name)->trigger();
  EXPECT_EQ(listing->commands, (std::vector<EditCommand>{EditCommand::Copy, EditCommand::Find}));

  // Search Again repeats what was used: Find only, then Find and Replace.
  auto* editor = new RecordingChild(WindowKind::DeckEditor);
  shell.addChild(editor);
  shell.item("SearchAgain1")->trigger();
  shell.item("Replace1")->trigger();
  shell.item("SearchAgain1")->trigger();
  EXPECT_EQ(editor->searches, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));

  // Undo on a deck editor goes to the last editor window, not to the active one.
  auto* other = new RecordingChild(WindowKind::OtherText);
  EditForm = editor;
  shell.addChild(other);
  shell.item("Undo1")->trigger();
  EXPECT_EQ(editor->commands.back(), EditCommand::Undo);
  EXPECT_TRUE(other->commands.empty());
}
