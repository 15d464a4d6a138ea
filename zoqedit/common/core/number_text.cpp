#include "common/core/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/core/extended_real.h"

namespace zoqedit {
namespace {

constexpr int kSignificantDigits = 18;

// |value| as 18 significant digits d0.d1...d17 times 10^exponent.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits toDecimalDigits(long double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, magnitude);
  DecimalDigits d;
  const std::string text = buffer;
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.exponent = std::stoi(text.substr(e + 1));
  return d;
}

// Adds one unit in the last place of a string of decimal digits; may lengthen it ("99" -> "100").
void incrementDigits(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The first `count` digits of d, rounded half away from zero on digit `count`.
std::string roundedPrefix(const std::string& digits, int count) {
  if (count <= 0) {
    if (count == 0 && digits[0] >= '5') return "1";
    return "";
  }
  std::string kept = digits.substr(0, static_cast<std::size_t>(count));
  if (count < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(count)] >= '5')
    incrementDigits(kept);
  return kept;
}

bool allZeros(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

QString leftPadded(const std::string& text, int width) {
  QString s = QString::fromStdString(text);
  return s.size() < width ? QString(width - s.size(), ' ') + s : s;
}

// The fixed-width conversion with `decimals` decimals in a field of at least 21 characters.
QString fixedText(long double value, int decimals) {
  const DecimalDigits d = toDecimalDigits(std::fabs(value));
  const int beforeRounding = d.exponent + 1 + decimals;  // digits of round(|value| * 10^decimals)
  std::string whole;
  if (beforeRounding >= kSignificantDigits)
    whole = d.digits + std::string(static_cast<std::size_t>(beforeRounding - kSignificantDigits), '0');
  else
    whole = roundedPrefix(d.digits, beforeRounding);
  if (whole.empty()) whole = "0";
  if (static_cast<int>(whole.size()) < decimals + 1)
    whole.insert(0, static_cast<std::size_t>(decimals + 1) - whole.size(), '0');
  const bool negative = value < 0 && !allZeros(whole);
  if (decimals > 0) whole.insert(whole.size() - static_cast<std::size_t>(decimals), 1, '.');
  return leftPadded((negative ? "-" : "") + whole, 21);
}

// The scientific conversion in a field of digits + 9 characters: sign position, one digit, the
// point, the fraction (at least one digit, at most the 17 that 18 significant digits leave),
// "E", the exponent's sign and four exponent digits.
QString scientificText(long double value, int digits) {
  const int fraction = std::clamp(digits, 1, kSignificantDigits - 1);
  DecimalDigits d = toDecimalDigits(std::fabs(value));
  std::string kept = roundedPrefix(d.digits, fraction + 1);
  if (static_cast<int>(kept.size()) > fraction + 1) {  // 9.99 -> 10.0: one more place of exponent
    kept.pop_back();
    ++d.exponent;
  }
  if (value == 0) d.exponent = 0;
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%04d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  const std::string text = std::string(value < 0 ? "-" : " ") + kept[0] + "." + kept.substr(1) + exponent;
  return leftPadded(text, digits + 9);
}

}  // namespace

QString FormatDecForm(DecForm Fmt, long double Value) {
  if (std::fabs(Value) == InfinitySentinel) return Value < 0 ? "-inf" : "inf";
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";

  const bool fixed = Fmt.Style == DecStyle::FixedDecimal;
  QString s = fixed ? fixedText(Value, std::max<int>(Fmt.Digits, 0)) : scientificText(Value, Fmt.Digits);
  while (s.startsWith(' ')) s.remove(0, 1);
  if (!fixed) {
    const qsizetype e = s.indexOf('E');
    if (e >= 0) {
      for (int pass = 0; pass < 2; ++pass)
        if (e + 2 < s.size() && s[e + 2] == '0') s.remove(e + 2, 1);
      // With no fraction digits wanted the one the conversion wrote goes, with its point.
      if (Fmt.Digits == 0 && e >= 2) s.remove(e - 2, 2);
    }
  }
  return s;
}

DecForm ChooseDecForm(int N, long double Value) {
  const long double magnitude = std::fabs(Value);
  if (Value == 0) return {DecStyle::FixedDecimal, 1};
  if (magnitude <= 1e-5L) return {DecStyle::FloatDecimal, static_cast<std::int16_t>(N - 1)};
  const long double decimals = std::trunc(N - std::log(magnitude) / 2.3025L);
  if (decimals >= 0 && decimals <= N) return {DecStyle::FixedDecimal, static_cast<std::int16_t>(decimals)};
  if (magnitude > PowerOfBase(N, 10)) return {DecStyle::FixedDecimal, 0};
  if (magnitude > PowerOfBase(N - 1, 10)) return {DecStyle::FixedDecimal, static_cast<std::int16_t>(N)};
  return {DecStyle::FloatDecimal, static_cast<std::int16_t>(N - 1)};
}

long double PowerOfBase(int N, long double X) {
  long double result = 1;
  for (int i = 0; i < N; ++i) result *= X;
  for (int i = 0; i > N; --i) result /= X;
  return result;
}

long double Log10Ext(long double X) { return std::log(X) / 2.3025851L; }

QString ErrorNumberText(int Code) { return QStringLiteral("Error #") + QString::number(Code); }

QString IntToShortText(int N) { return QString::number(N); }

QString EditorFontName(int Index) {
  static const char* const names[EditorFontCount] = {"Arial", "Courier New", "MS Sans Serif", "Terminal",
                                                     "Times New Roman"};
  return Index >= 0 && Index < EditorFontCount ? QString::fromLatin1(names[Index]) : QStringLiteral("Courier New");
}

}  // namespace zoqedit
