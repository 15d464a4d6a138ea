// One time step of the borehole heat exchanger at 20 depth levels, beside the LU factorisation and
// inversion of the same network matrix alone: the rest of the step should cost little beside them.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "borehole_parameters.h"
#include "gfunction_table.h"
#include "lapack.h"
#include "load_aggregation.h"
#include "node_network.h"
#include "roze246.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"

namespace {

using namespace borecomp;

constexpr double kK = 2.5, kC = 2.2e6, kRb = 0.055, kH = 100.0;

std::filesystem::path lineSourceFile() {
  const auto path = std::filesystem::path(ZOQ_BINARY_DIR) / "bench" / "borecomp_line_source.txt";
  std::ofstream out(path);
  const double ts = kH * kH / (9.0 * kK / kC);
  for (double x = -8.5; x <= 2.0; x += 0.05) {
    out << x << " " << -0.5 * std::expint(-kRb * kRb / (4.0 * kK / kC * std::exp(x) * ts)) << "\n";
  }
  return path;
}

std::vector<double> deck() {
  return {1,    kH,   0,    kRb,  0.016, 0.013, 0.03, kK * 3.6, kC / 1000, 5.4,  1500, 1.44,
          0.0015, 1,  25,   4.19, 2.16,  1000,  4.68, 0,        0,         4.19, 2.16, 1000,
          4.68, 10,   24,   7,    4,     24,    7,    4,        20,        1,    30};
}

// A long history at the largest counts the aggregation keeps: 47, 13, 7 and 999 values.
struct LongHistory {
  AggregationBlocks blocks{{24, 7, 4}, {24, 7, 4}};
  AggregationCounts counts{47, 13, 7, 999};
  LoadLevels levels;
  GFunctionTable table;
  StepResponse response;

  LongHistory() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> load(-4000.0, 6000.0);
    for (int l = 0; l < 4; ++l) {
      for (int i = 0; i <= counts[l]; ++i) levels.q[l][i] = load(random);
    }
    for (double t = 1.0; t < 1.0e6; t *= 1.05) {
      table.time.push_back(t);
      table.value.push_back(std::log(t) + 2.0);
    }
    setUpSpline(table);
    response.reset(&table, 1.0);
  }
};

// The network of the deck above at its first step, as the component assembles it.
NetworkInputs networkInputs(double history) {
  std::array<double, kParameterCount> values{};
  const auto d = deck();
  std::copy(d.begin(), d.end(), values.begin());
  const BoreholeParameters p = convertParameters(values);
  const std::array<double, 2> inlet = {20.0, 18.0}, flow = {0.5, 0.5};
  std::array<CircuitFlow, 2> circuits;
  for (int c = 0; c < 2; ++c) circuits[c] = {flow[c], circuitProperties(p.fluid[c], inlet[c])};
  NetworkInputs in;
  in.levels = p.levels;
  in.length = p.geometry.length;
  in.timeStep = 3600.0;
  in.massFlow = flow;
  in.specificHeat = {circuits[0].fluid.specificHeat, circuits[1].fluid.specificHeat};
  in.inletTemperature = inlet;
  in.coefficients = BHRESIST(p.geometry, p.materials, circuits, p.capacityMultiplier);
  in.groundConductivity = p.materials.groundConductivity;
  in.stepResponse = cylinderSourceG(1.0, {p.materials.groundConductivity, p.groundCapacity,
                                          p.geometry.boreholeRadius, p.geometry.length});
  in.historyTemperature = history;
  return in;
}

LevelTemperatures uniform(double t) {
  LevelTemperatures p;
  for (auto& level : p) level.fill(t);
  return p;
}

// The first iteration of a step: aggregation, superposition over the long history, properties,
// resistances, and the network's assembly and solution.
void BM_ModelStepLongHistory(benchmark::State& state) {
  useOneLapackThread();
  LongHistory h;
  NetworkWorkspace workspace;
  NetworkSolution solution;
  const LevelTemperatures previous = uniform(12.0);
  for (auto _ : state) {
    AggregationCounts counts = h.counts;
    counts[0] = 46;  // the step's slot opens without moving a block, as in most steps
    aggregationStep(counts, h.levels, h.blocks);
    const double s = superposedHistory(counts, h.levels, h.blocks, 2 * 3.14159 * kH * kK, h.response);
    NetworkInputs in = networkInputs(10.0 + s);
    benchmark::DoNotOptimize(solveNodeNetwork(in, previous, workspace, solution));
    benchmark::DoNotOptimize(solution.groundHeat);
  }
}
BENCHMARK(BM_ModelStepLongHistory)->Unit(benchmark::kMillisecond);

// The step without the factorisation and inversion: aggregation, superposition over the long
// history, properties, resistances, and the assembly of the full-size matrix.
void BM_StepWithoutLapack(benchmark::State& state) {
  LongHistory h;
  NetworkWorkspace workspace;
  const LevelTemperatures previous = uniform(12.0);
  for (auto _ : state) {
    AggregationCounts counts = h.counts;
    counts[0] = 46;
    aggregationStep(counts, h.levels, h.blocks);
    const double s = superposedHistory(counts, h.levels, h.blocks, 2 * 3.14159 * kH * kK, h.response);
    assembleNetwork(networkInputs(10.0 + s), previous, workspace);
    benchmark::DoNotOptimize(workspace.matrix.data());
  }
}
BENCHMARK(BM_StepWithoutLapack)->Unit(benchmark::kMillisecond);

using Dgetrf = decltype(&dgetrf_);
using Dgetri = decltype(&dgetri_);

// The network matrix factorised and inverted by the given routines, nothing else.
void factoriseAndInvert(benchmark::State& state, Dgetrf getrf, Dgetri getri) {
  NetworkWorkspace workspace;
  assembleNetwork(networkInputs(10.0), uniform(12.0), workspace);
  const std::vector<double> assembled = workspace.matrix;
  const int n = networkOrder(20), lda = kMatrixDimension, lwork = kInverseWorkLength;
  for (auto _ : state) {
    state.PauseTiming();
    workspace.matrix = assembled;
    state.ResumeTiming();
    int info = 0;
    getrf(&n, &n, workspace.matrix.data(), &lda, workspace.pivots.data(), &info);
    getri(&n, workspace.matrix.data(), &lda, workspace.pivots.data(), workspace.work.data(), &lwork, &info);
    benchmark::DoNotOptimize(workspace.matrix.data());
  }
}

// The library a routine was loaded from, shown as the benchmark's label.
std::string libraryOf(void* routine) {
  Dl_info where{};
  return dladdr(routine, &where) && where.dli_fname ? where.dli_fname : "?";
}

// With the LAPACK the model links.
void BM_FactoriseAndInvertOnly(benchmark::State& state) {
  useOneLapackThread();
  state.SetLabel(libraryOf(reinterpret_cast<void*>(&dgetrf_)));
  factoriseAndInvert(state, dgetrf_, dgetri_);
}
BENCHMARK(BM_FactoriseAndInvertOnly)->Unit(benchmark::kMillisecond);

// With the reference LAPACK and BLAS, loaded by their own paths and bound to each other alone.
void BM_ReferenceFactoriseAndInvert(benchmark::State& state) {
  const std::string folder = "/usr/lib/" ZOQ_LIBRARY_ARCHITECTURE;
  // The reference BLAS first, so that the reference LAPACK finds it loaded under its name.
  void* blas = dlopen((folder + "/blas/libblas.so.3").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
  void* lapack = blas ? dlopen((folder + "/lapack/liblapack.so.3").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND)
                      : nullptr;
  auto getrf = lapack ? reinterpret_cast<Dgetrf>(dlsym(lapack, "dgetrf_")) : nullptr;
  auto getri = lapack ? reinterpret_cast<Dgetri>(dlsym(lapack, "dgetri_")) : nullptr;
  if (!getrf || !getri) {
    state.SkipWithError("the reference LAPACK cannot be loaded");
    return;
  }
  state.SetLabel(libraryOf(reinterpret_cast<void*>(getrf)));
  factoriseAndInvert(state, getrf, getri);
}
BENCHMARK(BM_ReferenceFactoriseAndInvert)->Unit(benchmark::kMillisecond);

// One time step of ROZE246 through the kernel: the first iteration and the end of the step.
void BM_Roze246TimeStep(benchmark::State& state) {
  zoq::testkit::Harness h(0.0, 1.0e5, 1.0);
  h.assign(30, lineSourceFile());
  h.addQueryUnit(1, 246, ROZE246, deck(), {20.0, 1800.0, 18.0, 1800.0});
  if (!h.initialize()) {
    state.SkipWithError(h.messages().front().text.c_str());
    return;
  }
  for (auto _ : state) h.step();
}
BENCHMARK(BM_Roze246TimeStep)->Unit(benchmark::kMillisecond);

}  // namespace

ZOQ_BENCHMARK_RATIO(BM_Roze246TimeStep, BM_ReferenceFactoriseAndInvert);
ZOQ_BENCHMARK_RATIO(BM_FactoriseAndInvertOnly, BM_ReferenceFactoriseAndInvert);
ZOQ_BENCHMARK_RATIO(BM_Roze246TimeStep, BM_FactoriseAndInvertOnly);
ZOQ_BENCHMARK_RATIO(BM_ModelStepLongHistory, BM_FactoriseAndInvertOnly);
ZOQ_BENCHMARK_RATIO(BM_StepWithoutLapack, BM_FactoriseAndInvertOnly);
