// The water-to-water heat pump bank TYPE927: its declarations and checks, the interpolation it asks
// of the kernel, the energy balance of each mode and its off states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bank_fixture.h"
#include "pipes_heatpumps/water_heat_pump_bank/type927.h"

namespace ZOQ_UNITY_ID {

using namespace bank_test;
using zoq::testkit::Harness;

constexpr int kType = 927;
// The deck and the file assignments both use these numbers, so a unit finds its data only while
// they agree. They also have to be at least 10 to pass the parameter checks.
constexpr int kCoolingLu = 20, kHeatingLu = 21;

// Three temperatures and two flow ratios per axis, matching the counts 3, 3, 2, 2 in the deck. The
// axes of the two modes differ in their temperatures, so reading a file with the wrong axes would
// shift the results.
const Axes kCoolingAxes{{10, 20, 30}, {5, 10, 15}, {0.5, 1.5}, {0.5, 1.5}};
const Axes kHeatingAxes{{-5, 5, 15}, {30, 40, 50}, {0.5, 1.5}, {0.5, 1.5}};
const Performance kCooling{{1.0, 0.01, 0.02, 0.1, 0.05}, {1.0, 0.012, -0.015, 0.02, 0.03}};
const Performance kHeating{{1.0, 0.02, -0.01, 0.08, 0.04}, {1.0, -0.005, 0.02, 0.01, 0.02}};

// A deck that passes the checks, with a different number for each rating so that a mix-up of
// capacity and power or of the two modes shows.
struct Deck {
  std::vector<double> values = {
      4.19, 4.0, 1000, 1050,  // 1-4 specific heats, densities of source and load
      kCoolingLu, 3, 3,       // 5-7 cooling file, its source and load temperatures
      kHeatingLu, 3, 3,       // 8-10 heating file
      2, 2,                   // 11-12 source and load flow ratios
      30000, 8000,            // 13-14 rated cooling capacity and power per heat pump
      36000, 9000,            // 15-16 rated heating capacity and power
      0.5, 0.4,               // 17-18 rated source and load flow, l/s
      4,                      // 19 heat pumps
  };
  // Takes the parameter number counted from 1, so deck[13] is values[12]; code that goes to values
  // directly has to subtract the 1 itself. Valid numbers are 1 to 19.
  double& operator[](int index) { return values[index - 1]; }
};

// The defaults run in heating, so a case that wants cooling has to set heating below 0.5 as well
// as cooling to 1. The default load temperature of 10 lies below the heating axis and is held at
// its first value, 30.
struct In {
  double Ts = 15, ms = 3600, Tl = 10, ml = 3024, cooling = 0, heating = 1, scale = 1, running = 2;
  std::vector<double> values() const { return {Ts, ms, Tl, ml, cooling, heating, scale, running}; }
};

// A bank with both data files written, through its start time.
struct Bank {
  Harness h{0, 10, 1};
  Deck deck;
  fs::path folder = freshFolder();

  // The performance of either mode can be replaced, which lets a test give one mode unusual data
  // while the other file stays normal. The files are assigned before the unit is added, and the
  // start is a separate call.
  explicit Bank(Deck d = {}, Performance cooling = kCooling, Performance heating = kHeating) : deck(std::move(d)) {
    h.assign(kCoolingLu, writePerformanceFile(folder / "cooling.dat", kCoolingAxes, cooling));
    h.assign(kHeatingLu, writePerformanceFile(folder / "heating.dat", kHeatingAxes, heating));
    h.addQueryUnit(1, kType, TYPE927, deck.values, In{}.values());
  }
  // Kept apart from the constructor so that a test can set inputs before the start or look at a
  // start with parameter faults.
  bool start() { return h.initialize(); }
  const std::vector<double>& run(const In& in) {
    h.setInputs(1, in.values());
    h.iterate(1);
    return h.outputs(1);
  }
};

// Flow ratios per heat pump of the deck for a given number running.
double sourceRatio(const In& in, const Deck& d) { return in.ms / 3.6 / 1000 / std::trunc(in.running + 0.5) / d.values[16]; }
// The number running is rounded by adding 0.5 and truncating, and must come out as at least 1
// because it divides the flow. For the defaults 3024 / 3.6 / 1050 is 0.8 l/s, 0.4 for each of two
// pumps, and against the rated 0.4 the ratio is 1. values[17] is parameter 18.
double loadRatio(const In& in, const Deck& d) { return in.ml / 3.6 / 1050 / std::trunc(in.running + 0.5) / d.values[17]; }

TEST(HeatPumpBank927, Declarations) {
  Bank b;
  b.h.signVersions();
  b.h.firstCalls();
  const auto& unit = b.h.unit(1);
  EXPECT_EQ(unit.typeVersion, 17);
  EXPECT_EQ(unit.declaredParameters, 19);
  EXPECT_EQ(unit.declaredInputs, 8);
  EXPECT_EQ(unit.declaredDerivatives, 0);
  EXPECT_EQ(unit.declaredOutputs, 14);
  EXPECT_EQ(unit.iterationMode, 1);
  EXPECT_TRUE(unit.staticStore.empty());
  EXPECT_EQ(unit.inputUnits, (std::vector<std::string>{"TE1", "MF1", "TE1", "MF1", "CF1", "CF1", "DM1", "DM1"}));
  EXPECT_EQ(unit.outputUnits, (std::vector<std::string>{"TE1", "MF1", "TE1", "MF1", "PW1", "PW1", "PW1", "DM1", "PW1",
                                                        "PW1", "PW1", "PW1", "PW1", "PW1"}));
  EXPECT_TRUE(b.h.checkDeclarations());
}

// Values on both sides of a limit pin down how counts are read: 0.85 pumps become 0.95 and
// truncate to 0, which is refused, while 0.95 become 1.05 and count as 1. A nullptr stands for a
// value that must raise no report.
TEST(HeatPumpBank927, EachParameterCheckAtTheStartTime) {
  const std::vector<ParameterCase> cases = {
      {1, 0, "The specific heat of the source fluid must be greater than 0."},
      {2, -1, "The specific heat of the load fluid must be greater than 0."},
      {3, 0, "The density of the source fluid must be greater than 0."},
      {4, 0, "The density of the load fluid must be greater than 0."},
      {5, 9.85, "The logical unit number for the file with the cooling performance data cannot be less than 10."},
      {5, 9.95, nullptr},  // plus 0.1, truncated: 10
      {6, 1, "There must be at least two source temperatures in cooling."},
      {6, 1.95, nullptr},
      {7, 1, "There must be at least two load temperatures in cooling."},
      {8, 3, "The logical unit number for the file with the heating performance data cannot be less than 10."},
      {9, 1, "There must be at least two source temperatures in heating."},
      {10, 1.85, "There must be at least two load temperatures in heating."},
      {11, 1, "There must be at least two source flow rates."},
      {12, 0, "There must be at least two load flow rates."},
      {13, 0, "The rated cooling capacity per heat pump must be greater than 0."},
      {14, 0, "The rated cooling power per heat pump must be greater than 0."},
      {15, -5, "The rated heating capacity per heat pump must be greater than 0."},
      {16, 0, "The rated heating power per heat pump must be greater than 0."},
      {17, 0, "The rated source flow rate per heat pump must be greater than 0."},
      {18, 0, "The rated load flow rate per heat pump must be greater than 0."},
      {19, 0.85, "The number of identical heat pumps must be at least 1."},
      {19, 0.95, nullptr},
  };
  for (const ParameterCase& c : cases) {
    Deck deck;
    deck[c.index] = c.value;
    Bank b(deck);
    const bool started = b.start();
    expectParameterReport(b.h, started, c);
  }
}

TEST(HeatPumpBank927, StartTimeSetsOutletsAtInletsAndTheRestZeroWhateverTheChecksFound) {
  for (bool badDeck : {false, true}) {
    Deck deck;
    if (badDeck) {
      deck[1] = 0;
      deck[13] = 0;
    }
    Bank b(deck);
    // The inputs go in before the start because the outlet temperatures are taken from them there.
    b.h.setInputs(1, {12.5, 3000, 42, 2500, 1, 1, 1, 2});
    b.start();
    EXPECT_EQ(parameterAndInputReports(b.h).size(), badDeck ? 2u : 0u);
    // Only the two temperatures are set at the start. The flows stay 0 here, although the inputs
    // are 3000 and 2500; they reach the outputs in the iterations.
    std::vector<double> expected(14, 0.0);
    expected[0] = 12.5;
    expected[2] = 42;
    EXPECT_EQ(b.h.outputs(1), expected) << badDeck;
  }
}

TEST(HeatPumpBank927, InputChecksReportEveryFaultAndSetNoOutput) {
  struct Case {
    In in;
    std::vector<std::pair<int, std::string>> expected;
  };
  const std::string above = "The number of heat pumps operating is greater than the number of heat pumps parameter.";
  // The number running is judged after rounding: -1.5 becomes -1 and is refused, and 4.5 becomes
  // 5, one more than the deck's four pumps. The last case has four faults at once, so a check that
  // stopped at the first would fail it.
  const std::vector<Case> cases = {
      {{.ms = -1}, {{2, "The inlet source flow rate is negative."}}},
      {{.ml = -0.1}, {{4, "The inlet load flow rate is negative."}}},
      {{.scale = 0}, {{7, "The scale factor must be above 0."}}},
      {{.running = -1.5}, {{8, "The number of heat pumps operating must be above 0."}}},
      {{.running = 4.5}, {{8, above}}},
      {{.ms = -1, .ml = -1, .scale = -2, .running = 7},
       {{2, "The inlet source flow rate is negative."},
        {4, "The inlet load flow rate is negative."},
        {7, "The scale factor must be above 0."},
        {8, above}}},
  };
  for (const Case& c : cases) {
    Bank b;
    ASSERT_TRUE(b.start());
    // A copy, since the run that follows works on the same unit. After a faulty input the outputs
    // must still be those of the start.
    const std::vector<double> before = b.h.outputs(1);
    b.run(c.in);
    std::vector<std::pair<int, std::string>> got;
    for (const auto& m : parameterAndInputReports(b.h)) {
      EXPECT_EQ(m.subject, zoq::kernel::Message::Subject::Input);
      got.emplace_back(m.index, m.text);
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(b.h.outputs(1), before);
  }
}

TEST(HeatPumpBank927, CapacityAndPowerFollowTheDataAtNodesBetweenThemAndClampedOutside) {
  struct Case {
    const char* what;
    In in;
  };
  // Beyond every axis means above the source axes and below the load axes: the source ratio is
  // about 5.6 against a last value of 1.5, the load ratio about 0.03 against a first value of 0.5.
  // A heating control of 0.49 is still off, and a cooling control of 0.5 is on.
  const std::vector<Case> cases = {
      {"heating at a node", {.Ts = 5, .ms = 3600, .Tl = 40, .ml = 3024}},
      {"heating between nodes", {.Ts = 8.3, .ms = 2000, .Tl = 33.7, .ml = 4100}},
      {"heating beyond every axis", {.Ts = 30, .ms = 20000, .Tl = 10, .ml = 100}},
      {"cooling at a node", {.Ts = 20, .ms = 3600, .Tl = 10, .ml = 3024, .cooling = 1, .heating = 0}},
      {"cooling between nodes", {.Ts = 27.5, .ms = 5000, .Tl = 6.2, .ml = 1900, .cooling = 1, .heating = 0.49}},
      {"cooling below every axis", {.Ts = 0, .ms = 200, .Tl = -5, .ml = 300, .cooling = 0.5, .heating = 0}},
      {"three running", {.Ts = 12, .ms = 6000, .Tl = 45, .ml = 5000, .running = 3}},
      // N_ON of 3.6 is four heat pumps.
      {"four running", {.Ts = 0, .ms = 9000, .Tl = 35, .ml = 7000, .scale = 0.8, .running = 3.6}},
  };
  for (const Case& c : cases) {
    Bank b;
    ASSERT_TRUE(b.start());
    const auto& o = b.run(c.in);
    // Heating decides alone, whatever the cooling control says, because it has priority when both
    // are on.
    const bool heating = c.in.heating >= 0.5;
    const Axes& axes = heating ? kHeatingAxes : kCoolingAxes;
    const Performance& perf = heating ? kHeating : kCooling;
    const double n = std::trunc(c.in.running + 0.5);
    const double Fs = sourceRatio(c.in, b.deck), Fl = loadRatio(c.in, b.deck);
    // The expected value comes from the performance function at the clamped point, not from the
    // table in the file, so between nodes the test holds only for functions that the interpolation
    // reproduces. The scale factor multiplies capacity and power but does not enter the flow
    // ratios.
    const double capacity = perf.capacity.clampedAt(axes, c.in.Ts, c.in.Tl, Fs, Fl) * (heating ? 36000 : 30000) *
                            c.in.scale * n;
    const double power = perf.power.clampedAt(axes, c.in.Ts, c.in.Tl, Fs, Fl) * (heating ? 9000 : 8000) * c.in.scale * n;
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(b.h.messages().empty());
    EXPECT_NEAR(out(o, heating ? kHeatingCapacity : kCoolingCapacity), capacity, 1e-9 * capacity);
    EXPECT_NEAR(out(o, kPower), power, 1e-9 * power);
    EXPECT_NEAR(out(o, kCOP), capacity / power, 1e-9);
    // The heat to the load is signed: positive when heating, negative when cooling takes it away.
    EXPECT_NEAR(out(o, kLoadHeat), heating ? capacity : -capacity, 1e-9 * capacity);
  }
}

// The balances are checked among the outputs themselves, without the data files, so they must
// close whatever capacity was interpolated.
TEST(HeatPumpBank927, EnergyBalancesCloseInEveryMode) {
  struct Case {
    const char* what;
    In in;
    bool heating;
  };
  const std::vector<Case> cases = {
      {"heating", {.Ts = 3, .ms = 4000, .Tl = 38, .ml = 2500}, true},
      {"both controls on: heating", {.Ts = 10, .ms = 3000, .Tl = 45, .ml = 3500, .cooling = 1, .heating = 1}, true},
      {"cooling", {.Ts = 25, .ms = 4000, .Tl = 12, .ml = 2500, .cooling = 1, .heating = 0}, false},
      {"cooling, scaled", {.Ts = 15, .ms = 2500, .Tl = 7, .ml = 4000, .cooling = 1, .heating = 0, .scale = 1.7}, false},
  };
  for (const Case& c : cases) {
    Bank b;
    ASSERT_TRUE(b.start());
    const auto& o = b.run(c.in);
    SCOPED_TRACE(c.what);
    const double cap = c.heating ? out(o, kHeatingCapacity) : out(o, kCoolingCapacity);
    const double pow = c.heating ? out(o, kHeatingPower) : out(o, kCoolingPower);
    const double tolerance = 1e-9 * cap;
    EXPECT_GT(cap, 0);
    EXPECT_EQ(pow, out(o, kPower));
    // The capacity and power of the mode that does not run must both be exactly zero.
    EXPECT_EQ(c.heating ? out(o, kCoolingCapacity) + out(o, kCoolingPower)
                        : out(o, kHeatingCapacity) + out(o, kHeatingPower),
              0.0);
    EXPECT_EQ(out(o, kSourceFlow), c.in.ms);
    EXPECT_EQ(out(o, kLoadFlow), c.in.ml);
    // Heat as mass flow times specific heat times temperature rise, with 4.19 and 4.0 from
    // parameters 1 and 2 of the deck.
    const double sourceGain = c.in.ms * 4.19 * (out(o, kSourceOut) - c.in.Ts);
    const double loadGain = c.in.ml * 4.0 * (out(o, kLoadOut) - c.in.Tl);
    if (c.heating) {
      // Absorbed heat never goes below zero, even where the power exceeds the capacity.
      EXPECT_NEAR(out(o, kAbsorbed), std::max(0.0, cap - pow), tolerance);
      EXPECT_EQ(out(o, kRejected), 0.0);
      EXPECT_NEAR(-sourceGain, out(o, kAbsorbed), tolerance);
      EXPECT_NEAR(loadGain, cap, tolerance);
    } else {
      EXPECT_EQ(out(o, kAbsorbed), 0.0);
      EXPECT_NEAR(out(o, kRejected), cap + pow, tolerance);
      EXPECT_NEAR(sourceGain, out(o, kRejected), tolerance);
      EXPECT_NEAR(-loadGain, cap, tolerance);
    }
    // This output counts heat drawn from the source as positive, so its sign is opposite to that
    // of sourceGain.
    EXPECT_EQ(out(o, kSourceHeat), out(o, kAbsorbed) - out(o, kRejected));
  }
}

TEST(HeatPumpBank927, OffStatesLeaveOutletsAtInletsWithoutAskingForData) {
  struct Case {
    const char* what;
    In in;
  };
  // Numbers that round to zero switch the bank off and are no fault: 0.49 becomes 0.99 and
  // truncates to 0, and -1.4 becomes -0.9, which also truncates to 0. The case without load flow
  // has both controls on, so the missing flow alone must stop it.
  const std::vector<Case> cases = {
      {"no source flow", {.ms = 0}},
      {"no load flow", {.ml = 0, .cooling = 1}},
      {"controls off", {.cooling = 0.49, .heating = 0.3}},
      {"none running", {.running = 0.49}},
      {"none running, from below", {.running = -1.4}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    // No data file is assigned: an interpolation would be a fatal error.
    h.addQueryUnit(1, kType, TYPE927, Deck{}.values, In{}.values());
    // The start succeeds without any file because the data are first needed when a mode runs.
    ASSERT_TRUE(h.initialize());
    h.setInputs(1, c.in.values());
    h.iterate(1);
    // Unlike at the start, the flows are passed on along with the temperatures.
    std::vector<double> expected(14, 0.0);
    expected[0] = c.in.Ts;
    expected[1] = c.in.ms;
    expected[2] = c.in.Tl;
    expected[3] = c.in.ml;
    EXPECT_EQ(h.outputs(1), expected) << c.what;
    EXPECT_TRUE(h.messages().empty()) << c.what;
  }
}

TEST(HeatPumpBank927, PowerAboveCapacityInHeatingTakesNothingFromTheSource) {
  Performance heating = kHeating;
  heating.power = {5.0};  // 45000 kJ/h of power against about 36000 of capacity
  Bank b({}, kCooling, heating);
  ASSERT_TRUE(b.start());
  // Two pumps run at a scale of 1, so the power is 90000 and the capacity less the power is
  // negative. Without the limit at zero the source would be warmed in heating.
  const In in{.Ts = 5, .Tl = 40};
  const auto& o = b.run(in);
  EXPECT_EQ(out(o, kAbsorbed), 0.0);
  EXPECT_EQ(out(o, kSourceOut), in.Ts);
  EXPECT_GT(out(o, kLoadOut), in.Tl);
}

TEST(HeatPumpBank927, NoInterpolatedPowerGivesACoefficientOfZero) {
  for (bool heatingMode : {true, false}) {
    // Only the mode under test gets the file without power; the other keeps its normal data.
    Performance none = heatingMode ? kHeating : kCooling;
    none.power = {0.0};
    Bank b({}, heatingMode ? kCooling : none, heatingMode ? none : kHeating);
    ASSERT_TRUE(b.start());
    const auto& o = b.run({.cooling = heatingMode ? 0.0 : 1.0, .heating = heatingMode ? 1.0 : 0.0});
    EXPECT_EQ(out(o, kCOP), 0.0) << heatingMode;
    EXPECT_EQ(out(o, kPower), 0.0);
    // The capacity is not zero here, so dividing it by the power would give an infinite
    // coefficient.
    for (double v : o) EXPECT_TRUE(std::isfinite(v)) << heatingMode;
  }
}

TEST(HeatPumpBank927, AFileThatCannotBeReadIsFatalAndSetsNoOutput) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file is assigned
  };
  // The heating file is the one that counts, since the default inputs ask for heating. The short
  // text has its ten axis values but then only four numbers for a grid of 3 x 3 x 2 x 2 = 36
  // points. The other has a word among the load temperatures.
  const std::vector<Case> cases = {
      {"unassigned", nullptr},
      {"too short", "-5 5 15  30 40 50  0.5 1.5  0.5 1.5  1 1 1 1"},
      {"not numbers", "-5 5 15  30 forty 50  0.5 1.5  0.5 1.5"},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    const fs::path folder = freshFolder();
    if (c.text) {
      // The stream is a temporary that closes at the end of this statement, so the text is on disk
      // before the unit reads it.
      std::ofstream(folder / "heating.dat") << c.text;
      h.assign(kHeatingLu, folder / "heating.dat");
    }
    h.addQueryUnit(1, kType, TYPE927, Deck{}.values, In{}.values());
    // A bad file does not show at the start; the error comes from the iteration below, which must
    // leave the outputs as they were.
    ASSERT_TRUE(h.initialize());
    const std::vector<double> before = h.outputs(1);
    h.iterate(1);
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(h.errorFound());
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages()[0].severity, zoq::kernel::Severity::Error);
    EXPECT_EQ(h.messages()[0].unit, 1);
    EXPECT_EQ(h.outputs(1), before);
  }
}

// Both units read the same files and differ in one rating, so a factor other than 2 means that one
// of them worked with the other's parameters.
TEST(HeatPumpBank927, TwoUnitsEachComputeWithTheirOwnParameters) {
  Harness h(0, 10, 1);
  const fs::path folder = freshFolder();
  h.assign(kCoolingLu, writePerformanceFile(folder / "cooling.dat", kCoolingAxes, kCooling));
  h.assign(kHeatingLu, writePerformanceFile(folder / "heating.dat", kHeatingAxes, kHeating));
  Deck small, large;
  large[15] = 72000;  // twice the rated heating capacity
  h.addQueryUnit(1, kType, TYPE927, small.values, In{}.values());
  h.addQueryUnit(2, kType, TYPE927, large.values, In{}.values());
  ASSERT_TRUE(h.initialize());
  h.step();
  EXPECT_NEAR(h.output(2, kHeatingCapacity), 2 * h.output(1, kHeatingCapacity), 1e-6);
  // The second step follows a call of both units, so parameters kept from the unit that ran last
  // would show here even if the first step was right.
  h.step();
  EXPECT_NEAR(h.output(2, kHeatingCapacity), 2 * h.output(1, kHeatingCapacity), 1e-6);
}

}  // namespace ZOQ_UNITY_ID
