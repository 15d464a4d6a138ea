// The loops a component runs over its stored values, built as a shared library of their own as a
// component is: each call then goes from one library to the kernel's, as in a run, rather than from
// the benchmark program, which is mapped far from both libraries (a far call costs the branch
// predictor more than any component pays).
#pragma once

#include <benchmark/benchmark.h>

#include "zoq_kernel.h"

namespace zoq::bench {

// Indices stride through the store so that a large store is not served from one cache line. The
// stride is reduced once, so that a step of the walk costs an add and a compare beside the access.
// The kernel is handed a copy of the index, as a component's loop hands it its counter's value: the
// walk itself then stays in registers instead of going through memory that the call may change.
class IndexWalk {
 public:
  explicit IndexWalk(zoq_int count) : count_(count), stride_(4099 % count == 0 ? 1 : 4099 % count) {}
  zoq_int index() const { return index_; }
  void next() {
    index_ += stride_;
    if (index_ > count_) index_ -= count_;
  }

 private:
  zoq_int count_, stride_, index_ = 1;
};

// GETSTATICARRAYVALUE, then SETSTATICARRAYVALUE, of one value per iteration, walking a store of
// `count` values.
void readStoredValues(benchmark::State& state, zoq_int count);
void writeStoredValues(benchmark::State& state, zoq_int count);

}  // namespace zoq::bench
