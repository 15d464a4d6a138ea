/*
 * Finds edits by flags and by comparing stored states, and shows values anew from the number held
 * in theValue. ClearModify makes the present state the one DCKChanged compares with. ConvertUnits
 * turns edited text into primary units through PrimaryValue, then formats what ShownValue, its
 * inverse, returns.
 */
#include "zoqsed/core/form_changes.h"

#include "common/core/number_parse.h"
#include "zoqsed/core/form_layout.h"

namespace zoqedit {

bool DCKChanged(const FormModel& form) {
  if (form.GroupChanged) return true;
  for (const FormItem& it : form.items) {
    if (it.InputBox && it.InputBox->inUse && it.InputBox->Modified) return true;
    // A drop-down is compared by entry, so choosing another row and then the old one again counts
    // as unchanged.
    if (it.FileInput && it.FileInput->inUse && it.FileInput->ItemIndex != it.FileInput->SaveSelectNo) return true;
    if (it.OpenFile && it.OpenFile->Modified) return true;
  }
  return false;
}

void ClearModify(FormModel& form) {
  for (FormItem& it : form.items) {
    if (it.InputBox) it.InputBox->Modified = false;
    if (it.FileInput && it.FileInput->inUse) it.FileInput->SaveSelectNo = it.FileInput->ItemIndex;
    if (it.OpenFile) it.OpenFile->Modified = false;
  }
  form.GroupChanged = false;
}

long double PrimaryValue(const ValueField& field, long double shown, int unitSystem) {
  // With UnitAdd 10 and UnitMult 2, a shown 30 gives 30 / 2 - 10 = 5.
  return unitSystem == 1 ? shown : shown / field.UnitMult - field.UnitAdd;
}

void ConvertUnits(FormModel& form, int OldUnits, int NewUnits) {
  if (OldUnits == NewUnits) return;
  for (FormItem& it : form.items) {
    if (it.theInputType != InputTypes::TextInput || !it.InputBox) continue;
    ValueField& f = *it.InputBox;
    if (it.UnitLabel) it.UnitLabel->caption = NewUnits == 1 ? it.SUnits : it.EUnits;
    if (!f.Numerical) continue;
    // Text still equal to heldText is not parsed again, because formatting may have rounded away
    // digits that theValue still holds.
    if (f.text != f.heldText) {
      long double shown = 0;
      int code = 0;
      StrToExtended(f.text, shown, code);
      if (code != 0) continue;
      f.theValue = PrimaryValue(f, shown, OldUnits);
      f.converted = true;
    }
    if (!f.converted) continue;
    f.text = f.heldText = FormatDecForm(f.form, ShownValue(f, f.theValue, NewUnits));
  }
}

}  // namespace zoqedit
