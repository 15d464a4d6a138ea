// What the runner adds to each unit call: a deck of a chain of trivial units (output = gain *
// input) run in-process, against the same routine called bare in a loop.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "runner.h"
#include "zoq_component.h"
#include "ratios.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProbeLibrary = fs::path(ZOQEXE_PROBE_DIR) / "libSoilcomp.so";

// A chain of `units` units of the probe routine of the given type over `steps` time steps.
fs::path writeChainDeck(int type, int units, int steps) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "bench" / "zoqexe_runs";
  fs::create_directories(folder);
  const fs::path deck = folder / ("chain_" + std::to_string(type) + ".dck");
  std::ofstream out(deck);
  out << "SIMULATION 0 " << steps << " 1\n";
  for (int u = 1; u <= units; ++u) {
    out << "UNIT " << u << " TYPE " << type << "\n";
    if (type == 557)
      out << "PARAMETERS 2\n0 1\n";
    else
      out << "PARAMETERS 4\n0 0 1 0\n";
    out << "INPUTS 1\n" << (u == 1 ? std::string("0,0") : std::to_string(u - 1) + ",1") << "\n1\n";
  }
  out << "END\n";
  return deck;
}

void runChain(benchmark::State& state, int type) {
  const int units = static_cast<int>(state.range(0));
  const int steps = 200;
  const fs::path deck = writeChainDeck(type, units, steps);
  zoq::zoqexe::RunnerEnvironment environment;
  environment.executable = fs::path(ZOQ_BINARY_DIR) / "bin" / "ZOQEXE";
  environment.libraryFolders = {ZOQEXE_PROBE_DIR};
  for (auto _ : state) {
    if (zoq::zoqexe::runZoqexe({deck.string(), "/N"}, environment) != 0) state.SkipWithError("the run failed");
  }
  // Per unit: version, first, start-time and last calls, and per step one pass and the end of step.
  const double callsPerRun = static_cast<double>(units) * (4 + 2.0 * steps);
  state.counters["per_unit_call"] =
      benchmark::Counter(callsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunnerInfoChain(benchmark::State& state) { runChain(state, 557); }
void RunnerQueryChain(benchmark::State& state) { runChain(state, 952); }

// The INFO-array routine called directly, as often per iteration as one unit call.
void BareInfoCall(benchmark::State& state) {
  void* library = dlopen(kProbeLibrary.c_str(), RTLD_NOW);
  auto routine = library ? reinterpret_cast<zoq_info_routine>(dlsym(library, "DEVU557")) : nullptr;
  if (!routine) {
    state.SkipWithError("the probe library cannot be loaded");
    return;
  }
  double time = 1, inputs[1] = {1}, outputs[1] = {0}, unused[2] = {0, 0}, parameters[2] = {0, 1};
  zoq_int info[ZOQ_INFO_SIZE] = {1, 557};
  for (auto _ : state) {
    inputs[0] = outputs[0] + 1;
    benchmark::DoNotOptimize(routine(&time, inputs, outputs, &unused[0], &unused[1], parameters, info));
  }
  state.counters["per_unit_call"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(RunnerInfoChain)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(RunnerQueryChain)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BareInfoCall);

}  // namespace

ZOQ_BENCHMARK_COUNTER_RATIO(RunnerInfoChain, BareInfoCall, "per_unit_call");
ZOQ_BENCHMARK_COUNTER_RATIO(RunnerQueryChain, BareInfoCall, "per_unit_call");
