// Properties of water and of two antifreeze mixtures as fitted functions of temperature and
// concentration.
#pragma once

#include <optional>

namespace soilcomp {

// The fluid kinds as the routine's callers number them.
inline constexpr int kFluidWater = 1;          // the concentration is not used
inline constexpr int kFluidFirstMixture = 2;   // an antifreeze mixture, concentration in per cent
inline constexpr int kFluidSecondMixture = 3;  // another antifreeze mixture, concentration in per cent

template <class Real>
struct FluidPropertiesOf {
  Real specificHeat;  // kJ/kg K
  Real density;       // kg/m3
  Real viscosity;     // kg/m h
  Real conductivity;  // kJ/h m K
};
using FluidProperties = FluidPropertiesOf<double>;

// Properties at `celsius` of the fluid `kind` (1 to 3) with `concentration` per cent; nothing for
// any other kind, so that the caller keeps the values it had.
std::optional<FluidProperties> FLUID_PROPERTIES(int kind, double celsius, double concentration);
// The same fits evaluated in single precision.
std::optional<FluidPropertiesOf<float>> FLUID_PROPERTIES_SP(int kind, float celsius, float concentration);

}  // namespace soilcomp
