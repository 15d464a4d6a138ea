// The settings dialog: what its controls show, what OK and Store change, the link pictures and
// the custom colours; and a failed Store reported with the old file left whole.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include "../../fake_interaction.h"
#include "common/core/deck_keywords.h"
#include "common/core/program_state.h"
#include "common/core/settings_file.h"
#include "shell/setup_dialog.h"

using namespace zoqedit;
using zoqedit::testing::FakeInteraction;

namespace ZOQ_UNITY_ID {

class FormPageChild : public ChildWindow {
 public:
  explicit FormPageChild(WindowKind kind) : ChildWindow(kind) {}
  void convertUnits(int from, int to) override { conversions.push_back({from, to}); }
  void colorize() override { ++colorized; }
  std::vector<std::pair<int, int>> conversions;
  int colorized = 0;
};

class SetupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ProgramFolder = dir.path();
    ProgramSettings = Settings{};
    GeneralSettings.UnitSystem = 1;
    GeneralSettings.IncludeHeader = 1;
    GeneralSettings.FontSize = 12;
    GeneralSettings.FontIndex = 4;
    PathSettings.ZOQMIXFolder = "/opt/zoqmix";
    PathSettings.LinkApplications = {"/usr/bin/a", QString("/usr/bin/b") + LinkBitmapSeparator + "old.bmp", "", "",
                                     "stale"};
    PathSettings.TextColors = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
    PathSettings.TextStyles = {0, 1, 2, 3};
    LinkNames.fill(QString());
    dialog.childWindows = [this] { return QList<ChildWindow*>{&page, &source}; };
    dialog.FormActivate();
  }

  QString bitmap(const char* name, int width) {
    QImage image(width, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = dir.filePath(name);
    EXPECT_TRUE(image.save(file, "BMP"));
    return file;
  }

  QTemporaryDir dir;
  FakeInteraction user;
  SetupDialog dialog;
  FormPageChild page{WindowKind::FormPage};
  FormPageChild source{WindowKind::FormSource};
};

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST_F(SetupDialogTest, ControlsShowTheRecords) {
  EXPECT_EQ(dialog.windowTitle(), "ZOQEdit Setup");
  EXPECT_TRUE(dialog.SIB->isChecked());
  EXPECT_TRUE(dialog.Header->isChecked());
  EXPECT_FALSE(dialog.Simulationcard->isChecked());
  EXPECT_EQ(dialog.LinkFileE[1]->text(), PathSettings.LinkApplications[1]);
  EXPECT_EQ(dialog.SizeSpin->value(), 12);
  EXPECT_EQ(dialog.FontBox->currentText(), "Times New Roman");
  EXPECT_EQ(dialog.ColorBox[3]->color(), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(dialog.StyleBox[2]->currentText(), "Italic");
  QStringList tabs;
  for (int i = 0; i < dialog.TabSet->count(); ++i) tabs << dialog.TabSet->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"ZOQSED", "Links", "Font"}));
  dialog.TabSet->setCurrentIndex(2);
  EXPECT_EQ(dialog.Notebook->currentIndex(), 2);

  // Whatever the font box held, it offers the five editor fonts again.
  dialog.FontBox->addItem("Wingdings");
  dialog.FormActivate();
  ASSERT_EQ(dialog.FontBox->count(), 5);
  EXPECT_EQ(dialog.FontBox->itemText(0), "Arial");
  EXPECT_EQ(dialog.FontBox->itemText(4), "Times New Roman");
  EXPECT_EQ(DeckKeywords().size(), 31);  // opening twice adds nothing
}

TEST_F(SetupDialogTest, OkAppliesTheEditsAndConvertsFormPages) {
  const PathSettingsRec before = PathSettings;
  dialog.English->setChecked(true);
  dialog.Simulationcard->setChecked(true);
  dialog.SaveDeckNamesCB->setChecked(true);
  dialog.SizeSpin->setValue(14);
  dialog.FontBox->setCurrentIndex(1);
  dialog.LinkFileE[0]->setText(QString("/usr/bin/calc") + LinkBitmapSeparator + "gone.bmp");
  dialog.StyleBox[3]->setCurrentIndex(0);
  dialog.ColorBox[0]->setColor(QColor(1, 2, 3));
  dialog.OKBtnClick();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(GeneralSettings.UnitSystem, 2);
  EXPECT_EQ(GeneralSettings.IncludeSimulationCard, 1);
  EXPECT_TRUE(GeneralSettings.KeepRunDecks);
  EXPECT_EQ(GeneralSettings.FontSize, 14);
  EXPECT_EQ(GeneralSettings.FontIndex, 1);
  EXPECT_EQ(GeneralSettings.DialogMark, 1);
  EXPECT_EQ(page.conversions, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(source.conversions.empty());
  EXPECT_EQ(PathSettings.LinkApplications[0], "/usr/bin/calc");     // cut before chr(1)
  EXPECT_EQ(PathSettings.LinkApplications[1], "/usr/bin/b");        // no bitmap chosen this run
  EXPECT_EQ(PathSettings.LinkApplications[4], QString());           // link 5 emptied
  EXPECT_EQ(PathSettings.TextColors[0], 0x030201u);
  EXPECT_EQ(PathSettings.TextStyles[3], 0);
  EXPECT_EQ(PathSettings.ZOQMIXFolder, before.ZOQMIXFolder);
  EXPECT_FALSE(QFile::exists(dir.filePath("ZOQEdit.DFT")));  // OK writes no file

  // Pressing OK again with the same units still converts (1 -> 1 style: 2 -> 2 here).
  dialog.FormActivate();
  dialog.OKBtnClick();
  EXPECT_EQ(page.conversions.back(), (std::pair<int, int>{2, 2}));
}

TEST_F(SetupDialogTest, CancelKeepsTheRecordsExceptTheFirstStyle) {
  const Settings before = ProgramSettings;
  dialog.English->setChecked(true);
  dialog.StyleBox[1]->setCurrentIndex(3);
  dialog.StyleBox[0]->setCurrentIndex(2);
  dialog.ComboBox1Click();  // the first style box stores at once
  dialog.reject();
  EXPECT_EQ(GeneralSettings, before.General);
  EXPECT_EQ(PathSettings.TextStyles[0], 2);
  EXPECT_EQ(PathSettings.TextStyles[1], before.Path.TextStyles[1]);
}

TEST_F(SetupDialogTest, StoreWritesTheWholeFile) {
  dialog.Header->setChecked(false);
  dialog.StoreClick();
  QFile f(dir.filePath("ZOQEdit.DFT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(bytes.size(), 5450);
  EXPECT_EQ(bytes, encodeSettingsFile(ProgramSettings));
  EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0'));                    // Header box cleared
  EXPECT_EQ(bytes.mid(2324 + 0x700, 4), QByteArray("\x05\0\0\0", 4));  // link count
  EXPECT_EQ(bytes.at(2324 + 0x704 + 4 * 256), '\0');                   // link 5 empty
  EXPECT_TRUE(user.messages.empty());
}

TEST_F(SetupDialogTest, FailedStoreIsReportedAndNothingIsHalfWritten) {
  ProgramFolder = dir.filePath("no-such-folder");
  dialog.StoreClick();
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_TRUE(user.messages[0].text.startsWith("The settings could not be stored in " + ProgramFolder + "/ZOQEdit.DFT"))
      << user.messages[0].text.toStdString();
  EXPECT_EQ(user.messages[0].kind.icon, MessageIcon::Error);
  EXPECT_EQ(user.beeps, 1);
  EXPECT_EQ(GeneralSettings.DialogMark, 1);  // the OK part still applied
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SetupDialogTest, LinkBitmapsGiveOneOrTwoPicturesAndJoinTheEntry) {
  struct Case {
    int button, width, pictures;
  } cases[] = {{1, 16, 1}, {2, 32, 2}};
  for (const auto& c : cases) {
    user.nextFile = bitmap(c.width == 32 ? "wide.bmp" : "small.bmp", c.width);
    dialog.SpeedButton1Click(c.button);
    EXPECT_EQ(dialog.linkPictureCount(c.button), c.pictures);
    EXPECT_EQ(LinkNames[c.button - 1], user.nextFile);
  }
  EXPECT_EQ(user.openRequests.back().title, "Select a bitmap for the button (16 x 16 or 32 x 16 pixels)");
  dialog.OKBtnClick();
  EXPECT_EQ(PathSettings.LinkApplications[1], QString("/usr/bin/b") + LinkBitmapSeparator + LinkNames[1]);
  EXPECT_EQ(PathSettings.LinkApplications[0], QString("/usr/bin/a") + LinkBitmapSeparator + LinkNames[0]);

  // Cancelling the picture dialog changes nothing.
  user.nextFile.clear();
  dialog.SpeedButton1Click(3);
  EXPECT_EQ(LinkNames[2], QString());
}

TEST_F(SetupDialogTest, ColourShapesTakeTheChosenColour) {
  user.nextColor = QColor(10, 20, 30);
  dialog.Color1BoxMouseDown(2);
  EXPECT_EQ(user.colorInitials.back(), QColor(0, 0xFF, 0));
  EXPECT_EQ(dialog.ColorBox[1]->color(), QColor(10, 20, 30));
  ASSERT_EQ(user.customColors.size(), 14);
  EXPECT_EQ(user.customColors[1], QColor(Qt::red));
  EXPECT_EQ(user.customColors[9], QColor(0, 0, 0x80));  // navy
  user.nextColor.reset();  // cancelled
  dialog.Color1BoxMouseDown(3);
  EXPECT_EQ(dialog.ColorBox[2]->color(), QColor(0, 0, 0xFF));
  dialog.OKBtnClick();
  EXPECT_EQ(PathSettings.TextColors[1], 0x1E140Au);
}
