// The heat pump bank with two rating sets TYPE1221: what differs from TYPE927, its checks, the
// priority of its four sets, its single-value axes and the flow ratios of each set.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bank_fixture.h"
#include "pipes_heatpumps/water_heat_pump_bank/type1221.h"

namespace ZOQ_UNITY_ID {

using namespace bank_test;
using zoq::testkit::Harness;

constexpr int kType = 1221;
// Logical units of cooling sets 1 and 2, heating sets 1 and 2.
constexpr std::array<int, 4> kLus{20, 21, 22, 23};

// The values pass the start-time checks as they stand, so a test changes only the parameter it is
// about. Each rating differs between sets 1 and 2, which makes a value taken from the wrong set
// show in the results.
struct Deck {
  std::vector<double> values = {
      4.19, 4.0, 1000, 1050,  // 1-4 specific heats, densities of source and load
      20, 21,                 // 5-6 cooling files of sets 1 and 2
      2, 2,                   // 7-8 source and load temperatures in cooling
      22, 23,                 // 9-10 heating files
      2, 2,                   // 11-12 source and load temperatures in heating
      2, 2,                   // 13-14 source and load flow ratios
      30000, 20000,           // 15-16 rated cooling capacity, sets 1 and 2
      8000, 6000,             // 17-18 rated cooling power
      36000, 24000,           // 19-20 rated heating capacity
      9000, 7000,             // 21-22 rated heating power
      0.5, 0.25,              // 23-24 rated source flow
      0.4, 0.8,               // 25-26 rated load flow
      4,                      // 27 heat pumps
  };
  // The index is the parameter number as the reports give it, counted from 1: deck[27] is
  // values[26]. Valid numbers are 1 to 27, and the access is not checked.
  double& operator[](int index) { return values[index - 1]; }
};

// The axes come in the order source temperature, load temperature, source flow ratio, load flow
// ratio. Their lengths have to agree with parameters 7, 8 and 11 to 14 of the deck. The wide flow
// range keeps the ratios 2 and 0.5 of rating set 2 inside the data.
const Axes kCoolingAxes{{10, 30}, {5, 15}, {0.25, 4}, {0.25, 4}};
const Axes kHeatingAxes{{-5, 15}, {30, 50}, {0.25, 4}, {0.25, 4}};
// One data file per set, each with an offset of its own so that the file read shows.
const std::array<Performance, 4> kFiles{{
    {{1.0, 0.01, 0.02, 0.1, 0.05}, {1.0, 0.01, -0.01, 0.02, 0.03}},
    {{1.1, 0.01, 0.02, 0.1, 0.05}, {1.2, 0.01, -0.01, 0.02, 0.03}},
    {{1.3, 0.02, -0.01, 0.08, 0.04}, {0.9, -0.005, 0.02, 0.01, 0.02}},
    {{1.4, 0.02, -0.01, 0.08, 0.04}, {0.8, -0.005, 0.02, 0.01, 0.02}},
}};

struct In {
  double Ts = 10, ms = 3600, Tl = 40, ml = 3024;
  std::array<double, 4> controls{};  // cooling 1, cooling 2, heating 1, heating 2
  double scale = 1, running = 2;
  std::vector<double> values() const {
    return {Ts, ms, Tl, ml, controls[0], controls[1], controls[2], controls[3], scale, running};
  }
};

// Assigns one data file to each logical unit the deck names and then adds the unit. The start is
// left to the test, which calls initialize() before the first run(), so that it can also look at a
// start that fails.
struct Bank {
  Harness h{0, 10, 1};
  Deck deck;
  fs::path folder = freshFolder();

  explicit Bank(Deck d = {}, Axes cooling = kCoolingAxes, Axes heating = kHeatingAxes) : deck(std::move(d)) {
    for (int k = 0; k < 4; ++k) {
      const fs::path file = folder / ("set" + std::to_string(k) + ".dat");
      h.assign(kLus[k], writePerformanceFile(file, k < 2 ? cooling : heating, kFiles[k]));
    }
    h.addQueryUnit(1, kType, TYPE1221, deck.values, In{}.values());
  }
  const std::vector<double>& run(const In& in) {
    h.setInputs(1, in.values());
    h.iterate(1);
    return h.outputs(1);
  }
};

TEST(HeatPumpBank1221, Declarations) {
  Bank b;
  b.h.signVersions();
  b.h.firstCalls();
  const auto& unit = b.h.unit(1);
  EXPECT_EQ(unit.typeVersion, 17);
  EXPECT_EQ(unit.declaredParameters, 27);
  EXPECT_EQ(unit.declaredInputs, 10);
  EXPECT_EQ(unit.declaredOutputs, 14);
  EXPECT_TRUE(unit.staticStore.empty());
  EXPECT_EQ(unit.inputUnits,
            (std::vector<std::string>{"TE1", "MF1", "TE1", "MF1", "CF1", "CF1", "CF1", "CF1", "DM1", "DM1"}));
  EXPECT_EQ(unit.outputUnits.size(), 14u);
  EXPECT_TRUE(b.h.checkDeclarations());
}

// Sets 1 and 2 share their message texts, so only the reported index tells which of the two was at
// fault. Counts and logical units are cut to whole numbers after adding 0.1: 9.85 becomes 9 and is
// refused. Cooling needs two temperatures on each axis, while heating and the flow ratios accept
// one.
TEST(HeatPumpBank1221, ParameterChecksEachUnderItsOwnIndex) {
  const char* coolingUnit =
      "The logical unit number for the file with the cooling performance data cannot be less than 10.";
  const char* heatingUnit =
      "The logical unit number for the file with the heating performance data cannot be less than 10.";
  const std::vector<ParameterCase> cases = {
      {4, 0, "The density of the load fluid must be greater than 0."},
      {5, 9, coolingUnit},
      {6, 9.85, coolingUnit},
      {7, 1, "There must be at least two source temperatures in cooling."},
      {8, 1, "There must be at least two load temperatures in cooling."},
      {8, 2, nullptr},
      {9, 0, heatingUnit},
      {10, 5, heatingUnit},
      {11, 1, nullptr},
      {11, 0.85, "There must be at least one source temperature in heating."},
      {12, 1, nullptr},
      {12, 0, "There must be at least one load temperature in heating."},
      {13, 1, nullptr},
      {13, 0, "There must be at least one source flow rate."},
      {14, 1, nullptr},
      {14, -1, "There must be at least one load flow rate."},
      {15, 0, "The rated cooling capacity per heat pump must be greater than 0."},
      {16, 0, "The rated cooling capacity per heat pump must be greater than 0."},
      {17, 0, "The rated cooling power per heat pump must be greater than 0."},
      {18, -1, "The rated cooling power per heat pump must be greater than 0."},
      {19, 0, "The rated heating capacity per heat pump must be greater than 0."},
      {20, 0, "The rated heating capacity per heat pump must be greater than 0."},
      {21, 0, "The rated heating power per heat pump must be greater than 0."},
      {22, 0, "The rated heating power per heat pump must be greater than 0."},
      {23, 0, "The rated source flow rate per heat pump must be greater than 0."},
      {24, 0, "The rated source flow rate per heat pump must be greater than 0."},
      {25, 0, "The rated load flow rate per heat pump must be greater than 0."},
      {26, 0, "The rated load flow rate per heat pump must be greater than 0."},
      {27, 0, "The number of identical heat pumps must be at least 1."},
  };
  for (const ParameterCase& c : cases) {
    // A new deck for each case keeps one changed parameter from adding its report to the next. The
    // files keep two values per axis even where the case sets a count to 1, which does not matter
    // because the data are not read at the start.
    Deck deck;
    deck[c.index] = c.value;
    Bank b(deck);
    const bool started = b.h.initialize();
    expectParameterReport(b.h, started, c);
  }
}

TEST(HeatPumpBank1221, ScaleAndNumberRunningAreInputsNineAndTen) {
  Bank b;
  ASSERT_TRUE(b.h.initialize());
  In in;
  in.controls = {0, 0, 1, 0};
  in.scale = 0;
  // One more than the deck's four pumps. Together with the zero scale this gives two faults in one
  // call, and both must be reported, in input order.
  in.running = 5;
  b.run(in);
  std::vector<std::pair<int, std::string>> got;
  for (const auto& m : parameterAndInputReports(b.h)) got.emplace_back(m.index, m.text);
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                     {9, "The scale factor must be above 0."},
                     {10, "The number of heat pumps operating is greater than the number of heat pumps parameter."}}));
}

TEST(HeatPumpBank1221, OneSetRunsByPriorityWithItsFileRatingsAndFlowRatios) {
  struct Case {
    const char* what;
    std::array<double, 4> controls;
    int set;  // 0, 1 cooling sets 1 and 2; 2, 3 heating sets 1 and 2
  };
  // Heating goes before cooling, and within a mode set 2 goes before set 1. A control counts as on
  // from 0.5, so 0.2 and 0.4 on the heating sets leave cooling 2 to run, and 0.5 alone is enough
  // to start a set.
  const std::vector<Case> cases = {
      {"all four on", {1, 1, 1, 1}, 3},
      {"cooling 2 and heating 1", {0, 1, 1, 0}, 2},
      {"both cooling sets", {1, 1, 0.2, 0.4}, 1},
      {"only cooling 1", {0.5, 0, 0, 0}, 0},
      {"only heating 2", {0, 0, 0, 0.5}, 3},
  };
  const Deck deck;
  const std::array<double, 4> ratedCapacity{30000, 20000, 36000, 24000};
  const std::array<double, 4> ratedPower{8000, 6000, 9000, 7000};
  const std::array<double, 2> ratedSource{0.5, 0.25}, ratedLoad{0.4, 0.8};
  for (const Case& c : cases) {
    Bank b;
    ASSERT_TRUE(b.h.initialize());
    In in;
    // These temperatures are the middle of the axes of the mode, so no clamping hides a mix-up of
    // source and load.
    in.Ts = c.set < 2 ? 20 : 5;
    in.Tl = c.set < 2 ? 10 : 40;
    in.controls = c.controls;
    const auto& o = b.run(in);
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(b.h.messages().empty());
    // Rated flows belong to the rating set and are shared by its cooling and heating, so they are
    // indexed by k, while the capacities, powers and files are indexed by the set itself.
    const int k = c.set % 2;  // rating set 1 or 2
    // With the default flows, set 1 gives ratios of 1 and 1, set 2 gives 0.5 / 0.25 = 2 for the
    // source and 0.4 / 0.8 = 0.5 for the load.
    const double Fs = in.ms / 3.6 / 1000 / 2 / ratedSource[k];
    const double Fl = in.ml / 3.6 / 1050 / 2 / ratedLoad[k];
    const Axes& axes = c.set < 2 ? kCoolingAxes : kHeatingAxes;
    // The last factor is the two pumps running; the scale factor is 1 and therefore left out.
    const double cap = kFiles[c.set].capacity.clampedAt(axes, in.Ts, in.Tl, Fs, Fl) * ratedCapacity[c.set] * 2;
    const double pow = kFiles[c.set].power.clampedAt(axes, in.Ts, in.Tl, Fs, Fl) * ratedPower[c.set] * 2;
    const bool heating = c.set >= 2;
    EXPECT_NEAR(out(o, heating ? kHeatingCapacity : kCoolingCapacity), cap, 1e-9 * cap);
    EXPECT_EQ(out(o, heating ? kCoolingCapacity : kHeatingCapacity), 0.0);
    EXPECT_NEAR(out(o, kPower), pow, 1e-9 * pow);
    // The balance of the mode, as TYPE927's.
    const double sourceGain = in.ms * 4.19 * (out(o, kSourceOut) - in.Ts);
    const double loadGain = in.ml * 4.0 * (out(o, kLoadOut) - in.Tl);
    // In heating the source gives up the capacity less the power, so its gain is negative; in
    // cooling it takes up the heat of the load and the power as well.
    EXPECT_NEAR(sourceGain, heating ? -(cap - pow) : cap + pow, 1e-9 * cap);
    EXPECT_NEAR(loadGain, heating ? cap : -cap, 1e-9 * cap);
  }
}

TEST(HeatPumpBank1221, HeatingFilesWithSingleValueAxes) {
  Deck deck;
  // Parameters 13 and 14 hold for the cooling files too, which is why their flow axes also shrink
  // to one value below.
  deck[11] = deck[12] = deck[13] = deck[14] = 1;
  // Every file has one value on each axis but cooling's temperatures, which need two.
  const Axes cooling{{10, 30}, {5, 15}, {1}, {1}};
  const Axes heating{{5}, {40}, {1}, {1}};
  Bank b(deck, cooling, heating);
  ASSERT_TRUE(b.h.initialize());
  for (double Ts : {-20.0, 5.0, 30.0}) {
    In in;
    // The calls lie on both sides of the single point: the load temperatures are 10, 35 and 60
    // around 40, and the source ratios about 0.28, 0.97 and 1.67 around 1.
    in.Ts = Ts;
    in.Tl = Ts + 30;
    in.ms = 3000 + 100 * Ts;
    in.controls = {0, 0, 1, 0};
    const auto& o = b.run(in);
    ASSERT_TRUE(b.h.messages().empty());
    // The single point's values, wherever the call lies.
    const double cap = kFiles[2].capacity.at(5, 40, 1, 1) * 36000 * 2;
    EXPECT_NEAR(out(o, kHeatingCapacity), cap, 1e-9 * cap) << Ts;
  }
}

TEST(HeatPumpBank1221, OffWhenNoControlIsOnOrNoFlow) {
  for (const In& in : {In{.controls = {0.4, 0.4, 0.4, 0.4}}, In{.ms = 0, .controls = {1, 1, 1, 1}},
                       In{.controls = {0, 0, 0, 1}, .running = 0}}) {
    // The harness is set up without Bank, so no data file is assigned and a unit that asked for
    // data while off would leave a message.
    Harness h(0, 10, 1);
    h.addQueryUnit(1, kType, TYPE1221, Deck{}.values, in.values());
    ASSERT_TRUE(h.initialize());
    h.iterate(1);
    // The first four outputs repeat the inlet temperatures and flows, and the other ten are zero.
    std::vector<double> expected(14, 0.0);
    expected[0] = in.Ts;
    expected[1] = in.ms;
    expected[2] = in.Tl;
    expected[3] = in.ml;
    EXPECT_EQ(h.outputs(1), expected);
    EXPECT_TRUE(h.messages().empty());
  }
}

}  // namespace ZOQ_UNITY_ID
