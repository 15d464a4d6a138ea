// The ground surface over every column of the soil grid, in every pass: over the region above the
// pipes (the pipe field with its surface extensions, facing a zone and perhaps under insulation)
// and over the soil surface around it (facing the ambient), each by its own mode: 1 an energy
// balance, 2 the undisturbed surface temperature of the day, 3 a temperature given as an input.
#pragma once

#include <span>
#include <vector>

namespace soilcomp::ghx {

// What one side of the surface faces.
struct SurfaceExposure {
  double t_air = 0;      // air temperature
  double h_conv = 0;     // convection coefficient, kJ/h m2 K
  double t_partner = 0;  // long-wave radiation partner
  double radiation = 0;  // incident short-wave radiation, kJ/h m2
  double t_imposed = 0;  // surface temperature of mode 3
  double emissivity = 0;
  double absorptance = 0;
};

// The energy balance of a surface over soil, solved by the model's fixed-point iteration from a
// guess of 10 °C, at most 100 evaluations; the last evaluation stands, silently.
struct SurfaceBalance {
  double t_surface = 0;
  double h_radiation = 0;  // of the last evaluation
};
// Bare soil: convection, radiation and sun against conduction to the centre of the top cell, whose
// half height over conductivity is dz1 / (2 k1).
SurfaceBalance soilSurfaceBalance(const SurfaceExposure& ambient, double t_top_cell, double k1, double dz1,
                                    double tolerance);

struct SurfaceSettings {
  int mode_soil = 2, mode_pipe = 2;
  double r_surfinsul = 0;  // insulation under the surface above the pipes
  double k1 = 0, dz1 = 0;  // conductivity of soil layer 1, height of the top row
  double tolerance = 0;
  double t_undisturbed = 0;  // undisturbed surface temperature of the day
};

// The columns of the region above the pipes, from 0, both ends included.
struct SurfaceRegion {
  int i_first = 0, i_last = -1, j_first = 0, j_last = -1;
  bool contains(int i, int j) const { return i >= i_first && i <= i_last && j >= j_first && j <= j_last; }
};

// Heat flows of the last pass, kJ/h; positive away from the surface, absorbed, or into the soil.
struct SurfaceSums {
  double conv_soil = 0, solar_soil = 0, rad_soil = 0, cond_soil = 0;
  double conv_above = 0, solar_above = 0, rad_above = 0, cond_above = 0;
};

// Top-row means of the soil, cell (i, j) at top[j · row_stride + i].
struct TopRow {
  const double* top = nullptr;
  int row_stride = 0;
  double operator()(int i, int j) const { return top[j * row_stride + i]; }
};

// Room for the balances of a pass, kept from pass to pass: every balanced column's radiation
// coefficient (nx · ny, i fastest), and the columns side by side as the balances take them.
struct SurfaceWork {
  std::vector<double> h_radiation;
  std::vector<int> column;
  std::vector<double> top_cell, surface, coefficient;
};

// Every column: `t_below_insulation` (TSURF_O) and, over the region above the pipes,
// `t_exposed` (TSURF_I), both nx · ny with i fastest.
SurfaceSums solveSurface(const SurfaceSettings& settings, const SurfaceExposure& ambient,
                          const SurfaceExposure& zone, const SurfaceRegion& region, std::span<const double> dx,
                          std::span<const double> dy, TopRow top_means, std::span<double> t_below_insulation,
                          std::span<double> t_exposed, SurfaceWork& work);

}  // namespace soilcomp::ghx
