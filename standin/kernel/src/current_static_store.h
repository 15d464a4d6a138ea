// The static store of the unit being called, as the stored-value routines reach it.
//
// A ground model asks for about a million stored values a step. Kept as two plain words of the
// kernel library itself (not reached through the symbol table, as the kernel object is), the common
// path of a stored-value routine is one unsigned compare and the access itself.
#pragma once

#include <cstddef>

#include "zoqkernel/kernel.h"

namespace zoq::kernel {

struct CurrentStaticStore {
  double* values = nullptr;
  std::size_t size = 0;  // 0 outside a call: every index is then out of range

  // Points at the unit's store; again after the store has been resized.
  void follow(Unit& unit) {
    values = unit.staticStore.data();
    size = unit.staticStore.size();
  }
  void clear() { *this = {}; }
  // Whether the 1-based index lies in the store.
  bool holds(zoq_int index) const { return static_cast<std::size_t>(index) - 1 < size; }
};

[[gnu::visibility("hidden")]] extern CurrentStaticStore currentStaticStore;

}  // namespace zoq::kernel
