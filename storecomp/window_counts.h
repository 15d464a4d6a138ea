// The window of hours a unit watches and the sample counts it gives at a time step.
#pragma once

#include <string>

#include "zoq_kernel.h"

namespace storecomp {

// Room for one unit's stored values in the component's mirror.
inline constexpr int kStorageCapacity = 10000;
// Daily values kept after the window samples.
inline constexpr int kHistoryDays = 7;
inline constexpr int kMostSamples = kStorageCapacity - kHistoryDays;

struct WindowHours {
  double start = 0;  // HSTART, hour of day
  double end = 0;    // HEND; equal to start means the whole day
};

struct WindowCounts {
  zoq_int raw = 0;      // NRAW: above 0 within the day, below 0 over midnight
  zoq_int samples = 0;  // NWIN
  zoq_int stored = 0;   // NTOT = NWIN + 7
};

enum class WindowFault { None, NoSample, TooManySamples };

struct DerivedWindow {
  WindowCounts counts;  // valid only without a fault
  WindowFault fault = WindowFault::None;
  double sampleCount = 0;  // the count as formed, for the message of a fault
};

// The counts of a window at time step `timeStep` (hours), truncated toward zero, or why the unit
// cannot keep that window in its storage.
DerivedWindow deriveWindow(WindowHours hours, double timeStep);

// The sentence that reports a window fault.
std::string describeWindowFault(const DerivedWindow& derived, WindowHours hours, double timeStep);

}  // namespace storecomp
