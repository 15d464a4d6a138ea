/*
 * Reads a field's text as a number, then tests it against limits that the kind makes open or
 * closed.
 */
#include "common/core/edit_value_check.h"

#include "common/core/number_parse.h"

namespace zoqedit {

bool ValueInRange(long double X, int Kind, long double Min, long double Max) {
  switch (Kind) {
    case 1: return X > Min;
    case 2: return X >= Min;
    case 3:
    case 6: return Min <= X && X <= Max;
    case 4: return X <= Max;
    case 5: return Min < X && X < Max;
    // Half open: with Min 0 and Max 360, 0 passes and 360 fails.
    case 65: return Min <= X && X < Max;
    default: return Kind >= 0;
  }
}

EditValueCheck CheckEditText(const QString& text, int Kind, long double Min, long double Max) {
  // An empty text is read as a single blank.
  const NumberReading r = ReadNumberText(text.isEmpty() ? QStringLiteral(" ") : text);
  if (Kind < 0 || !r.ok || !ValueInRange(r.value, Kind, Min, Max)) return {false, 0};
  return {true, r.value};
}

}  // namespace zoqedit
