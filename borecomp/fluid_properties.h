// Density, specific heat, conductivity and viscosity of the secondary fluids: water and three
// antifreeze mixtures, each a polynomial fit in concentration and temperature about its mean point.
#pragma once

namespace borecomp {

// Property sets: 1 water (taken at 0 %), 2 to 4 the antifreeze mixtures.
inline constexpr int kPropertySets = 4;
inline constexpr int kCoefficientsPerSet = 18;

struct FluidProperties {
  double specificHeat = 0;  // J/kg K
  double density = 0;       // kg/m3
  double conductivity = 0;  // W/m K
  double viscosity = 0;     // kg/m s
};

struct FitCentre {
  double concentration;  // %
  double temperature;    // C
};

// The mean concentration and temperature of a set (1 to 4).
FitCentre BRINEMEAN(int set);
// One entry of the coefficient table: row 18 (set - 1) + k, column 2 density, 3 specific heat,
// 4 conductivity, 5 natural logarithm of the viscosity in mPa s.
double BRINECOEF(int row, int column);
// The four properties of a set at temperature (C) and concentration (%); extrapolates freely.
FluidProperties BRINEPROP(int set, double temperature, double concentration);

}  // namespace borecomp
