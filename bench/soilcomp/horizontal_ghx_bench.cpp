// The soil cell loop of the horizontal ground heat exchanger against a bare sweep with the same
// memory traffic, and one whole ordinary call.
//
//   CellPass     one Jacobi pass of the model's cell loop over a grid of about 100 000 cells
//   BareSweep    the exponential step over flat arrays with six neighbours, the same cells
//   OrdinaryCall one call without the kernel: set-up, internal iterations, outputs
// The counter "visit" is the time of one cell visit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ghx_test_decks.h"
#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/ordinary_call.h"
#include "vector_store.h"
#include "ratios.h"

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

// Seconds per cell visit, shown with its prefix (ns).
benchmark::Counter visitTime(int cells, const benchmark::State& state) {
  return benchmark::Counter(double(cells) * state.iterations(),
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
// flat arrays, six neighbours at fixed offsets, one mean written.
void BM_BareSweep(benchmark::State& state) {
  Prepared m(benchDeck(true));
  const int nx = m.grid.NX, ny = m.grid.NY, nz = m.grid.NZ, cells = m.cells();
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
  for (auto _ : state) {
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
  state.counters["cells"] = cells;
  state.counters["visit"] = visitTime(cells, state);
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

}  // namespace
}  // namespace soilcomp::ghx

ZOQ_BENCHMARK_COUNTER_RATIO(BM_CellPass, BM_BareSweep, "visit");
