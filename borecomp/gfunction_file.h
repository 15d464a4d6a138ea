// Reader of the g-function file: text records of two reals, x = ln(t / ts) and g, read as a
// list-directed read of two reals would read them, until a read fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// One real as a list-directed read takes it: digits with an optional point and an optional
// exponent of E, D or Q. Anything else (a word, a hexadecimal form, "inf") is not a real.
std::optional<double> parseListDirectedReal(std::string_view token);

// Reads records from `nextLine` (false at the end). Values are separated by blanks, tabs or
// commas; a read takes values from as many lines as it needs (a blank line gives none) and drops
// what is left of its last line; reading ends at the first read that meets the end or a value
// that is not a real.
GFunctionFile readGFunctionRecords(const std::function<bool(std::string&)>& nextLine);

}  // namespace borecomp
