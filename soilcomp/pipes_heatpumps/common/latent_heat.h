// Latent heat of vaporisation of water.
#pragma once

namespace soilcomp {

// Latent heat in kJ/kg at `celsius`. A temperature outside -164 to 300 °C is clamped to the range
// in the caller's variable and `clamped` is set to 1; otherwise `clamped` is 0.
double HFG_WATER(double& celsius, int& clamped);

}  // namespace soilcomp
