#include "pipes_heatpumps/common/air_properties.h"

namespace soilcomp {

AirProperties AIR_PROPERTIES(double kelvin, double kilopascal) {
  const double T = kelvin, P = kilopascal;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T, P2 = P * P;
  AirProperties air;
  air.specificVolume = 1.836 + 0.0057304 * T - 1.319e-09 * T2 - 0.036364 * P + 0.00017586 * P2 - 2.7907e-05 * T * P;
  air.viscosity = 1.7531e-06 + 6.6382e-08 * T - 3.8634e-11 * T2 + 1.2279e-14 * T3;
  air.prandtl = 0.85542 - 0.00086742 * T + 1.7383e-06 * T2 - 1.509e-09 * T3 + 4.9145e-13 * T4;
  air.conductivity = 0.0037165 + 7.9354e-05 * T - 1.5903e-08 * T2;
  // The specific heat is fitted in two ranges that meet at 400 K.
  air.specificHeat = T > 400 ? 1.0027 - 0.00017196 * T + 5.8549e-07 * T2 - 2.7594e-10 * T3
                             : 0.81764 + 0.0017855 * T - 5.6517e-06 * T2 + 6.0054e-09 * T3;
  return air;
}

}  // namespace soilcomp
