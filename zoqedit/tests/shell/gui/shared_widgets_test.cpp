// The message box of eight kinds, the beep, the edit-field check and the diagram window.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../../fake_interaction.h"
#include "shell/about_box.h"
#include "common/core/program_state.h"
#include "common/core/binary_io.h"
#include "shell/core/diagram_print.h"
#include "shell/diagram_window.h"
#include "shell/edit_value.h"

using namespace zoqedit;
using zoqedit::testing::FakeInteraction;

TEST(ShowMessageBox, KindsGiveTheirTypeAndButtons) {
  using A = MessageAnswer;
  using I = MessageIcon;
  struct Case {
    int kind;
    I icon;
    std::vector<A> buttons;
  } cases[] = {
      {0, I::Error, {A::Ok}},           {1, I::Information, {A::Ok}},         {2, I::Warning, {A::Ok, A::Cancel}},
      {3, I::Error, {A::Yes, A::No}},   {4, I::Error, {A::Ok}},               {5, I::Warning, {A::Yes, A::No}},
      {6, I::Warning, {A::Yes, A::No}}, {7, I::Warning, {A::Yes, A::No, A::Cancel}},
  };
  FakeInteraction user;
  for (const auto& c : cases) {
    user.answers = {c.buttons.back()};
    EXPECT_EQ(ShowMessageBox("Save it?", c.kind, false), c.buttons.back());
    EXPECT_EQ(user.messages.back().kind.icon, c.icon) << c.kind;
    EXPECT_EQ(user.messages.back().kind.buttons, c.buttons) << c.kind;
  }
  EXPECT_EQ(user.beeps, 0);
}

TEST(ShowMessageBox, BeepComesFirstAndAnUnknownKindShowsNothing) {
  FakeInteraction user;
  EXPECT_EQ(ShowMessageBox("x", 8, true), MessageAnswer::None);
  EXPECT_EQ(ShowMessageBox("x", -1, false), MessageAnswer::None);
  EXPECT_TRUE(user.messages.empty());
  EXPECT_EQ(user.beeps, 1);
  ShowMessageBox("y", 0, true);
  EXPECT_EQ(user.beeps, 2);
  EXPECT_EQ(user.messages.size(), 1u);
}

TEST(CheckEditValue, FailureBeepsAndSelectsTheWholeText) {
  FakeInteraction user;
  QWidget window;
  QLineEdit edit(&window);
  window.show();
  struct Case {
    const char* text;
    int kind;
    bool ok;
    long double value;
  } cases[] = {{"10", 1, false, 0}, {"10.5", 1, true, 10.5L}, {"", 0, false, 0}, {"1,5", 0, false, 0}};
  int beeps = 0;
  for (const auto& c : cases) {
    edit.setText(c.text);
    edit.deselect();
    long double value = -1;
    bool ok = !c.ok;
    CheckEditValue(&edit, value, ok, c.kind, 10, 0);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    if (!c.ok) ++beeps;
    EXPECT_EQ(user.beeps, beeps) << c.text;
    EXPECT_EQ(edit.selectedText(), c.ok ? QString() : QString(c.text)) << c.text;
  }
  EXPECT_TRUE(user.messages.empty());
}

namespace ZOQ_UNITY_ID {

// A placeable metafile of one filled rectangle, 200 x 100 units at 100 units per inch.
QByteArray rectangleMetafile() {
  BinaryWriter header;
  header.u32(0x9AC6CDD7);
  header.i16(0);
  for (int v : {0, 0, 200, 100}) header.i16(static_cast<std::int16_t>(v));
  header.i16(100);
  header.u32(0);
  std::uint16_t checksum = 0;
  const QByteArray h = header.data();
  for (int i = 0; i < 20; i += 2)
    checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(h[i]) | static_cast<unsigned char>(h[i + 1]) << 8);
  header.i16(static_cast<std::int16_t>(checksum));

  BinaryWriter records;
  auto record = [&](std::uint16_t function, std::initializer_list<int> words) {
    records.u32(static_cast<std::uint32_t>(3 + words.size()));
    records.i16(static_cast<std::int16_t>(function));
    for (int w : words) records.i16(static_cast<std::int16_t>(w));
  };
  record(0x020B, {0, 0});                  // window origin
  record(0x020C, {100, 200});              // window extent
  record(0x02FC, {0, 0x00FF, 0x0000, 0});  // solid red brush
  record(0x012D, {0});                     // select it
  record(0x041B, {90, 190, 10, 10});       // rectangle
  record(0x0000, {});                      // end of file

  BinaryWriter meta;
  meta.i16(1);
  meta.i16(9);
  meta.i16(0x0300);
  meta.u32(static_cast<std::uint32_t>((18 + records.size()) / 2));
  meta.i16(1);
  meta.u32(7);
  meta.i16(0);
  return h + QByteArray(reinterpret_cast<const char*>(&checksum), 2) + meta.data() + records.data();
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST(DiagramWindow, BitmapShowsScrollsAndSavesInItsOwnFormat) {
  QTemporaryDir dir;
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString file = dir.filePath("deck.BMP");
  ASSERT_TRUE(image.save(file, "BMP"));
  DiagramWindow window;
  ASSERT_TRUE(window.loadPicture(file)) << window.lastError().toStdString();
  EXPECT_EQ(window.Tag(), 8000);
  EXPECT_EQ(window.picture().size(), QSize(300, 200));
  EXPECT_EQ(window.windowTitle(), file);

  QString error;
  ASSERT_TRUE(window.savePicture(dir.filePath("copy.bmp"), error));
  QFile a(file), b(dir.filePath("copy.bmp"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());

  QFile junk(dir.filePath("junk.bmp"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  DiagramWindow bad;
  EXPECT_FALSE(bad.loadPicture(junk.fileName()));
  EXPECT_FALSE(bad.lastError().isEmpty());
}

TEST(DiagramWindow, MetafileRendersThroughSvg) {
  if (QStandardPaths::findExecutable("wmf2svg").isEmpty()) GTEST_SKIP() << "libwmf-bin is not installed";
  QTemporaryDir dir;
  const QString file = dir.filePath("deck.WMF");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(rectangleMetafile());
  out.close();
  DiagramWindow window;
  ASSERT_TRUE(window.loadPicture(file)) << window.lastError().toStdString();
  const QImage& picture = window.picture();
  ASSERT_FALSE(picture.isNull());
  // The converter fits the picture to what it draws: the red rectangle, 200 x 100 at its scale.
  EXPECT_EQ(picture.size(), QSize(200, 100));
  const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
}

TEST(DiagramWindow, PrintedSizeScalesScreenToPrinterPixels) {
  EXPECT_EQ(DiagramPrintSize({400, 300}, 600, 96.0), QSize(2500, 1875));
  EXPECT_EQ(DiagramPrintSize({1, 3}, 120, 96.0), QSize(1, 4));  // 1.25 -> 1, 3.75 -> 4
  EXPECT_EQ(DiagramPrintSize({2, 6}, 120, 96.0), QSize(2, 8));  // 2.5 -> 2 (halves to even), 7.5 -> 8
}

TEST(AboutBox, TextsOfEveryShowingAndThePictureAtItsDesignSize) {
  // Above 96 pixels per inch the picture is taken back to about its 117 design pixels.
  struct Case {
    int ppi, side;
  } cases[] = {{72, 117}, {96, 117}, {120, 93}, {144, 78}, {192, 58}};
  for (const auto& c : cases) EXPECT_EQ(DesignPictureSide(117, c.ppi), c.side) << c.ppi;

  AboutBox about;
  EXPECT_EQ(about.windowTitle(), "About ZOQEdit");
  EXPECT_EQ(about.Label1->text(), "ZOQEdit");
  EXPECT_EQ(about.Sun->size(), QSize(117, 117));  // the offscreen screen has 96 pixels per inch
  ShellClosing = true;
  VersionText.clear();
  about.show();
  EXPECT_EQ(about.Label2->text(), "An Editor Program for ZOQMIX");
  EXPECT_EQ(about.Version->text(), "Version 4.116");
  EXPECT_EQ(VersionText, "4.116");
  EXPECT_FALSE(ShellClosing);
  about.hide();
}

TEST(AboutBox, CentredOnTheScreenNotOnItsOwner) {
  QWidget owner;  // like the main window at start-up: not yet shown, off the screen's centre
  owner.setGeometry(0, 0, 300, 200);
  AboutBox about(&owner);
  about.show();
  const QPoint centre = about.screen()->availableGeometry().center();
  EXPECT_LE((about.frameGeometry().center() - centre).manhattanLength(), 2)
      << about.frameGeometry().center().x() << "," << about.frameGeometry().center().y();
  about.hide();
}
