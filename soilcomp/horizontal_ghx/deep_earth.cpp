/*
 * Steps a vertical stack of soil nodes through one time step. What stays fixed, the conductances,
 * a and exp(a·dt), is evaluated once by buildDeepColumn, so the passes of solveDeepColumn only
 * re-form b from the latest means. Those means in tave are both the starting guess and the result,
 * while every pass starts again from ti.
 */
#include "horizontal_ghx/deep_earth.h"

#include <algorithm>
#include <cmath>

namespace soilcomp::ghx {

DeepColumn buildDeepColumn(std::span<const double> dz, std::span<const int> layer, std::span<const double> k_soil,
                             std::span<const double> rho_soil, std::span<const double> cp_soil, double dt) {
  const int nz = static_cast<int>(dz.size());
  DeepColumn column;
  column.dt = dt;
  column.nodes.resize(nz);
  for (int k = 0; k < nz; ++k) {
    const int l = layer[k];
    const double kk = k_soil[l];
    DeepColumn::Node& n = column.nodes[k];
    n.capacity = dz[k] * rho_soil[l] * cp_soil[l];
    n.g_up = k == 0 ? 1 / (0.5 * dz[0] / kk) : 1 / (0.5 * dz[k] / kk + 0.5 * dz[k - 1] / kk);
    n.g_down = k == nz - 1 ? 1 / (0.5 * dz[k] / kk) : 1 / (0.5 * dz[k] / kk + 0.5 * dz[k + 1] / kk);
    n.a = -(n.g_up + n.g_down) / n.capacity;
    n.e = std::exp(n.a * dt);
  }
  return column;
}

void solveDeepColumn(const DeepColumn& column, const ColumnSurface& surface, double t_deep,
                       std::span<const double> undisturbed, double tolerance, int max_passes,
                       std::span<const double> ti, std::span<double> tave, std::span<double> tf) {
  const int nz = static_cast<int>(column.nodes.size());
  if (surface.mode == 2) {
    std::copy_n(undisturbed.begin(), nz, tave.begin());
    return;
  }
  const double dt = column.dt;
  std::vector<double> tnew(nz);
  for (int pass = 0;; ++pass) {
    // In mode 1 the surface temperature depends on the top node's mean, so it is solved anew in
    // each pass.
    const double t_surface =
        surface.mode == 1
            ? soilSurfaceBalance(surface.ambient, tave[0], surface.k1, surface.dz1, tolerance).t_surface
            : surface.ambient.t_imposed;
    bool converged = true;
    for (int k = 0; k < nz; ++k) {
      const DeepColumn::Node& n = column.nodes[k];
      const double t_up = k == 0 ? t_surface : tave[k - 1];
      const double t_down = k == nz - 1 ? t_deep : tave[k + 1];
      const double b = (n.g_up * t_up + n.g_down * t_down) / n.capacity;
      if (n.a == 0) {
        tf[k] = ti[k] + b * dt;
        tnew[k] = ti[k] + 0.5 * b * dt;
      } else {
        // Minus shift is the steady temperature: a = -0.5, b = 10 gives 20, so with ti = 10 and dt
        // = 1, tf is about 13.9 and the mean 12.1.
        const double shift = b / n.a;
        tf[k] = (ti[k] + shift) * n.e - shift;
        tnew[k] = (ti[k] + shift) * (n.e - 1) / (n.a * dt) - shift;
      }
      // Once pass exceeds max_passes nothing can clear the flag, which ends the loop with the
      // latest values.
      if (std::fabs(tnew[k] - tave[k]) > tolerance && pass <= max_passes) converged = false;
    }
    std::copy(tnew.begin(), tnew.end(), tave.begin());
    if (converged) return;
  }
}

}  // namespace soilcomp::ghx
