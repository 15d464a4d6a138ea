#include "common/core/deck_editing.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// The choice is made once for the block, not line by line. When marks are added, a line that has
// one gets a second, so its own mark is not lost.
TEST(CommentToggle, FirstLineDecidesTheDirection) {
  struct Case {
    const char* name;
    QStringList lines;
    bool adds;
    QStringList expected;
  };
  const Case cases[] = {
      {"first commented: remove where present",
       {"*\\UNIT 1", "PARAMETERS 2", "*\\INPUTS 1"},
       false,
       {"UNIT 1", "PARAMETERS 2", "INPUTS 1"}},
      {"first plain: all get it, also commented ones",
       {"UNIT 1", "*\\PARAMETERS 2", "END"},
       true,
       {"*\\UNIT 1", "*\\*\\PARAMETERS 2", "*\\END"}},
      {"prefix only at the very start", {" *\\UNIT 1"}, true, {"*\\ *\\UNIT 1"}},
      {"a lone asterisk is no prefix", {"*UNIT 1"}, true, {"*\\*UNIT 1"}},
      {"empty line", {""}, true, {"*\\"}},
  };
  for (const Case& c : cases) {
    const CommentToggle t = toggleComment(c.lines);
    EXPECT_EQ(t.adds, c.adds) << c.name;
    EXPECT_EQ(t.lines, c.expected) << c.name;
  }
}

TEST(CommentToggle, LinesConcerned) {
  const QString text = "ab\ncd\nef";  // lines start at 0, 3, 6
  struct Case {
    qsizetype start, end;
    int first, last;
  };
  const Case cases[] = {
      {0, 1, 0, 0}, {1, 4, 0, 1}, {0, 3, 0, 1},  // ends at the start of line 2: that line is taken
      {3, 8, 1, 2}, {4, 5, 1, 1}, {7, 8, 2, 2},
  };
  for (const Case& c : cases) {
    const LineSpan span = commentedLines(text, c.start, c.end);
    EXPECT_EQ(span.first, c.first) << c.start << "-" << c.end;
    EXPECT_EQ(span.last, c.last) << c.start << "-" << c.end;
  }
}

TEST(EditorTexts, PositionQuestionAndNewName) {
  EXPECT_EQ(positionText(12, 3), "Line:12   Column:3");
  EXPECT_EQ(changedFileQuestion("/r/deck.dck"), "/r/deck.dck has been changed.  Save it?");
  EXPECT_EQ(changedFileQuestion(""), "This file has been changed.  Save it?");
  EXPECT_EQ(newDeckName(1), "NoName1.DCK");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
