// The form window: its pages with and without the source page, the writes and re-reads of a switch,
// a markup error that keeps the source page, the close question, the focus keys and F1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>

#include "../../fake_interaction.h"
#include "../../test_support.h"
#include "../zoqsed_fixtures.h"
#include "common/core/deck_text_file.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "shell/form_source_page.h"
#include "zoqsed/form_controls.h"
#include "zoqsed/form_window.h"
#include "zoqsed/help_dialogs.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;
using zoqedit::test_support::readBytes;
using zoqedit::test_support::writeBytes;

// The numbers on the right count lines from 1, as messages do; the tests index from 0, so the line
// of A is [1]. Items 0 and 1 are on the main page and item 2 is on Loads. The last number of the
// first two fields, 3 and 4, is the help topic F1 looks for.
const QStringList kDeck = {
    "*ZOQSED",                                // 1
    "A= 5.0000000000000E-01",                 // 2
    "*|First|h|s|0|3600|0|1.00|3",            // 3
    "B= 2.0000000000000E+00",                 // 4
    "*|Second|m|ft|0|3.28|0|10.0|4",          // 5
    "*|<TABWINDOW NAME=\"Loads\">",           // 6
    "C= 1.0000000000000E+00",                 // 7
    "*|Third|kW|W|0|1000|0|10.0|0",           // 8
    "*|</TABWINDOW>",                         // 9
};

// Plays the owner of the window: saved stands for the scratch copy, and the two services refresh
// it from the deck or write it back while counting the calls.
class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GeneralSettings.UnitSystem = 1;
    MakeSourcePage = DeckEditorSourcePage;
    deck = folder.write("case.zqd", kDeck);
    saved = readBytes(deck);
    // As saved moves along with each refresh, a deck equal to saved means that nothing was written
    // since the last refresh, not since the test began.
    services.refreshScratch = [this](const QString&) { saved = readBytes(deck); ++scratchRefreshes; };
    services.restoreScratch = [this](const QString& d) {
      writeBytes(d, saved);
      ++restores;
      return true;
    };
  }
  // The factory is global, so it is withdrawn for the tests that follow.
  void TearDown() override { MakeSourcePage = nullptr; }

  std::unique_ptr<TZOQSEDForm> open(bool source) {
    auto form = std::make_unique<TZOQSEDForm>(source, services);
    EXPECT_TRUE(form->ReadDeck(deck));
    form->resize(800, 600);
    form->show();
    return form;
  }
  TInput* field(TZOQSEDForm& form, int item) { return form.view()->controlsOf(item).value; }
  void edit(TZOQSEDForm& form, int item, const QString& text) {
    TInput* f = field(form, item);
    f->setText(text);
    // Qt sends textEdited only for typing, not for setText, so it is sent by hand to make the
    // change count as the user's.
    emit f->textEdited(text);
  }
  // Reads the file on disk, so a test sees what was really written and not what the window holds.
  QStringList deckLines() {
    QStringList lines;
    readTextLines(deck, lines);
    return lines;
  }

  FakeInteraction user;
  DeckFolder folder;
  QString deck;
  QByteArray saved;
  FormWindowServices services;
  int scratchRefreshes = 0, restores = 0;
};

TEST_F(FormWindowTest, WithoutASourcePageTheTabsAreTheFormsPages) {
  auto form = open(false);
  EXPECT_EQ(form->kind(), WindowKind::FormPage);
  EXPECT_EQ(form->view()->count(), 2);
  EXPECT_EQ(form->view()->tabText(0), QString("Main"));
  EXPECT_FALSE(form->hasEditor());
  form->showPage(1);
  form->showPage(0);
  EXPECT_EQ(readBytes(deck), saved);  // switches write nothing without a source page
}

TEST_F(FormWindowTest, SwitchingToTheSourceWritesTheFormAndBackReadsTheText) {
  auto form = open(true);
  // The source page adds a tab in front, yet showPage(0) below still means the form's first page:
  // page numbers do not count the source.
  ASSERT_EQ(form->view()->count(), 3);
  EXPECT_EQ(form->view()->tabText(0), QString("Source"));
  EXPECT_EQ(form->kind(), WindowKind::FormPage);

  form->showSource();  // nothing changed: nothing written
  EXPECT_EQ(form->kind(), WindowKind::FormSource);
  EXPECT_EQ(readBytes(deck), saved);

  form->showPage(0);
  edit(*form, 0, "0.25");
  form->showSource();
  EXPECT_EQ(deckLines()[1], QString("A= 2.5000000000000E-01"));
  EXPECT_EQ(form->source()->lines()[1], QString("A= 2.5000000000000E-01"));

  // A value edited in the text is in the form after the switch back.
  auto* text = form->source()->window()->findChild<QPlainTextEdit*>();
  QTextCursor cursor(text->document()->findBlockByNumber(3));
  cursor.select(QTextCursor::LineUnderCursor);
  cursor.insertText("B= 7");
  form->showPage(0);
  EXPECT_EQ(form->kind(), WindowKind::FormPage);
  // The field shows the number in its own format, while the deck keeps the line as it was typed.
  EXPECT_EQ(field(*form, 1)->text(), QString("7.0"));
  EXPECT_EQ(deckLines()[3], QString("B= 7"));
}

TEST_F(FormWindowTest, AMarkupErrorInTheTextKeepsTheSourcePageAndTheSavedDeck) {
  auto form = open(true);
  form->showSource();
  auto* text = form->source()->window()->findChild<QPlainTextEdit*>();
  QTextCursor cursor(text->document()->findBlockByNumber(8));
  cursor.select(QTextCursor::LineUnderCursor);
  cursor.insertText("*|]");  // a group close without a group
  form->showPage(0);
  EXPECT_TRUE(form->showsSource());
  // The deck on disk goes back to the saved bytes, while the editor keeps the faulty text for the
  // user to correct.
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(readBytes(deck), saved);
  ASSERT_FALSE(user.messages.empty());
  EXPECT_EQ(user.messages.back().text, QString("Line 9.  Group close command encountered with no open group."));
  EXPECT_EQ(text->textCursor().selectedText(), QString("*|]"));  // the error line is selected
  EXPECT_EQ(text->document()->findBlockByNumber(8).text(), QString("*|]"));  // the edit stays
}

TEST_F(FormWindowTest, TheCloseQuestionInBothModes) {
  struct Case {
    bool source;
    MessageAnswer answer;
    bool closes;
    int restores;
    bool written;
  };
  // Yes writes and closes, No closes after one restore, and Cancel neither writes nor restores and
  // keeps the window open. The source page makes no difference.
  const Case cases[] = {
      {false, MessageAnswer::Yes, true, 0, true},  {false, MessageAnswer::No, true, 1, false},
      {false, MessageAnswer::Cancel, false, 0, false}, {true, MessageAnswer::Yes, true, 0, true},
      {true, MessageAnswer::No, true, 1, false},   {true, MessageAnswer::Cancel, false, 0, false},
  };
  for (const Case& c : cases) {
    // The Yes cases leave a changed deck behind, so each case begins with a fresh one, and saved
    // and the counter are set to match.
    writeBytes(deck, QStringList(kDeck).join("\r\n").toLatin1() + "\r\n");
    saved = readBytes(deck);
    restores = 0;
    auto form = open(c.source);
    EXPECT_TRUE(form->mayClose());  // unchanged: nothing asked
    edit(*form, 0, "0.75");
    user.messages.clear();
    user.answers = {c.answer};
    EXPECT_EQ(form->mayClose(), c.closes) << c.source << int(c.answer);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, deck + " has been changed.  Save it?");
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(deckLines()[1] == "A= 7.5000000000000E-01", c.written);
  }
}

// The user says Yes, but the text is no number: the failed check must cancel the close as well, or
// the edit would be lost. The deck and the scratch copy stay untouched.
TEST_F(FormWindowTest, ASaveThatFailsItsCheckKeepsTheWindowOpen) {
  auto form = open(false);
  edit(*form, 0, "abc");
  user.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(form->mayClose());
  EXPECT_EQ(user.messages.back().text, QString("Illegal character in input"));
  EXPECT_EQ(readBytes(deck), saved);
  EXPECT_EQ(scratchRefreshes, 0);
}

TEST_F(FormWindowTest, SavesRefreshTheScratchCopyAndUnitsSwitchOnTheValuesHeld) {
  auto form = open(false);
  edit(*form, 0, "0.123456");
  form->convertUnits(1, 2);
  // 0.123456 * 3600 = 444.4416, shown with two decimals.
  EXPECT_EQ(field(*form, 0)->text(), QString("444.44"));
  EXPECT_EQ(form->view()->controlsOf(0).unit->text(), QString("s"));
  form->convertUnits(2, 1);
  EXPECT_EQ(field(*form, 0)->text(), QString("0.12"));
  EXPECT_TRUE(form->DCKChanged());
  ASSERT_TRUE(form->saveWindow());
  EXPECT_EQ(scratchRefreshes, 1);
  // The value written is the one typed, not the 0.12 shown. Converting the displayed 444.44 back
  // would have given 0.1234555... instead, so the units must switch on the value held behind the
  // text.
  EXPECT_EQ(deckLines()[1], QString("A= 1.2345600000000E-01"));
  EXPECT_FALSE(form->DCKChanged());
}

TEST_F(FormWindowTest, KeysMoveTheFocusAndSwitchPagesAndF1OpensTheFieldsHelp) {
  // The help file bears the deck's name, and its topics match the last numbers in the markup of
  // the two fields.
  folder.write("case.hlp", {".TOPIC=3", "Help of the", "first field.", ".TOPIC=4", "Second."});
  auto form = open(false);
  QApplication::setActiveWindow(form.get());
  if (!QTest::qWaitForWindowActive(form.get())) GTEST_SKIP() << "no window focus on this platform";
  TInput* first = field(*form, 0);
  TInput* second = field(*form, 1);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Up);  // the first field keeps the focus
  EXPECT_TRUE(first->hasFocus());
  QTest::keyClick(first, Qt::Key_Down);
  EXPECT_TRUE(second->hasFocus());
  QTest::keyClick(second, Qt::Key_Down);  // the last one too
  EXPECT_TRUE(second->hasFocus());
  QTest::keyClick(second, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_TRUE(first->hasFocus());
  QTest::keyClick(first, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_TRUE(second->hasFocus());
  QTest::keyClick(second, Qt::Key_PageUp);  // both fields are within one height of the view
  EXPECT_TRUE(first->hasFocus());
  QTest::keyClick(first, Qt::Key_PageDown);
  EXPECT_TRUE(second->hasFocus());

  QString shown, caption;
  // Runs while the dialog is open and copies its texts, because the dialog is not at hand once the
  // key press returns. The cast holds only as long as help is the one modal dialog this test
  // opens.
  user.onModal = [&](QDialog& d) {
    caption = d.windowTitle();
    shown = static_cast<THelpDlg&>(d).Info1->toPlainText();
  };
  QTest::keyClick(second, Qt::Key_F1);
  EXPECT_EQ(caption, QString("Second"));
  EXPECT_EQ(shown, QString("Second."));
  QTest::keyClick(second, Qt::Key_Up);
  QTest::keyClick(first, Qt::Key_F1);
  // The two lines of the topic come out as one, joined by a blank.
  EXPECT_EQ(shown, QString("Help of the first field."));

  QTest::keyClick(first, Qt::Key_Right);  // the window previews the keys of its fields
  EXPECT_EQ(form->view()->shownPage(), 1);
  // Sent to the field on the second page, since the fields of the first are no longer shown.
  QTest::keyClick(form->view()->controlsOf(2).value, Qt::Key_Left);
  EXPECT_EQ(form->view()->shownPage(), 0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
