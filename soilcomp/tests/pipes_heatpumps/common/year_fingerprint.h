// A year of a unit at hourly steps reduced to one number: the exact bit patterns of every output of
// every hour and of the whole store at the end, so that a change to the last bit of any value shows.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "zoqtestkit/harness.h"

namespace pipes_test {

class Fingerprint {
 public:
  void add(double value) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
      hash_ ^= bits & 0xff;
      hash_ *= 0x100000001b3ULL;  // 64-bit FNV-1a
    }
  }
  void add(const std::vector<double>& values) {
    for (double v : values) add(v);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A deck of a model with the fingerprint of its year.
template <class Deck>
struct YearCase {
  const char* name;
  Deck deck;
  std::uint64_t fingerprint;
};

// How the kernel runs the year: the passes of every step, the deck's units (numbered 1 to `units`,
// all given the same inputs) and the one whose results are taken.
struct YearRun {
  int passes = 1;
  int units = 1;
  int unit = 1;
};

// Runs the units of `h` (already added) through 8760 steps of the harness's time step with the
// inputs `inputsAt(step)` gives, and fingerprints the chosen unit's outputs after every step and its
// store after the last.
inline std::uint64_t yearFingerprint(zoq::testkit::Harness& h,
                                     const std::function<std::vector<double>(int hour)>& inputsAt,
                                     YearRun run = {}) {
  Fingerprint f;
  if (!h.initialize()) return 0;
  for (int hour = 1; hour <= 8760; ++hour) {
    for (int unit = 1; unit <= run.units; ++unit) h.setInputs(unit, inputsAt(hour));
    h.step(run.passes);
    f.add(h.outputs(run.unit));
  }
  f.add(h.unit(run.unit).staticStore);
  return f.value();
}

}  // namespace pipes_test
