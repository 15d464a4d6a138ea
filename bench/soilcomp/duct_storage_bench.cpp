// The duct storage over the example's simulated year, and its local process per cell update
// against a bare explicit sweep over the same arrays.
//
//   SimulatedYear  8760 hourly steps of the example storage through its entry, as the kernel calls it
//   LocalProcess   local sub-steps of every local solution: the fluid pass and the radial update
//   BareSweep      the same explicit radial update over the same arrays, without the fluid
// The counter "update" is the time of one local cell update.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "duct_storage/devu557.h"
#include "duct_storage/dst_state.h"
#include "duct_storage/local_process.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"

namespace soilcomp::dst {
namespace {

// The example deck's storage: 50 boreholes of 40 m, three radial and two vertical local solutions.
const std::vector<double> kExample = {27000, 40, 2, 50, 0.055, 5, 3, 2, 7.2, 2200, 0.03, 0, 4.19, 1000, 0, 0, 0,
                                      0,     1,  90, 8, 0.03, 0, 0, 0, 0, 8, 10, 0, 1, 7.2, 2200, 50, 0, 0};

// The example deck's inputs of hour `time`: injection in summer days, extraction in winter.
std::vector<double> exampleInputs(double time) {
  const double hour = std::fmod(time, 24.0);
  const double inject = (time > 3000 && time < 6500 && hour > 8 && hour < 20.5) ? 1 : 0;
  const double extract = ((time < 2000 || time > 7300) && hour > 6) ? 1 : 0;
  const double surface = 8 - 10 * std::cos(2 * 3.141592654 * (time - 500) / 8760);
  return {45 * inject + 2 * extract + 10 * (1 - inject - extract), 5000 * (inject + extract), surface, surface,
          inject - extract};
}

void BM_SimulatedYear(benchmark::State& state) {
  for (auto _ : state) {
    zoq::testkit::Harness h(0, 8760, 1);
    h.addInfoUnit(1, 557, DEVU557, kExample, exampleInputs(0));
    h.initialize();
    for (int n = 1; n <= 8760; ++n) {
      h.setInputs(1, exampleInputs(n));
      h.step();
    }
    benchmark::DoNotOptimize(h.output(1, 3));
  }
}
BENCHMARK(BM_SimulatedYear)->Unit(benchmark::kMillisecond);

// The example storage started, with flow, and a call long enough for `subSteps` local sub-steps.
int prepareLocalProcess(int subSteps) {
  zoq::testkit::Harness h(0, 8760, 1);
  h.addInfoUnit(1, 557, DEVU557, kExample, exampleInputs(4000));
  h.initialize();
  h.step();
  DstState& s = dstState();
  s.DTSUB = (static_cast<float>(subSteps) - 0.5f) * s.DTLMAX;
  return subSteps * s.NLOC * (s.IMAXR - 1);
}

benchmark::Counter updateTime(int updates, const benchmark::State& state) {
  return benchmark::Counter(double(updates) * state.iterations(),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr int kSubSteps = 100;

void BM_LocalProcess(benchmark::State& state) {
  const int updates = prepareLocalProcess(kSubSteps);
  for (auto _ : state) {
    LOCPRO();
    benchmark::DoNotOptimize(dstState().TR.data());
  }
  state.counters["update"] = updateTime(updates, state);
}
BENCHMARK(BM_LocalProcess)->Unit(benchmark::kMicrosecond);

void BM_BareSweep(benchmark::State& state) {
  const int updates = prepareLocalProcess(kSubSteps);
  DstState& s = dstState();
  const int nloc = s.NLOC, imaxr = s.IMAXR;
  const float dt = s.DTSUB / kSubSteps;
  for (auto _ : state) {
    for (int sub = 0; sub < kSubSteps; ++sub)
      for (int i = 1; i <= nloc; ++i) {
        const int l = s.ILAYST((i - 1) % s.NZLOC + 1);
        float* tr = &s.TR(i, 1);
        float* frr = &s.FRR(i, 1);
        const float* g = &s.GFRR(1, l);
        const float* c = &s.CINR(1, l);
        for (int j = 3; j <= imaxr; ++j) frr[(j - 1) * IDIMLO] = g[j - 1] * (tr[(j - 2) * IDIMLO] - tr[(j - 1) * IDIMLO]);
        frr[imaxr * IDIMLO] = 0.0f;
        for (int j = 2; j <= imaxr; ++j)
          tr[(j - 1) * IDIMLO] += c[j - 1] * (frr[(j - 1) * IDIMLO] - frr[j * IDIMLO]) * dt;
      }
    benchmark::DoNotOptimize(s.TR.data());
  }
  state.counters["update"] = updateTime(updates, state);
}
BENCHMARK(BM_BareSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace soilcomp::dst

ZOQ_BENCHMARK_COUNTER_RATIO(BM_LocalProcess, BM_BareSweep, "update");
