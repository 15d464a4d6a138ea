// Cubic spline through a table of points: second derivatives set up once, values by bisection.
#pragma once

#include <span>
#include <vector>

namespace borecomp {

// End slopes above this ask for a natural end (second derivative 0).
inline constexpr double kNaturalEndSlope = 1.0e30;

// Second derivatives of the spline through (xa, ya); yp1 and ypn are the end slopes. The table must
// hold at least two points with strictly increasing abscissas (see firstNonIncreasingAbscissa).
std::vector<double> SPLSET(std::span<const double> xa, std::span<const double> ya, double yp1, double ypn);

// The spline's value at x; outside the table the cubic of the end interval is extended.
double SPLINE(std::span<const double> xa, std::span<const double> ya, std::span<const double> y2a, double x);

// The index (from 1) of the first abscissa that does not exceed the one before it, or 0 when the
// abscissas increase strictly. The spline would divide by a zero interval at such a point.
int firstNonIncreasingAbscissa(std::span<const double> xa);

}  // namespace borecomp
