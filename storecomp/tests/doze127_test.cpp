#include "doze127.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "daily_window_reference.h"
#include "zoq_component.h"
#include "zoqtestkit/harness.h"

namespace storecomp {
namespace ZOQ_UNITY_ID {

using reference::DailyWindowUnit;
using reference::WindowParameters;
using zoq::testkit::Harness;

// The watched value: a daily wave on a slow rise, so that every day's mean differs.
double watched(double time) { return 10.0 + 5.0 * std::sin(2.0 * M_PI * time / 24.0) + 0.1 * time; }

// Units of DOZE127 in a harness, each beside its reference, driven through the same calls.
class Driver {
 public:
  Driver(double start, double timeStep, double days) : h(start, start + 24.0 * days, timeStep), timeStep_(timeStep) {}

  void add(int unit, WindowParameters p) {
    h.addInfoUnit(unit, 127, DOZE127, {p.startHour, p.endHour, p.initial}, {0.0});
    references_.emplace(unit, DailyWindowUnit(p, timeStep_));
  }

  // Version, first calls, checks, and the start-time call.
  bool initialize(const std::function<double(double)>& input = watched) {
    for (auto& [unit, ref] : references_) h.setInput(unit, 1, input(h.time()));
    const bool ok = h.initialize();
    for (auto& [unit, ref] : references_) ref.start(h.time(), input(h.time()));
    return ok;
  }

  // One time step of `passes` iterations; the input may change from pass to pass.
  void step(int passes = 1, const std::function<double(double, int)>& input = [](double t, int) { return watched(t); }) {
    // TIME as the kernel forms it: start plus the step count times the step.
    const double exact = zoq::kernel::Kernel::instance().startTime() + (steps_ + 1) * timeStep_;
    h.setTime(exact);
    for (int pass = 0; pass < passes; ++pass) {
      for (auto& [unit, ref] : references_) {
        h.setInput(unit, 1, input(exact, pass));
        h.iterate(unit, pass);
        ref.iterate(exact, input(exact, pass), pass);
      }
    }
    for (auto& [unit, ref] : references_) {
      h.endOfStep(unit);
      ref.endStep();
    }
    ++steps_;
  }

  void expectOutputsAsReference() {
    for (auto& [unit, ref] : references_) {
      SCOPED_TRACE("unit " + std::to_string(unit) + " at time " + std::to_string(h.time()));
      EXPECT_DOUBLE_EQ(h.output(unit, 1), ref.running);
      EXPECT_DOUBLE_EQ(h.output(unit, 2), ref.held);
      EXPECT_DOUBLE_EQ(h.output(unit, 3), ref.weekly);
    }
  }

  const DailyWindowUnit& ref(int unit) const { return references_.at(unit); }

  Harness h;

 private:
  double timeStep_;
  int steps_ = 0;
  std::map<int, DailyWindowUnit> references_;
};

struct TwoUnitCase {
  const char* name;
  double start, timeStep, days;
  WindowParameters first, second;
  bool midnightsSeen;
};

class AgainstReference : public ::testing::TestWithParam<TwoUnitCase> {};

// Two units with different windows, called alternately, step after step over several days.
TEST_P(AgainstReference, BothUnitsFollowTheRules) {
  const TwoUnitCase& c = GetParam();
  Driver d(c.start, c.timeStep, c.days);
  d.add(3, c.first);
  d.add(8, c.second);
  ASSERT_TRUE(d.initialize());
  d.expectOutputsAsReference();
  const int steps = static_cast<int>(std::lround(24.0 * c.days / c.timeStep));
  for (int n = 0; n < steps; ++n) {
    d.step();
    d.expectOutputsAsReference();
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(d.h.output(3, 3) != 0 || d.h.output(8, 3) != 0, c.midnightsSeen);
  EXPECT_TRUE(d.h.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AgainstReference,
    ::testing::Values(
        TwoUnitCase{"WithinTheDayAndOverMidnight", 0.0, 0.5, 4, {8, 17, 10}, {20, 6, 5}, true},
        TwoUnitCase{"WholeDayAndEndingAt24", 0.0, 1.0, 4, {0, 0, 3}, {12, 24, -2}, true},
        TwoUnitCase{"StartHourInTheWindow", 8.0, 1.0, 3, {8, 17, 10}, {20, 6, 10}, true},
        TwoUnitCase{"MidnightWithinTheTolerance", 1.0e-7, 1.0, 3, {0, 0, 1}, {20, 6, 1}, true},
        TwoUnitCase{"JustBelowMidnightIsNotMidnight", -1.0e-5, 1.0, 3, {0, 0, 1}, {20, 6, 1}, false},
        TwoUnitCase{"QuarterHourSteps", 0.0, 0.25, 3, {6.5, 18.25, 0}, {22, 2, 4}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Doze127, TheVersionQuestionSignsSixteenAndTouchesNothingElse) {
  Harness h(0, 24, 1);
  h.addInfoUnit(1, 127, DOZE127, {8, 17, 10}, {1});
  auto info = zoq::testkit::markedInfo(ZOQ_CALL_VERSION);
  h.unit(1).outputs.assign(2000, 5.0);
  EXPECT_EQ(h.callInfo(1, info), 1);
  auto expected = zoq::testkit::markedInfo(ZOQ_CALL_VERSION);
  expected[ZOQ_INFO_VERSION - 1] = 16;
  EXPECT_EQ(info, expected);
  EXPECT_EQ(h.output(1, 1), 5.0);
  EXPECT_TRUE(h.storage(1).empty());
}

TEST(Doze127, TheLastCallReturnsAtOnce) {
  Driver d(0, 1, 1);
  d.add(1, {8, 17, 10});
  ASSERT_TRUE(d.initialize());
  for (int n = 0; n < 10; ++n) d.step();
  const auto outputs = d.h.outputs(1);
  const auto storage = d.h.storage(1);
  d.h.lastCall();
  EXPECT_EQ(d.h.outputs(1), outputs);
  EXPECT_EQ(d.h.storage(1), storage);
  EXPECT_EQ(zoq::kernel::Kernel::instance().lastInfoResult(), 1);
}

struct SizeCase {
  double startHour, endHour, timeStep;
  std::size_t stored;
};

TEST(Doze127, TheFirstCallDeclaresSizesAndReservesTheStorage) {
  for (const SizeCase& c : {SizeCase{8, 17, 0.5, 25}, SizeCase{20, 6, 1, 17}, SizeCase{0, 0, 1, 31},
                            SizeCase{12, 24, 1, 19}, SizeCase{8, 17, 0.4, 29}}) {
    Harness h(0, 24, c.timeStep);
    h.addInfoUnit(1, 127, DOZE127, {c.startHour, c.endHour, 10}, {1});
    h.signVersions();
    h.firstCalls();
    const auto& info = h.unit(1).info;
    EXPECT_EQ(info[ZOQ_INFO_NOUT - 1], 3);
    EXPECT_EQ(info[ZOQ_INFO_ITERMODE - 1], 1);
    EXPECT_EQ(info[ZOQ_INFO_NSTORE - 1], 0);
    EXPECT_EQ(info[ZOQ_INFO_VERSION - 1], 16);
    EXPECT_EQ(h.storage(1).size(), c.stored) << c.startHour << "-" << c.endHour << " by " << c.timeStep;
    EXPECT_EQ(h.output(1, 1), 0.0);
    EXPECT_TRUE(h.checkDeclarations());
    EXPECT_TRUE(h.messages().empty());
  }
}

TEST(Doze127, WrongDeckCountsAreReportedByTheTypeCheck) {
  Harness h(0, 24, 1);
  h.addInfoUnit(1, 127, DOZE127, {8, 17}, {1, 2});
  h.signVersions();
  h.firstCalls();
  EXPECT_TRUE(h.errorFound());
  EXPECT_FALSE(h.messagesContaining("takes 3 parameters but the deck gives 2").empty());
  EXPECT_FALSE(h.messagesContaining("takes 1 inputs but the deck gives 2").empty());
}

// With parameter 3 = 10 and the start hour in the window, the first mean counts the input once and
// the initial value for every other sample; the weekly mean waits for the first midnight.
TEST(Doze127, TheStartTimeFillsTheStorageWithTheInitialValue) {
  Driver d(8.0, 0.5, 1);
  d.add(1, {8, 17, 10});
  ASSERT_TRUE(d.initialize([](double) { return 37.0; }));
  EXPECT_DOUBLE_EQ(d.h.output(1, 1), (37.0 + 10.0 * 17) / 18);
  std::vector<double> expected(25, 10.0);
  expected[0] = 37.0;
  EXPECT_EQ(d.h.storage(1), expected);
  for (int n = 0; n < 31; ++n) {  // to hour 23.5
    d.step();
    EXPECT_EQ(d.h.output(1, 3), 0.0) << d.h.time();
  }
  d.step();  // midnight
  EXPECT_NE(d.h.output(1, 3), 0.0);
}

// OUTPUTS(1) moves only at hours 8 to 17; OUTPUTS(2) takes it at hour 17 and keeps it for a day.
TEST(Doze127, TheHeldMeanIsTakenAtTheEndHour) {
  Driver d(0.0, 0.5, 3);
  d.add(1, {8, 17, 10});
  ASSERT_TRUE(d.initialize());
  double lastRunning = d.h.output(1, 1), heldAt17 = -1;
  for (int n = 0; n < 144; ++n) {
    d.step();
    const double hour = std::fmod(d.h.time(), 24.0);
    const double running = d.h.output(1, 1), held = d.h.output(1, 2);
    if (hour < 8 || hour > 17) {
      EXPECT_EQ(running, lastRunning) << d.h.time();
    } else {
      EXPECT_NE(running, lastRunning) << d.h.time();
    }
    if (hour == 17) heldAt17 = running;
    if (heldAt17 >= 0) {
      EXPECT_EQ(held, heldAt17) << d.h.time();
    }
    lastRunning = running;
  }
}

// A steady input gives steady means; the weekly mean then shows the 4-byte weights against their
// 4-byte sum.
TEST(Doze127, ASteadyInputGivesSteadyMeans) {
  Driver d(0.0, 1.0, 9);
  d.add(1, {0, 0, 10});
  d.add(2, {20, 6, 10});
  ASSERT_TRUE(d.initialize([](double) { return 10.0; }));
  for (int n = 0; n < 24 * 9; ++n) d.step(1, [](double, int) { return 10.0; });
  const double weekly = (10 + 0.8f * 10.0 + 0.6f * 10.0 + 0.5 * 10 + 0.4f * 10.0 + 0.3f * 10.0 + 0.2f * 10.0) / 3.8f;
  for (int unit : {1, 2}) {
    EXPECT_EQ(d.h.output(unit, 1), 10.0);
    EXPECT_EQ(d.h.output(unit, 2), 10.0);
    EXPECT_EQ(d.h.output(unit, 3), weekly);
  }
  EXPECT_NE(weekly, 10.0);
}

// However often the kernel iterates at midnight, the daily values move once; the newest is the
// mean of the last iteration.
TEST(Doze127, SeveralIterationsAtMidnightMoveTheHistoryOnce) {
  Driver d(0.0, 1.0, 3);
  d.add(1, {0, 0, 2});
  d.add(2, {20, 6, 4});
  ASSERT_TRUE(d.initialize());
  const auto changing = [](double t, int pass) { return watched(t) + 3.0 * pass; };
  for (int n = 0; n < 72; ++n) {
    const bool midnight = std::fmod(d.h.time() + 1.0, 24.0) == 0;
    d.step(midnight ? 4 : 1, changing);
    d.expectOutputsAsReference();
  }
  // Three midnights (0, 24, 48) and the next at 72: four daily values, then the initial ones.
  const auto& storage = d.h.storage(1);
  const std::size_t history = 24;
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(storage[history + k], d.ref(1).days()[k]) << k;
  EXPECT_EQ(storage[history + 4], 2.0);
  EXPECT_NE(storage[history + 3], 2.0);
}

struct FaultCase {
  const char* name;
  double startHour, endHour, timeStep;
  const char* complaint;
};

class WindowFaults : public ::testing::TestWithParam<FaultCase> {};

// A window without a sample, or with more samples than the storage holds, is Fatal at the first
// call; the unit reserves nothing and later calls leave it at 0.
TEST_P(WindowFaults, AreFatalAtTheFirstCall) {
  const FaultCase& c = GetParam();
  Harness h(0, 48, c.timeStep);
  h.addInfoUnit(4, 127, DOZE127, {c.startHour, c.endHour, 10}, {5});
  h.signVersions();
  h.firstCalls();
  ASSERT_EQ(h.messages().size(), 1u);
  const auto& m = h.messages()[0];
  EXPECT_EQ(m.severity, zoq::kernel::Severity::Error);
  EXPECT_EQ(m.unit, 4);
  EXPECT_EQ(m.type, 127);
  EXPECT_NE(m.text.find(c.complaint), std::string::npos) << m.text;
  EXPECT_TRUE(h.storage(4).empty());
  h.startTime();
  for (int n = 0; n < 30; ++n) h.step();
  EXPECT_EQ(h.output(4, 1), 0.0);
  EXPECT_EQ(h.output(4, 3), 0.0);
  EXPECT_EQ(h.messages().size(), 1u);
}

constexpr double kStep = 1.0 / 1024;  // exact in binary, so that the sample counts are exact

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowFaults,
    ::testing::Values(FaultCase{"ShorterThanAStep", 8, 8.2, 0.5, "holds no sample"},
                      FaultCase{"OverMidnightShorterThanAStep", 23.9, 0.2, 0.5, "holds no sample"},
                      FaultCase{"StartBeyondTheDay", 30, 2, 1, "holds no sample"},
                      FaultCase{"UndefinedHour", NAN, 2, 1, "holds no sample"},
                      FaultCase{"OneSampleTooMany", 1, 1 + 9994 * kStep, kStep, "holds 9994 samples"},
                      FaultCase{"WholeDayAtShortSteps", 0, 0, 0.002, "at most 9993 fit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Doze127, TheLargestWindowFillsTheStorage) {
  Driver d(0.0, kStep, 0.01);
  d.add(1, {1, 1 + 9993 * kStep, 3});
  ASSERT_TRUE(d.initialize());
  EXPECT_EQ(d.h.storage(1).size(), 10000u);
  EXPECT_EQ(d.ref(1).sampleCount(), 9993);
  for (int n = 0; n < 1200; ++n) d.step();  // into the window at hour 1
  d.expectOutputsAsReference();
  EXPECT_NE(d.h.output(1, 1), 0.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace storecomp
