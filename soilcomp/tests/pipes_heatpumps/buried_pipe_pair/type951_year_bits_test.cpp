// A year of the buried pipe pair, every output of every hour and the store at the end, to the last
// bit of the results the model gave before the routines it shares with the single buried pipe were
// rearranged for speed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "../common/year_fingerprint.h"
#include "pair_fixture.h"

namespace pair_test {
namespace ZOQ_UNITY_ID {

// Pipe 1 takes a daily swing and stops for six hours a day; pipe 2 runs steadily colder.
std::vector<double> dailyLoads(int hour) {
  const double swing = std::sin(2 * std::numbers::pi * hour / 24.0);
  return {35 + 8 * swing, (hour % 24) < 6 ? 0.0 : 900.0, 8 - 2 * swing, 600.0};
}

TEST(Type951Year, OutputsAndStoreMatchTheRecordedYearToTheLastBit) {
  const pipes_test::YearCase<Deck> cases[] = {
      {"four rings of four sectors", Deck{}, 11131860535901673720ULL},
      {"one segment of one sector", Deck{}.counts(10, 1, 1), 10606669912515682029ULL},
      {"seven sectors", Deck{}.counts(20, 4, 7), 15049137578332152828ULL},
      {"pipe 2 against pipe 1", [] { Deck d; d[6] = 2; return d; }(), 1088337585455952714ULL},
  };
  for (const auto& c : cases) {
    zoq::testkit::Harness h(0, 8760, 1);
    addPair(h, 1, c.deck);
    EXPECT_EQ(pipes_test::yearFingerprint(h, dailyLoads), c.fingerprint) << c.name;
  }
}

// Steps other than an hour, several passes a step and a second unit of the type in between: each
// unit's results stay what they were then, to the last bit.
TEST(Type951Year, RepeatedPassesOtherStepsAndSecondUnitsMatchTheRecordedYearToTheLastBit) {
  struct RunCase {
    const char* name;
    double timeStep;
    pipes_test::YearRun run;
    std::uint64_t fingerprint;
  };
  const RunCase cases[] = {
      {"two passes of 0.3 h", 0.3, {.passes = 2}, 16893997488068785059ULL},
      {"the second of two units", 1, {.passes = 2, .units = 2, .unit = 2}, 14530626400417940068ULL},
  };
  for (const auto& c : cases) {
    zoq::testkit::Harness h(0, 8760 * c.timeStep, c.timeStep);
    addPair(h, 1, Deck{});
    if (c.run.units == 2) addPair(h, 2, Deck{}.counts(12, 3, 5));
    EXPECT_EQ(pipes_test::yearFingerprint(h, dailyLoads, c.run), c.fingerprint) << c.name;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace pair_test
