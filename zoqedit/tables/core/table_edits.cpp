/*
 * Applies the requests of the table dialogs to a ParametricTable. Numbers arrive as text and are
 * parsed here; FillTable and InsertDeleteRuns answer with the DialogField they refused, or None
 * when no field was at fault. Each column's Values must hold Runs + 1 elements, and the functions
 * that build or resize columns keep to that.
 */
#include "tables/core/table_edits.h"

#include "common/core/number_parse.h"

namespace zoqedit {

// Surrounding blanks are allowed; a fraction, other text or a number too large for int fails and
// leaves value as it was.
bool WholeNumber(const QString& text, int& value) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok);
  if (ok) value = number;
  return ok;
}

bool ValidRunCount(const QString& text, int& runs) {
  int number = 0;
  if (!WholeNumber(text, number) || number < 1 || number > MaxTableRuns) return false;
  runs = number;
  return true;
}

QStringList OverlongTitles(const QStringList& names) {
  QStringList overlong;
  for (QString name : names) {
    TrimBlanks(name);
    if (name.size() > TableTitleLength) overlong << name;
  }
  return overlong;
}

QString OverlongTitleMessage(const QString& name) {
  return QStringLiteral("The constant ") + name + QStringLiteral(" has a name longer than ") +
         QString::number(TableTitleLength) + QStringLiteral(" characters and cannot be a table column.");
}

ParametricTable NewParametricTable(const QString& deck, const QStringList& names, int runs) {
  ParametricTable table;
  table.FileName = deck;
  table.Runs = runs;
  table.LastRun = runs;
  for (int i = 0; i < names.size(); ++i) table.Columns.push_back(NewTableColumn(i + 1, names[i], runs));
  return table;
}

void ChangeTableColumns(ParametricTable& table, const QStringList& names) {
  // Marks from an earlier change or from a table file must go first, as a stale number could bring
  // back a column the user removed.
  for (TableColumnRec& column : table.Columns) column.NewColNo = 0;
  for (int i = 0; i < names.size(); ++i)
    for (TableColumnRec& column : table.Columns)
      if (column.Title == names[i].left(TableTitleLength)) {
        column.NewColNo = static_cast<std::int16_t>(i + 1);
        break;
      }
  std::vector<TableColumnRec> columns;
  // Takes the column marked with each new place: A, B changed to B, C, A marks B as 1 and A as 3,
  // so C at place 2 starts as a new column. A column still marked 0 is dropped.
  for (int i = 0; i < names.size(); ++i) {
    auto kept = std::find_if(table.Columns.begin(), table.Columns.end(),
                             [i](const TableColumnRec& column) { return column.NewColNo == i + 1; });
    if (kept != table.Columns.end()) {
      columns.push_back(*kept);
      columns.back().ColNo = static_cast<std::int16_t>(i + 1);
    } else {
      columns.push_back(NewTableColumn(i + 1, names[i], table.Runs));
    }
  }
  table.Columns = std::move(columns);
  table.Modified = true;
}

DialogField FillTable(ParametricTable& table, const FillRequest& request) {
  int first = 0, last = 0;
  if (!WholeNumber(request.firstRun, first)) return DialogField::FirstRun;
  first = std::max(first, 1);
  // A first run past the last would fill cells the column does not have.
  if (first > table.Runs) return DialogField::FirstRun;
  table.FirstRun = first;
  if (!WholeNumber(request.lastRun, last)) return DialogField::LastRun;
  // Clamped to the table and never below the first run: with 10 runs, first 5 and last 2 fill run
  // 5 alone.
  table.LastRun = std::max(std::min(last, table.Runs), table.FirstRun);

  long double a = 0, b = 0;
  if (request.setValues) {
    bool ok = false;
    a = StrToExtInf(request.firstValue, ok);
    if (!ok) return DialogField::FirstValue;
    b = StrToExtInf(request.incOrLast, ok);
    if (!ok) return DialogField::IncOrLast;
  }
  if (request.column < 0 || request.column >= table.columnCount()) return DialogField::Column;

  std::vector<long double>& values = table.Columns[request.column].Values;
  if (!request.setValues) {
    for (int r = table.FirstRun; r <= table.LastRun; ++r) values[r] = NotEnteredValue;
  } else {
    // Turns the last value into a step: 10 to 30 over runs 1 to 5 gives (30 - 10) / 4 = 5, so 10,
    // 15, 20, 25, 30. A single run takes the first value and skips the division, which would be by
    // zero.
    if (request.mode == FillMode::LastValue && table.LastRun > table.FirstRun)
      b = (b - a) / (table.LastRun - table.FirstRun);
    long double x = a;
    for (int r = table.FirstRun; r <= table.LastRun; ++r) {
      values[r] = x;
      x = request.mode == FillMode::Multiplier ? x * b : x + b;
    }
  }
  table.Modified = true;
  return DialogField::None;
}

RunsOutcome InsertDeleteRuns(ParametricTable& table, const RunsRequest& request) {
  int n = 0;
  if (!WholeNumber(request.rows, n)) return {DialogField::Rows};
  if (!request.insert) n = -n;
  // Tested before the place is read, so deleting all runs asks to close the table even when the
  // row text is no number; the table itself stays unchanged.
  if (table.Runs + n <= 0) return {DialogField::None, true};

  int p = 0;
  switch (request.where) {
    case RunsPlace::AtTop: p = 0; break;
    case RunsPlace::AtBottom: p = table.Runs; break;
    case RunsPlace::AfterRow:
      if (!WholeNumber(request.afterRow, p) || p < 0 || p > table.Runs) return {DialogField::AfterRow};
      // Deleting more runs than follow the row would delete runs before it instead.
      if (n < 0 && p - n > table.Runs) return {DialogField::Rows};
      break;
  }
  const int runs = table.Runs + n;
  if (runs > MaxTableRuns) return {DialogField::Rows};

  // Every column is built before any is replaced, so the columns never differ in length.
  std::vector<std::vector<long double>> built;
  for (const TableColumnRec& column : table.Columns) {
    const std::vector<long double>& old = column.Values;
    std::vector<long double> values(runs + 1, NotEnteredValue);
    values[0] = old[0];
    for (int k = 1; k <= std::min(p, runs); ++k) values[k] = old[k];
    // Runs after p move by n, and inserted ones keep NotEnteredValue. With 5 runs, inserting 2
    // after run 3 puts old 4 and 5 at 6 and 7; deleting 2 after run 1 puts them at 2 and 3.
    for (int k = p + std::max(n, 0) + 1; k <= runs; ++k) values[k] = old[k - n];
    built.push_back(std::move(values));
  }
  for (size_t c = 0; c < built.size(); ++c) table.Columns[c].Values = std::move(built[c]);
  table.Runs = runs;
  table.LastRun = runs;
  table.Modified = true;
  return {};
}

}  // namespace zoqedit
