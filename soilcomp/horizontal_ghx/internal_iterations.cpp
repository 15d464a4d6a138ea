#include "horizontal_ghx/internal_iterations.h"

#include <cmath>
#include <utility>

namespace soilcomp::ghx {

void CallState::startFrom(const CallModel& model, std::span<const double> soil, std::span<const double> fluid_nodes,
                          std::span<const double> column) {
  const PaddedGrid& g = model.cells.grid;
  // Only the interior and the ghosts of the faces are ever read, and the passes fill the ghosts
  // before they read them: the rest of the frame may keep whatever it holds.
  soil_current.resize(g.size());
  soil_next.resize(g.size());
  toPadded(g, soil, soil_current);
  tf_soil.resize(soil.size());  // written by the pass that ends the loop, and read only after it
  fluid.startFrom(fluid_nodes, model.network.pipes());
  ti_vert.assign(column.begin(), column.end());
  tave_vert = ti_vert;
  tf_vert = ti_vert;
  tsurf_o.assign(static_cast<size_t>(g.nx) * g.ny, 0.0);
  tsurf_i.assign(tsurf_o.size(), 0.0);
  sums = {};
  NITER = 0;
  passes = 0;
  finite = true;
  directions_legal = true;
}

void runInternalIterations(const CallModel& m, CallState& s) {
  const PaddedGrid& g = m.cells.grid;
  for (;;) {
    if (!sweepFluid(m.network, m.fluid, m.decay, s.soil_current, m.pipe_cell_of_node, s.fluid))
      s.directions_legal = false;
    s.sums = solveSurface(m.surface, m.ambient, m.zone, m.region, m.dx, m.dy,
                          {&s.soil_current[g.at(0, 0, 0)], g.sy}, s.tsurf_o, s.tsurf_i, s.surface_work);
    solveDeepColumn(m.column, m.column_surface, m.t_deep_earth, m.undisturbed_column, m.tolerance, MAXITER,
                    s.ti_vert, s.tave_vert, s.tf_vert);
    fillGhosts(g, s.tsurf_o, s.tave_vert, m.t_deep_earth, s.soil_current);
    const PassResult pass = solvePass(m.cells, s.soil_current, s.fluid.tave, s.soil_next);
    ++s.passes;
    if (!std::isfinite(pass.largest_change)) {
      s.finite = false;
      return;
    }
    const bool converged = !(pass.largest_change > m.tolerance) || s.NITER >= MAXITER;
    if (converged) endOfStepTemperatures(m.cells, s.soil_current, s.fluid.tave, s.tf_soil);
    std::swap(s.soil_current, s.soil_next);
    if (converged) return;
    ++s.NITER;
  }
}

}  // namespace soilcomp::ghx
