#pragma once
// What happens to a read form afterwards: the set-up pass that settles its width and the choices'
// first states, groups shown and hidden with the items below them moved, the right edge alignment,
// the value check of a field, the hit areas of pictures and the open-file check before a run.
#include "zoqsed/core/form_model.h"

#include <functional>
#include <optional>

namespace zoqedit {

// Shows or hides the group called name (any case) on the shown page, else on the main page, and moves
// the items below it by the group's height + 12. While setting up, shifts are collected in accShift.
void ShowHideGroup(FormModel& form, const QString& name, bool show, int shownPage, bool doingSetup);

// The click handlers of the choices.
void CheckBoxClicked(FormModel& form, int item, int choice, int shownPage, bool doingSetup);
void RadioButtonClicked(FormModel& form, int item, int choice, int shownPage, bool doingSetup);
// Sets a choice's state as the platform does: a check box runs its handler whenever its state changes; a
// radio button that turns on runs its handler and turns the other buttons of its list off.
void SetChoiceChecked(FormModel& form, int item, int choice, bool checked, int shownPage, bool doingSetup);
// A user's click: a check box toggles, a radio button turns on.
void ClickChoice(FormModel& form, int item, int choice, int shownPage);

// The set-up pass after the last line. Returns the groups that a choice names but no page defines, each
// name once, with the line of the choice that names it.
struct UndefinedGroup {
  QString name;
  int line = 0;
};
std::vector<UndefinedGroup> SetUpChoices(FormModel& form);
bool HasAppButtons(const FormModel& form);
void AlignAppButtons(FormModel& form);

// Moves every item by the shift the set-up collected, and sets each page's scroll range.
void ApplySetupShifts(FormModel& form);

// Puts the input columns of every page at the content's right edge (inputs without their own tab).
void AlignRightEdges(FormModel& form);

// The first area of the picture that holds the point (picture pixels), -1 when none.
int HitAreaAt(const Picture& picture, int x, int y);
// The page a "#" target names (any case), -1 when none.
int PageOfTarget(const FormModel& form, const QString& target);

// The check of a value field's text when it is left: the message, or nullopt when it passes.
std::optional<QString> CheckValueField(const ValueField& field, const QString& text, int unitSystem);
// A value in primary units as the unit system shows it.
long double ShownValue(const ValueField& field, long double primary, int unitSystem);

// The first open-file input of the shown page that stops a run, or asks first.
struct AssignProblem {
  int item = -1;
  bool blank = false;  // blank name: the run cannot go on; else the file is missing
  QString message;
};
std::optional<AssignProblem> FindAssignProblem(const FormModel& form, int shownPage,
                                               const std::function<bool(const QString&)>& fileExists);

}  // namespace zoqedit
