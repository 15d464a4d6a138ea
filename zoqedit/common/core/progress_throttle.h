#pragma once
// The progress window's texts and its time throttle: it is told of progress very often (every deck
// line read) and redraws at most once per 101 ms.
#include <QString>

#include <cstdint>

namespace zoqedit {

// The tick count (ms) at the progress window's last refresh; 0 after it was activated.
inline std::int64_t CompilingTick = 0;

// The system's tick count in milliseconds (a clock that never jumps).
std::int64_t TickCountMs();

// A refresh is due when more than 100 ms lie between now and the last one, either way round.
bool ProgressRefreshDue(std::int64_t now, std::int64_t lastRefresh);

// N = 0: loading; N > 0: a deck line number; N < 0: run -N of a table.
struct ProgressText {
  QString label;
  bool numberShown = false;
  QString number;
  friend bool operator==(const ProgressText&, const ProgressText&) = default;
};
ProgressText ProgressTextFor(int N);

}  // namespace zoqedit
