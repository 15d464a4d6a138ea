/*
 * Evaluates the yearly cosine of the ground temperature, with times in days and diffusivity per
 * day throughout.
 */
#include "horizontal_ghx/ground_temperature.h"

#include <cmath>

#include "horizontal_ghx/ghx_limits.h"

namespace soilcomp::ghx {

double dayOfYear(double timeHours) { return std::fmod(timeHours / 24.0, 365.0); }

double soilDiffusivityPerDay(double conductivity, double density, double specificHeat) {
  return conductivity / (density * specificHeat) * 24.0;
}

double undisturbedGroundTemperature(const SurfaceClimate& climate, double day, double depth, double diffusivity) {
  // Diffusivity must be above 0. At 0.05 m2/day and 2 m depth the swing shrinks to 0.44 of the
  // surface's and lags 48 days; at depth 0 this equals undisturbedSurfaceTemperature.
  const double damping = std::exp(-depth * std::sqrt(kPi / (365.0 * diffusivity)));
  const double delayDays = depth / 2.0 * std::sqrt(365.0 / (kPi * diffusivity));
  return climate.meanTemperature -
         climate.amplitude * damping * std::cos(2.0 * kPi / 365.0 * (day - climate.dayOfMinimum - delayDays));
}

double undisturbedSurfaceTemperature(const SurfaceClimate& climate, double day) {
  return climate.meanTemperature - climate.amplitude * std::cos(2.0 * kPi / 365.0 * (day - climate.dayOfMinimum));
}

}  // namespace soilcomp::ghx
