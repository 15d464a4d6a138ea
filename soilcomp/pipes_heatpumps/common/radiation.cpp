/*
 * Computes radiation coefficients from the factored form of (T1⁴ - T2⁴) / (T1 - T2), which needs
 * no division and so holds at equal temperatures.
 */
#include "pipes_heatpumps/common/radiation.h"

namespace soilcomp {

namespace {

double blackBodyCoefficient(double t1, double t2) {
  const double T1 = t1 + 273.15, T2 = t2 + 273.15;
  return kRadiationConstant * (T1 + T2) * (T1 * T1 + T2 * T2);
}

}  // namespace

float H_RADIATE(float t1, float t2, float emissivity) {
  const float T1 = t1 + 273.15f, T2 = t2 + 273.15f;
  return emissivity * 2.0412e-07f * (T1 + T2) * (T1 * T1 + T2 * T2);
}

double H_RAD_GRAY(double t1, double t2, double emissivity1, double emissivity2) {
  const double black = blackBodyCoefficient(t1, t2);
  // Two emissivities of 0.5 give the divisor 2 + 2 - 1 = 3, a third of the black-body coefficient.
  if (emissivity1 > 0 && emissivity2 > 0) return black / (1 / emissivity1 + 1 / emissivity2 - 1);
  if (emissivity1 > 0) return emissivity1 * black;
  if (emissivity2 > 0) return emissivity2 * black;
  return 0;
}

}  // namespace soilcomp
