// The internal iteration loop of one call: in every pass the fluid circuits, the ground surface,
// the deep-earth column and the soil cells in turn, each from the soil means of the pass before,
// until no cell's mean moves by more than the tolerance or the pass limit is reached.
#pragma once

#include <vector>

#include "horizontal_ghx/cell_solver.h"
#include "horizontal_ghx/deep_earth.h"
#include "horizontal_ghx/fluid_circuits.h"
#include "horizontal_ghx/surface_nodes.h"

namespace soilcomp::ghx {

// The pass limit: the pass that runs with this many unconverged passes behind it is the last.
inline constexpr int MAXITER = 1000;

// Everything that holds for the whole call.
struct CallModel {
  CellSystem cells;

  FluidNetwork network;
  FluidCallConstants fluid;
  std::vector<FluidDecay> decay;
  std::vector<int> pipe_cell_of_node;  // per fluid node, its pipe cell in the padded soil grid

  SurfaceSettings surface;
  SurfaceExposure ambient, zone;
  SurfaceRegion region;
  std::vector<double> dx, dy;

  DeepColumn column;
  ColumnSurface column_surface;
  double t_deep_earth = 0;
  std::vector<double> undisturbed_column;  // the column's means when the soil surface is undisturbed

  double tolerance = 0;
};

// What the passes change; after the loop, the values of the last pass.
struct CallState {
  std::vector<double> soil_current, soil_next;  // padded grids of means; `current` holds the latest
  std::vector<double> tf_soil;                  // cell order
  FluidState fluid;
  std::vector<double> ti_vert, tave_vert, tf_vert;
  std::vector<double> tsurf_o, tsurf_i;  // nx · ny, i fastest
  SurfaceWork surface_work;
  SurfaceSums sums;
  int NITER = 0;
  int passes = 0;
  bool finite = true;  // false when a soil mean stopped being a number; the loop ends at once
  bool directions_legal = true;  // false when a pipe had a flow direction other than 1 or 2

  // Starts the step again from its initial temperatures (cell order, fluid nodes, column nodes).
  void startFrom(const CallModel& model, std::span<const double> soil, std::span<const double> fluid_nodes,
                 std::span<const double> column);
  bool limitReached() const { return NITER == MAXITER; }
};

void runInternalIterations(const CallModel& model, CallState& state);

}  // namespace soilcomp::ghx
