// Type 9001, the runner's own column printer: parameter 1 the logical unit of its file, parameter 2
// the print interval in hours; any number of inputs, named by the unit's labels ("Col i" where a
// label is missing). It writes a names line "TIME name1 name2 ..." and one row at the start time and
// at every end of step whose time is a multiple of the interval. Values are written in their
// shortest form that reads back to the same double, so the file is exact.
#pragma once

#include <string>
#include <vector>

namespace zoq::zoqexe {

// The printer's type routine, called by the kernel like a query-style component routine.
void columnPrinterRoutine();

// The shortest decimal text that reads back to the same double ("0.1", "1e+100", "-3").
std::string exactNumber(double value);

// The names line of a printer with `inputs` inputs and these labels; blanks inside a name become
// "_" so that the names line splits into as many fields as a row.
std::string columnNamesLine(const std::vector<std::string>& labels, std::size_t inputs);

}  // namespace zoq::zoqexe
