// Exact step responses of the ground, to check the model's approximations and tables against.
#pragma once

#include <cmath>
#include <numbers>

namespace borecomp::exact {

// The infinite cylinder source at Fourier number fo, as g = 2 pi G with
// G = 2/pi^3 int (1 - exp(-b^2 Fo)) / (b^3 (J1^2 + Y1^2)) db, by Simpson's rule in ln b; beyond
// b = 2000, J1^2 + Y1^2 -> 2 / (pi b) gives the tail.
inline double cylinderSourceG(double fo) {
  auto integrand = [fo](double u) {
    const double b = std::exp(u);
    const double j1 = std::cyl_bessel_j(1.0, b), y1 = std::cyl_neumann(1.0, b);
    return -std::expm1(-b * b * fo) / (b * b * (j1 * j1 + y1 * y1));
  };
  const double lo = std::log(1e-7), hi = std::log(2000.0);
  const int n = 4000;
  const double h = (hi - lo) / n;
  double sum = integrand(lo) + integrand(hi);
  for (int i = 1; i < n; ++i) sum += integrand(lo + i * h) * (i % 2 ? 4.0 : 2.0);
  const double integral = sum * h / 3.0 + std::numbers::pi / 2.0 / 2000.0;
  return 2.0 * std::numbers::pi * 2.0 / std::pow(std::numbers::pi, 3) * integral;
}

// The infinite line source, g = E1(r^2 / (4 alpha t)) / 2, t in seconds.
inline double lineSourceG(double radius, double diffusivity, double seconds) {
  return -0.5 * std::expint(-radius * radius / (4.0 * diffusivity * seconds));
}

}  // namespace borecomp::exact
