// One call of the largest buried pipe pair (1000 fluid nodes per pipe, 20 rings, 100 slices, 20
// sectors), beside a bare exponential-step sweep over the same nodes, so that the cost of a call
// can be read as a multiple of the cheapest possible pass over its nodes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bare_sweep.h"
#include "pipes_heatpumps/buried_pipe_pair/type951.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"

namespace {

constexpr int NF = 1000, NR = 20, NA = 100, NC = 20;
constexpr int kNodes = 2 * NF + NR * NA * NC;

std::vector<double> largestPair() {
  std::vector<double> p = {100, 0.05, 0.06, 1.5, 2.0, 1, 0.4, 0.15, 0.2, 1.0, 0.005, 1000, 2.14, 4.19,
                           3.6, 20,   15,   5.0, 2000, 0.9, 10, 8, 30, NF, NR, NA, NC};
  for (int i = 0; i < NR; ++i) p.push_back(0.05);
  return p;
}

void BM_BuriedPipePairLargestCall(benchmark::State& state) {
  zoq::testkit::Harness h(0, 10, 1);
  h.addQueryUnit(1, 951, TYPE951, largestPair(), {40, 2000, 10, 2000});
  h.initialize();
  h.setTime(1);
  // Every iteration call of a step starts from the step's stored start state: the same work each time.
  for (auto _ : state) {
    h.iterate(1);
    benchmark::DoNotOptimize(h.output(1, 1));
  }
  state.SetLabel("one call, 2000 fluid + 40000 soil nodes");
}
BENCHMARK(BM_BuriedPipePairLargestCall)->Unit(benchmark::kMillisecond);

// The same number of nodes, each stepped once in closed form with its own exponential.
void BM_BareExponentialSweep(benchmark::State& state) {
  soilcomp_bench::BareNodes nodes(kNodes, 0.00001, 0.0001);
  for (auto _ : state) {
    nodes.sweep(1);
    benchmark::DoNotOptimize(nodes.temperatures());
  }
  state.SetLabel("one sweep over 42000 nodes");
}
BENCHMARK(BM_BareExponentialSweep)->Unit(benchmark::kMillisecond);

}  // namespace

ZOQ_BENCHMARK_RATIO(BM_BuriedPipePairLargestCall, BM_BareExponentialSweep);
