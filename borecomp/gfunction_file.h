// Reader of the g-function file: text records of two reals, x = ln(t / ts) and g, read as a
// list-directed read of two reals would read them, until a read fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace borecomp {

struct GFunctionRecord {
  double logTime = 0;  // x = ln(t / ts), t in seconds
  double g = 0;
};

struct GFunctionFile {
  std::vector<GFunctionRecord> records;
  // The last value that a read stored into x, also when that read then failed; none when no
  // value was ever read.
  std::optional<double> lastLogTime;
};

// Reads records from `nextLine` (false at the end), each as a list-directed read of two reals
// through the run-time layer: a read takes values from as many lines as it needs (a blank line
// gives none) and drops what is left of its last line; a slash ends a read early and a null value
// leaves its value as the previous read gave it. Reading ends at the first read that meets the
// end of the file or a value that is not a finite real.
GFunctionFile readGFunctionRecords(const std::function<bool(std::string&)>& nextLine);

}  // namespace borecomp
