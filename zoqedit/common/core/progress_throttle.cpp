/*
 * Supplies the clock, the refresh test and the texts for showing progress, keeping no state
 * itself.
 */
#include "common/core/progress_throttle.h"

#include <chrono>
#include <cstdlib>

namespace zoqedit {

std::int64_t TickCountMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ProgressRefreshDue(std::int64_t now, std::int64_t lastRefresh) { return std::llabs(now - lastRefresh) > 100; }

ProgressText ProgressTextFor(int N) {
  ProgressText text;
  text.label = N == 0 ? QStringLiteral("Loading... ") : N > 0 ? QStringLiteral("Reading line ") : QStringLiteral("ZOQMIX Run ");
  text.numberShown = N != 0;
  // The minus sign only marks a run, so -3 shows as 3; widening first keeps the smallest int from
  // overflowing.
  if (text.numberShown)
    text.number = QString::number(std::abs(static_cast<long long>(N)));
  return text;
}

}  // namespace zoqedit
