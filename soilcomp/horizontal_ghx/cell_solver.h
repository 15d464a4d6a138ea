// The soil cells of the exchanger: their equations, set up once per call, and the Jacobi pass that
// gives every cell its new mean temperature over the time step.
//
// A cell follows dT/dt = A·T + B. Within a call A, the capacity, the face conductances and therefore
// the exponential factor are fixed; only B changes from pass to pass, as the neighbours' means do.
// So the set-up stores, per cell, each connection's conductance over the capacity in the order the
// equation sums them (front, back, left, right, top, bottom, then pipe and groundwater), A, and
// exp(A·Δt); a pass gathers the neighbours' means, forms B in that same order and takes the
// exponential step. The temperatures live in a grid with one ghost cell on every side; before a pass
// the ghosts receive what lies beyond each face (the surface node above the top row, the deep earth
// below the bottom row, the deep column beside the side edges), so that every cell finds each
// neighbour at a fixed offset.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "horizontal_ghx/cell_flags.h"
#include "horizontal_ghx/face_conductances.h"
#include "pipes_heatpumps/common/soil_rows.h"

namespace soilcomp::ghx {

// The grid as the cells see it. Cells are counted from 0, i fastest, then j, then k (the order of
// the store). Soil layers are counted from 0.
struct SoilBlockView {
  int nx = 0, ny = 0, nz = 0;
  std::span<const double> dx, dy, dz;
  std::span<const int> nz_soil;  // last row (from 1) of every soil layer
  std::span<const double> k_soil, rho_soil, cp_soil;
  int cells() const { return nx * ny * nz; }
  int index(int i, int j, int k) const { return (k * ny + j) * nx + i; }
};

// Soil layer of every row and the conductivities of the layers above and below it, as the cell
// equations use them.
struct RowSoil {
  std::vector<int> layer;  // from 0
  std::vector<double> k_above, k_below;
};
RowSoil rowSoil(const SoilBlockView& block);

// What couples a cell to its pipe and to the groundwater.
struct CellCouplings {
  std::span<const int> fluid_node_of_cell;  // per cell: the fluid node in its pipe, or -1
  std::span<const double> ua_radial_of_cell; // per cell: the pipe's radial conductance (read where a pipe is)
  int gw_first_row = 0, gw_rows = 0;         // groundwater rows from 0: first, count
  double vel_gw_axial = 0, vel_gw_trans = 0; // m/s
};

// Index of a cell in the grid with its ghost frame.
struct PaddedGrid {
  int nx = 0, ny = 0, nz = 0;
  int sy = 0, sz = 0;  // strides of j and k
  PaddedGrid() = default;
  PaddedGrid(int nx_, int ny_, int nz_) : nx(nx_), ny(ny_), nz(nz_), sy(nx_ + 2), sz((nx_ + 2) * (ny_ + 2)) {}
  // i, j, k from 0; -1 and n reach the frame.
  int at(int i, int j, int k) const { return (k + 1) * sz + (j + 1) * sy + (i + 1); }
  int size() const { return sz * (nz + 2); }
};

// Every cell's equation, each quantity in its own array in cell order, so that the cells of a row
// load side by side into vector lanes.
struct CellSystem {
  PaddedGrid grid;
  double dt = 0;
  Divisor step{0, 0, false};  // dt as the passes divide by it
  std::array<std::vector<double>, kFaceCount> g;  // conductance over capacity of each face, 1/h
  std::vector<double> a;         // A_CELL, 1/h
  std::vector<double> e;         // exp(A·Δt)
  std::vector<double> t0;        // temperature at the start of the step
  std::vector<double> capacity;  // kJ/K
  std::vector<double> a_faces;   // A_CELL with the six faces summed, before the pipe and groundwater

  // The pipe cells in cell order, found with the faces, and for the call each one's term; a row of
  // cells (one j and k, counted k · ny + j) has the terms from row_first_pipe[row] to the next row's.
  std::vector<int> pipe_cells;
  std::vector<int> row_first_pipe;
  struct PipeTerm {
    int cell;
    int fluid_node;
    double g;
  };
  std::vector<PipeTerm> pipe_terms;

  // The groundwater flows through every cell of whole layers of rows: the cells from gw_first_cell,
  // gw_cells of them, each with its terms towards the upstream cells in -x and -y.
  struct GroundwaterFlow {
    int first_row = 0, end_row = 0;  // layers of rows k from first_row to before end_row
    double vel_axial = 0, vel_trans = 0;
  };
  GroundwaterFlow gw_flow;
  int gw_first_cell = 0, gw_cells = 0;
  std::vector<double> gw_x, gw_y;
  bool groundwater(int cell) const { return cell >= gw_first_cell && cell < gw_first_cell + gw_cells; }

  // Per row: whether a cell's A_CELL is exactly 0, so that it takes the linear form.
  std::vector<std::uint8_t> row_has_linear;

  std::vector<double> a_next;  // A_CELL of the call being set up, before it replaces the last call's
};

// The part of every cell's equation that only the grid, the flags and the soil decide: capacities and
// face conductances. It stays valid for as long as they do.
void buildCellFaces(const SoilBlockView& block, const CellFlags& flags, const FaceConstants& faces,
                    CellSystem& system);
// The rest for one call: pipe and groundwater terms, A_CELL, its exponential and the start
// temperatures, on the block the faces were built for. An exponential whose A_CELL and time step
// are those of the previous call is kept.
void completeCellSystem(const SoilBlockView& block, const CellCouplings& couplings, std::span<const double> t_start,
                        double dt, CellSystem& system);

// Both at once. `t_start` holds the temperatures at the start of the step.
void buildCellSystem(const SoilBlockView& block, const CellFlags& flags, const FaceConstants& faces,
                       const CellCouplings& couplings, std::span<const double> t_start, double dt,
                       CellSystem& system);

// Puts what lies beyond the grid's faces into the ghost frame of `padded`: the surface node of each
// column (nx·ny, i fastest) above the top row, the deep earth below the bottom row, and the deep
// column's temperature of each row (nz) beside the four side edges.
void fillGhosts(const PaddedGrid& grid, std::span<const double> surface, std::span<const double> column,
                 double deep_earth, std::span<double> padded);

struct PassResult {
  double largest_change = 0;  // NaN or infinite when a cell's mean is not finite
};

// One Jacobi pass: the mean temperature of every cell from the means in `current` (with its ghosts
// filled) and the fluid means, into `next` (interior cells only).
PassResult solvePass(const CellSystem& system, std::span<const double> current, std::span<const double> fluid,
                      std::span<double> next);

// The temperatures at the end of the step from the same inputs as the pass that produced the last
// means, into `t_end` (cell order).
void endOfStepTemperatures(const CellSystem& system, std::span<const double> current,
                              std::span<const double> fluid, std::span<double> t_end);

// Copies between cell order and the padded grid's interior.
void toPadded(const PaddedGrid& grid, std::span<const double> cells, std::span<double> padded);
void fromPadded(const PaddedGrid& grid, std::span<const double> padded, std::span<double> cells);

}  // namespace soilcomp::ghx
