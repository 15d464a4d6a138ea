/*
 * Checks how a g-function table is put together from two sources: cylinder-source values at
 * multiples of the time step below the characteristic time, then the file's records above it. Most
 * tests build a file in memory from hours, collect the points and look at the times, the values or
 * the list of faults. The cylinder source is also compared with an exact integral, and the spline,
 * which has to be set up before the table is evaluated, with the table's own points.
 */
#include "gfunction_table.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "exact_responses.h"

namespace borecomp {
namespace ZOQ_UNITY_ID {

// alpha = 2^-10 m2/s and H = 56.25 m give ts = 360000 s exactly, so x = 0 is 100 hours.
GroundForGFunction hundredHourGround() { return {1.0, 1024.0, 0.055, 56.25}; }

// x of a time in hours for that ground.
double logTimeOf(double hours) { return std::log(hours / 100.0); }

// Each g is the hour over 1000, so a value in the table shows which record it came from: 0.4 is
// the one at 400 hours. With no hours, lastLogTime stays unset, as for a file without values.
GFunctionFile fileOf(std::vector<double> hours) {
  GFunctionFile file;
  for (double h : hours) file.records.push_back({logTimeOf(h), h / 1000.0});
  if (!hours.empty()) file.lastLogTime = file.records.back().logTime;
  return file;
}

TEST(GFunctionTableTest, ShortTimePointsLieAtTheStepsBelowHundredHours) {
  const GroundForGFunction ground = hundredHourGround();
  ASSERT_EQ(characteristicTime(ground), 360000.0);
  GFunctionFile file = fileOf({50.0, 200.0, 400.0});
  file.records.insert(file.records.begin() + 1, {0.0, 7.0});  // exactly 100 hours
  struct Case {
    double dt;
    int shortPoints;
  };
  // Only multiples of dt strictly below 100 hours count: a step of 30 gives 30, 60 and 90, while a
  // step of 100 gives none.
  for (const Case c : {Case{1.0, 99}, Case{0.5, 199}, Case{30.0, 3}, Case{100.0, 0}, Case{150.0, 0}}) {
    SCOPED_TRACE(c.dt);
    const GFunctionTable table = collectGFunctionPoints(file, c.dt, ground);
    // The two extra points are 200 and 400 hours; the records at 50 and at exactly 100 hours are
    // left out.
    ASSERT_EQ(table.points(), c.shortPoints + 2);
    for (int i = 0; i < c.shortPoints; ++i) {
      EXPECT_LT(table.time[i], 100.0);
      EXPECT_EQ(table.value[i], cylinderSourceG(table.time[i], ground));
    }
    if (c.shortPoints > 0) {
      EXPECT_NEAR(table.time[0], c.dt, 1e-12);
    }
    // File times pass through a logarithm and back, so they match only closely, while g is carried
    // over unchanged and can be compared exactly.
    EXPECT_NEAR(table.time[c.shortPoints], 200.0, 1e-9);
    EXPECT_NEAR(table.time[c.shortPoints + 1], 400.0, 1e-9);
    EXPECT_EQ(table.value[c.shortPoints + 1], 0.4);
  }
}

// ts = H^2 / (9 KGND / CGND), nine times the conductivity first: for the example deck's ground,
// taking the diffusivity first gives a time one unit in the last place longer.
TEST(GFunctionTableTest, CharacteristicTimeDividesNineTimesTheConductivityByTheCapacity) {
  struct Case {
    GroundForGFunction ground;
    double expected;
  };
  // The expected values repeat the order of operations, because the comparison is exact to the
  // last bit.
  const Case cases[] = {{{8.64 / 3.6, 2.3e6, 0.055, 120.0}, 120.0 * 120.0 / (9.0 * (8.64 / 3.6) / 2.3e6)},
                        {{2.5, 2.2e6, 0.055, 100.0}, 100.0 * 100.0 / (9.0 * 2.5 / 2.2e6)},
                        {{1.0, 1024.0, 0.055, 56.25}, 360000.0}};
  for (const auto& c : cases) EXPECT_EQ(characteristicTime(c.ground), c.expected) << c.ground.conductivity;
}

TEST(GFunctionTableTest, ShortTimeResponseFollowsTheCylinderSource) {
  const GroundForGFunction ground{2.5, 2.2e6, 0.055, 100.0};
  // Fourier number gained per hour, alpha * 3600 / r^2, about 1.35 here; dividing by it turns fo
  // into the hours that the tested function takes.
  const double perHour = 2.5 / 2.2e6 * 3600.0 / (0.055 * 0.055);
  for (double fo : {0.2, 1.0, 3.0, 6.0, 6.5, 15.0, 60.0, 130.0}) {
    SCOPED_TRACE(fo);
    const double g = cylinderSourceG(fo / perHour, ground);
    const double expected = exact::cylinderSourceG(fo);
    EXPECT_NEAR(g, expected, 0.002 * expected);
  }
}

TEST(GFunctionTableTest, FaultsThatMakeATableUnusable) {
  const GroundForGFunction ground = hundredHourGround();
  struct Case {
    const char* name;
    GFunctionFile file;
    double dt, stop;
    std::vector<std::string> faults;
  };
  const std::string shortFile =
      "The provided file does not contain g-function values for values of time up to the simulation stop time.";
  // This message gives no count, unlike the one for 10103 points: 100 hours at 1e-301 would be
  // 1e303 points, far past any integer type.
  const std::string tooShortStep =
      "The g-function table holds at most 10000 points; the time step gives far more short-time points than that.";
  // Point numbers count from 1 and include the short-time points: with dt = 1 there are 99 of
  // them, so 150, 300 and 250 hours are points 100 to 102 and the fault is at 102. A step of
  // 0.0099 gives 10101 short-time points, and the two records make 10103. A stop equal to the last
  // time is accepted.
  const Case cases[] = {
      {"usable", fileOf({150.0, 300.0}), 1.0, 300.0, {}},
      {"ends before the stop", fileOf({150.0, 300.0}), 1.0, 300.5, {shortFile}},
      {"empty file compares with ts", GFunctionFile{}, 10.0, 100.0, {}},
      {"empty file, later stop", GFunctionFile{}, 10.0, 101.0, {shortFile}},
      {"two equal times", fileOf({150.0, 200.0, 200.0, 300.0}), 200.0, 300.0,
       {"The times of the g-function table must increase: point 3 is not later than the one before it."}},
      {"falling times", fileOf({150.0, 300.0, 250.0}), 1.0, 250.0,
       {"The times of the g-function table must increase: point 102 is not later than the one before it."}},
      {"one point", fileOf({150.0}), 100.0, 150.0,
       {"The g-function table needs at least two points above the time step."}},
      {"more than the table holds", fileOf({150.0, 300.0}), 0.0099, 300.0,
       {"The g-function table holds at most 10000 points; the short-time points and the file give 10103."}},
      {"a tiny time step", fileOf({150.0, 300.0}), 1e-7, 300.0, {tooShortStep}},
      {"a step near the smallest double", fileOf({150.0, 300.0}), 1e-301, 300.0, {tooShortStep}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GFunctionTable table = collectGFunctionPoints(c.file, c.dt, ground);
    // Comparing whole lists also catches an extra fault, such as a second message caused by the
    // first.
    EXPECT_EQ(gFunctionTableFaults(table, c.stop), c.faults);
  }
}

TEST(GFunctionTableTest, SplineRunsThroughTheTable) {
  GFunctionTable table = collectGFunctionPoints(fileOf({150.0, 300.0, 600.0, 1200.0}), 10.0, hundredHourGround());
  setUpSpline(table);
  for (int i = 0; i < table.points(); ++i) EXPECT_DOUBLE_EQ(table.g(table.time[i]), table.value[i]) << i;
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
