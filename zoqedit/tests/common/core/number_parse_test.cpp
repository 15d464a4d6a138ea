// Number parsing, the INF spelling, blank trimming and the range check of edit fields.
#include <gtest/gtest.h>

#include "common/core/edit_value_check.h"
#include "common/core/extended_real.h"
#include "common/core/number_parse.h"
#include "common/core/number_text.h"

using namespace zoqedit;

// A failure code is the 1-based position of the character that stopped the parse: "5,0" stops at
// the comma and gives 2. Text that ends too early gives one past its end, so "1e" gives 3 and ""
// gives 1. Leading blanks are skipped, but a trailing one is an error. A number too large for the
// type reports position 1.
TEST(StrToExtended, ValuesAndErrorPositions) {
  struct Case {
    const char* text;
    int code;
    long double value;
  } cases[] = {
      {"5.", 0, 5.0L},      {"12.5", 0, 12.5L},       {"-1.5E-3", 0, -1.5e-3L}, {" 12", 0, 12.0L},
      {".5", 0, 0.5L},      {"+7e+2", 0, 700.0L},     {"5,0", 2, 0},            {"", 1, 0},
      {"abc", 1, 0},        {"12 ", 3, 0},            {"1e", 3, 0},             {"1.2.3", 4, 0},
      {"-", 2, 0},          {"1e5000", 1, 0},         {"0x10", 2, 0},
  };
  for (const auto& c : cases) {
    // No row expects either start value, so a call that forgets to set an output shows up.
    long double v = -99;
    int code = -1;
    StrToExtended(c.text, v, code);
    EXPECT_EQ(code, c.code) << c.text;
    EXPECT_EQ(v, c.code == 0 ? c.value : -99.0L) << c.text;  // unchanged on failure
  }
}

TEST(TryStrToExt, WholeTextWithOptionalBlanks) {
  long double v = 0;
  EXPECT_TRUE(TryStrToExt(" 1.5 ", v));
  EXPECT_EQ(v, 1.5L);
  // Neither failing call may touch v, so the 3 has to survive both.
  v = 3;
  EXPECT_FALSE(TryStrToExt("1.5x", v));
  EXPECT_FALSE(TryStrToExt(" ", v));
  EXPECT_EQ(v, 3.0L);
}

// INF is matched in any letter case with at most a minus in front; a blank, a plus or a longer
// word fails. "1e99" yields the sentinel itself, so that number and the word cannot be told apart
// afterwards.
TEST(StrToExtInf, InfSpellingsAndPlainNumbers) {
  struct Case {
    const char* text;
    bool ok;
    long double value;
  } cases[] = {
      {"INF", true, InfinitySentinel},  {"inf", true, InfinitySentinel}, {"Inf", true, InfinitySentinel},
      {"-iNF", true, -InfinitySentinel}, {"1e99", true, InfinitySentinel}, {"2.5", true, 2.5L},
      {" INF", false, 0},              {"+INF", false, 0},                {"INFINITY", false, 0},
      {"x", false, 0},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected result, so a call that never sets it fails the row.
    bool ok = !c.ok;
    const long double v = StrToExtInf(c.text, ok);
    EXPECT_EQ(ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  bool ok = false;
  EXPECT_EQ(FormatDecForm({DecStyle::FloatDecimal, 3}, StrToExtInf("1e99", ok)), "inf");
}

// The last row gives its length because a plain C string would end at the leading zero byte. 0x7F
// is not trimmed, and blanks between characters stay.
TEST(TrimBlanks, ControlCharactersAndBlanksGoFromBothEnds) {
  struct Case {
    QByteArray in, out;
  } cases[] = {
      {" \t a b \r\n", "a b"}, {" \t \t", ""}, {"", ""}, {"x", "x"}, {QByteArray("\0\x1F!\x7F", 4), "!\x7F"},
  };
  for (const auto& c : cases) {
    QByteArray bytes = c.in;
    TrimBlanks(bytes);
    EXPECT_EQ(bytes, c.out);
    QString text = QString::fromLatin1(c.in);
    TrimBlanks(text);
    EXPECT_EQ(text, QString::fromLatin1(c.out));
  }
}

// Kind 1 wants more than min, and kind 2 accepts min too. Kind 3 includes both limits, 5 excludes
// both, and 65 includes min but not max. Kinds 0, 7 and 64 let a number outside the limits pass,
// while -1 refuses even 0.5 within 0 to 1. Text that is no number fails under kind 0 as well.
TEST(CheckEditText, RangeKinds) {
  struct Case {
    const char* text;
    int kind;
    long double min, max;
    bool ok;
  } cases[] = {
      {"10", 1, 10, 0, false},      {"10.0001", 1, 10, 0, true}, {"10", 2, 10, 0, true},
      {"9.9", 2, 10, 0, false},     {"0", 65, 0, 1, true},       {"1", 65, 0, 1, false},
      {"1", 3, 0, 1, true},         {"1.01", 3, 0, 1, false},    {"-0.1", 6, 0, 5, false},
      {"5", 6, 0, 5, true},         {"1", 4, 0, 1, true},        {"2", 4, 0, 1, false},
      {"0", 5, 0, 1, false},        {"0.5", 5, 0, 1, true},      {"1", 5, 0, 1, false},
      {"-1e30", 0, 0, 0, true},     {"123", 7, 0, 1, true},      {"123", 64, 0, 1, true},
      {"0.5", -1, 0, 1, false},     {"", 0, 0, 0, false},        {"abc", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const EditValueCheck r = CheckEditText(c.text, c.kind, c.min, c.max);
    EXPECT_EQ(r.ok, c.ok) << '"' << c.text << "\" kind " << c.kind;
    // A rejected text hands back 0 and not the number read: "9.9" against a minimum of 10 gives 0.
    if (!r.ok) {
      EXPECT_EQ(r.value, 0.0L);
    }
  }
  EXPECT_EQ(CheckEditText("2.5", 3, 0, 5).value, 2.5L);
}
