/*
 * Drives the viewer window against a small file that the fixture writes to a temporary folder
 * before each test. The viewer is never handed user_, yet the beeps and messages it raises are
 * counted there, so the fixture has to own that object while a viewer is at work.
 */
#include "shell/text_viewer_window.h"

#include "common/find_replace_dialog.h"
#include "../../test_support.h"
#include "../../fake_interaction.h"
#include "common/core/number_text.h"
#include "common/core/settings.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using zoqedit::testing::FakeInteraction;

class TextViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.filePath("deck.LST");
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The CRLF line ends and the final line end matter: the viewer is expected to show single
    // newlines and no empty fourth line.
    file.write("UNIT 1\r\n\tTYPE 952\r\nUNIT 2\r\n");
  }

  QTemporaryDir dir_;
  QString path_;
  FakeInteraction user_;
};

TEST_F(TextViewer, ShowsTheFileReadOnly) {
  TextViewerWindow viewer(WindowKind::Log);
  ASSERT_TRUE(viewer.load(path_));
  EXPECT_EQ(viewer.kind(), WindowKind::Log);
  EXPECT_EQ(viewer.windowTitle(), path_);
  EXPECT_EQ(viewer.viewer()->toPlainText(), "UNIT 1\n\tTYPE 952\nUNIT 2");
  EXPECT_TRUE(viewer.viewer()->isReadOnly());
  EXPECT_EQ(TextViewerWindow().kind(), WindowKind::Listing);
}

TEST_F(TextViewer, FindStartsAtTheTopWithoutASelection) {
  TextViewerWindow viewer;
  ASSERT_TRUE(viewer.load(path_));
  // Lower case on purpose: with the default options it has to find the upper-case UNIT.
  viewer.findDialog()->setFindText("unit");
  QTextCursor caret(viewer.viewer()->document());
  caret.setPosition(10);
  viewer.viewer()->setTextCursor(caret);  // a caret without a selection does not count
  viewer.find();
  // A search from the caret at 10 would have landed on 17; 0 shows that it began at the top.
  EXPECT_EQ(viewer.viewer()->textCursor().selectionStart(), 0);
  viewer.find();
  // The first line takes positions 0 to 6 and the second 7 to 16, each with its newline, so the
  // second UNIT starts at 17.
  EXPECT_EQ(viewer.viewer()->textCursor().selectionStart(), 17);
  viewer.find();
  // No match follows the one at 17, and the search beeps instead of wrapping round to the top.
  EXPECT_EQ(user_.beeps, 1);

  // With the first option on, "unit" no longer matches "UNIT".
  viewer.findDialog()->setOptions({true, false});
  // A fresh cursor stands at 0 with nothing selected, so the next beep means no match at all, not
  // the end of the text.
  viewer.viewer()->setTextCursor(QTextCursor(viewer.viewer()->document()));
  viewer.find();
  EXPECT_EQ(user_.beeps, 2);
}

TEST_F(TextViewer, RepaintShowsTheSettingsFont) {
  GeneralSettings.FontIndex = 1;
  GeneralSettings.FontSize = 10;
  TextViewerWindow viewer;
  ASSERT_TRUE(viewer.load(path_));
  viewer.resize(300, 200);
  EXPECT_EQ(viewer.viewer()->font().pointSize(), 10);
  GeneralSettings.FontSize = 14;
  // Rendering into a pixmap runs the paint code although the window was never shown; the new size
  // is taken over there.
  viewer.grab();  // a repaint
  EXPECT_EQ(viewer.viewer()->font().pointSize(), 14);
  EXPECT_EQ(viewer.viewer()->font().family(), QFont(EditorFontName(1)).family());
  // The settings are global, so the defaults are put back for the tests that follow.
  GeneralSettings = GeneralSettingsRec{};
}

TEST_F(TextViewer, MissingFileIsReported) {
  TextViewerWindow viewer;
  EXPECT_FALSE(viewer.load(dir_.filePath("gone.LST")));
  ASSERT_EQ(user_.messages.size(), 1u);
  EXPECT_EQ(user_.messages[0].kind.icon, MessageIcon::Error);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
