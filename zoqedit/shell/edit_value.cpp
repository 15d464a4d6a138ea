#include "shell/edit_value.h"

#include <QLineEdit>

#include "common/core/edit_value_check.h"
#include "common/interaction.h"

namespace zoqedit {

void CheckEditValue(QLineEdit* Edit, long double& Value, bool& OK, int Kind, long double Min, long double Max) {
  const EditValueCheck check = CheckEditText(Edit->text(), Kind, Min, Max);
  OK = check.ok;
  Value = check.value;
  if (!OK) {
    SoundBeep();
    Edit->setFocus();
    Edit->selectAll();
  }
}

}  // namespace zoqedit
