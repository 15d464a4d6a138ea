#pragma once
// Number parsing of typed and read values: decimal point ".", optional sign and exponent,
// independent of the user's locale, with the "INF" spelling of the infinity sentinel.
#include <QByteArray>
#include <QString>

namespace zoqedit {

// The result of reading a number text. errorPosition is 0 on success, else the 1-based position
// of the first character that could not be read (one past the end when the text stopped short).
struct NumberReading {
  bool ok = false;
  long double value = 0;
  int errorPosition = 1;
};

// Reads the whole text; blanks may stand before and after the number.
NumberReading ReadNumberText(const QString& S);

// True and V set when the whole text converted; False and V unchanged otherwise.
bool TryStrToExt(const QString& S, long double& V);

// Reads S (a trailing "." reads as ".0"; blanks may only lead); Code 0 on success, else the
// position of the first character that could not be read. V is unchanged on failure.
void StrToExtended(const QString& S, long double& V, int& Code);

// "INF" and "-INF" (any case, not trimmed) give the sentinel and its negative; anything else is
// read as TryStrToExt reads it. The result is meaningful only when OK is set.
long double StrToExtInf(const QString& S, bool& OK);

// Removes from both ends every character whose code is below 33 (blanks and control characters).
void TrimBlanks(QByteArray& S);
void TrimBlanks(QString& S);

}  // namespace zoqedit
