/*
 * Fills the store and the outputs for the start time. One temperature per grid row is computed
 * first, then spread over all soil cells of that row and reused for the deep column, so both start
 * in agreement with each other. The fluid starts apart from them at TINIT_FLUID.
 */
#include "horizontal_ghx/initial_state.h"

#include <algorithm>

namespace soilcomp::ghx {

SurfaceClimate surfaceClimate(const GhxParameters& p) { return {p.TMEAN_SURF, p.TAMP_SURF, p.DAY_MINSURF}; }

std::vector<double> undisturbedRowTemperatures(const GhxParameters& p, const SoilGrid& g, double day) {
  const SurfaceClimate climate = surfaceClimate(p);
  const int soilLayers = std::clamp(p.NSL, 1, kMaxSoilLayers);
  std::vector<double> rows;
  rows.reserve(static_cast<std::size_t>(g.NZ));
  int S = 1;
  double top = 0;
  for (int k = 1; k <= g.NZ; ++k) {
    // NZ_SOIL holds the last row of each soil layer: with 3 and 8, row 4 is the first to use layer
    // 2. S moves at most one layer per row and stops at the last one.
    if (k > g.NZ_SOIL[S - 1] && S < soilLayers) ++S;
    const double alpha = soilDiffusivityPerDay(p.K_SOIL[S - 1], p.RHO_SOIL[S - 1], p.CP_SOIL[S - 1]);
    // top is the depth of the row's upper face, so rows of 0.2 and 0.4 m are evaluated at 0.1 and
    // 0.4 m.
    rows.push_back(undisturbedGroundTemperature(climate, day, top + g.DZ[k - 1] / 2, alpha));
    top += g.DZ[k - 1];
  }
  return rows;
}

void writeInitialState(const GhxParameters& p, const SoilGrid& g, double TIME, Store& store) {
  const StoreLayout layout = storeLayout(p, g);
  writeGrid(layout, g, store);
  const std::vector<double> rows = undisturbedRowTemperatures(p, g, dayOfYear(TIME));
  for (int k = 1; k <= g.NZ; ++k) {
    for (int j = 1; j <= g.NY; ++j) {
      for (int i = 1; i <= g.NX; ++i) {
        store.set(layout.soilInitial(i, j, k), rows[k - 1]);
        store.set(layout.soilFinal(i, j, k), rows[k - 1]);
      }
    }
  }
  for (int pipe = 1; pipe <= p.NPT; ++pipe) {
    for (int a = 1; a <= p.NAX; ++a) {
      store.set(layout.fluidInitial(pipe, a), p.TINIT_FLUID);
      store.set(layout.fluidFinal(pipe, a), p.TINIT_FLUID);
    }
  }
  for (int k = 1; k <= g.NZ; ++k) {
    store.set(layout.vertInitial(k), rows[k - 1]);
    store.set(layout.vertFinal(k), rows[k - 1]);
  }
}

std::array<double, kOutputCount> initialOutputs(const GhxParameters& p, double TIME) {
  // Value-initialised, so the outputs not set below are 0.
  std::array<double, kOutputCount> outputs{};
  outputs[0] = p.TINIT_FLUID;
  const double surface = undisturbedSurfaceTemperature(surfaceClimate(p), dayOfYear(TIME));
  outputs[14] = outputs[15] = outputs[16] = surface;
  return outputs;
}

}  // namespace soilcomp::ghx
