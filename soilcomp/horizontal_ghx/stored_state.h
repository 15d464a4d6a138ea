// The unit's store in the kernel: where the grid counts, node sizes and the initial and final
// temperatures of the soil cells, fluid nodes and deep-earth column lie, and the copies made on it.
//
// Indices count from 1, as the kernel's do. Every count is kept as the double of the integer and
// read back with the model's rounding.
#pragma once

#include <span>
#include <vector>

#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/soil_grid.h"

namespace soilcomp::ghx {

// One unit's stored values, one value at a time, or a run of consecutive values in increasing order
// of index (a whole block of temperatures).
class Store {
 public:
  virtual ~Store() = default;
  virtual double get(int index) const = 0;
  virtual void set(int index, double value) = 0;
  virtual void getRun(int first, std::span<double> values) const {
    for (std::size_t n = 0; n < values.size(); ++n) values[n] = get(first + static_cast<int>(n));
  }
  virtual void setRun(int first, std::span<const double> values) {
    for (std::size_t n = 0; n < values.size(); ++n) set(first + static_cast<int>(n), values[n]);
  }
};

// The store's block offsets for a unit's counts:
//   1..16                      the grid counts (NZ again at 16)
//   16 + L, 16 + NLP + S       NZ_PIPE(L), NZ_SOIL(S)
//   OFS_GRID + i, + NX + j, + NX + NY + k     DX(i), DY(j), DZ(k)
//   OFS_SOIL + cell, + NX NY NZ + cell        initial, final soil; cell = (k-1) NX NY + (j-1) NX + i
//   OFS_FLUID + (p-1) NAX + a, + NAX NPT + ...  initial, final fluid node a of pipe p
//   OFS_VERT + k, + NZ + k     initial, final deep-earth column node k
struct StoreLayout {
  int NLP = 0, NSL = 0, NAX = 0, NPT = 0;
  int NX = 0, NY = 0, NZ = 0;

  int cellsPerBlock() const { return NX * NY * NZ; }
  int OFS_GRID() const { return 16 + NLP + NSL; }
  int OFS_SOIL() const { return OFS_GRID() + NX + NY + NZ; }
  int OFS_FLUID() const { return OFS_SOIL() + 2 * cellsPerBlock(); }
  int OFS_VERT() const { return OFS_FLUID() + 2 * NAX * NPT; }
  int NSTORED() const { return OFS_VERT() + 2 * NZ; }

  int nzPipe(int L) const { return 16 + L; }
  int nzSoil(int S) const { return 16 + NLP + S; }
  int dx(int i) const { return OFS_GRID() + i; }
  int dy(int j) const { return OFS_GRID() + NX + j; }
  int dz(int k) const { return OFS_GRID() + NX + NY + k; }
  int soilInitial(int i, int j, int k) const { return OFS_SOIL() + (k - 1) * NX * NY + (j - 1) * NX + i; }
  int soilFinal(int i, int j, int k) const { return soilInitial(i, j, k) + cellsPerBlock(); }
  int fluidInitial(int p, int a) const { return OFS_FLUID() + (p - 1) * NAX + a; }
  int fluidFinal(int p, int a) const { return fluidInitial(p, a) + NAX * NPT; }
  int vertInitial(int k) const { return OFS_VERT() + k; }
  int vertFinal(int k) const { return vertInitial(k) + NZ; }
};

StoreLayout storeLayout(const ParameterCounts& counts, const GridCounts& grid);

// Indices 1 to 16 in increasing order, rounded; NZ is taken last, from index 16. Counts beyond the
// model's array sizes are held at them, so that no reader walks off an array.
GridCounts readGridCounts(const Store& store);

// Indices 1 to 16, NZ_PIPE, NZ_SOIL, DX, DY, DZ, as the start time writes them.
void writeGrid(const StoreLayout& layout, const SoilGrid& grid, Store& store);
// The same read back: counts, rows and node sizes of the unit's grid.
SoilGrid readGrid(const ParameterCounts& counts, const Store& store);

// The temperatures of one time level, as the store holds them: soil cell (i, j, k) at
// (k-1) NX NY + (j-1) NX + (i-1), fluid node a of pipe p at (p-1) NAX + (a-1), column node k at k-1.
struct StoredTemperatures {
  std::vector<double> soil, fluid, column;
  // Whether the blocks have the sizes the layout gives them.
  bool fits(const StoreLayout& layout) const;
};

// The initial and the final blocks, each in the order soil (k, j, i with i innermost), fluid (p, a),
// column (k).
StoredTemperatures readInitialTemperatures(const StoreLayout& layout, const Store& store);
void writeInitialTemperatures(const StoreLayout& layout, const StoredTemperatures& t, Store& store);
void writeFinalTemperatures(const StoreLayout& layout, const StoredTemperatures& t, Store& store);

// End of a time step: every final soil, fluid and column value onto its initial value, in the order
// soil (k, j, i with i innermost), fluid (p, a), column (k).
void copyFinalOntoInitial(const StoreLayout& layout, Store& store);

// The final soil block, cell (i, j, k) at (k-1) NX NY + (j-1) NX + (i-1).
std::vector<double> readFinalSoil(const StoreLayout& layout, const Store& store);

}  // namespace soilcomp::ghx
