// Number texts by DecForm and the choice of a format for a number of significant digits.
#include <gtest/gtest.h>

#include <limits>

#include "common/core/extended_real.h"
#include "common/core/number_text.h"

using namespace zoqedit;

namespace ZOQ_UNITY_ID {
// The cast is needed because braces refuse to narrow an int parameter to 16 bits.
constexpr DecForm Float(int d) { return {DecStyle::FloatDecimal, static_cast<std::int16_t>(d)}; }
constexpr DecForm Fixed(int d) { return {DecStyle::FixedDecimal, static_cast<std::int16_t>(d)}; }
constexpr DecForm Dflt(int d) { return {DecStyle::Default, static_cast<std::int16_t>(d)}; }
}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

// With zero float digits the value is first rounded to one fraction digit, which is then dropped:
// 9600 becomes 9.6 and prints 9E+03, while 9960 becomes 10.0, carries into the exponent and prints
// 1E+04. The exponent has a sign and at least two digits. A negative value that rounds to zero
// loses its minus, and the default style prints here like the float style.
TEST(FormatDecForm, DigitsExponentAndRounding) {
  struct Case {
    long double value;
    DecForm fmt;
    const char* text;
  } cases[] = {
      {1234.5L, Float(2), "1.23E+03"},
      {1234.5L, Float(0), "1E+03"},  // the fraction digit is cut, not rounded into the lead digit
      {9600.0L, Float(0), "9E+03"},
      {9960.0L, Float(0), "1E+04"},  // ...but the one written fraction digit did round
      {1234.5L, Fixed(2), "1234.50"},
      {-0.001L, Fixed(3), "-0.001"},
      {123456.0L, Dflt(3), "1.235E+05"},
      {9.996L, Float(2), "1.00E+01"},
      {0.5L, Float(2), "5.00E-01"},
      {-2.5e-7L, Float(1), "-2.5E-07"},
      {1e-300L, Float(3), "1.000E-300"},
      {1.5e4000L, Float(1), "1.5E+4000"},
      {std::numeric_limits<long double>::denorm_min(), Float(2), "3.65E-4951"},
      {0.0L, Float(2), "0.00E+00"},
      {0.0L, Fixed(1), "0.0"},
      {2e99L, Float(2), "2.00E+99"},
      {1e30L, Fixed(0), "1000000000000000000000000000000"},
      {1.0L / 3, Fixed(20), "0.33333333333333333300"},  // 18 significant digits, then zeros
      {-0.0001L, Fixed(2), "0.00"},
      {0.006L, Fixed(2), "0.01"},
      {0.004L, Fixed(2), "0.00"},
      {999.96L, Fixed(1), "1000.0"},
      // Ties round away from zero, also those only the 18-digit conversion makes ties.
      {0.125L, Fixed(2), "0.13"},
      {2.5L, Fixed(0), "3"},
      {-2.5L, Fixed(0), "-3"},
      {1.005L, Fixed(2), "1.01"},
      {0.125L, Float(1), "1.3E-01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDecForm(c.fmt, c.value).toStdString(), c.text)
        << "value " << static_cast<double>(c.value) << " style " << int(c.fmt.Style) << " digits " << c.fmt.Digits;
}

// The sentinel has to be caught before any digits are made, in every style and for both signs.
TEST(FormatDecForm, SentinelIsInfWhateverTheFormat) {
  for (DecForm fmt : {Float(2), Fixed(3), Dflt(0)}) {
    EXPECT_EQ(FormatDecForm(fmt, InfinitySentinel), "inf");
    EXPECT_EQ(FormatDecForm(fmt, -InfinitySentinel), "-inf");
  }
  QString s;
  // The nearest representable value below the sentinel must still print as a number, so the test
  // for infinity is an exact comparison and not a threshold somewhat below it.
  FormatDecForm(s, Fixed(2), std::nextafter(InfinitySentinel, 0.0L));
  EXPECT_NE(s, "inf");
}

// Integer digits use up the wanted count: 12.5 at three digits leaves one decimal, and 5000 leaves
// none rather than a negative count. Small values such as 0.05 switch to the float style with n -
// 1 decimals, as the lead digit counts too. The sign plays no part. Zero, which has no logarithm,
// gets one decimal at n = 3, and exactly 1.0 keeps all five at n = 5.
TEST(ChooseDecForm, FormatForSignificantDigits) {
  struct Case {
    int n;
    long double value;
    DecForm fmt;
  } cases[] = {
      {3, 12.5L, Fixed(1)},  {3, 0.5L, Fixed(3)},   {3, 0.05L, Float(2)},  {3, 5000.0L, Fixed(0)},
      {3, 0.0L, Fixed(1)},   {3, 1e-5L, Float(2)},  {3, -1e-6L, Float(2)}, {3, 50000.0L, Fixed(0)},
      {3, -12.5L, Fixed(1)}, {5, 1.0L, Fixed(5)},   {1, 0.05L, Float(0)},  {0, 0.5L, Fixed(0)},
  };
  for (const auto& c : cases) {
    const DecForm got = ChooseDecForm(c.n, c.value);
    EXPECT_EQ(got, c.fmt) << "n " << c.n << " value " << static_cast<double>(c.value) << " got style "
                          << int(got.Style) << " digits " << got.Digits;
  }
  // The examples of the shared routines, as texts.
  EXPECT_EQ(FormatDecForm(ChooseDecForm(3, 0.05L), 0.05L), "5.00E-02");
  EXPECT_EQ(FormatDecForm(ChooseDecForm(3, 0.5L), 0.5L), "0.500");
}

// The exponent comes first and the base second, so (3, 10) is 10 * 10 * 10 = 1000.
TEST(PowerOfBaseAndLog10Ext, RepeatedProductsAndTheFixedConstant) {
  EXPECT_EQ(PowerOfBase(0, 7.0L), 1.0L);
  EXPECT_EQ(PowerOfBase(3, 10.0L), 1000.0L);
  EXPECT_EQ(PowerOfBase(-2, 4.0L), 0.0625L);
  // The expected value is built by three divisions because each step rounds; the literal 0.001L
  // could differ in the last bit, and the comparison is exact.
  EXPECT_EQ(PowerOfBase(-3, 10.0L), 1.0L / 10 / 10 / 10);
  EXPECT_EQ(Log10Ext(1.0L), 0.0L);
  // ln 100 / 2.3025851 is a little below 2 because the constant is a little above ln 10.
  EXPECT_NEAR(static_cast<double>(Log10Ext(100.0L)), 1.99999999391, 1e-10);
}

TEST(SmallTexts, ErrorNumbersAndFontNames) {
  EXPECT_EQ(ErrorNumberText(2), "Error #2");
  EXPECT_EQ(ErrorNumberText(-1), "Error #-1");
  EXPECT_EQ(IntToShortText(-40), "-40");
  const char* fonts[] = {"Arial", "Courier New", "MS Sans Serif", "Terminal", "Times New Roman"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(EditorFontName(i), fonts[i]);
  // Any index outside 0 to 4, negative ones included, falls back to the font that index 1 also
  // names.
  for (int i : {-1, 5, 7}) EXPECT_EQ(EditorFontName(i), "Courier New");
}
