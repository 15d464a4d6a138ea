/*
 * Turns the last pass of a call into heat rates, balance errors, mean surface temperatures and the
 * output list. Heat leaving the soil through its surface, bottom, edges and groundwater counts
 * positive, as does heat passing from the fluid to the soil. With those signs the soil's storage
 * plus its losses should equal the gain from the fluid, and the two error outputs measure how far
 * each balance misses. Boundary flows use the mean temperatures of the step, while storage uses
 * its initial and final ones.
 */
#include "horizontal_ghx/outputs.h"

#include "horizontal_ghx/call_setup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soilcomp::ghx {

namespace {

struct Access {
  const SoilGrid& g;
  const CallEnd& e;
  // The padding shifts each index by one: with sy = 6 and sz = 30, cell (0, 0, 0) sits at 30 + 6 +
  // 1 = 37.
  double tave(int i, int j, int k) const { return e.tave_soil[(k + 1) * e.sz + (j + 1) * e.sy + i + 1]; }
  int cell(int i, int j, int k) const { return (k * g.NY + j) * g.NX + i; }
  int column(int i, int j) const { return j * g.NX + i; }
};

}  // namespace

std::array<double, kOutputCount> callOutputs(const GhxParameters& p, const SoilGrid& g, const CallFlows& f,
                                             const CallEnd& e) {
  const Access at{g, e};
  const int NX = g.NX, NY = g.NY, NZ = g.NZ;
  const double dt = f.dt;
  const std::vector<int> layer = rowLayers(p, g);
  auto k_of_row = [&](int k) { return p.K_SOIL[layer[k]]; };

  // Each cell's share first, across the cells in their order; then the sum in its own order.
  std::vector<double> stored(e.capacity.size());
  // Warming counts positive: a capacity of 50, a rise of 0.2 and a dt of 0.5 give a rate of 20.
  for (size_t n = 0; n < stored.size(); ++n) stored[n] = e.capacity[n] * (e.tf_soil[n] - e.ti_soil[n]) / dt;
  double DE_SOIL = 0;
  for (int i = 0; i < NX; ++i)
    for (int j = 0; j < NY; ++j)
      for (int k = 0; k < NZ; ++k) DE_SOIL += stored[at.cell(i, j, k)];
  double DE_FLUID = 0;
  for (size_t n = 0; n < e.tf_fluid.size(); ++n)
    DE_FLUID += f.MASS_NODE * p.CP_FLUID * (e.tf_fluid[n] - e.ti_fluid[n]) / dt;
  double Q_TOSOIL = 0;
  for (double q : e.q_env) Q_TOSOIL += q;

  // Edges in mode 1, with the plain half-cell conductance of every edge cell.
  double Q_EDGES = 0;
  // The path from cell centre to edge is half of dy, hence the factor 2 / dy. With conductivity 2,
  // a face of 0.5 by 0.2 and dy = 0.1, the conductance is 2 * 0.1 * 20 = 4, so a cell 3 degrees
  // warmer than the far-field row loses 12.
  auto y_edge = [&](int j, double dy) {
    for (int i = 0; i < NX; ++i)
      for (int k = 0; k < NZ; ++k)
        Q_EDGES += k_of_row(k) * g.DX[i] * g.DZ[k] * 2.0 / dy * (at.tave(i, j, k) - e.tave_vert[k]);
  };
  auto x_edge = [&](int i, double dx) {
    for (int j = 0; j < NY; ++j)
      for (int k = 0; k < NZ; ++k)
        Q_EDGES += k_of_row(k) * g.DY[j] * g.DZ[k] * 2.0 / dx * (at.tave(i, j, k) - e.tave_vert[k]);
  };
  // A corner cell adds to two edges when both are in mode 1, once through each of its outer faces.
  if (p.MODE_BACK == 1) y_edge(0, g.DY[0]);
  if (p.MODE_FRONT == 1) y_edge(NY - 1, g.DY[NY - 1]);
  if (p.MODE_LEFT == 1) x_edge(0, g.DX[0]);
  if (p.MODE_RIGHT == 1) x_edge(NX - 1, g.DX[NX - 1]);

  double Q_GWFRONT = 0, Q_GWRIGHT = 0;
  // The flow region covers rows gw_first up to but not including gw_end; with no groundwater rows
  // both loops add nothing.
  const int gw_first = g.NZ_ABOVEGROUNDWATER, gw_end = g.NZ_ABOVEGROUNDWATER + g.NZ_GROUNDWATER;
  for (int i = 0; i < NX; ++i)
    for (int k = gw_first; k < gw_end; ++k) {
      const double M_GWTRANS = f.VEL_GWTRANS * 3600 * g.DX[i] * g.DZ[k] * 1000;
      // Water is taken to enter at the far-field temperature of its row and to leave at that of
      // the last cell, so the difference is the heat carried out.
      Q_GWFRONT += M_GWTRANS * 4.19 * (at.tave(i, NY - 1, k) - e.tave_vert[k]);
    }
  for (int j = 0; j < NY; ++j)
    for (int k = gw_first; k < gw_end; ++k) {
      const double M_GWAXIAL = f.VEL_GWAXIAL * 3600 * g.DY[j] * g.DZ[k] * 1000;
      Q_GWRIGHT += M_GWAXIAL * 4.19 * (at.tave(NX - 1, j, k) - e.tave_vert[k]);
    }

  // Both limits are inclusive: 10 columns with 3 far-field ones on either side leave indices 3 to
  // 6.
  const int i_above_first = g.NX_LEFTFAR, i_above_last = NX - g.NX_RIGHTFAR - 1;
  const int j_above_first = g.NY_BACKFAR, j_above_last = NY - g.NY_FRONTFAR - 1;
  auto above = [&](int i, int j) {
    return i >= i_above_first && i <= i_above_last && j >= j_above_first && j <= j_above_last;
  };
  double Q_SURFACE = 0, Q_SURFABOVE = 0, Q_BOTTOM = 0;
  for (int i = 0; i < NX; ++i)
    for (int j = 0; j < NY; ++j) {
      const double q =
          p.K_SOIL[0] * g.DX[i] * g.DY[j] * 2.0 / g.DZ[0] * (at.tave(i, j, 0) - e.tsurf_o[at.column(i, j)]);
      Q_SURFACE += q;
      // This is a part of Q_SURFACE, not an addition to it, so the soil balance below leaves it
      // out.
      if (above(i, j)) Q_SURFABOVE += q;
    }
  if (p.MODE_BOTTOM == 1) {
    // The bottom row's own layer: the soil layers may reach below the grid.
    const double k_bottom = k_of_row(NZ - 1);
    for (int i = 0; i < NX; ++i)
      for (int j = 0; j < NY; ++j)
        Q_BOTTOM += k_bottom * g.DX[i] * g.DY[j] * 2.0 / g.DZ[NZ - 1] * (at.tave(i, j, NZ - 1) - e.t_deep_earth);
  }
  // Multiplying by NCIRCUIT restores the total flow from the share of one circuit.
  const double Q_FLUID = f.FLOW_CIRCUIT * f.NCIRCUIT * p.CP_FLUID * (f.T_INLET - e.t_outlet);

  const double soil_error = std::fabs(DE_SOIL + Q_BOTTOM + Q_SURFACE + Q_EDGES + Q_GWRIGHT + Q_GWFRONT - Q_TOSOIL);
  const double soil_scale = std::fabs(Q_BOTTOM) + std::fabs(Q_SURFACE) + std::fabs(Q_EDGES) + std::fabs(Q_GWRIGHT) +
                            std::fabs(Q_GWFRONT) + std::fabs(Q_TOSOIL);
  // The error is a percentage of all boundary flows: a miss of 4 on a scale of 200 gives 2. At a
  // scale of 10 or less it is reported as 0, as a ratio of tiny flows would say nothing.
  const double ERR_SOIL = soil_scale > 10.0 ? 100.0 * soil_error / soil_scale : 0.0;
  const double fluid_error = std::fabs(DE_FLUID - Q_FLUID + Q_TOSOIL);
  const double fluid_scale = std::fabs(Q_FLUID) + std::fabs(Q_TOSOIL);
  const double ERR_FLUID = fluid_scale > 10.0 ? 100.0 * fluid_error / fluid_scale : 0.0;

  double A_ABOVE = 0, A_SURFACE = 0, sum_i_above = 0, sum_o_above = 0, sum_o = 0;
  for (int i = 0; i < NX; ++i)
    for (int j = 0; j < NY; ++j) {
      const double a = g.DX[i] * g.DY[j];
      A_SURFACE += a;
      sum_o += a * e.tsurf_o[at.column(i, j)];
      if (!above(i, j)) continue;
      A_ABOVE += a;
      sum_i_above += a * e.tsurf_i[at.column(i, j)];
      sum_o_above += a * e.tsurf_o[at.column(i, j)];
    }
  const double TSURFI_ABOVE = sum_i_above / A_ABOVE;
  const double TSURFO_ABOVE = sum_o_above / A_ABOVE;
  // Taking the part above the pipes out of the total leaves the remaining surface: with sum_o =
  // 120 over an area of 10, and a mean of 15 over the 4 above, (120 - 60) / 6 = 10.
  const double TSURFO_SOIL = (sum_o - A_ABOVE * TSURFO_ABOVE) / (A_SURFACE - A_ABOVE);

  const SurfaceSums& s = e.surface;
  // Position decides the output number: element n becomes output n + 1, so reordering this list
  // renumbers the outputs.
  return {e.t_outlet, f.FLOW_INLET,   f.RE_FLUID,   Q_TOSOIL,      Q_FLUID,      DE_FLUID,     DE_SOIL,
          Q_SURFACE,  Q_SURFABOVE,    Q_BOTTOM,     Q_EDGES,       Q_GWRIGHT + Q_GWFRONT,      ERR_SOIL,
          ERR_FLUID,  TSURFI_ABOVE,   TSURFO_ABOVE, TSURFO_SOIL,   s.conv_soil,  s.solar_soil, s.rad_soil,
          s.cond_soil, s.conv_above,  s.solar_above, s.rad_above,  s.cond_above};
}

}  // namespace soilcomp::ghx
