// A g-function file through its reader, the table of ROZE246 and, when the table is usable, its spline.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfunction_file.h"
#include "gfunction_table.h"

using namespace borecomp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Hands out one line per call without its newline and returns false once the text is used up. A
  // last line without a newline still counts, and a closing newline adds no empty line: "a\nb\n"
  // gives "a" and "b".
  const GFunctionFile file = readGFunctionRecords([&](std::string& line) {
    if (text.empty()) return false;
    const auto end = text.find('\n');
    line = std::string(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return true;
  });
  const GroundForGFunction ground{2.5, 2.2e6, 0.055, 100.0};
  GFunctionTable table = collectGFunctionPoints(file, 1.0, ground);
  // The spline is set up and evaluated only for tables reported free of faults.
  if (gFunctionTableFaults(table, table.lastFileTime).empty()) {
    setUpSpline(table);
    for (double hours : {1.0, 99.5, 150.0, table.lastFileTime}) table.g(hours);
  }
  return 0;
}
