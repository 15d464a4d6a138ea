// Linearised radiation coefficients between two surfaces, in kJ/h m2 K, from temperatures in °C.
#pragma once

namespace soilcomp {

// The radiation constant in kJ/h m2 K4.
inline constexpr double kRadiationConstant = 2.0412e-07;

// emissivity x constant x (T1 + T2)(T1² + T2²), T in kelvin; symmetric in the two temperatures.
// Here in full, as the surface balances call it for every node in every pass. The emissivity leads
// the product, as the factors are written; grouped with the black-body part first the result would
// differ in its last bit.
// `Real` is double, or a vector of doubles that takes several surfaces at once, every lane with these
// operations in this order.
template <typename Real>
inline Real radiationCoefficient(Real t1, Real t2, Real emissivity) {
  const Real T1 = t1 + 273.15, T2 = t2 + 273.15;
  return emissivity * kRadiationConstant * (T1 + T2) * (T1 * T1 + T2 * T2);
}
inline double H_RADIATION(double t1, double t2, double emissivity) { return radiationCoefficient(t1, t2, emissivity); }
// The same in single precision.
float H_RADIATE(float t1, float t2, float emissivity);
// Between two grey surfaces; a surface of emissivity 0 or less takes no part, and with neither
// taking part the coefficient is 0.
double H_RAD_GRAY(double t1, double t2, double emissivity1, double emissivity2);

}  // namespace soilcomp
