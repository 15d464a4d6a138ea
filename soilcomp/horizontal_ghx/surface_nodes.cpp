#include "horizontal_ghx/surface_nodes.h"

#include <cmath>

#include "pipes_heatpumps/common/radiation.h"

namespace soilcomp::ghx {

namespace {

constexpr double kFirstGuess = 10.0;
constexpr int kMaxEvaluations = 100;

// Repeats `evaluate(h_radiation)` from the first guess until the surface temperature settles.
template <typename Evaluate>
SurfaceBalance iterateBalance(double t_partner, double emissivity, double tolerance, Evaluate&& evaluate) {
  double guess = kFirstGuess;
  SurfaceBalance b;
  for (int n = 0;;) {
    b.h_radiation = H_RADIATION(t_partner, guess, emissivity);
    b.t_surface = evaluate(b.h_radiation);
    if (std::fabs(b.t_surface - guess) <= tolerance) break;
    if (++n >= kMaxEvaluations) break;
    guess = b.t_surface;
  }
  return b;
}

// The surface above the pipes: zone exposure through the insulation and half the top cell.
SurfaceBalance zoneSurfaceBalance(const SurfaceExposure& zone, double t_top_cell, double r, double tolerance) {
  return iterateBalance(zone.t_partner, zone.emissivity, tolerance, [&](double hr) {
    return (r * zone.h_conv * zone.t_air + r * hr * zone.t_partner + r * zone.radiation * zone.absorptance +
            t_top_cell) /
           (r * hr + 1 + r * zone.h_conv);
  });
}

}  // namespace

SurfaceBalance soilSurfaceBalance(const SurfaceExposure& a, double t_top_cell, double k1, double dz1,
                                    double tolerance) {
  return iterateBalance(a.t_partner, a.emissivity, tolerance, [&](double hr) {
    return (a.h_conv * a.t_air + hr * a.t_partner + a.radiation * a.absorptance + 2 * k1 * t_top_cell / dz1) /
           (a.h_conv + hr + 2 * k1 / dz1);
  });
}

SurfaceSums solveSurface(const SurfaceSettings& s, const SurfaceExposure& ambient, const SurfaceExposure& zone,
                          const SurfaceRegion& region, std::span<const double> dx, std::span<const double> dy,
                          TopRow top, std::span<double> t_o, std::span<double> t_i) {
  const int nx = static_cast<int>(dx.size()), ny = static_cast<int>(dy.size());
  const double k1 = s.k1, dz1 = s.dz1;
  SurfaceSums sums;
  auto conduction = [&](double t_surface, double t_cell, double area) {
    return 2 * k1 * (t_surface - t_cell) / dz1 * area;
  };

  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      if (region.contains(i, j)) continue;
      const double area = dx[i] * dy[j], t_cell = top(i, j);
      double& ts = t_o[j * nx + i];
      if (s.mode_soil == 1) {
        const SurfaceBalance b = soilSurfaceBalance(ambient, t_cell, k1, dz1, s.tolerance);
        ts = b.t_surface;
        sums.conv_soil += ambient.h_conv * area * (ts - ambient.t_air);
        sums.solar_soil += ambient.radiation * ambient.absorptance * area;
        sums.rad_soil += b.h_radiation * area * (ts - ambient.t_partner);
      } else {
        ts = s.mode_soil == 2 ? s.t_undisturbed : ambient.t_imposed;
      }
      sums.cond_soil += conduction(ts, t_cell, area);
    }
  }

  const double r_to_cell = 0.5 * dz1 / k1;
  for (int i = region.i_first; i <= region.i_last; ++i) {
    for (int j = region.j_first; j <= region.j_last; ++j) {
      const double area = dx[i] * dy[j], t_cell = top(i, j);
      double& exposed = t_i[j * nx + i];
      double& under = t_o[j * nx + i];
      if (s.mode_pipe == 1) {
        const double r = r_to_cell + s.r_surfinsul;
        const SurfaceBalance b = zoneSurfaceBalance(zone, t_cell, r, s.tolerance);
        exposed = b.t_surface;
        const double q = (exposed - t_cell) / r;
        under = s.r_surfinsul <= 0 ? exposed : exposed - q * s.r_surfinsul;
        sums.conv_above += zone.h_conv * area * (exposed - zone.t_air);
        sums.solar_above += zone.radiation * zone.absorptance * area;
        sums.rad_above += b.h_radiation * area * (exposed - zone.t_partner);
      } else if (s.mode_pipe == 2) {
        under = exposed = s.t_undisturbed;
      } else {
        exposed = zone.t_imposed;
        under = s.r_surfinsul <= 0 ? exposed
                                   : exposed - (exposed - t_cell) * s.r_surfinsul / (r_to_cell + s.r_surfinsul);
      }
      sums.cond_above += conduction(under, t_cell, area);
    }
  }
  return sums;
}

}  // namespace soilcomp::ghx
