/*
 * Holds the one static mirror and moves stored values between it and the kernel. takeWindow() must
 * come before fetch(), which reads the stored count it sets.
 */
#include "unit_mirror.h"

namespace storecomp {

UnitMirror& mirror() {
  static UnitMirror data;
  return data;
}

DerivedWindow takeWindow(UnitMirror& m, const double* parameters, double timeStep) {
  m.hours = {parameters[0], parameters[1]};
  const DerivedWindow derived = deriveWindow(m.hours, timeStep);
  m.usable = derived.fault == WindowFault::None;
  // Zero counts would make history() coincide with samples(), so callers test usable first.
  m.counts = m.usable ? derived.counts : WindowCounts{};
  return derived;
}

void store(UnitMirror& m, zoq_int count, zoq_int* info) { SETSTORAGEVARS(m.buffer, &count, info); }

void fetch(UnitMirror& m, zoq_int* info) { GETSTORAGEVARS(m.buffer, &m.counts.stored, info); }

}  // namespace storecomp
