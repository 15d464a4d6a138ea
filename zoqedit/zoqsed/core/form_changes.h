#pragma once
// Whether a form was changed since it was read or saved, the clearing of that mark, and the showing of
// its values in the other unit system. Values are held in primary units throughout; a switch only
// changes what the fields show, so no digits are lost and an edit survives it.
#include "zoqsed/core/form_model.h"

namespace zoqedit {

bool DCKChanged(const FormModel& form);
void ClearModify(FormModel& form);

// Shows every value field of the form in NewUnits (1 primary, else secondary). A field the user edited
// is taken as a value in OldUnits first; one whose text does not read as a number keeps it.
void ConvertUnits(FormModel& form, int OldUnits, int NewUnits);

// A value in the unit system's units back in primary units.
long double PrimaryValue(const ValueField& field, long double shown, int unitSystem);

}  // namespace zoqedit
