#pragma once
// Number texts shared by every window: the DecForm formats, the choice of a format for a number
// of significant digits, and the small helpers around them. All numbers are extended precision.
#include <QString>
#include <cstdint>

namespace zoqedit {

enum class DecStyle : std::uint8_t { FloatDecimal = 0, FixedDecimal = 1, Default = 2 };

struct DecForm {
  DecStyle Style = DecStyle::Default;
  std::int16_t Digits = 0;
  friend bool operator==(const DecForm&, const DecForm&) = default;
};

// The number text of Value in the format Fmt: fixed notation with Digits decimals, or scientific
// notation with Digits fraction digits and a two- or three-digit exponent ("1.23E+03"). The
// infinity sentinel (magnitude exactly 1e99) reads "inf" or "-inf".
//
// The digits follow the extended conversion the deck values were always shown with: the value is
// first taken to 18 significant decimal digits, and the digits shown are then rounded half away
// from zero, so 0.125 shows as 0.13 and a typed 1.005 as 1.01; digits past the 18th are zeros.
QString FormatDecForm(DecForm Fmt, long double Value);
inline void FormatDecForm(QString& S, DecForm Fmt, long double Value) { S = FormatDecForm(Fmt, Value); }

// The format that shows Value with about N significant digits.
DecForm ChooseDecForm(int N, long double Value);
inline void ChooseDecForm(DecForm& Fmt, int N, long double Value) { Fmt = ChooseDecForm(N, Value); }

// X to the integer power N by |N| repeated multiplications or divisions, starting from 1.
long double PowerOfBase(int N, long double X);

// ln X / 2.3025851 (that constant, as the plots and tables have always scaled with it).
long double Log10Ext(long double X);

// "Error #" and the code.
QString ErrorNumberText(int Code);
QString IntToShortText(int N);

// The editor font by index: 0 Arial, 1 Courier New, 2 MS Sans Serif, 3 Terminal, 4 Times New Roman;
// any other index gives Courier New.
QString EditorFontName(int Index);
inline constexpr int EditorFontCount = 5;

}  // namespace zoqedit
