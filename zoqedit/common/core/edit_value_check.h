#pragma once
// The range check of a number typed into an edit field, apart from the field itself: the view
// beeps and selects the field's text when the check fails.
#include <QString>

namespace zoqedit {

// Range kinds: 0 (and any kind above 6 except 65) only the number is checked; 1 X > Min;
// 2 X >= Min; 3 Min <= X <= Max; 4 X <= Max; 5 Min < X < Max; 6 Min <= X <= Max (integer fields);
// 65 Min <= X < Max; a negative kind never passes.
bool ValueInRange(long double X, int Kind, long double Min, long double Max);

struct EditValueCheck {
  bool ok = false;
  long double value = 0;  // the number when ok, else 0
};

// Reads the field text as a number and tests its range. An empty text fails.
EditValueCheck CheckEditText(const QString& text, int Kind, long double Min, long double Max);

}  // namespace zoqedit
