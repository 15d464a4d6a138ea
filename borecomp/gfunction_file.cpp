#include "gfunction_file.h"

#include <cmath>

#include "zoqrt/list_read.h"

namespace borecomp {

GFunctionFile readGFunctionRecords(const std::function<bool(std::string&)>& nextLine) {
  GFunctionFile file;
  // x and g as the reads leave them: a null value or a slash keeps what the last read gave.
  double values[2] = {0, 0};
  std::string line;
  for (;;) {
    int have = 0;
    bool ended = false;
    while (have < 2 && !ended) {
      if (!nextLine(line)) return file;
      const zoq::rt::ListItems items = zoq::rt::readListItems(line, static_cast<std::size_t>(2 - have));
      for (const auto& item : items.items) {
        // A g-function file holds finite reals; anything else ends the reading like a word.
        if (item.value && !std::isfinite(*item.value)) return file;
        for (std::size_t copy = 0; copy < item.count && have < 2; ++copy, ++have) {
          if (!item.value) continue;
          values[have] = *item.value;
          if (have == 0) file.lastLogTime = *item.value;
        }
      }
      // The scan stopped at the values the read needs: a fault past them is never looked at.
      if (have < 2 && items.fault) return file;
      ended = items.endedBySlash;
    }
    file.records.push_back({values[0], values[1]});
  }
}

}  // namespace borecomp
