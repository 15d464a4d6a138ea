// The component's static data: one copy for every unit of the type, mirroring the kernel storage of
// the unit being called. Every change of unit reloads it from the kernel.
#pragma once

#include "window_counts.h"

namespace storecomp {

struct UnitMirror {
  // STBUF: elements 0 .. NWIN-1 the samples, newest first; then the seven daily values, newest first.
  double buffer[kStorageCapacity] = {};
  zoq_int unit = 0;  // the unit whose storage the buffer holds (0: none yet)
  WindowHours hours;
  WindowCounts counts;
  bool usable = false;  // the counts fit the storage; false for a window that was reported at the first call
  double hour = 0;      // HOUR of the last call that computed it

  double* samples() { return buffer; }
  double* history() { return buffer + counts.samples; }
};

UnitMirror& mirror();

// Takes the window of parameters 1 and 2 and derives its counts at the time step.
DerivedWindow takeWindow(UnitMirror& m, const double* parameters, double timeStep);

// SETSTORAGEVARS of the first `count` values; GETSTORAGEVARS of all NTOT.
void store(UnitMirror& m, zoq_int count, zoq_int* info);
void fetch(UnitMirror& m, zoq_int* info);

}  // namespace storecomp
