// The end of an ordinary call: the energy totals of the soil and the fluid with their balance
// errors, the mean surface temperatures, and the 25 outputs in their order.
#pragma once

#include <array>
#include <span>

#include "horizontal_ghx/ghx_limits.h"
#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/soil_grid.h"
#include "horizontal_ghx/surface_nodes.h"

namespace soilcomp::ghx {

// The call's last pass, with soil values in cell order (i fastest) and surface values per column.
struct CallEnd {
  std::span<const double> capacity, ti_soil, tf_soil;
  const double* tave_soil = nullptr;  // padded: cell (i, j, k) from 0 at tave_soil[(k+1) sz + (j+1) sy + i+1]
  int sy = 0, sz = 0;
  std::span<const double> ti_fluid, tf_fluid, q_env;
  std::span<const double> tave_vert;
  std::span<const double> tsurf_o, tsurf_i;
  SurfaceSums surface;
  double t_deep_earth = 0;
  double t_outlet = 0;
};

struct CallFlows {
  double T_INLET = 0, FLOW_INLET = 0, FLOW_CIRCUIT = 0;
  int NCIRCUIT = 0;
  double RE_FLUID = 0, MASS_NODE = 0;
  double VEL_GWAXIAL = 0, VEL_GWTRANS = 0;
  double dt = 0;
};

std::array<double, kOutputCount> callOutputs(const GhxParameters& parameters, const SoilGrid& grid,
                                             const CallFlows& flows, const CallEnd& end);

}  // namespace soilcomp::ghx
