/*
 * Reads numbers in two stages: a hand-written scan checks the syntax and finds the error position,
 * then the C library converts the accepted stretch. The public number readers all end in
 * readNumber and differ in how they treat blanks, a final point and the infinity words.
 */
#include "common/core/number_parse.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/core/extended_real.h"

namespace zoqedit {
namespace {

// ASCII digits only; QChar::isDigit would also accept other scripts' digits, which strtold_l
// cannot read.
bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

// strtold in the "C" locale, so a German or French desktop still reads "1.5" as one and a half.
long double readCLocale(const QByteArray& text, bool& overflow) {
  static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
  // A successful conversion leaves errno alone, so an old ERANGE would otherwise be taken for this
  // call's.
  errno = 0;
  const long double v = strtold_l(text.constData(), nullptr, c);
  // ERANGE can also mean underflow; the infinity test lets tiny values through.
  overflow = errno == ERANGE && std::isinf(v);
  return v;
}

NumberReading readNumber(const QString& s, bool trailingBlanksAllowed) {
  const int n = static_cast<int>(s.size());
  int i = 0;
  auto fail = [&](int at) { return NumberReading{false, 0, at + 1}; };
  while (i < n && s[i] == ' ') ++i;
  const int start = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  int mantissaDigits = 0;
  while (i < n && isDigit(s[i])) ++i, ++mantissaDigits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && isDigit(s[i])) ++i, ++mantissaDigits;
  }
  // "5." and ".5" pass, while "", "-" and "." stop here.
  if (mantissaDigits == 0) return fail(i);
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    // "1E" fails at index 2, reported as position 3.
    if (i >= n || !isDigit(s[i])) return fail(i);
    while (i < n && isDigit(s[i])) ++i;
  }
  const int end = i;
  if (trailingBlanksAllowed)
    while (i < n && s[i] == ' ') ++i;
  if (i < n) return fail(i);
  bool overflow = false;
  const long double v = readCLocale(s.mid(start, end - start).toLatin1(), overflow);
  if (overflow) return fail(start);
  return NumberReading{true, v, 0};
}

}  // namespace

NumberReading ReadNumberText(const QString& S) { return readNumber(S, true); }

bool TryStrToExt(const QString& S, long double& V) {
  const NumberReading r = readNumber(S, true);
  if (r.ok) V = r.value;
  return r.ok;
}

void StrToExtended(const QString& S, long double& V, int& Code) {
  // The added zero matters for a lone ".", which then reads as 0 instead of failing.
  const NumberReading r = readNumber(S.endsWith('.') ? S + '0' : S, false);
  if (r.ok) V = r.value;
  Code = r.errorPosition;
}

long double StrToExtInf(const QString& S, bool& OK) {
  const QString upper = S.toUpper();
  OK = true;
  if (upper == QLatin1String("INF")) return InfinitySentinel;
  if (upper == QLatin1String("-INF")) return -InfinitySentinel;
  long double v = 0;
  OK = TryStrToExt(S, v);
  // On failure v is still 0.
  return v;
}

void TrimBlanks(QByteArray& S) {
  qsizetype first = 0, last = S.size();
  while (first < last && static_cast<unsigned char>(S[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(S[last - 1]) < 33) --last;
  S = S.mid(first, last - first);
}

void TrimBlanks(QString& S) {
  qsizetype first = 0, last = S.size();
  while (first < last && S[first].unicode() < 33) ++first;
  while (last > first && S[last - 1].unicode() < 33) --last;
  S = S.mid(first, last - first);
}

}  // namespace zoqedit
