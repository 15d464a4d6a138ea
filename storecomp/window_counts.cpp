/*
 * Turns a window and a time step into the counts that lay out a unit's storage, or into a fault
 * with its message. The quotient stays a double through the checks and becomes an integer only
 * once the samples are known to fit.
 */
#include "window_counts.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace storecomp {

DerivedWindow deriveWindow(WindowHours hours, double timeStep) {
  DerivedWindow derived;
  const double span = hours.start == hours.end ? 24.0 : hours.end - hours.start;
  // Truncation drops a part step: 8 to 17 at 0.4 h gives 22.5, so 22 samples and 29 stored values.
  const double raw = std::trunc(span / timeStep);
  // Kept real until known to fit: a huge or undefined quotient must not reach an integer.
  if (std::isnan(raw)) {
    derived.fault = WindowFault::NoSample;
    return derived;
  }
  // Written as a negated <= so that an infinite quotient, as from a time step of 0, also ends
  // here.
  if (!(std::fabs(raw) <= std::numeric_limits<zoq_int>::max())) {
    derived.fault = WindowFault::TooManySamples;
    derived.sampleCount = std::fabs(raw);
    return derived;
  }
  // A negative quotient means the window runs over midnight. From 30 to 2 at a step of 1 this
  // still gives -4, which is reported as no sample.
  const double samples = raw >= 0 ? raw : std::trunc((24.0 - hours.start + hours.end) / timeStep);
  derived.sampleCount = samples;
  if (!(samples >= 1)) {
    derived.fault = WindowFault::NoSample;
  } else if (samples > kMostSamples) {
    derived.fault = WindowFault::TooManySamples;
  } else {
    derived.counts.raw = static_cast<zoq_int>(raw);
    derived.counts.samples = static_cast<zoq_int>(samples);
    derived.counts.stored = derived.counts.samples + kHistoryDays;
  }
  return derived;
}

std::string describeWindowFault(const DerivedWindow& derived, WindowHours hours, double timeStep) {
  char text[400];
  if (derived.fault == WindowFault::NoSample) {
    std::snprintf(text, sizeof text,
                  "The window from hour %g to hour %g holds no sample at a time step of %g h: "
                  "it must span at least one time step.",
                  hours.start, hours.end, timeStep);
  } else {
    // The count is printed from the double, since it may be too large for an integer.
    std::snprintf(text, sizeof text,
                  "The window from hour %g to hour %g holds %.0f samples at a time step of %g h: "
                  "at most %d fit the unit's storage of %d values.",
                  hours.start, hours.end, derived.sampleCount, timeStep, kMostSamples, kStorageCapacity);
  }
  return text;
}

}  // namespace storecomp
