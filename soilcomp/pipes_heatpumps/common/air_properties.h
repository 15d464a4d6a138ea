// Properties of dry air from fitted polynomials in the absolute temperature and the pressure.
#pragma once

namespace soilcomp {

struct AirProperties {
  double specificVolume = 0;       // m3/kg
  double viscosity = 0;            // dynamic, kg/m s
  double prandtl = 0;              // -
  double conductivity = 0;         // W/m K
  double specificHeat = 0;         // kJ/kg K
};

// `kelvin` is the temperature in K, `kilopascal` the pressure in kPa.
AirProperties AIR_PROPERTIES(double kelvin, double kilopascal);

}  // namespace soilcomp
