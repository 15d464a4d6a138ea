/*
 * Joins computed short-time responses and file records into one g-function table over time in
 * hours. The order of calls matters: collectGFunctionPoints fills the table, gFunctionTableFaults
 * judges it, and setUpSpline must run before g is asked for a value.
 */
#include "gfunction_table.h"

#include <cmath>

#include "cubic_spline.h"
#include "model_constants.h"

namespace borecomp {
namespace {

// 2 pi as a 4-byte real, widened.
constexpr double kTwoPiSingle = 6.2831854820251465;
constexpr double kSeriesLimit = 6.124633;
constexpr double kExpEuler = 1.7810623284189053;     // exp(0.57721)
constexpr double kPiSquaredPlus3 = 12.869604378534024;
constexpr double kPi128 = 402.1238592;

double diffusivity(const GroundForGFunction& ground) { return ground.conductivity / ground.heatCapacity; }

}  // namespace

double characteristicTime(const GroundForGFunction& ground) {
  // With H = 100 m and a diffusivity of 1e-6 m2/s this is 1.11e9 s, about 308642 hours.
  return ground.boreholeLength * ground.boreholeLength / (9.0 * ground.conductivity / ground.heatCapacity);
}

double cylinderSourceG(double hours, const GroundForGFunction& ground) {
  // The Fourier number, with 3600 turning hours into seconds. A diffusivity of 1e-6 and a radius
  // of 0.075 m give 0.64 per hour, so the asymptote takes over after about 9.6 hours.
  const double fo = diffusivity(ground) * 3600.0 * hours / (ground.boreholeRadius * ground.boreholeRadius);
  double response;
  if (fo <= kSeriesLimit) {
    const double s = std::sqrt(fo);
    response = (s / kTwoPi) * (1.128379 - 0.5 * s + fo * (0.2756227 - 0.1499385 * s) +
                               fo * fo * (0.0617932 - 0.01508767 * s + 0.001566857 * fo));
  } else {
    const double l = std::log(4.0 * fo / kExpEuler);
    response = (2.0 * l * (8.0 * fo * (2.0 * fo + 1.0) - 1.0 - 3.0 * l) + 16.0 * fo + kPiSquaredPlus3) /
               (kPi128 * (fo * fo));
  }
  return kTwoPiSingle * response;
}

// Reads second at the same indices as time, so it must have been set up for the present points.
double GFunctionTable::g(double hours) const { return SPLINE(time, value, second, hours); }

GFunctionTable collectGFunctionPoints(const GFunctionFile& file, double dt, const GroundForGFunction& ground) {
  GFunctionTable table;
  // Counted before collecting: a tiny step would fill memory long before the table's check. Twice
  // the capacity leaves room for the rounding of the repeated addition below.
  table.tooManyShortTimePoints = kShortTimeLimit / dt - 1.0 > 2.0 * kMaxGFunctionPoints;
  // A dt of 0 makes the count above infinite, which sets the flag and keeps out a loop that would
  // never advance.
  if (dt < kShortTimeLimit && !table.tooManyShortTimePoints) {
    // Repeated addition, so that the points lie where the time steps end.
    for (double t = dt; t < kShortTimeLimit; t += dt) {
      table.time.push_back(t);
      table.value.push_back(cylinderSourceG(t, ground));
    }
  }
  const double ts = characteristicTime(ground);
  for (const GFunctionRecord& record : file.records) {
    const double t = std::exp(record.logTime) * ts / 3600.0;
    // Exactly 100 hours comes from neither source: dt = 25 gives 25, 50 and 75, and the file
    // starts above 100. Records are not sorted here.
    if (t > kShortTimeLimit) {
      table.time.push_back(t);
      table.value.push_back(record.g);
    }
  }
  // Taken from the last x read, not the last record kept, so it also counts times of 100 hours or
  // less.
  table.lastFileTime = std::exp(file.lastLogTime.value_or(0.0)) * ts / 3600.0;
  return table;
}

std::vector<std::string> gFunctionTableFaults(const GFunctionTable& table, double stopTime) {
  std::vector<std::string> faults;
  if (stopTime > table.lastFileTime) {
    faults.push_back(
        "The provided file does not contain g-function values for values of time up to the simulation stop time.");
  }
  // Only the first fault of this chain is reported. The flag comes first because the point count
  // then lacks the short-time points.
  if (table.tooManyShortTimePoints) {
    faults.push_back("The g-function table holds at most 10000 points; the time step gives far more short-time "
                     "points than that.");
  } else if (table.points() > kMaxGFunctionPoints) {
    faults.push_back("The g-function table holds at most 10000 points; the short-time points and the file give " +
                     std::to_string(table.points()) + ".");
  } else if (table.points() < 2) {
    faults.push_back("The g-function table needs at least two points above the time step.");
  } else if (const int i = firstNonIncreasingAbscissa(table.time)) {
    faults.push_back("The times of the g-function table must increase: point " + std::to_string(i) +
                     " is not later than the one before it.");
  }
  return faults;
}

// Both slopes exceed kNaturalEndSlope, which selects natural ends. Repeat this after any change to
// the points.
void setUpSpline(GFunctionTable& table) { table.second = SPLSET(table.time, table.value, 1.0e31, 1.0e31); }

}  // namespace borecomp
