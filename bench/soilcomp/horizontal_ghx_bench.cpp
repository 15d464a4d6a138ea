// The soil cell loop of the horizontal ground heat exchanger against a bare sweep with the same
// memory traffic, and one whole ordinary call.
//
//   CellPass     one Jacobi pass of the model's cell loop over a grid of about 100 000 cells
//   BareSweep    the exponential step over flat arrays with six neighbours, the same cells
//   OrdinaryCall one call without the kernel: set-up, internal iterations, outputs
//   ExampleYear  the example deck's unit through the kernel for a year of hourly steps
//   BareSweepYear the bare sweep over the example's grid, as many passes as that year makes
// The counter "visit" is the time of one cell visit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ghx_test_decks.h"
#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/ordinary_call.h"
#include "vector_store.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"

extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace {

using testing::DeckShape;
using testing::TestDeck;

// A pipe field of four layers of six pipes, 30 axial cells, small nodes growing slowly: about
// 100 000 cells. `mid` gives a smaller field for the whole call.
TestDeck benchDeck(bool large) {
  TestDeck deck(large ? DeckShape{6, 4, 2, 30} : DeckShape{4, 2, 2, 10});
  const int B = deck.B();
  deck.set(B + 38, large ? 0.1 : 0.125).set(B + 39, large ? 1.5 : 2.0);  // SIZE_MINNODE, MULT_NODE
  deck.set(deck.n() + 18, 2.5).set(deck.n() + 19, 1.0);              // a groundwater region
  return deck;
}

struct Prepared {
  GhxParameters p;
  CircuitPlan circuits;
  SoilGrid grid;
  CellFlags flags;
  GhxInputs inputs;
  StartOfStep start;
  CallWorkspace w;
  explicit Prepared(const TestDeck& deck) {
    p = readAllParameters([&](int i) { return deck(i); });
    circuits = planCircuits(p.INLET, p.NPT);
    grid = std::get<SoilGrid>(buildSoilGrid(p));
    const StoreLayout layout = storeLayout(p, grid);
    testing::VectorStore store(layout.NSTORED());
    writeInitialState(p, grid, 0.0, store);
    start = readStartOfStep(layout, store);
    inputs.T_INLET = 25.0, inputs.FLOW_INLET = 2000.0, inputs.VEL_GWAXIAL = 1e-6, inputs.VEL_GWTRANS = 1e-6;
    inputs.H_AMB = inputs.H_ZONE = 20.0;
  }
  int cells() const { return grid.NX * grid.NY * grid.NZ; }
  CallOutcome call() { return computeCall(p, circuits, grid, flags, inputs, start, 1.0, 1.0, w); }
};

// Seconds per cell visit, shown with its prefix (ns), for `visits` cell visits an iteration.
benchmark::Counter visitTime(double visits, const benchmark::State& state) {
  return benchmark::Counter(visits * state.iterations(),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CellPass(benchmark::State& state) {
  Prepared m(benchDeck(true));
  m.call();  // leaves the call's model and its last means in the workspace
  const CellSystem& system = m.w.model.cells;
  std::vector<double> current = m.w.state.soil_current, next(current.size());
  for (auto _ : state) {
    const PassResult r = solvePass(system, current, m.w.state.fluid.tave, next);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(next.data());
  }
  state.counters["cells"] = m.cells();
  state.counters["visit"] = visitTime(m.cells(), state);
}
BENCHMARK(BM_CellPass)->Unit(benchmark::kMicrosecond);

// The bare reference: per cell six conductances, A, its exponential and the start temperature in
// flat arrays, six neighbours at fixed offsets, one mean written; `passes` passes over the grid.
void bareSweep(int nx, int ny, int nz, long passes) {
  const int cells = nx * ny * nz;
  const int sy = nx + 2, sz = (nx + 2) * (ny + 2);
  std::vector<double> g(6 * size_t(cells)), a(cells), e(cells), t0(cells);
  for (int n = 0; n < cells; ++n) {
    for (int f = 0; f < 6; ++f) g[6 * n + f] = 0.01 + 0.001 * f;
    a[n] = -0.066, e[n] = std::exp(a[n]), t0[n] = 10.0 + 0.001 * n;
  }
  std::vector<double> t(size_t(sz) * (nz + 2), 10.0), out(t.size());
  // The time step is read at run time, as the model reads its own: a constant would let the compiler
  // fold one of the three divisions away.
  double dt = 1.0;
  benchmark::DoNotOptimize(dt);
  for (long pass = 0; pass < passes; ++pass) {
    int n = 0;
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j) {
        int p = (k + 1) * sz + (j + 1) * sy + 1;
        for (int i = 0; i < nx; ++i, ++n, ++p) {
          const double* gn = &g[6 * size_t(n)];
          double b = 0.0;
          b = b + gn[0] * t[p + sy];
          b = b + gn[1] * t[p - sy];
          b = b + gn[2] * t[p - 1];
          b = b + gn[3] * t[p + 1];
          b = b + gn[4] * t[p - sz];
          b = b + gn[5] * t[p + sz];
          const double shift = b / a[n];
          out[p] = (t0[n] + shift) * (e[n] - 1.0) / a[n] / dt - shift;
        }
      }
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_BareSweep(benchmark::State& state) {
  Prepared m(benchDeck(true));
  for (auto _ : state) bareSweep(m.grid.NX, m.grid.NY, m.grid.NZ, 1);
  state.counters["cells"] = m.cells();
  state.counters["visit"] = visitTime(m.cells(), state);
}
BENCHMARK(BM_BareSweep)->Unit(benchmark::kMicrosecond);

void BM_OrdinaryCall(benchmark::State& state) {
  Prepared m(benchDeck(false));
  int passes = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.call());
    passes = m.w.state.passes;
  }
  state.counters["cells"] = m.cells();
  state.counters["passes"] = passes;
}
BENCHMARK(BM_OrdinaryCall)->Unit(benchmark::kMillisecond);

// ---- The example year ------------------------------------------------------------------------

constexpr int kHours = 8760;

// The parameters of the example deck's exchanger, as the deck lists them (comments after "!"),
// with no soil temperature file: the kernel here has no logical units assigned.
std::vector<double> exampleParameters() {
  std::ifstream deck(std::string(ZOQ_SOURCE_DIR) + "/examples/horizontal_ghx.dck");
  std::vector<double> values;
  int count = -1;
  for (std::string line; std::getline(deck, line) && int(values.size()) != count;) {
    line = line.substr(0, line.find('!'));
    std::istringstream words(line);
    if (count < 0) {
      std::string keyword;
      if (words >> keyword && keyword == "PARAMETERS") words >> count;
      continue;
    }
    for (double v; words >> v;) values.push_back(v);
  }
  const ParameterCounts counts = readCounts([&](int i) { return values.at(i - 1); });
  values.at(outputUnitIndex(counts) - 1) = 0;
  return values;
}

// The example's equations at hour `time`, in the order of the unit's inputs.
GhxInputs exampleInputs(double time) {
  const double pi = std::numbers::pi;
  const double TAMB = 9 - 9 * std::cos(2 * pi * (time / 24 - 30) / 365);
  const double TSKYAMB = TAMB - 12;
  const double SUN = std::max(0.0, 2400 * std::sin(2 * pi * (time - 6) / 24));
  const double TRETURN = TAMB + 10 + 4 * std::sin(2 * pi * (time - 8) / 24);
  return {TRETURN, 1500, TAMB, 40, TSKYAMB, SUN, TAMB, TAMB, 40, TSKYAMB, SUN, TAMB, 0, 0};
}

std::vector<double> inputList(const GhxInputs& x) {
  return {x.T_INLET, x.FLOW_INLET, x.TAIR_ZONE, x.H_ZONE,    x.TRAD_ZONE, x.SW_ZONE,     x.TSURF_ZONE,
          x.TAIR_AMB, x.H_AMB,     x.TSKY,      x.SOLAR_AMB, x.TSURF_AMB, x.VEL_GWAXIAL, x.VEL_GWTRANS};
}

// The example year computed without the kernel, each step from the end of the last: its passes
// over the grid, and the outlet temperature of its last hour.
struct YearCount {
  int cells = 0, nx = 0, ny = 0, nz = 0;
  long passes = 0;
  double last_outlet = 0;
};

YearCount countExampleYear() {
  const std::vector<double> values = exampleParameters();
  const GhxParameters p = readAllParameters([&](int i) { return values.at(i - 1); });
  const CircuitPlan circuits = planCircuits(p.INLET, p.NPT);
  const SoilGrid grid = std::get<SoilGrid>(buildSoilGrid(p));
  CellFlags flags;
  const StoreLayout layout = storeLayout(p, grid);
  testing::VectorStore store(layout.NSTORED());
  writeInitialState(p, grid, 0.0, store);
  StartOfStep start = readStartOfStep(layout, store);
  CallWorkspace w;
  YearCount year{grid.NX * grid.NY * grid.NZ, grid.NX, grid.NY, grid.NZ};
  for (int hour = 1; hour <= kHours; ++hour) {
    const CallOutcome outcome = computeCall(p, circuits, grid, flags, exampleInputs(hour), start, hour, 1.0, w);
    year.passes += w.state.passes;
    year.last_outlet = outcome.outputs[0];
    start.soil = w.state.tf_soil;
    start.fluid = w.state.fluid.tf;
    start.column = w.state.tf_vert;
  }
  return year;
}

const YearCount& exampleYear() {
  static const YearCount year = countExampleYear();
  return year;
}

void BM_ExampleYear(benchmark::State& state) {
  const std::vector<double> parameters = exampleParameters();
  double outlet = 0;
  for (auto _ : state) {
    zoq::testkit::Harness h(0, kHours, 1);
    h.addQueryUnit(1, 997, TYPE997, parameters, inputList(exampleInputs(0)));
    if (!h.initialize()) {
      state.SkipWithError("the example unit did not start");
      return;
    }
    for (int hour = 1; hour <= kHours; ++hour) {
      h.setInputs(1, inputList(exampleInputs(hour)));
      h.step();
    }
    outlet = h.output(1, 1);
  }
  const YearCount& year = exampleYear();
  // The visits are counted on the kernel-free run; the same outlet shows it was the same year.
  if (outlet != year.last_outlet) state.SkipWithError("the year through the kernel differs from the year counted");
  state.counters["cells"] = year.cells;
  state.counters["passes"] = double(year.passes);
  state.counters["visit"] = visitTime(double(year.passes) * year.cells, state);
}
BENCHMARK(BM_ExampleYear)->Unit(benchmark::kMillisecond);

void BM_BareSweepYear(benchmark::State& state) {
  const YearCount& year = exampleYear();
  for (auto _ : state) bareSweep(year.nx, year.ny, year.nz, year.passes);
  state.counters["passes"] = double(year.passes);
  state.counters["visit"] = visitTime(double(year.passes) * year.cells, state);
}
BENCHMARK(BM_BareSweepYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soilcomp::ghx

ZOQ_BENCHMARK_COUNTER_RATIO(BM_CellPass, BM_BareSweep, "visit");
ZOQ_BENCHMARK_COUNTER_RATIO(BM_ExampleYear, BM_BareSweepYear, "visit");
