#pragma once
// The printout of a form page: descriptions and unit labels in their fonts and places, values in framed
// boxes, check boxes and radio buttons as drawn symbols with their state, group captions underlined and
// pictures centred, the items of every page one after another on the job's flow of pages.
#include "common/print_target.h"
#include "zoqsed/core/form_model.h"

namespace zoqedit {

// Prints the form from its model, which holds what the controls show; the painter's state is kept.
void PrintFormPage(PrintTarget& target, const FormModel& form);

}  // namespace zoqedit
