// Undisturbed ground temperature of the yearly surface swing, damped and delayed with depth.
#pragma once

namespace soilcomp::ghx {

struct SurfaceClimate {
  double meanTemperature;   // TMEAN_SURF, C
  double amplitude;         // TAMP_SURF, K
  double dayOfMinimum;      // DAY_MINSURF
};

// Day of the year of a simulation time in hours: the remainder of TIME / 24 on division by 365,
// with the sign of TIME.
double dayOfYear(double timeHours);

// Diffusivity of a soil layer per day, K / (rho cp) * 24.
double soilDiffusivityPerDay(double conductivity, double density, double specificHeat);

// U(z, alpha) at depth z (m) in soil of diffusivity alpha (m2/day) on the given day.
double undisturbedGroundTemperature(const SurfaceClimate& climate, double day, double depth, double diffusivity);

// U(0, alpha): the undisturbed surface temperature of the day (TSURF_UNDIST).
double undisturbedSurfaceTemperature(const SurfaceClimate& climate, double day);

}  // namespace soilcomp::ghx
