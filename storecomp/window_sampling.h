// Sampling of the watched input over the window: where a call falls in the day and the window mean.
#pragma once

#include "window_counts.h"

namespace storecomp {

// Hour of day of a simulation time in hours: TIME - 24 * (integer part of TIME / 24).
double hourOfDay(double time);

// Midnight is an hour of day within 1.0E-6 of 0; an hour just below 24 is not midnight.
bool isMidnight(double hour);

struct HourInWindow {
  bool sampled = false;    // the call samples the input and recomputes the window mean
  bool holdsMean = false;  // the held mean takes the window mean at this call
};

// Where an hour of day falls for a window of kind `rawCount` (NRAW: above 0 within the day, below 0
// over midnight).
HourInWindow placeHour(WindowHours hours, zoq_int rawCount, double hour);

// Mean of samples[0 .. count-1], summed from the newest.
double windowMean(const double* samples, zoq_int count);

// Moves every sample one place toward the old end; the newest keeps its value.
void shiftSamples(double* samples, zoq_int count);

}  // namespace storecomp
