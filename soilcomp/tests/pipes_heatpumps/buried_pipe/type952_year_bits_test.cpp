// A year of the buried pipe, every output of every hour and the store at the end, to the last bit
// of the results the model gave before its soil sweep was rearranged for speed. A fingerprint that
// moves means a value changed: the rearrangement may reorder work across nodes, never within one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "../common/year_fingerprint.h"
#include "buried_pipe_fixture.h"

namespace buried_pipe_test {
namespace ZOQ_UNITY_ID {

// A daily swing of the return temperature, the pump off for six hours of every day.
std::vector<double> dailyLoad(int hour) {
  return {25 + 10 * std::sin(2 * std::numbers::pi * hour / 24.0), (hour % 24) < 6 ? 0.0 : 800.0};
}

TEST(Type952Year, OutputsAndStoreMatchTheRecordedYearToTheLastBit) {
  const pipes_test::YearCase<Deck> cases[] = {
      {"five rings of four sectors", Deck{}, 17585924407833843417ULL},
      {"one segment of one sector", Deck{}.counts(10, 5, 1, 1), 17164930430798014243ULL},
      {"two sectors", Deck{}.counts(12, 5, 3, 2), 2244602073419442227ULL},
      {"seven sectors, one ring", Deck{}.counts(20, 1, 4, 7).rings({0.3}), 17788927529655645425ULL},
      {"automatic rings, twenty sectors", Deck{}.automatic().counts(30, 0, 6, 20), 3606118857082952919ULL},
      {"no exchange with the soil", [] { Deck d; d[4] = 0; return d; }(), 5263161682016617175ULL},
  };
  for (const auto& c : cases) {
    zoq::testkit::Harness h(0, 8760, 1);
    addPipe(h, 1, c.deck);
    EXPECT_EQ(pipes_test::yearFingerprint(h, dailyLoad), c.fingerprint) << c.name;
  }
}


// The kernel may call a unit several times in a step, at other time steps, and for other units of
// the type in between: each unit's results stay what they were then, to the last bit.
TEST(Type952Year, RepeatedPassesOtherStepsAndSecondUnitsMatchTheRecordedYearToTheLastBit) {
  struct RunCase {
    const char* name;
    Deck deck;
    double timeStep;
    pipes_test::YearRun run;
    std::uint64_t fingerprint;
  };
  Deck second = Deck{}.automatic().counts(12, 0, 3, 5);
  const RunCase cases[] = {
      {"three passes a step", Deck{}, 1, {.passes = 3}, 17585924407833843417ULL},
      {"a step of 0.3 h", Deck{}, 0.3, {}, 13399464184175372277ULL},
      {"two passes of 0.25 h, automatic rings", second, 0.25, {.passes = 2}, 15172417955737975106ULL},
      {"the first of two units", Deck{}, 1, {.passes = 2, .units = 2, .unit = 1}, 17585924407833843417ULL},
      {"the second of two units", Deck{}, 1, {.passes = 2, .units = 2, .unit = 2}, 14641859970668805732ULL},
  };
  for (const auto& c : cases) {
    zoq::testkit::Harness h(0, 8760 * c.timeStep, c.timeStep);
    addPipe(h, 1, c.deck);
    if (c.run.units == 2) addPipe(h, 2, second);
    EXPECT_EQ(pipes_test::yearFingerprint(h, dailyLoad, c.run), c.fingerprint) << c.name;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace buried_pipe_test
