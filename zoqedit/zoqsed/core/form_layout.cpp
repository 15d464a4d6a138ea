/*
 * Settles a form's layout and keeps it consistent while choices show and hide groups. A change of
 * state goes through SetChoiceChecked to the click handlers, which call ShowHideGroup for the
 * groups a choice names; that flips the box and shifts the items from it downwards. During set-up
 * the shifts only add up in accShift, so SetUpChoices has to run before ApplySetupShifts, which
 * turns them into positions. The remaining functions align columns, convert and check values, and
 * look up hit areas, pages and open-file inputs.
 */
#include "zoqsed/core/form_layout.h"

#include "common/core/file_names.h"
#include "common/core/number_parse.h"
#include "common/core/run_program.h"

#include <algorithm>

namespace zoqedit {

namespace {

bool isBoxKind(InputTypes kind) {
  return kind == InputTypes::Group || kind == InputTypes::CBGroup || kind == InputTypes::RBGroup;
}

FormItem& itemAt(FormModel& form, int index) { return form.items[static_cast<size_t>(index)]; }

// Moves an item's own controls (those not inside a group box) by dy.
void moveControls(FormItem& it, int dy) {
  if (it.Descriptor) it.Descriptor->rect.top += dy;
  // The unit label copies the description's top rather than adding dy, so the description must
  // have moved first.
  if (it.UnitLabel && it.Descriptor) it.UnitLabel->rect.top = it.Descriptor->rect.top;
  if (it.InputBox && it.InputBox->inUse) it.InputBox->rect.top += dy;
  if (it.FileInput && it.FileInput->inUse) it.FileInput->rect.top += dy;
  if (it.OpenFile) it.OpenFile->rect.top += dy;
  if (it.anImage) it.anImage->rect.top += dy;
  // A link button stays beside the field it belongs to.
  if (it.appButton) it.appButton->rect.top += dy;
}

// A box takes the shift on its group; another item takes it on its own controls. Items inside a
// box are skipped because their rectangles are relative to that box and travel with it.
void moveBy(FormItem& it, int shift, bool doingSetup) {
  if (isBoxKind(it.theInputType)) {
    if (doingSetup)
      it.theGroup->accShift += shift;
    else
      it.theGroup->rect.top += shift;
  } else if (!it.isInGroup) {
    if (doingSetup)
      it.accShift += shift;
    else
      moveControls(it, shift);
  }
}

// Returns whether the page has the group, not whether anything changed: a group already in the
// wanted state still gives true, which stops ShowHideGroup from trying the main page as well.
bool showHideOnPage(FormModel& form, int page, const QString& name, bool show, bool doingSetup) {
  if (page < 0 || page >= static_cast<int>(form.pages.size())) return false;
  FormPage& p = form.pages[static_cast<size_t>(page)];
  for (size_t k = 0; k < p.items.size(); ++k) {
    FormItem& it = itemAt(form, p.items[k]);
    if (!isBoxKind(it.theInputType) || !it.theGroup || it.theGroup->Name.compare(name, Qt::CaseInsensitive) != 0)
      continue;
    GroupBox& box = *it.theGroup;
    int shift = 0;
    if (show) {
      // Without this return, showing a visible group again would push the items below it down a
      // second time.
      if (box.visible) return true;
      box.visible = true;
      shift = box.rect.height + 12;
      if (RunTextIsSet(box.BeforeEXEName)) form.BEFOREEXE = box.BeforeEXEName;
      if (RunTextIsSet(box.AfterEXEName)) form.AFTEREXE = box.AfterEXEName;
    } else {
      // The run texts are cleared before the visibility test, so hiding a group that is already
      // hidden still removes them from the form.
      if (RunTextIsSet(box.BeforeEXEName)) form.BEFOREEXE.clear();
      if (RunTextIsSet(box.AfterEXEName)) form.AFTEREXE.clear();
      if (!box.visible) return true;
      box.visible = false;
      shift = -(box.rect.height + 12);
    }
    // The loop starts at the box itself, so it moves along with what follows it. A box 88 high
    // gives 100 when shown and -100 when hidden, and the two cancel out. In set-up scrollRange
    // stays untouched, since ApplySetupShifts computes it afresh.
    for (size_t j = k; j < p.items.size(); ++j) moveBy(itemAt(form, p.items[j]), shift, doingSetup);
    // The page whose items moved is the one whose content changed height.
    if (!doingSetup) p.scrollRange += shift;
    return true;
  }
  return false;
}

Choice& choiceAt(FormModel& form, int item, int choice) {
  return itemAt(form, item).theGroup->choices[static_cast<size_t>(choice)];
}

// The group item called name (upper-cased) on the first page that has one, -1 when none.
int findGroup(const FormModel& form, const QString& name) {
  for (const FormPage& page : form.pages)
    for (int index : page.items) {
      const FormItem& it = form.items[static_cast<size_t>(index)];
      if (isBoxKind(it.theInputType) && it.theGroup && it.theGroup->Name.toUpper() == name) return index;
    }
  return -1;
}

// Sets the current choice's first state from the group it names first.
bool MatchChoiceGroup(FormModel& form, int item, int choice, const QString& name, bool isCheckList, int page) {
  const int group = findGroup(form, name);
  if (group < 0) return false;
  Choice& c = choiceAt(form, item, choice);
  // A choice can name several groups, but only the first decides its state. The later ones are
  // merely confirmed to exist.
  if (c.GroupName.isEmpty() || c.GroupName.first().toUpper() != name) return true;
  // S is the state in which the choice shows its first group, so a group visible at the start
  // calls for S and a hidden one for !S. ShowWhenEnabled must hold an entry for each name.
  const bool S = c.ShowWhenEnabled.front();
  const bool visible = itemAt(form, group).theGroup->InitiallyVisible;
  const bool plainGroup = itemAt(form, group).theInputType == InputTypes::Group;
  if (isCheckList) {
    if (visible) {
      SetChoiceChecked(form, item, choice, S, page, true);
      if (plainGroup) {
        // Toggled twice so that its handler runs even when the state did not change.
        SetChoiceChecked(form, item, choice, !choiceAt(form, item, choice).Checked, page, true);
        SetChoiceChecked(form, item, choice, !choiceAt(form, item, choice).Checked, page, true);
      }
    } else {
      SetChoiceChecked(form, item, choice, !S, page, true);
      // SetChoiceChecked does nothing when the box already has the state !S, so the handler is
      // called directly to make sure that the group gets hidden.
      CheckBoxClicked(form, item, choice, page, true);
    }
  } else if (plainGroup) {
    if (visible) {
      // The first button's handler is run outright, because the next call would skip it if that
      // button were already on. The current choice then gets S; if S is true, it turns the first
      // button off again.
      RadioButtonClicked(form, item, 0, page, true);
      SetChoiceChecked(form, item, 0, true, page, true);
      SetChoiceChecked(form, item, choice, S, page, true);
    }
  } else {
    SetChoiceChecked(form, item, choice, S, page, true);
    if (!visible) SetChoiceChecked(form, item, choice, !S, page, true);
  }
  return true;
}

}  // namespace

// The shown page is searched first, so a group there wins over one of the same name on the main
// page. The main page is not searched twice when it is the shown one.
void ShowHideGroup(FormModel& form, const QString& name, bool show, int shownPage, bool doingSetup) {
  if (!showHideOnPage(form, shownPage, name, show, doingSetup) && shownPage != 0)
    showHideOnPage(form, 0, name, show, doingSetup);
}

void CheckBoxClicked(FormModel& form, int item, int choice, int shownPage, bool doingSetup) {
  const Choice c = choiceAt(form, item, choice);
  for (qsizetype i = 0; i < c.GroupName.size(); ++i)
    ShowHideGroup(form, c.GroupName[i], c.ShowWhenEnabled[size_t(i)] ? c.Checked : !c.Checked, shownPage, doingSetup);
  form.GroupChanged = true;
}

// Uses the flags as they are, without looking at Checked, because SetChoiceChecked calls it only
// for a button being turned on. The button that goes off runs nothing, so the new button's own
// list must name the groups to hide.
void RadioButtonClicked(FormModel& form, int item, int choice, int shownPage, bool doingSetup) {
  const Choice c = choiceAt(form, item, choice);
  for (qsizetype i = 0; i < c.GroupName.size(); ++i)
    ShowHideGroup(form, c.GroupName[i], c.ShowWhenEnabled[size_t(i)], shownPage, doingSetup);
  form.GroupChanged = true;
}

void SetChoiceChecked(FormModel& form, int item, int choice, bool checked, int shownPage, bool doingSetup) {
  GroupBox& box = *itemAt(form, item).theGroup;
  Choice& c = box.choices[static_cast<size_t>(choice)];
  if (c.Checked == checked) return;
  // The new state is stored before the handler runs, since CheckBoxClicked reads Checked to decide
  // between showing and hiding.
  c.Checked = checked;
  if (!box.isRadioGroup) return CheckBoxClicked(form, item, choice, shownPage, doingSetup);
  if (!checked) return;
  for (size_t k = 0; k < box.choices.size(); ++k)
    if (static_cast<int>(k) != choice) box.choices[k].Checked = false;
  RadioButtonClicked(form, item, choice, shownPage, doingSetup);
}

void ClickChoice(FormModel& form, int item, int choice, int shownPage) {
  const GroupBox& box = *itemAt(form, item).theGroup;
  const bool checked = box.choices[static_cast<size_t>(choice)].Checked;
  // Clicking a radio button that is already on changes nothing, as SetChoiceChecked returns when
  // the state is the same.
  SetChoiceChecked(form, item, choice, box.isRadioGroup ? true : !checked, shownPage, false);
}

bool HasAppButtons(const FormModel& form) {
  for (int index : form.pages.front().items)
    if (form.items[static_cast<size_t>(index)].appButton) return true;
  return false;
}

void AlignAppButtons(FormModel& form) {
  for (int index : form.pages.front().items)
    if (auto& b = itemAt(form, index).appButton) b->rect.left = form.LastGroupWidth - form.appButtonWidth - 5;
}

// Widens the content, then visits the lists page by page in reading order. Needs at least one
// page. The handlers called here raise GroupChanged, which ApplySetupShifts lowers again.
std::vector<UndefinedGroup> SetUpChoices(FormModel& form) {
  std::vector<UndefinedGroup> undefined;
  auto known = [&](const QString& name) {
    return std::any_of(undefined.begin(), undefined.end(),
                       [&](const UndefinedGroup& u) { return u.name.compare(name, Qt::CaseInsensitive) == 0; });
  };
  if (HasAppButtons(form)) {
    // Makes room for a column of link buttons. With a width of 400 and buttons 25 wide, the
    // content becomes 435 and the buttons start at 405, leaving 5 pixels to their right.
    form.LastGroupWidth += form.appButtonWidth + 10;
    AlignAppButtons(form);
  }
  for (int index : form.pages.front().items) {
    const FormItem& it = itemAt(form, index);
    if (it.FileInput)
      form.LastGroupWidth = std::max(form.LastGroupWidth, it.FileInput->rect.right());
    else if (it.OpenFile && it.Descriptor)
      form.LastGroupWidth =
          std::max(form.LastGroupWidth, it.Descriptor->rect.right() + 2 * form.SCharWidth + it.OpenFile->rect.width);
  }
  for (int page = 0; page < static_cast<int>(form.pages.size()) && undefined.empty(); ++page) {
    for (int index : form.pages[static_cast<size_t>(page)].items) {
      FormItem& it = itemAt(form, index);
      if (!isBoxKind(it.theInputType)) continue;
      it.theGroup->rect.width = form.LastGroupWidth;
      if (it.theInputType == InputTypes::Group) continue;
      const bool isCheckList = it.theInputType == InputTypes::CBGroup;
      for (int c = 0; c < static_cast<int>(it.theGroup->choices.size()); ++c) {
        const QStringList names = choiceAt(form, index, c).GroupName;
        const int line = choiceAt(form, index, c).MarkupLineNo;
        bool failed = false;
        for (const QString& name : names)
          if (!MatchChoiceGroup(form, index, c, name.toUpper(), isCheckList, page)) {
            failed = true;
            if (!known(name)) undefined.push_back({name, line});
          }
        // All names of the failing choice are tried first, so two unknown groups in one choice are
        // both reported. Later choices, lists and pages are then left unvisited.
        if (failed) break;
      }
      if (!undefined.empty()) break;
    }
    if (!undefined.empty()) break;
    // The button a radio list's deck marked "//checked" is turned on again, so that its groups show.
    for (int index : form.pages[static_cast<size_t>(page)].items) {
      FormItem& it = itemAt(form, index);
      if (it.theInputType != InputTypes::RBGroup || it.isInGroup) continue;
      for (int c = 0; c < static_cast<int>(it.theGroup->choices.size()); ++c)
        if (choiceAt(form, index, c).SavedChecked) {
          // A button that is already on would make the second call return early. Turning it off
          // first runs no handler; turning it on then runs it and clears the other buttons.
          SetChoiceChecked(form, index, c, false, page, true);
          SetChoiceChecked(form, index, c, true, page, true);
        }
    }
  }
  return undefined;
}

void ApplySetupShifts(FormModel& form) {
  for (FormPage& page : form.pages) {
    int lowest = 0;
    for (int index : page.items) {
      FormItem& it = itemAt(form, index);
      if (isBoxKind(it.theInputType)) {
        it.theGroup->rect.top += it.theGroup->accShift;
        it.theGroup->accShift = 0;
        // Only visible boxes lying directly on the page count, because a box inside another has a
        // top relative to its parent.
        if (it.theGroup->visible && it.groupItem < 0) lowest = std::max(lowest, it.theGroup->rect.bottom());
      }
      if (!it.isInGroup) {
        moveControls(it, it.accShift);
        it.accShift = 0;
        if (it.Descriptor) lowest = std::max(lowest, it.Descriptor->rect.top);
      }
    }
    page.scrollRange = 25 + lowest;
  }
  // Set-up ran the click handlers, which mark the form as changed; without this reset DCKChanged
  // would report a form the user has not touched.
  form.GroupChanged = false;
}

void AlignRightEdges(FormModel& form) {
  const int W = form.LastGroupWidth;
  const int sw = form.SCharWidth;
  // Without a content width the columns keep the places the reader gave them.
  if (W <= 100) return;
  for (const FormPage& page : form.pages) {
    // U is the widest unit text on the page, so that all labels start in one column. With W 500,
    // sw 7 and U 40 the labels start at 446, and an input 80 wide starts at 446 - 7 - 80 = 359.
    int U = 0;
    for (int index : page.items) {
      const FormItem& it = itemAt(form, index);
      if (it.myTab[2] == kTabNotSet && it.UnitLabel) U = std::max(U, it.UnitStrW);
    }
    for (int index : page.items) {
      FormItem& it = itemAt(form, index);
      if (it.theInputType == InputTypes::Comment && it.Descriptor && !it.InputBox &&
          it.Descriptor->font.justification == 2)
        it.Descriptor->rect.width = W - 1 - it.Descriptor->rect.left;
      if (it.myTab[2] != kTabNotSet) continue;
      if (it.theInputType == InputTypes::TextInput && it.UnitLabel && it.InputBox) {
        it.UnitLabel->rect.left = W - 2 * sw - U;
        it.InputBox->rect.left = it.UnitLabel->rect.left - sw - it.InputBox->rect.width;
      } else if (it.FileInput && it.FileInput->visible) {
        it.FileInput->rect.left = W - U - 3 * sw - it.FileInput->rect.width + 1;
      } else if (it.OpenFile && it.Descriptor) {
        FormRect& r = it.OpenFile->rect;
        r.left = W - 3 * sw - r.width - U + 1 + (it.isInGroup ? 0 : 2 * sw);
        const int leftmost = it.Descriptor->rect.right() + 5;
        if (r.left < leftmost) {
          // The field gives way to its description by moving its left edge only. The width must be
          // set first, as right() is computed from the old left: left 200 and width 150 with
          // leftmost 230 become 230 and 120.
          r.width = r.right() - leftmost;
          r.left = leftmost;
        }
      }
    }
  }
}

int HitAreaAt(const Picture& picture, int x, int y) {
  // Where areas overlap, the earlier one in the list wins. The right and bottom edges do not
  // belong to an area.
  for (size_t i = 0; i < picture.HitList.size(); ++i)
    if (picture.HitList[i].rect.contains(x, y)) return static_cast<int>(i);
  return -1;
}

int PageOfTarget(const FormModel& form, const QString& target) {
  if (!target.startsWith(u'#')) return -1;
  const QString title = target.mid(1).trimmed();
  for (size_t p = 0; p < form.pages.size(); ++p)
    if (form.pages[p].title.compare(title, Qt::CaseInsensitive) == 0) return static_cast<int>(p);
  return -1;
}

long double ShownValue(const ValueField& field, long double primary, int unitSystem) {
  // With UnitAdd 10 and UnitMult 2, a primary 5 shows as (5 + 10) * 2 = 30. PrimaryValue must stay
  // the exact inverse.
  return unitSystem == 1 ? primary : (primary + field.UnitAdd) * field.UnitMult;
}

std::optional<QString> CheckValueField(const ValueField& field, const QString& text, int unitSystem) {
  if (!field.Numerical) return std::nullopt;
  long double value = 0;
  int code = 0;
  StrToExtended(text, value, code);
  if (code != 0)
    return text.isEmpty() ? QStringLiteral("The input field is empty") : QStringLiteral("Illegal character in input");
  // The limits are held in primary units and the text is in shown units, so the limits are
  // converted, which also lets the message quote them as the user sees them.
  long double lo = ShownValue(field, field.Lo, unitSystem);
  long double hi = ShownValue(field, field.Hi, unitSystem);
  // A negative mult turns the limits round; they still bound the same values.
  if (lo > hi) std::swap(lo, hi);
  // Written as a negated range test so that a NaN, for which every comparison is false, is refused
  // too.
  if (!(value >= lo && value <= hi))
    return QStringLiteral("This parameter must be >= %1 and <= %2")
        .arg(FormatDecForm(field.form, lo), FormatDecForm(field.form, hi));
  return std::nullopt;
}

std::optional<AssignProblem> FindAssignProblem(const FormModel& form, int shownPage,
                                               const std::function<bool(const QString&)>& fileExists) {
  if (shownPage < 0 || shownPage >= static_cast<int>(form.pages.size())) return std::nullopt;
  for (int index : form.pages[static_cast<size_t>(shownPage)].items) {
    const FormItem& it = form.items[static_cast<size_t>(index)];
    if (it.theInputType != InputTypes::OpenFileDlg || !it.OpenFile) continue;
    QString name = it.OpenFile->FileName;
    // The size test keeps a lone quote from being taken as a pair. A name of just two quotes
    // becomes empty and is reported as blank.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
    if (FileExtension(name).toUpper() == QLatin1String(".LST")) continue;
    const QString description = it.Descriptor ? it.Descriptor->caption : QString();
    if (name.isEmpty())
      return AssignProblem{index, true,
                           QStringLiteral("The name of the file for %1 is blank.  Calculations can not proceed.")
                               .arg(description)};
    if (!fileExists(name))
      return AssignProblem{index, false,
                           QStringLiteral("File %1 for %2 was not found. Continue anyway?").arg(name, description)};
  }
  return std::nullopt;
}

}  // namespace zoqedit
