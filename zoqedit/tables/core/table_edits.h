#pragma once
// The changes the table dialogs make: a new table of chosen constants, a change of its columns, a
// column filled with a series of values, and runs inserted or deleted. Each checks its input first
// and changes nothing when it refuses.
#include <QString>
#include <QStringList>

#include "tables/core/parametric_table.h"

namespace zoqedit {

// The whole number of a dialog's edit; false when the text is none.
bool WholeNumber(const QString& text, int& value);

// The run count of a new table: a whole number from 1 to 9999.
bool ValidRunCount(const QString& text, int& runs);
// The names that cannot be titles (longer than 30 characters without their surrounding blanks).
QStringList OverlongTitles(const QStringList& names);
QString OverlongTitleMessage(const QString& name);

// A new table of the deck: one column per name, every run "Enter value".
ParametricTable NewParametricTable(const QString& deck, const QStringList& names, int runs);
// Insert/Delete Vars: the columns become the names in order; a column that stays keeps its values.
void ChangeTableColumns(ParametricTable& table, const QStringList& names);

enum class FillMode { LastValue = 0, Increment = 1, Multiplier = 2 };
enum class DialogField { None, FirstRun, LastRun, FirstValue, IncOrLast, Column, Rows, AfterRow };

struct FillRequest {
  QString firstRun, lastRun;
  bool setValues = true;  // false: clear the runs
  QString firstValue, incOrLast;
  FillMode mode = FillMode::Increment;
  int column = -1;  // the selected title, from 0; -1 none
};
// FillTable: the field to beep at and select, or None when the column was filled.
DialogField FillTable(ParametricTable& table, const FillRequest& request);

enum class RunsPlace { AtTop = 0, AtBottom = 1, AfterRow = 2 };
struct RunsRequest {
  QString rows;
  bool insert = true;
  RunsPlace where = RunsPlace::AtTop;
  QString afterRow;
};
struct RunsOutcome {
  DialogField refused = DialogField::None;  // the field to select
  bool closeTable = false;                  // as many runs deleted as the table has, or more
};
RunsOutcome InsertDeleteRuns(ParametricTable& table, const RunsRequest& request);

}  // namespace zoqedit
