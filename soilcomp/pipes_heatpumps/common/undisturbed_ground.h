// The ground around a buried pipe as its yearly surface cosine leaves it: the model constants, the
// day of the year, the sectors of the half circle around a pipe and the undisturbed temperature.
#pragma once

namespace soilcomp {

// The models' own constants (the doubles nearest to these decimals, not the exact values).
inline constexpr double kPi = 3.141592654;
inline constexpr double kRadiansPerDegree = 0.017453292;

// The day of the year of a simulation time in hours (keeps the sign of the time).
double dayOfYear(double hours);

// cos θ of sector IC (1..NC): sector centres spread over the half circle from the top down.
double sectorCosine(int IC, int NC);

struct SurfaceCosine {
  double mean = 0;          // °C
  double amplitude = 0;     // K
  double dayOfMinimum = 0;  // day of the year of the lowest surface temperature
};

// At `depth` m on `day`, in soil of diffusivity `alpha` m2/day; the damping and the delay divide π
// by 365 α (the buried pipe pair's form).
double undisturbedGroundTemperature(const SurfaceCosine& surface, double alpha, double depth, double day);

}  // namespace soilcomp
