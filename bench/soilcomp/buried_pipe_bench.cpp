// One simulated year of a mid-size buried pipe at 1 h steps, beside a bare exponential-step sweep
// over the same number of nodes, so that the cost of the model can be read as a multiple of the
// cheapest possible pass over its nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bare_sweep.h"
#include "pipes_heatpumps/buried_pipe/type952.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"

namespace {

constexpr int kHours = 8760;
constexpr int NF = 100, NR = 10, NA = 10, NC = 8;
constexpr int kNodes = NF + NR * NA * NC;

std::vector<double> midSizePipe() {
  std::vector<double> p = {200, 0.1, 0.11, 1.5, 1.5, 0.02, 0.14, 1000, 2.14, 4.19, 3.6, 20,
                           4.0, 2000, 0.9, 10, 8, 30, NF, NR, NA, NC};
  for (double t : {0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.2, 0.25}) p.push_back(t);
  return p;
}

void BM_BuriedPipeYear(benchmark::State& state) {
  for (auto _ : state) {
    zoq::testkit::Harness h(0, kHours, 1);
    h.addQueryUnit(1, 952, TYPE952, midSizePipe(), {30, 500});
    h.initialize();
    for (int hour = 1; hour <= kHours; ++hour) {
      h.setInput(1, 1, 25 + 10 * std::sin(2 * std::numbers::pi * hour / 24.0));
      h.setInput(1, 2, (hour % 24) < 6 ? 0.0 : 800.0);
      h.step();
    }
    benchmark::DoNotOptimize(h.output(1, 1));
  }
  state.SetLabel("1 year, 1 h steps, 100 fluid + 800 soil nodes");
}
BENCHMARK(BM_BuriedPipeYear)->Unit(benchmark::kMillisecond);

// The same number of nodes, each stepped once per hour in closed form with its own exponential.
void BM_BareExponentialSweepYear(benchmark::State& state) {
  soilcomp_bench::BareNodes nodes(kNodes, 0.001, 0.01);
  for (auto _ : state) {
    for (int hour = 0; hour < kHours; ++hour) nodes.sweep(1);
    benchmark::DoNotOptimize(nodes.temperatures());
  }
  state.SetLabel("1 year of single sweeps over 900 nodes");
}
BENCHMARK(BM_BareExponentialSweepYear)->Unit(benchmark::kMillisecond);

}  // namespace

ZOQ_BENCHMARK_RATIO(BM_BuriedPipeYear, BM_BareExponentialSweepYear);
