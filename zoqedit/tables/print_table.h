#pragma once
// The table's print routine: its caption, then every row of the table (titles and all runs) for
// each slice of columns that fits the page, in the job's font; only the style changes.
#include <QString>

#include "common/print_target.h"
#include "tables/core/parametric_table.h"

namespace zoqedit {

void PrintTable(PrintTarget& target, const ParametricTable& table, const QString& caption);

}  // namespace zoqedit
