// Cost per call of the kernel's stored values, each beside a plain array access doing the same.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <vector>

#include "zoq_kernel.h"
#include "zoqtestkit/harness.h"
#include "ratios.h"
#include "stored_value_walks.h"

namespace {

// The routine given to the unit takes no arguments, so the benchmark's loop reaches it through
// this variable. It must be set before the unit is called, since calling an empty std::function
// throws.
std::function<void()> body;
void routine() { body(); }
std::function<void(zoq_int*)> infoBody;
zoq_int infoRoutine(double*, double*, double*, double*, double*, double*, zoq_int* info) {
  infoBody(info);
  return 1;
}

// Runs the benchmark loop inside a call of a unit with `count` static values, as a component would.
void inUnitWithStaticStore(benchmark::State& state, const std::function<void(benchmark::State&)>& loop) {
  zoq::testkit::Harness h(0, 1, 1);
  h.addQueryUnit(1, 900, routine, {}, {});
  // The closure holds `state` and `loop` by reference, so it is good only until this function
  // returns, and is cleared after the call.
  body = [&] {
    const zoq_int count = static_cast<zoq_int>(state.range(0)), none = 0;
    // The store is sized before the loop starts and to the same range(0) that the loops walk, so
    // that indices 1 to `count` all lie in it.
    SETNUMBERSTOREDVARIABLES(&count, &none);
    loop(state);
  };
  h.iterate(1);
  body = nullptr;
}

void GetStaticArrayValue(benchmark::State& state) {
  inUnitWithStaticStore(state, [](benchmark::State& s) {
    zoq::bench::readStoredValues(s, static_cast<zoq_int>(s.range(0)));
  });
}

void SetStaticArrayValue(benchmark::State& state) {
  inUnitWithStaticStore(state, [](benchmark::State& s) {
    zoq::bench::writeStoredValues(s, static_cast<zoq_int>(s.range(0)));
  });
}

void BarePlainArrayRead(benchmark::State& state) {
  const zoq_int count = static_cast<zoq_int>(state.range(0));
  std::vector<double> store(static_cast<std::size_t>(count), 0.0);
  zoq::bench::IndexWalk walk(count);
  for (auto _ : state) {
    // The walk counts from 1 and the vector from 0. With 10 values the stride is 4099 % 10 = 9, so
    // the indices run 1, 10, 9, 8 and the offsets 0, 9, 8, 7.
    double value = store[static_cast<std::size_t>(walk.index()) - 1];  // a copy, so that the load itself is kept
    benchmark::DoNotOptimize(value);
    walk.next();
  }
}

void BarePlainArrayWrite(benchmark::State& state) {
  const zoq_int count = static_cast<zoq_int>(state.range(0));
  std::vector<double> store(static_cast<std::size_t>(count), 0.0);
  zoq::bench::IndexWalk walk(count);
  for (auto _ : state) {
    store[static_cast<std::size_t>(walk.index()) - 1] = 1.5;
    benchmark::ClobberMemory();
    walk.next();
  }
}

// GETSTORAGEVARS and SETSTORAGEVARS of n values, as the INFO-array components move their state.
void StorageVars(benchmark::State& state) {
  zoq::testkit::Harness h(0, 1, 1);
  h.addInfoUnit(1, 127, infoRoutine, {}, {});
  infoBody = [&](zoq_int* info) {
    const zoq_int n = static_cast<zoq_int>(state.range(0));
    std::vector<double> buffer(static_cast<std::size_t>(n), 2.0);
    // Sized once, ahead of the timed loop, so that an iteration holds only the two moves.
    SETSTORAGESIZE(&n, info);
    for (auto _ : state) {
      GETSTORAGEVARS(buffer.data(), &n, info);
      SETSTORAGEVARS(buffer.data(), &n, info);
      benchmark::ClobberMemory();
    }
  };
  h.iterate(1);
  infoBody = nullptr;
}

// Copies n values out of the storage and back, as one iteration of StorageVars does: 136 bytes
// each way for n = 17.
void BareStorageCopy(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  std::vector<double> storage(n, 0.0), buffer(n, 2.0);
  for (auto _ : state) {
    std::memcpy(buffer.data(), storage.data(), n * sizeof(double));
    std::memcpy(storage.data(), buffer.data(), n * sizeof(double));
    benchmark::ClobberMemory();
  }
}

}  // namespace

// Give both benchmarks of a pair the same arguments: a ratio is looked up by the measured run's
// suffix, such as "/10", and is left out when the bare one has no such run. The large store takes
// about 42 MB of doubles, walked 4099 values at a time.
BENCHMARK(GetStaticArrayValue)->Arg(10)->Arg(5280711);
BENCHMARK(BarePlainArrayRead)->Arg(10)->Arg(5280711);
BENCHMARK(SetStaticArrayValue)->Arg(10)->Arg(5280711);
BENCHMARK(BarePlainArrayWrite)->Arg(10)->Arg(5280711);
BENCHMARK(StorageVars)->Arg(17)->Arg(10000);
BENCHMARK(BareStorageCopy)->Arg(17)->Arg(10000);

ZOQ_BENCHMARK_RATIO(GetStaticArrayValue, BarePlainArrayRead);
ZOQ_BENCHMARK_RATIO(SetStaticArrayValue, BarePlainArrayWrite);
ZOQ_BENCHMARK_RATIO(StorageVars, BareStorageCopy);
