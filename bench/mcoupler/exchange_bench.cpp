// One exchange of RIDI155 (seven puts, the m-file, three statements, two fetches) beside a bare round
// trip to the same kind of engine process: what the exchange costs above the channel's latency.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "matlab_engine/engine.h"
#include "ratios.h"
#include "ridi155.h"
#include "zoqtestkit/harness.h"

namespace {

namespace fs = std::filesystem;

void BM_OneExchange(benchmark::State& state) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "bench" / "mcoupler_run";
  fs::create_directories(folder);
  std::ofstream(folder / "trivial.m") << "zoqOutputs = zoqInputs(1:2) * 2; mFileErrorCode = 0;\n";
  zoq::testkit::Harness h(0, 1e6, 1);
  zoq::kernel::Kernel::instance().setInputFileFolder(folder);
  h.addInfoUnit(1, 155, RIDI155, {0, 2, 2, 0, 0}, {1.5, 2.5}, {"trivial.m"});
  if (!h.initialize()) {
    state.SkipWithError("the engine did not start");
    return;
  }
  for (auto _ : state) h.iterate(1);
  if (h.output(1, 2) != 5.0 || h.errorFound()) state.SkipWithError("the exchange failed");
  h.lastCall();
}
BENCHMARK(BM_OneExchange)->Unit(benchmark::kMicrosecond);

void BM_BareRoundTrip(benchmark::State& state) {
  Engine* engine = engOpen("matlab ");
  if (!engine) {
    state.SkipWithError("the engine did not start");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(zoqEnginePing(engine));
  engClose(engine);
}
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond);

ZOQ_BENCHMARK_RATIO(BM_OneExchange, BM_BareRoundTrip);

}  // namespace
