#pragma once
// The range check of an edit field: on failure the user hears the beep and finds the field
// focused with its whole text selected; no message is shown.
class QLineEdit;

namespace zoqedit {

void CheckEditValue(QLineEdit* Edit, long double& Value, bool& OK, int Kind, long double Min, long double Max);

}  // namespace zoqedit
