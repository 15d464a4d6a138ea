// Each measured benchmark is shown beside its bare reference, timed in the same run: the figure that
// matters is the ratio, which holds from one machine to the next where the times do not.
#ifndef ZOQ_BENCH_RATIOS_H
#define ZOQ_BENCH_RATIOS_H

namespace zoq::bench {

// Asks for the runs of benchmark `measured` to be printed as ratios to the runs of `bare` with the
// same arguments (or to `bare`'s only run when it takes none): of their times per iteration, or of
// the counter named when both report it. Returns a value for a static to hold.
int compareTo(const char* measured, const char* bare, const char* counter = nullptr);

}  // namespace zoq::bench

#define ZOQ_BENCH_CONCAT2(a, b) a##b
#define ZOQ_BENCH_CONCAT(a, b) ZOQ_BENCH_CONCAT2(a, b)
// ZOQ_BENCHMARK_RATIO(Measured, Bare): print Measured's times as ratios to Bare's after the run.
#define ZOQ_BENCHMARK_RATIO(measured, bare) \
  static const int ZOQ_BENCH_CONCAT(zoqRatio, __LINE__) = zoq::bench::compareTo(#measured, #bare)
// ZOQ_BENCHMARK_COUNTER_RATIO(Measured, Bare, "counter"): the same, of a counter both report (a time
// per cell visit or per unit call, say, where the two do different amounts of work an iteration).
#define ZOQ_BENCHMARK_COUNTER_RATIO(measured, bare, counter) \
  static const int ZOQ_BENCH_CONCAT(zoqRatio, __LINE__) = zoq::bench::compareTo(#measured, #bare, counter)

#endif
