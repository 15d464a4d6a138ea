/*
 * Moves the soil grid and the temperature blocks between the model's structures and the flat,
 * numbered Store. Indices 1 to 16 hold the grid counts; the positions of everything else come from
 * a StoreLayout made of the parameter counts and those grid counts. Reading therefore starts with
 * the counts, and a reader finds the values only with the same counts the writer used.
 * Temperatures exist as an initial and a final set of three blocks each, and both sets pass
 * through the same two block helpers.
 */
#include "horizontal_ghx/stored_state.h"

#include <algorithm>

namespace soilcomp::ghx {

namespace {

// Stored values are doubles. Rounding and clamping keep each count within its array, so loops up
// to it stay in bounds: with a limit of 75, a stored 80 gives 75 and -3 gives 0.
int storedCount(const Store& store, int index, int largest) {
  return std::clamp(roundToInteger(store.get(index)), 0, largest);
}

}  // namespace

StoreLayout storeLayout(const ParameterCounts& counts, const GridCounts& grid) {
  StoreLayout layout;
  layout.NLP = counts.NLP;
  layout.NSL = counts.NSL;
  layout.NAX = counts.NAX;
  layout.NPT = counts.NPT;
  layout.NX = grid.NX;
  layout.NY = grid.NY;
  layout.NZ = grid.NZ;
  return layout;
}

GridCounts readGridCounts(const Store& store) {
  GridCounts g;
  g.NX = storedCount(store, 1, kMaxNx);
  g.NY = storedCount(store, 2, kMaxNy);
  g.NZ = storedCount(store, 3, kMaxNz);
  g.NX_LEFTFAR = storedCount(store, 4, kMaxNx);
  g.NX_LEFTEXT = storedCount(store, 5, kMaxNx);
  g.NX_RIGHTEXT = storedCount(store, 6, kMaxNx);
  g.NX_RIGHTFAR = storedCount(store, 7, kMaxNx);
  g.NY_BACKFAR = storedCount(store, 8, kMaxNy);
  g.NY_BACKEXT = storedCount(store, 9, kMaxNy);
  g.NY_SPACING = storedCount(store, 10, kMaxNy);
  g.NY_FRONTEXT = storedCount(store, 11, kMaxNy);
  g.NY_FRONTFAR = storedCount(store, 12, kMaxNy);
  g.NZ_ABOVEGROUNDWATER = storedCount(store, 13, kMaxNz);
  g.NZ_GROUNDWATER = storedCount(store, 14, kMaxNz);
  g.NZ_PERIMINSUL = storedCount(store, 15, kMaxNz);
  // NZ is stored twice, and the copy at index 16 is the one that counts.
  g.NZ = storedCount(store, 16, kMaxNz);
  return g;
}

// The layout must carry this grid's own NX, NY and NZ, as they bound the loops over its arrays.
// Only the entries in use are stored.
void writeGrid(const StoreLayout& layout, const SoilGrid& g, Store& store) {
  // The order is the index order that readGridCounts relies on; a change here needs the same
  // change there.
  const int counts[16] = {g.NX,          g.NY,          g.NZ,          g.NX_LEFTFAR,         g.NX_LEFTEXT,
                          g.NX_RIGHTEXT, g.NX_RIGHTFAR, g.NY_BACKFAR,  g.NY_BACKEXT,         g.NY_SPACING,
                          g.NY_FRONTEXT, g.NY_FRONTFAR, g.NZ_ABOVEGROUNDWATER, g.NZ_GROUNDWATER, g.NZ_PERIMINSUL,
                          g.NZ};
  for (int index = 1; index <= 16; ++index) store.set(index, counts[index - 1]);
  for (int L = 1; L <= layout.NLP; ++L) store.set(layout.nzPipe(L), g.NZ_PIPE[L - 1]);
  for (int S = 1; S <= layout.NSL; ++S) store.set(layout.nzSoil(S), g.NZ_SOIL[S - 1]);
  for (int i = 1; i <= layout.NX; ++i) store.set(layout.dx(i), g.DX[i - 1]);
  for (int j = 1; j <= layout.NY; ++j) store.set(layout.dy(j), g.DY[j - 1]);
  for (int k = 1; k <= layout.NZ; ++k) store.set(layout.dz(k), g.DZ[k - 1]);
}

SoilGrid readGrid(const ParameterCounts& counts, const Store& store) {
  SoilGrid g;
  // Assigns only the counts part of the grid. It has to come first, because the layout on the next
  // line depends on these counts.
  static_cast<GridCounts&>(g) = readGridCounts(store);
  const StoreLayout layout = storeLayout(counts, g);
  // The layer counts come from the caller rather than the store, so they are held to the array
  // sizes here.
  const int pipeLayers = std::clamp(counts.NLP, 0, kMaxPipeLayers);
  const int soilLayers = std::clamp(counts.NSL, 0, kMaxSoilLayers);
  g.NZ_SOIL.fill(kMaxNz);  // as the grid builder leaves the layers it does not store
  for (int L = 1; L <= pipeLayers; ++L) g.NZ_PIPE[L - 1] = roundToInteger(store.get(layout.nzPipe(L)));
  for (int S = 1; S <= soilLayers; ++S) g.NZ_SOIL[S - 1] = roundToInteger(store.get(layout.nzSoil(S)));
  for (int i = 1; i <= g.NX; ++i) g.DX[i - 1] = store.get(layout.dx(i));
  for (int j = 1; j <= g.NY; ++j) g.DY[j - 1] = store.get(layout.dy(j));
  for (int k = 1; k <= g.NZ; ++k) g.DZ[k - 1] = store.get(layout.dz(k));
  return g;
}

// Compares the three lengths with those that readBlocks gives for the same layout. With NAX = 10
// and NPT = 4 the fluid block must hold 40 values.
bool StoredTemperatures::fits(const StoreLayout& l) const {
  return soil.size() == static_cast<std::size_t>(l.cellsPerBlock()) &&
         fluid.size() == static_cast<std::size_t>(l.NAX * l.NPT) && column.size() == static_cast<std::size_t>(l.NZ);
}

namespace {

// Every block is a run of consecutive indices: soil cells in cell order, fluid nodes pipe by pipe,
// column nodes from the top.
StoredTemperatures readBlocks(const StoreLayout& l, const Store& store, int soil, int fluid, int column) {
  StoredTemperatures t;
  // The vectors get their lengths before the reads, since getRun is passed no separate count.
  t.soil.resize(static_cast<std::size_t>(l.cellsPerBlock()));
  t.fluid.resize(static_cast<std::size_t>(l.NAX * l.NPT));
  t.column.resize(static_cast<std::size_t>(l.NZ));
  store.getRun(soil, t.soil);
  store.getRun(fluid, t.fluid);
  store.getRun(column, t.column);
  return t;
}

// Each block is written at its full length from its first index, so the vectors must have the
// lengths of the layout that gave the indices; nothing is checked here.
void writeBlocks(const StoredTemperatures& t, Store& store, int soil, int fluid, int column) {
  store.setRun(soil, t.soil);
  store.setRun(fluid, t.fluid);
  store.setRun(column, t.column);
}

}  // namespace

StoredTemperatures readInitialTemperatures(const StoreLayout& l, const Store& store) {
  return readBlocks(l, store, l.soilInitial(1, 1, 1), l.fluidInitial(1, 1), l.vertInitial(1));
}

void writeInitialTemperatures(const StoreLayout& l, const StoredTemperatures& t, Store& store) {
  writeBlocks(t, store, l.soilInitial(1, 1, 1), l.fluidInitial(1, 1), l.vertInitial(1));
}

void writeFinalTemperatures(const StoreLayout& l, const StoredTemperatures& t, Store& store) {
  writeBlocks(t, store, l.soilFinal(1, 1, 1), l.fluidFinal(1, 1), l.vertFinal(1));
}

// Reads all three final blocks into memory before it writes the first initial one.
void copyFinalOntoInitial(const StoreLayout& l, Store& store) {
  writeInitialTemperatures(l, readBlocks(l, store, l.soilFinal(1, 1, 1), l.fluidFinal(1, 1), l.vertFinal(1)), store);
}

// Visits i fastest, then j, then k, which is the cell order soilFileLines expects. With NX = 10,
// cell (3, 2, 1) lands at position 10 + 2 = 12.
std::vector<double> readFinalSoil(const StoreLayout& layout, const Store& store) {
  std::vector<double> cells;
  cells.reserve(static_cast<std::size_t>(layout.cellsPerBlock()));
  for (int k = 1; k <= layout.NZ; ++k) {
    for (int j = 1; j <= layout.NY; ++j) {
      for (int i = 1; i <= layout.NX; ++i) cells.push_back(store.get(layout.soilFinal(i, j, k)));
    }
  }
  return cells;
}

}  // namespace soilcomp::ghx
