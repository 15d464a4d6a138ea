/*
 * Checks find and replace as functions on a string. findStartPosition turns selection and caret
 * into an offset, findForward looks for the next hit from an offset, and planReplace works out the
 * edits, their count and the next hit but leaves the text alone. The tests carry out the edits on
 * a copy and compare the result. Positions count from zero, and a selection is a start with a
 * length.
 */
#include "common/core/deck_search.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// Carries out the edits in list order, each on the text the earlier ones left behind. Their
// offsets must fit that: with "a" replaced by "aa" in "aa", edits listed from the front need the
// starts 0 and 2, not 0 and 1.
QString applied(QString text, const ReplaceResult& result) {
  for (const TextEdit& edit : result.edits) text.replace(edit.range.start, edit.range.length, edit.replacement);
  return text;
}

struct FindCase {
  const char* name;
  const char* text;
  const char* what;
  qsizetype from;
  // The first flag is match case, the second whole words; {} leaves both off.
  SearchOptions options;
  qsizetype expectedStart;  // -1: no hit
};

// The search does not wrap round: from offset 3 the UNIT at 0 is not found. A start behind the end
// of the text gives no hit instead of an error. For whole words the UNIT inside COMMUNITY at 4 is
// passed over and the one at 10 is taken.
TEST(FindForward, Table) {
  const FindCase cases[] = {
      {"first hit from the start", "UNIT 1\nunit 2", "unit", 0, {}, 0},
      {"match case skips other case", "UNIT 1\nunit 2", "unit", 0, {true, false}, 7},
      {"starts at from", "UNIT 1\nUNIT 2", "UNIT", 1, {}, 7},
      {"hit exactly at from", "UNIT 1\nUNIT 2", "UNIT", 7, {}, 7},
      {"forward only", "UNIT 1\nEND", "UNIT", 3, {}, -1},
      {"whole word skips part of word", "COMMUNITY UNIT", "unit", 0, {false, true}, 10},
      {"whole word at text end", "X UNIT", "UNIT", 0, {false, true}, 2},
      {"underscore joins a word", "NAN_CHECK CHECK", "CHECK", 0, {false, true}, 10},
      {"not found", "abc", "x", 0, {}, -1},
      {"empty needle finds nothing", "abc", "", 0, {}, -1},
      {"from beyond the end", "abc", "a", 5, {}, -1},
  };
  for (const FindCase& c : cases) {
    const auto hit = findForward(c.text, c.what, c.from, c.options);
    if (c.expectedStart < 0) {
      EXPECT_FALSE(hit.has_value()) << c.name;
    } else {
      // ASSERT leaves the test here, so an empty result is not dereferenced below.
      ASSERT_TRUE(hit.has_value()) << c.name;
      EXPECT_EQ(hit->start, c.expectedStart) << c.name;
      EXPECT_EQ(hit->length, qsizetype(strlen(c.what))) << c.name;
    }
  }
}

// A selection takes precedence over the mode: {4, 3} gives its end, 7, even for AtTop with the
// caret at 4.
TEST(FindStart, EditorStartsAtCaretViewerAtTopBothAfterSelection) {
  EXPECT_EQ(findStartPosition({0, 0}, 12, FindStart::AtCaret), 12);
  EXPECT_EQ(findStartPosition({0, 0}, 12, FindStart::AtTop), 0);
  EXPECT_EQ(findStartPosition({4, 3}, 7, FindStart::AtCaret), 7);
  EXPECT_EQ(findStartPosition({4, 3}, 4, FindStart::AtTop), 7);
}

TEST(Replace, SelectionEqualToFindTextIsReplacedThenNextHitSelected) {
  const QString text = "UNIT 1\nUNIT 2\nUNIT 3";
  // The last argument is false for a single replacement and true for replacing all hits.
  const ReplaceResult r = planReplace(text, {0, 4}, "UNIT", "TYPE", {}, false);
  EXPECT_EQ(r.replacedCount, 1);
  EXPECT_EQ(applied(text, r), "TYPE 1\nUNIT 2\nUNIT 3");
  ASSERT_TRUE(r.nextHit);
  EXPECT_EQ(*r.nextHit, (TextRange{7, 4}));
  EXPECT_FALSE(r.beep());
}

// The next hit is given for the text after the edit: the second "ab" stood at 3 and the two added
// characters move it to 5.
TEST(Replace, NextHitAccountsForALongerReplacement) {
  const QString text = "ab ab";
  const ReplaceResult r = planReplace(text, {0, 2}, "ab", "abcd", {}, false);
  ASSERT_TRUE(r.nextHit);
  EXPECT_EQ(applied(text, r).mid(r.nextHit->start, r.nextHit->length), "ab");
  EXPECT_EQ(r.nextHit->start, 5);
}

// The first press then works like a find: it changes nothing and selects the hit, which a second
// press would replace.
TEST(Replace, SelectionOtherThanFindTextOnlySelectsTheNextHit) {
  const QString text = "END\nUNIT 1";
  const ReplaceResult r = planReplace(text, {0, 3}, "UNIT", "TYPE", {}, false);
  EXPECT_EQ(r.replacedCount, 0);
  ASSERT_TRUE(r.nextHit);
  EXPECT_EQ(*r.nextHit, (TextRange{4, 4}));
}

TEST(Replace, MatchCaseIsHonouredForTheSelection) {
  const QString text = "unit 1\nUNIT 2";
  const ReplaceResult withCase = planReplace(text, {0, 4}, "UNIT", "TYPE", {true, false}, false);
  EXPECT_EQ(withCase.replacedCount, 0);
  EXPECT_EQ(applied(text, withCase), text);
  ASSERT_TRUE(withCase.nextHit);
  EXPECT_EQ(withCase.nextHit->start, 7);

  const ReplaceResult anyCase = planReplace(text, {0, 4}, "UNIT", "TYPE", {}, false);
  EXPECT_EQ(anyCase.replacedCount, 1);
}

// It beeps despite the replacement, because no further hit is left to select.
TEST(Replace, LastHitReplacedBeeps) {
  const ReplaceResult r = planReplace("UNIT 1", {0, 4}, "UNIT", "TYPE", {}, false);
  EXPECT_EQ(r.replacedCount, 1);
  EXPECT_TRUE(r.beep());
}

struct ReplaceAllCase {
  const char* name;
  const char* text;
  TextRange selection;
  const char* find;
  const char* replace;
  SearchOptions options;
  const char* expected;
  int count;
};

// The selection is included only if it is a hit itself: {2, 1} in "a a a a" changes three, while
// "xa" at {4, 2} is skipped and just the last "a" changes. The search goes on behind the inserted
// text, or replacing "a" by "aa" would not end. In " a a" the second " a" follows the replacement,
// so "-" allows it as a whole word and "x" does not; after an emptied hit the character in front
// of it counts.
TEST(ReplaceAll, Table) {
  const ReplaceAllCase cases[] = {
      {"every hit after the caret", "UNIT 1\nunit 2\nUNIT 3", {0, 0}, "unit", "TYPE", {}, "TYPE 1\nTYPE 2\nTYPE 3", 3},
      {"with match case", "UNIT 1\nunit 2\nUNIT 3", {0, 0}, "unit", "TYPE", {true, false}, "UNIT 1\nTYPE 2\nUNIT 3", 1},
      {"only after the selection", "a a a a", {2, 1}, "a", "b", {}, "a b b b", 3},
      {"not behind a selection that differs", "a a xa a", {4, 2}, "a", "b", {}, "a a xa b", 1},
      {"replacement holding the find text is not searched again", "aa", {0, 0}, "a", "aa", {}, "aaaa", 2},
      {"whole words only", "UNIT COMMUNITY UNIT", {0, 0}, "unit", "U", {false, true}, "U COMMUNITY U", 2},
      // A hit right behind a replacement is bounded by the replacement's last character.
      {"whole word behind an inserted non-word character", " a a", {0, 0}, " a", "-", {false, true}, "--", 2},
      {"no whole word behind an inserted word character", " a a", {0, 0}, " a", "x", {false, true}, "x a", 1},
      {"whole word behind an emptied hit", "- a a", {0, 0}, " a", "", {false, true}, "-", 2},
      {"nothing to replace", "END", {0, 0}, "UNIT", "TYPE", {}, "END", 0},
  };
  for (const ReplaceAllCase& c : cases) {
    const ReplaceResult r = planReplace(c.text, c.selection, c.find, c.replace, c.options, true);
    EXPECT_EQ(applied(c.text, r), QString(c.expected)) << c.name;
    EXPECT_EQ(r.replacedCount, c.count) << c.name;
    // Replacing all leaves no next hit to select, so it beeps whether the count is 3 or 0.
    EXPECT_TRUE(r.beep()) << c.name;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
