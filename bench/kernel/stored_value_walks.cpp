/*
 * Times the kernel's reads and writes of stored values, one call per iteration with IndexWalk
 * moving the index between calls; the caller must already have set up `count` values.
 */
#include "stored_value_walks.h"

namespace zoq::bench {

void readStoredValues(benchmark::State& state, zoq_int count) {
  IndexWalk walk(count);
  for (auto _ : state) {
    const zoq_int index = walk.index();
    benchmark::DoNotOptimize(ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&index));
    walk.next();
  }
}

void writeStoredValues(benchmark::State& state, zoq_int count) {
  IndexWalk walk(count);
  const double value = 1.5;
  for (auto _ : state) {
    const zoq_int index = walk.index();
    SETSTATICARRAYVALUE(&index, &value);
    walk.next();
  }
}

}  // namespace zoq::bench
