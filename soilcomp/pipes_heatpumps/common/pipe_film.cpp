/*
 * Picks a Nusselt correlation by Reynolds number first, then by pipe length in diameters or by
 * Prandtl number, without blending where the ranges meet.
 */
#include "pipes_heatpumps/common/pipe_film.h"

#include <cmath>

namespace soilcomp {

namespace {

// The laminar developing-flow fit carries single-precision coefficients.
constexpr double kLaminarConstant = 49.0279f;
constexpr double kLaminarSlope = 4.173281f;
constexpr double kOneThird = 1.0f / 3.0f;

}  // namespace

double nusselt(double reynolds, double prandtl, double length, double insideDiameter) {
  const double Re = reynolds, Pr = prandtl;
  if (Re <= 0) return 1;
  if (Re < 2300) {
    // At Re 1000 and Pr 7 the left side is 297.5, so a pipe longer than 297.5 diameters counts as
    // developed.
    if (0.0425 * Re * Pr < length / insideDiameter) return 4.364;
    return std::pow(kLaminarConstant + kLaminarSlope * Re * Pr * insideDiameter / length, kOneThird);
  }
  if (Pr <= 1.5) return 0.0214 * (std::pow(Re, 0.8) - 100) * std::pow(Pr, 0.4);
  return 0.012 * (std::pow(Re, 0.87) - 280) * std::pow(Pr, 0.4);
}

}  // namespace soilcomp
