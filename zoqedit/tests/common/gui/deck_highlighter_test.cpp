/*
 * Loads decks into a real QPlainTextEdit and reads back the colours that DeckHighlighter leaves in
 * the layouts of the text blocks. The test deck repeats four kinds of line, so the expected colour
 * follows from the line number alone. The main question is when colour arrives: at once for lines
 * first in view or just edited, with the next paint after a scroll or jump, and for the rest while
 * the event loop idles or when colourAll is called.
 */
#include "common/deck_highlighter.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// Four kinds in turn, so that a line's number says what colour it must have.
QString longDeck(int lines) {
  static const char* const kinds[] = {"VERSION 16", "* a comment", "x = 3", "*|#off"};
  QStringList text;
  for (int i = 0; i < lines; ++i) text << QString::fromLatin1(kinds[i % 4]);
  return text.join(u'\n');
}

// The looks give colours with red in the low byte, so the keyword's 0xFF0000 is this blue.
const QColor kKeyword(0, 0, 255), kComment(0, 128, 0), kDisabled(128, 128, 128);

class DeckHighlighterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without wrapping, each line of the deck takes one row, so scroll positions match line
    // numbers.
    editor_.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_.resize(400, 300);
    editor_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
    highlighter_ = new DeckHighlighter(&editor_);
    DeckTextLooks looks{};
    looks[std::size_t(DeckLineKind::Markup)] = {0xFF0000, TextStyle::Normal};
    looks[std::size_t(DeckLineKind::DisabledMarkup)] = {0x808080, TextStyle::Normal};
    looks[std::size_t(DeckLineKind::Comment)] = {0x008000, TextStyle::Normal};
    looks[std::size_t(DeckLineKind::Keyword)] = {0xFF0000, TextStyle::Bold};
    highlighter_->setLooks({"VERSION"}, looks);
  }

  // An invalid colour means either a plain line or one not coloured yet, so lines such as "x = 3"
  // cannot tell the two apart.
  QColor colourOf(int line) const {
    const auto formats = editor_.document()->findBlockByNumber(line).layout()->formats();
    return formats.isEmpty() ? QColor() : formats.front().format.foreground().color();
  }
  static QColor expectedColour(int line) {
    switch (line % 4) {
      case 0: return kKeyword;
      case 1: return kComment;
      case 3: return kDisabled;
      default: return QColor();
    }
  }
  // Draws the view now, as the window system would after a scroll or a jump.
  void paintView() { editor_.viewport()->repaint(); }
  int lineAtTop() const { return editor_.cursorForPosition(QPoint(0, 0)).blockNumber(); }
  void expectViewColoured() const {
    const int top = lineAtTop();
    // Ten lines in a row hold each of the four kinds at least twice.
    for (int line = top; line < top + 10; ++line) EXPECT_EQ(colourOf(line), expectedColour(line)) << line;
  }

  QPlainTextEdit editor_;
  DeckHighlighter* highlighter_ = nullptr;
};

TEST_F(DeckHighlighterTest, ALongDeckIsColouredWhereTheUserLooksAndTheRestWhenIdle) {
  constexpr int kLines = 20000;
  editor_.setPlainText(longDeck(kLines));
  // Nothing has been painted since the load, so setPlainText itself must have led to these
  // colours.
  for (int line = 0; line < 8; ++line) EXPECT_EQ(colourOf(line), expectedColour(line)) << line;
  EXPECT_FALSE(highlighter_->allColoured());  // the load did not colour every line

  // Scrolled to the end.
  editor_.verticalScrollBar()->setValue(editor_.verticalScrollBar()->maximum());
  paintView();
  EXPECT_GT(lineAtTop(), kLines - 100);
  expectViewColoured();

  // A jump to a line, as Find or Go to line makes it.
  QTextCursor cursor(editor_.document()->findBlockByNumber(12345));
  editor_.setTextCursor(cursor);
  editor_.ensureCursorVisible();
  paintView();
  // The view came from the end of the deck, so it must have moved up at least as far as the target
  // line.
  EXPECT_LE(lineAtTop(), 12345);
  expectViewColoured();

  // Idle time colours the rest.
  for (int i = 0; i < 10000 && !highlighter_->allColoured(); ++i) QCoreApplication::processEvents();
  // The loop gives up after 10000 rounds, so a highlighter that never finishes fails here instead
  // of hanging the run.
  ASSERT_TRUE(highlighter_->allColoured());
  // 97 leaves remainder 1 when divided by 4, so successive samples pass through all four kinds.
  for (int line = 0; line < kLines; line += 97) EXPECT_EQ(colourOf(line), expectedColour(line)) << line;
}

TEST_F(DeckHighlighterTest, AnEditedLineTakesTheColourOfItsNewKindAtOnce) {
  editor_.setPlainText(longDeck(40));
  struct Case {
    int line;
    QString text;
    QColor colour;
  } cases[] = {
      {2, "* now a comment", kComment},
      {1, "VERSION 17", kKeyword},
      {0, "x = 1", QColor()},
      {3, "*|#off again", kDisabled},
  };
  for (const Case& c : cases) {
    QTextCursor cursor(editor_.document()->findBlockByNumber(c.line));
    cursor.select(QTextCursor::LineUnderCursor);
    cursor.insertText(c.text);
    // No events run between the edit and this check, so the colour must be set within the edit.
    EXPECT_EQ(colourOf(c.line), c.colour) << c.text.toStdString();
  }
  // A pasted run of lines is coloured where it lands.
  QTextCursor end(editor_.document());
  end.movePosition(QTextCursor::End);
  end.insertText("\n* pasted\nVERSION 1");
  EXPECT_EQ(colourOf(40), kComment);
  EXPECT_EQ(colourOf(41), kKeyword);
}

TEST_F(DeckHighlighterTest, PrintingColoursEveryLineAtOnceAndNewLooksRecolourTheView) {
  constexpr int kLines = 5000;
  editor_.setPlainText(longDeck(kLines));
  highlighter_->colourAll();
  EXPECT_TRUE(highlighter_->allColoured());
  // ASSERT stops at the first wrong line, where EXPECT could print thousands of messages.
  for (int line = 0; line < kLines; ++line) ASSERT_EQ(colourOf(line), expectedColour(line)) << line;

  DeckTextLooks looks{};
  looks[std::size_t(DeckLineKind::Keyword)] = {0x00FF00, TextStyle::Normal};
  highlighter_->setLooks({"VERSION"}, looks);
  EXPECT_EQ(colourOf(0), QColor(0, 255, 0));
  EXPECT_FALSE(highlighter_->allColoured());  // the lines out of view follow while idle
  highlighter_->colourAll();
  // 4996 is a multiple of 4, so this is the last keyword line.
  EXPECT_EQ(colourOf(kLines - 4), QColor(0, 255, 0));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
