// Cost of a formatted line of a field print-out (4X, F6.2, 12G10.4) beside printf doing the like.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "zoqrt/format.h"
#include "ratios.h"

namespace {

// One value for F6.2 and twelve for 12G10.4, so the row uses the format up exactly once.
// BareSnprintfOfAFieldRow repeats these numbers, and the two lists must stay the same for the
// ratio to compare like with like.
std::array<zoq::rt::FormatValue, 13> fieldRow() {
  return {1.25, 12.5, 0.0, 9999.6, 0.099996, 3.14159, -2.5, 1e-3, 123.45, 7.0, 0.5, 42.125, -0.0005};
}

void FormatLinesOfAFieldRow(benchmark::State& state) {
  const auto values = fieldRow();
  for (auto _ : state) benchmark::DoNotOptimize(zoq::rt::formatLines("4X,F6.2,12G10.4", values));
}

void BareSnprintfOfAFieldRow(benchmark::State& state) {
  const double v[13] = {1.25, 12.5, 0.0, 9999.6, 0.099996, 3.14159, -2.5, 1e-3, 123.45, 7.0, 0.5, 42.125, -0.0005};
  // The line takes 4 + 6 + 12 * 10 = 130 characters and the terminator.
  char line[200];
  for (auto _ : state) {
    int n = std::snprintf(line, sizeof line, "    %6.2f", v[0]);
    // Each value is written over the last terminator, at offset 10, then 20, and so on.
    for (int k = 1; k < 13; ++k) n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%10.4g", v[k]);
    benchmark::DoNotOptimize(line);
  }
}

}  // namespace

BENCHMARK(FormatLinesOfAFieldRow);
BENCHMARK(BareSnprintfOfAFieldRow);

ZOQ_BENCHMARK_RATIO(FormatLinesOfAFieldRow, BareSnprintfOfAFieldRow);
