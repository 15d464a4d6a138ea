/*
 * Builds and evaluates a cubic spline. SPLSET solves a tridiagonal system for the second
 * derivatives, and SPLINE needs that result together with the same unchanged points.
 */
#include "cubic_spline.h"

#include <cstddef>

namespace borecomp {

std::vector<double> SPLSET(std::span<const double> xa, std::span<const double> ya, double yp1, double ypn) {
  const std::size_t n = xa.size();
  std::vector<double> y2a(n, 0.0);
  if (n < 2) return y2a;
  std::vector<double> u(n, 0.0);
  if (yp1 > kNaturalEndSlope) {
    y2a[0] = 0.0;
    u[0] = 0.0;
  } else {
    y2a[0] = -0.5;
    u[0] = (3.0 / (xa[1] - xa[0])) * ((ya[1] - ya[0]) / (xa[1] - xa[0]) - yp1);
  }
  // Forward elimination: y2a holds the elimination factors for now and u the reduced right-hand
  // sides. With increasing abscissas p stays above 1.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double sig = (xa[i] - xa[i - 1]) / (xa[i + 1] - xa[i - 1]);
    const double p = sig * y2a[i - 1] + 2.0;
    y2a[i] = (sig - 1.0) / p;
    u[i] = (6.0 * ((ya[i + 1] - ya[i]) / (xa[i + 1] - xa[i]) - (ya[i] - ya[i - 1]) / (xa[i] - xa[i - 1])) /
                (xa[i + 1] - xa[i - 1]) -
            sig * u[i - 1]) /
           p;
  }
  double qn = 0.0, un = 0.0;
  if (!(ypn > kNaturalEndSlope)) {
    qn = 0.5;
    un = (3.0 / (xa[n - 1] - xa[n - 2])) * (ypn - (ya[n - 1] - ya[n - 2]) / (xa[n - 1] - xa[n - 2]));
  }
  y2a[n - 1] = (un - qn * u[n - 2]) / (qn * y2a[n - 2] + 1.0);
  // Back substitution turns the factors into second derivatives; with n = 4, k runs 2, 1, 0, and
  // the test before the decrement keeps the unsigned index from wrapping.
  for (std::size_t k = n - 1; k-- > 0;) y2a[k] = y2a[k] * y2a[k + 1] + u[k];
  return y2a;
}

double SPLINE(std::span<const double> xa, std::span<const double> ya, std::span<const double> y2a, double x) {
  // Indices from 1, as the bisection is written.
  int klo = 1;
  int khi = static_cast<int>(xa.size());
  while (khi - klo > 1) {
    const int k = (khi + klo) / 2;
    // An x outside the table ends in the first or last interval. A single point would leave klo
    // equal to khi and h zero.
    if (xa[k - 1] > x) {
      khi = k;
    } else {
      klo = k;
    }
  }
  const double h = xa[khi - 1] - xa[klo - 1];
  const double a = (xa[khi - 1] - x) / h;
  const double b = (x - xa[klo - 1]) / h;
  // At a table point one weight is 1 and the other 0, so the cubic terms vanish and the tabulated
  // value returns.
  return a * ya[klo - 1] + b * ya[khi - 1] +
         ((a * a * a - a) * y2a[klo - 1] + (b * b * b - b) * y2a[khi - 1]) * (h * h) / 6.0;
}

int firstNonIncreasingAbscissa(std::span<const double> xa) {
  for (std::size_t i = 1; i < xa.size(); ++i) {
    // The negated test also catches a NaN. Abscissas 1, 2, 2 return 3.
    if (!(xa[i] > xa[i - 1])) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace borecomp
