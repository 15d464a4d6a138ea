/*
 * Stateless closed forms for the day, the sector angle and the temperature of the ground around a
 * pipe.
 */
#include "pipes_heatpumps/common/undisturbed_ground.h"

#include <cmath>

namespace soilcomp {

double dayOfYear(double hours) { return std::fmod(hours / 24, 365.0); }

// With NC 4 the angles are 22.5, 67.5, 112.5 and 157.5 degrees.
double sectorCosine(int IC, int NC) { return std::cos((IC - 0.5) * 180 / NC * kRadiansPerDegree); }

double undisturbedGroundTemperature(const SurfaceCosine& surface, double alpha, double depth, double day) {
  const double z = depth;
  return surface.mean - surface.amplitude * std::exp(-z * std::sqrt(kPi / (365 * alpha))) *
                            std::cos(2 * kPi / 365 * (day - surface.dayOfMinimum - (z / 2) * std::sqrt(365 / (kPi * alpha))));
}

}  // namespace soilcomp
