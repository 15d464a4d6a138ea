// The cells that hold a pipe and the cell faces that carry the perimeter insulation, derived from
// the unit's grid and parameters at the start time and again at every call.
#pragma once

#include <cstdint>
#include <vector>

#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/soil_grid.h"

namespace soilcomp::ghx {

// One byte of flags per cell over a frame one cell wider than the grid on every side (i = 0..NX+1,
// j = 0..NY+1, k = 0..NZ+1), so that a cell's neighbour can be looked up without a bounds test;
// the frame's flags are all clear. Cell (i, j, k) is byte ((k (NY+2) + j) (NX+2) + i).
class CellFlags {
 public:
  enum Bit : std::uint8_t {
    kPipe = 1,
    kFrontInsul = 2,  // the face toward (i, j + 1, k)
    kBackInsul = 4,   // toward (i, j - 1, k)
    kRightInsul = 8,  // toward (i + 1, j, k)
    kLeftInsul = 16,  // toward (i - 1, j, k)
  };

  // Clears and sizes the flags for a grid, keeping the memory for the next unit.
  void reset(int NX, int NY, int NZ);

  int index(int i, int j, int k) const { return (k * (ny_ + 2) + j) * (nx_ + 2) + i; }
  bool has(int i, int j, int k, Bit bit) const { return (bits_[index(i, j, k)] & bit) != 0; }
  void mark(int i, int j, int k, Bit bit) { bits_[index(i, j, k)] |= bit; }
  const std::uint8_t* data() const { return bits_.data(); }

  // HAVE_PIPE, HAVE_FRONTINSUL, HAVE_BACKINSUL, HAVE_LEFTINSUL, HAVE_RIGHTINSUL.
  bool HAVE_PIPE(int i, int j, int k) const { return has(i, j, k, kPipe); }
  bool HAVE_FRONTINSUL(int i, int j, int k) const { return has(i, j, k, kFrontInsul); }
  bool HAVE_BACKINSUL(int i, int j, int k) const { return has(i, j, k, kBackInsul); }
  bool HAVE_LEFTINSUL(int i, int j, int k) const { return has(i, j, k, kLeftInsul); }
  bool HAVE_RIGHTINSUL(int i, int j, int k) const { return has(i, j, k, kRightInsul); }

 private:
  int nx_ = 0, ny_ = 0;
  std::vector<std::uint8_t> bits_;
};

// The pipe cells (every axial cell of every pipe of every layer) and the four insulation walls from
// the surface down through row NZ_PERIMINSUL, whatever R_PERIMINSUL is.
void markCells(const ParameterCounts& counts, const SoilGrid& grid, CellFlags& flags);

// The y column of pipe p (1..NPL) of every layer.
inline int pipeColumn(const GridCounts& g, int p) { return g.NY_BACKFAR + g.NY_BACKEXT + p + (p - 1) * g.NY_SPACING; }
// The x cell of axial node a (1..NAX).
inline int axialCell(const GridCounts& g, int a) { return g.NX_LEFTFAR + g.NX_LEFTEXT + a; }

}  // namespace soilcomp::ghx
