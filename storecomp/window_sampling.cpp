/*
 * Places an hour in the window, averages the samples and ages them. The sign of the raw count
 * picks the rule: positive within the day, negative over midnight, and zero leaves both flags
 * false.
 */
#include "window_sampling.h"

#include <cmath>

namespace storecomp {

namespace {
constexpr double kHourTolerance = 1.0E-6;
}

double hourOfDay(double time) { return time - 24.0 * std::trunc(time / 24.0); }

bool isMidnight(double hour) { return std::fabs(hour) < kHourTolerance; }

HourInWindow placeHour(WindowHours hours, zoq_int rawCount, double hour) {
  HourInWindow place;
  if (rawCount > 0) {
    place.sampled = hours.start == hours.end || (hours.start <= hour && hour <= hours.end);
    // A window ending at hour 24 ends at the next midnight; the end hour counts in or out of the window.
    place.holdsMean = std::fabs(hours.end - hour) < kHourTolerance ||
                      (isMidnight(hour) && std::fabs(hours.end - 24.0) < kHourTolerance);
  } else if (rawCount < 0) {
    // Either side of midnight is enough: for 20 to 6, hour 23 passes the first test and hour 3 the
    // second.
    place.sampled = hour >= hours.start || hour <= hours.end;
    place.holdsMean = place.sampled && hours.end == hour;
  }
  return place;
}

// The count must be at least 1; zero would divide 0 by 0.
double windowMean(const double* samples, zoq_int count) {
  double sum = 0;
  for (zoq_int k = 0; k < count; ++k) sum += samples[k];
  return sum / static_cast<double>(count);
}

void shiftSamples(double* samples, zoq_int count) {
  // Starts at the old end so that no sample is overwritten before it is copied.
  for (zoq_int k = count - 1; k >= 1; --k) samples[k] = samples[k - 1];
}

}  // namespace storecomp
