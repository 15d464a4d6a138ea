// The ground's step response as one table of (time in hours, g): an analytic cylinder-source
// response below 100 hours, the user's g-function file above, interpolated by a natural spline.
#pragma once

#include <string>
#include <vector>

#include "gfunction_file.h"

namespace borecomp {

// The table holds at most this many points (short-time points and file records together).
inline constexpr int kMaxGFunctionPoints = 10000;
// Below this time (hours) the table takes the cylinder-source response instead of the file.
inline constexpr double kShortTimeLimit = 100.0;

struct GroundForGFunction {
  double conductivity = 0;    // W/m K
  double heatCapacity = 0;    // J/m3 K
  double boreholeRadius = 0;  // m
  double boreholeLength = 0;  // m
};

// ts = H^2 / (9 KGND / CGND), seconds.
double characteristicTime(const GroundForGFunction& ground);

// g of the infinite cylinder source at t hours (the series below Fo = 6.124633, else the asymptote).
double cylinderSourceG(double hours, const GroundForGFunction& ground);

struct GFunctionTable {
  std::vector<double> time;    // GTIME, hours
  std::vector<double> value;   // GVAL
  std::vector<double> second;  // GDD, second derivatives of the natural spline
  double lastFileTime = 0;     // hours, from the last x read (ts when nothing was read)
  // The time step gives far more short-time points than the table holds: none were collected.
  bool tooManyShortTimePoints = false;

  int points() const { return static_cast<int>(time.size()); }
  double g(double hours) const;
};

// The points of the table, in order: cylinder-source points at dt, 2 dt, ... below 100 hours (none
// when dt >= 100, and none either when they would be far more than the table holds), then the
// file's records above 100 hours in file order. The spline is not set up.
GFunctionTable collectGFunctionPoints(const GFunctionFile& file, double dt, const GroundForGFunction& ground);

// The faults that make a table unusable, as the messages to report; empty when it can be used.
// The stop time (hours) is checked against the last time the file reached.
std::vector<std::string> gFunctionTableFaults(const GFunctionTable& table, double stopTime);

// Sets up the natural spline over the table's points.
void setUpSpline(GFunctionTable& table);

}  // namespace borecomp
