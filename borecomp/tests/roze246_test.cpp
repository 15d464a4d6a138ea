/*
 * Runs the unit ROZE246 in a test harness and holds its outputs against closed-form solutions,
 * against other runs of its own and against the exact texts of its messages. A test edits a Deck;
 * started() writes a line-source g-function file if the Deck names none, adds the unit and
 * initializes it; runSteps() then steps it and gathers a Trace. Parameters, inputs and outputs are
 * numbered from 1 in harness calls and messages, while the deck vectors count from 0, so
 * parameters[26] is parameter 27. The g-function files lie below ZOQ_BINARY_DIR/tests, a folder
 * that must exist before the first write.
 */
#include "roze246.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "exact_responses.h"
#include "fluid_properties.h"
#include "zoqtestkit/harness.h"

namespace borecomp {
namespace ZOQ_UNITY_ID {

using zoq::kernel::Message;
using zoq::kernel::Severity;
using zoq::testkit::Harness;

constexpr int kUnit = 1;
constexpr int kGFileUnit = 30;
// SI values: W/(m K), J/(m3 K) and metres. The exact solutions take the diffusivity kK / kC, about
// 1.136e-6 m2/s, from here, so the deck and the expected values change together.
constexpr double kK = 2.5, kC = 2.2e6, kRb = 0.055, kH = 100.0, kTini = 10.0;

// Deck values (deck units) of a typical borehole with water in both circuits.
std::vector<double> deckParameters() {
  // Deck units count in kJ and hours: 2.5 W/(m K) * 3.6 = 9 kJ/(h m K), and 2.2e6 J/(m3 K) / 1000
  // = 2200 kJ/(m3 K). The position gives each value its meaning, so an inserted value would shift
  // the indices that the tests edit. The last value must stay the file unit that started()
  // assigns.
  return {1,    kH,   0,    kRb,  0.016, 0.013, 0.03,  kK * 3.6, kC / 1000, 5.4,  1500, 1.44,
          0.0015, 0,  0,    4.19, 2.16,  1000,  4.68,  0,        0,         4.19, 2.16, 1000,
          4.68, kTini, 24,  7,    4,     24,    7,     4,        5,         1,    kGFileUnit};
}
// Inlet temperature and mass flow of circuit 1, then the same of circuit 2; 1800 kg/h is 0.5 kg/s.
const std::vector<double> kInputs = {20.0, 1800.0, 18.0, 1800.0};

double lineSourceG(double seconds) { return exact::lineSourceG(kRb, kK / kC, seconds); }

// A g-function file of the infinite line source, g = E1(rb^2 / (4 alpha t)) / 2, x from -8.5 by 0.05.
std::filesystem::path lineSourceFile(double lastX = -4.0) {
  // One file per test and length: CTest runs the tests side by side.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The length enters the name cut to a whole number, -4 or 1 here, so within one test two lengths
  // such as -4.0 and -4.5 would write the same file.
  const auto path = std::filesystem::path(ZOQ_BINARY_DIR) / "tests" /
                    ("borecomp_line_source_" + test + "_" + std::to_string(static_cast<int>(lastX)) + ".txt");
  std::ofstream out(path);
  // The time scale is about 9.78e8 s, and x is ln(t / ts). The first record, x = -8.5, is thus
  // near 55 h and the default end, x = -4, near 4975 h: enough for a run of 720 h, too short for
  // one of 8000 h.
  const double ts = kH * kH / (9.0 * kK / kC);
  // Taking x from the index keeps rounding errors from adding up, and the 1e-9 keeps the end point
  // in: i = 90 gives -4.0, so the default file has 91 records.
  for (int i = 0; -8.5 + 0.05 * i <= lastX + 1e-9; ++i) {
    const double x = -8.5 + 0.05 * i;
    char line[80];
    std::snprintf(line, sizeof line, "%.6f, %.12E\n", x, lineSourceG(std::exp(x) * ts));
    out << line;
  }
  // The stream closes when the function returns, so the file is complete on disk before a caller
  // hands its path to the kernel.
  return path;
}

// Each Deck owns copies of the default values, so a test can change single entries without
// touching another test. Times are in hours, and an empty gFile stands for the default line-source
// file.
struct Deck {
  std::vector<double> parameters = deckParameters();
  std::vector<double> inputs = kInputs;
  double stop = 720.0;
  double step = 1.0;
  std::filesystem::path gFile;
};

// The file unit is assigned before initialize(), because the unit reads its g-function file during
// the start. A refused start does not throw here: it shows up as messages, which the caller has to
// look at through errors().
std::unique_ptr<Harness> started(const Deck& deck) {
  auto h = std::make_unique<Harness>(0.0, deck.stop, deck.step);
  h->assign(kGFileUnit, deck.gFile.empty() ? lineSourceFile() : deck.gFile);
  h->addQueryUnit(kUnit, 246, ROZE246, deck.parameters, deck.inputs);
  h->initialize();
  return h;
}

// Returns copies, so the list stays valid after more steps or after the harness is gone. Warnings
// are left out; a test that cares about them must read messages() itself.
std::vector<Message> errors(const Harness& h) {
  std::vector<Message> found;
  for (const auto& m : h.messages()) {
    if (m.severity == Severity::Error) found.push_back(m);
  }
  return found;
}

TEST(Roze246Test, DeclaresItselfAndStartsAtTheInitialTemperature) {
  auto h = started({});
  // The streamed text is evaluated only when the assertion fails, that is, when the list has a
  // front element.
  ASSERT_TRUE(errors(*h).empty()) << errors(*h).front().text;
  const auto& unit = h->unit(kUnit);
  EXPECT_EQ(unit.typeVersion, 17);
  EXPECT_EQ(unit.declaredParameters, 35);
  EXPECT_EQ(unit.declaredInputs, 4);
  EXPECT_EQ(unit.declaredOutputs, 98);
  EXPECT_EQ(unit.staticStore.size(), 20u);
  for (int i : {1, 3, 6}) EXPECT_EQ(h->output(kUnit, i), kTini);
  EXPECT_EQ(h->output(kUnit, 2), 1800.0);
  EXPECT_EQ(h->output(kUnit, 5), 0.0);
  // Each depth level has four profile outputs from 19 on, so 5 levels fill 19 to 38 and the rest
  // stays 0. The largest count of 20 levels gives 18 + 4 * 20 = 98, the number of declared
  // outputs.
  for (int i = 19; i <= 18 + 4 * 5; ++i) EXPECT_EQ(h->output(kUnit, i), kTini) << i;
  for (int i = 19 + 4 * 5; i <= 98; ++i) EXPECT_EQ(h->output(kUnit, i), 0.0) << i;
  // 99 short-time points and the file's records above 100 hours.
  int above = 0;
  const double ts = kH * kH / (9.0 * kK / kC);
  // Adds 1 for each record later than 100 h. The first is i = 12, x = -7.9, at about 100.7 h, so
  // 79 of the 91 records count and the table holds 99 + 79 = 178 points.
  for (int i = 0; -8.5 + 0.05 * i <= -4.0 + 1e-9; ++i) above += std::exp(-8.5 + 0.05 * i) * ts / 3600.0 > 100.0;
  EXPECT_EQ(h->stored(kUnit, 1), 99.0 + above);
}

// One entry per step, with index 0 for the end of step 1. Temperatures are in C and the ground
// heat is in W.
struct Trace {
  std::vector<double> wall, groundHeat, outlet1, outlet2;
};

Trace runSteps(Harness& h, int steps) {
  Trace r;
  for (int n = 0; n < steps; ++n) {
    h.step();
    r.wall.push_back(h.output(kUnit, 6));
    // From kJ/h to W, so that it can be used with the SI constants.
    r.groundHeat.push_back(h.output(kUnit, 5) / 3.6);
    r.outlet1.push_back(h.output(kUnit, 1));
    r.outlet2.push_back(h.output(kUnit, 3));
  }
  return r;
}

// The exact cylinder source up to 100 hours (the table takes file records only above), the line source above.
double analyticG(double hours) {
  // Exactly 100 h still belongs to the cylinder source. The other branch passes the Fourier number
  // alpha t / rb^2, which is about 1.35 after one hour.
  if (hours > 100.0) return lineSourceG(hours * 3600.0);
  return exact::cylinderSourceG(kK / kC * 3600.0 * hours / (kRb * kRb));
}

// A month at 1 h steps: the wall temperature is the superposition of the rates the run gave.
TEST(Roze246Test, WallTemperatureFollowsTheAnalyticSuperposition) {
  auto h = started({});
  const int steps = 720;
  const Trace r = runSteps(*h, steps);
  ASSERT_TRUE(errors(*h).empty());
  std::vector<double> g(steps + 1);
  for (int m = 1; m <= steps; ++m) g[m] = analyticG(m);
  // Number of boreholes times 2 pi H k, about 1571 W/K: a heat rate divided by it and multiplied
  // by g is a temperature rise.
  const double d = 1 * 2.0 * std::numbers::pi * kH * kK;
  for (int n = 1; n <= steps; ++n) {
    double rise = 0;
    // Each change of the rate acts from the start of its step on. For n = 2 the rise is q1 / d *
    // g[2] + (q2 - q1) / d * g[1]; g[0] is never read. The first step counts as a change from
    // zero.
    for (int i = 1; i <= n; ++i) {
      const double previous = i > 1 ? r.groundHeat[i - 2] : 0.0;
      rise += (r.groundHeat[i - 1] - previous) / d * g[n - i + 1];
    }
    EXPECT_NEAR(r.wall[n - 1] - kTini, rise, 0.004 * std::abs(rise)) << "step " << n;
  }
  EXPECT_GT(r.groundHeat.back(), 0.0);
}

TEST(Roze246Test, AggregatedAndPlainHistoriesAgree) {
  Deck plain;
  plain.parameters[26] = 1000;  // NAGG1: nothing moves up within the run
  // The kept count is also raised above the 720 steps of the run, so that the reference sums plain
  // hourly loads throughout.
  plain.parameters[29] = 1000;
  // One harness at a time: each drives the one kernel of the process.
  auto a = started({});
  const Trace aggregated = runSteps(*a, 720);
  ASSERT_TRUE(errors(*a).empty());
  EXPECT_GT(a->stored(kUnit, 4), 0.0);  // level 3 in use
  // Releases the first harness before the next is built; its results live on in the Trace.
  a.reset();
  auto p = started(plain);
  const Trace reference = runSteps(*p, 720);
  ASSERT_TRUE(errors(*p).empty());
  EXPECT_EQ(p->stored(kUnit, 3), 0.0);
  for (int n = 0; n < 720; ++n) {
    ASSERT_NEAR(aggregated.wall[n], reference.wall[n], 0.05) << n;
    ASSERT_NEAR(aggregated.outlet1[n], reference.outlet1[n], 0.05) << n;
  }
}

// Without heat capacities in the borehole, what both circuits of the field carry in goes to the ground.
TEST(Roze246Test, FluidHeatEqualsGroundHeatOverARun) {
  Deck deck;
  deck.parameters[0] = 4;    // NBH
  deck.parameters[10] = 0;   // CGRT
  deck.parameters[33] = 0;   // NCAPF
  deck.inputs = {20.0, 7200.0, 4.0, 3600.0};
  auto h = started(deck);
  const Trace r = runSteps(*h, 240);
  ASSERT_TRUE(errors(*h).empty());
  // The unit takes water properties at each inlet temperature, so the balance has to use the same
  // specific heats. With a tolerance of 1e-9, one shared value for both circuits would not do.
  const double cp1 = BRINEPROP(1, 20.0, 0.0).specificHeat, cp2 = BRINEPROP(1, 4.0, 0.0).specificHeat;
  double fluid = 0, ground = 0, heating = 0, cooling = 0;
  for (int n = 0; n < 240; ++n) {
    // 7200 and 3600 kg/h are 2.0 and 1.0 kg/s for the whole field, so the sums need no factor for
    // the 4 boreholes. A positive value is heat that the fluid gives off.
    const double q1 = 2.0 * cp1 * (20.0 - r.outlet1[n]), q2 = 1.0 * cp2 * (4.0 - r.outlet2[n]);
    fluid += q1 + q2;
    heating += q1;
    cooling += q2;
    ground += r.groundHeat[n];
  }
  EXPECT_NEAR(fluid, ground, 1e-9 * std::abs(ground));
  // The circuits must work against each other, otherwise the balance would not test the exchange
  // in both directions.
  EXPECT_GT(heating, 0.0);
  EXPECT_LT(cooling, 0.0);
}

// One refused deck. The index in changes and the expected index both count from 1, as in the
// messages, and the changes are applied on top of the default deck.
struct StartCase {
  const char* name;
  std::vector<std::pair<int, double>> changes;  // parameter index, deck value
  double stop;
  int index;
  std::string message;
};

// Each case breaks one rule and expects exactly one message. Several lie just past a limit: with a
// borehole radius of 0.045, the pipes reach 0.016 + 0.03 = 0.046, and a block of 64800 with 1
// value kept behind it needs 64801 places.
TEST(Roze246Test, StartTimeChecksRefuseBadParameters) {
  const StartCase cases[] = {
      {"pipes overlap", {{7, 0.015}}, 720, 7,
       "The half of shank spacing     between U tube must be > than the pipe outer radius."},
      {"inner above outer radius", {{6, 0.017}}, 720, 5,
       "The outer radius of the u     tube pipe must be > than the inner radius."},
      {"pipes outside", {{4, 0.045}}, 720, 4, "The geometry is incorrect.    The pipes are outside the borehole."},
      {"no borehole", {{1, 0.5}}, 720, 1, "The number of boreholes must be 1 or more."},
      {"no length", {{2, 0}}, 720, 2, "The borehole length must be larger than 0."},
      {"no ground conductivity", {{8, 0}}, 720, 8, "The ground thermal conductivity must be larger than 0."},
      {"negative grout conductivity", {{10, -1}}, 720, 10, "The grout thermal conductivity must be larger than 0."},
      {"no pipe conductivity", {{12, 0}}, 720, 12, "The pipe thermal conductivity must be larger than 0."},
      {"no ground capacity", {{9, 0}}, 720, 9, "The ground heat capacity must be larger than 0."},
      {"given fluid without conductivity", {{20, -1}, {23, 0}}, 720, 23,
       "The fluid thermal conductivity must be larger than 0."},
      {"fluid type 4", {{14, 4}}, 720, 14, "The fluid type must be 3 or less."},
      {"thin mixture 1", {{14, 1}, {15, 15.1}}, 720, 15,
       "The concentration must be     equal to or larger than 15.2 %."},
      {"strong mixture 1", {{14, 1}, {15, 57.5}}, 720, 15,
       "The concentration must be     equal to or smaller than 57 %."},
      {"thin mixture 2", {{20, 2}, {21, 11}}, 720, 21, "The concentration must be     equal to or larger than 11.1 %."},
      {"strong mixture 2", {{20, 2}, {21, 61}}, 720, 21,
       "The concentration must be     equal to or smaller than 60.1 %."},
      {"thin mixture 3", {{14, 3}, {15, 7}}, 720, 15, "The concentration must be     equal to or larger than 7.8 %."},
      {"strong mixture 3", {{14, 3}, {15, 45}}, 720, 15,
       "The concentration must be     equal to or smaller than 44.3 %."},
      {"block of 0", {{28, 0}}, 720, 28, "The aggregation block length must be 1 or more."},
      {"nothing kept behind", {{30, 0}}, 720, 30,
       "The number of values kept behind an aggregation block must be 1 or more."},
      {"no levels", {{33, 0}}, 720, 33, "The number of depth levels must be between 1 and 20."},
      {"21 levels", {{33, 21}}, 720, 33, "The number of depth levels must be between 1 and 20."},
      {"level 1 overfull", {{27, 64800}, {30, 1}}, 70000, 27,
       "Level 1 of the load aggregation holds at most 64800 values; the block length and the values kept behind it "
       "need more."},
      {"level 4 overfull", {{27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}}, 1100, 29,
       "Level 4 of the load aggregation holds at most 999 values; this run needs 1097: make the aggregation blocks "
       "longer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deck deck;
    deck.stop = c.stop;
    // The run of 70000 h needs the longer file, whose end at x = 1 is near 738000 h. With the
    // default end of about 4975 h the file would not reach the stop time, which is a fault of its
    // own.
    deck.gFile = lineSourceFile(c.stop > 5000 ? 1.0 : -4.0);
    for (auto [index, value] : c.changes) deck.parameters[index - 1] = value;
    auto h = started(deck);
    const auto found = errors(*h);
    ASSERT_EQ(found.size(), 1u) << found.front().text;
    EXPECT_EQ(found[0].subject, Message::Subject::Parameter);
    EXPECT_EQ(found[0].index, c.index);
    EXPECT_EQ(found[0].severityWord, "Fatal");
    EXPECT_EQ(found[0].text, c.message);
    // After a failed start the ordinary calls and the ends of steps do nothing.
    h->run(3);
    for (double v : h->outputs(kUnit)) EXPECT_EQ(v, 0.0);
  }
}

// Both geometry limits are inclusive. The equality holds in floating point too: 0.03 + 0.03 is a
// plain doubling and gives the same double as 0.06.
TEST(Roze246Test, EqualGeometryValuesPass) {
  Deck deck;
  deck.parameters[4] = 0.03;    // RPO = XSH
  deck.parameters[5] = 0.025;
  deck.parameters[3] = 0.06;    // RPO + XSH = RBH
  auto h = started(deck);
  EXPECT_TRUE(errors(*h).empty());
}

TEST(Roze246Test, GFunctionFileFaultsAreFatalAtTheStart) {
  struct Case {
    const char* name;
    std::filesystem::path file;
    double stop;
    std::string message;
    // Stands last with a default, so that a row gives a step only when it needs one other than 1
    // h.
    double step = 1.0;
  };
  const auto dir = std::filesystem::path(ZOQ_BINARY_DIR) / "tests";
  {
    // The temporary stream closes at the end of this statement. All four records lie above 100 h
    // and follow the 99 short-time points, so the second -6.0 becomes point 102, the one named in
    // the message.
    std::ofstream(dir / "borecomp_equal_times.txt") << "-7.0 1.0\n-6.0 1.5\n-6.0 1.6\n-4.0 2.0\n";
  }
  const std::string longName = std::string(270, 'g') + ".txt";
  const Case cases[] = {
      {"missing file", dir / "borecomp_no_such_file.txt", 720,
       "The g-function file cannot be opened: file \"" + (dir / "borecomp_no_such_file.txt").string() +
           "\" does not exist."},
      {"file ends before the stop", lineSourceFile(), 8000,
       "The provided file does not contain g-function values for values of time up to the simulation stop time."},
      {"equal times", dir / "borecomp_equal_times.txt", 720,
       "The times of the g-function table must increase: point 102 is not later than the one before it."},
      {"more points than the table holds", lineSourceFile(), 720,
       "The g-function table holds at most 10000 points; the short-time points and the file give 10180.", 0.0099},
      {"a tiny time step", lineSourceFile(), 1e-5,
       "The g-function table holds at most 10000 points; the time step gives far more short-time points than that.",
       1e-7},
  };
  // The table limits are reached through the step: 0.0099 h gives 10101 short-time points below
  // 100 h, and the 79 file records make 10180. A step of 1e-7 h would give about 1e9 points.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deck deck;
    deck.gFile = c.file;
    deck.stop = c.stop;
    deck.step = c.step;
    auto h = started(deck);
    const auto found = errors(*h);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, c.message);
    EXPECT_EQ(found[0].unit, kUnit);
    EXPECT_EQ(found[0].type, 246);
    h->run(2);
    EXPECT_EQ(h->output(kUnit, 1), 0.0);
  }
}

// A name past 255 characters (within the kernel's 300) is used whole.
TEST(Roze246Test, LongGFunctionFileNameIsUsedWhole) {
  const auto base = std::filesystem::path(ZOQ_BINARY_DIR) / "tests";
  if (base.string().size() > 140) GTEST_SKIP() << "the build folder's path is too long for this case";
  // Brings the folder to 270 characters whatever the length of base: base, a slash, 148 - base
  // letters, a slash and 120 letters. The skip above keeps the unsigned subtraction from wrapping.
  // Two folders are used because common file systems limit a single name to 255 characters.
  const auto dir = base / std::string(270 - base.string().size() - 122, 'd') / std::string(120, 'e');
  std::filesystem::create_directories(dir);
  // 270 + 1 + 5 + 4 = 280 characters, past 255 and within 300.
  const auto file = dir / (std::string(280 - (dir.string().size() + 5), 'f') + ".txt");
  std::filesystem::copy_file(lineSourceFile(), file, std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(file.string().size(), 280u);
  Deck deck;
  deck.gFile = file;
  auto h = started(deck);
  EXPECT_TRUE(errors(*h).empty());
}

TEST(Roze246Test, TimeStepOfZeroIsRefused) {
  Deck deck;
  deck.step = 0.0;
  auto h = started(deck);
  const auto found = errors(*h);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "The time step of the simulation must be larger than 0.");
}

// A name the kernel had to cut is not opened.
TEST(Roze246Test, GFunctionFileNameBeyondTheKernelTextIsRefused) {
  Deck deck;
  deck.gFile = std::filesystem::path(ZOQ_BINARY_DIR) / "tests" / std::string(320, 'n').append(".txt");
  auto h = started(deck);
  EXPECT_EQ(h->messagesContaining("The name of the g-function file is longer than 300 characters.").size(), 1u);
  h->run(1);
  EXPECT_EQ(h->output(kUnit, 1), 0.0);
}

TEST(Roze246Test, SecondUnitIsRefusedAndTheFirstRunsOn) {
  auto single = started({});
  const Trace reference = runSteps(*single, 5);

  Harness h(0.0, 720.0, 1.0);
  h.assign(kGFileUnit, lineSourceFile());
  h.addQueryUnit(kUnit, 246, ROZE246, deckParameters(), kInputs);
  // Other inputs than unit 1, so that any mixing of the two units would change the first unit's
  // results. The comparison below is exact, without a tolerance.
  h.addQueryUnit(2, 246, ROZE246, deckParameters(), {5.0, 100.0, 5.0, 100.0});
  h.initialize();
  const auto found = errors(h);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].unit, 2);
  EXPECT_EQ(found[0].text, "Only one unit of type 246 can run in a deck; unit 1 is one already.");
  const Trace first = runSteps(h, 5);
  EXPECT_EQ(first.wall, reference.wall);
  EXPECT_EQ(first.outlet1, reference.outlet1);
  for (double v : h.outputs(2)) EXPECT_EQ(v, 0.0);
}

// An end of step before any iteration keeps the initial state.
TEST(Roze246Test, EarlyEndOfStepKeepsTheInitialState) {
  auto reference = started({});
  const Trace expected = runSteps(*reference, 3);
  auto h = started({});
  // Comes after initialize() and before the first step. A history entry stored by this call would
  // shift the later loads and show in the exact comparison.
  h->endOfStep(kUnit);
  const Trace r = runSteps(*h, 3);
  EXPECT_EQ(r.wall, expected.wall);
  EXPECT_EQ(r.outlet2, expected.outlet2);
}

TEST(Roze246Test, NoFlowGivesZeroTransitTimesAndFiniteOutputs) {
  Deck deck;
  // The transit time is a mass divided by the flow, so a flow of 0 needs its own branch to stay
  // finite.
  deck.inputs = {20.0, 0.0, 18.0, 0.0};
  auto h = started(deck);
  runSteps(*h, 2);
  ASSERT_TRUE(errors(*h).empty());
  EXPECT_EQ(h->output(kUnit, 13), 0.0);
  EXPECT_EQ(h->output(kUnit, 16), 0.0);
  EXPECT_EQ(h->output(kUnit, 14), 0.0);
  EXPECT_EQ(h->output(kUnit, 15), 0.0);
  for (double v : h->outputs(kUnit)) EXPECT_TRUE(std::isfinite(v));
}

TEST(Roze246Test, FlowFiguresOfAStep) {
  auto h = started({});
  runSteps(*h, 1);
  const double rho = BRINEPROP(1, 20.0, 0.0).density;
  // Density times the volume of two pipe legs, 2 pi r^2 H, over 0.5 kg/s, turned into hours: about
  // 0.059. The shortened 2 pi matters, since the full value would move the result by about 7e-11,
  // more than the tolerance allows.
  EXPECT_NEAR(h->output(kUnit, 13), rho * 6.2831853 * 0.013 * 0.013 * kH / 0.5 / 3600.0, 1e-12);
  EXPECT_EQ(h->output(kUnit, 7), 0.0);
  EXPECT_GT(h->output(kUnit, 14), 2300.0);
  EXPECT_GT(h->output(kUnit, 15), 0.0);
  // Circuit 1 (20 C in) heats the ground, circuit 2 (18 C) less so.
  EXPECT_LT(h->output(kUnit, 1), 20.0);
  EXPECT_LT(h->output(kUnit, 3), 18.0);
  EXPECT_GT(h->output(kUnit, 6), kTini);
}

// Types 0 and up take the fitted properties at the inlet temperature (water ignores the
// concentration); a negative type keeps the deck's. The transit time shows the density taken.
TEST(Roze246Test, FluidTypeChoosesTheProperties) {
  // The deck's type is one less than the number BRINEPROP takes: 0, 2 and 3 here go with 1, 3 and
  // 4.
  struct Case {
    const char* name;
    double type, concentration;
    double density;
  };
  const Case cases[] = {
      {"water ignores the concentration", 0, 99.0, BRINEPROP(1, 20.0, 0.0).density},
      {"mixture 2 at 30 %", 2, 30.0, BRINEPROP(3, 20.0, 30.0).density},
      {"mixture 3 at 20 %", 3, 20.0, BRINEPROP(4, 20.0, 20.0).density},
      {"given properties", -1, 99.0, 1234.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deck deck;
    deck.parameters[13] = c.type;
    deck.parameters[14] = c.concentration;
    // Set in all rows, far from the fitted densities, so a row with a fitted fluid fails if the
    // deck's value is used instead.
    deck.parameters[17] = 1234.0;  // RHO1
    auto h = started(deck);
    runSteps(*h, 1);
    ASSERT_TRUE(errors(*h).empty());
    EXPECT_NEAR(h->output(kUnit, 13), c.density * 6.2831853 * 0.013 * 0.013 * kH / 0.5 / 3600.0, 1e-12);
  }
}

// One level still gives a network of 22 unknowns and four profiles, outputs 19 to 22.
TEST(Roze246Test, OneLevelGivesFourProfileOutputs) {
  Deck deck;
  deck.parameters[32] = 1;
  auto h = started(deck);
  runSteps(*h, 3);
  ASSERT_TRUE(errors(*h).empty());
  EXPECT_LT(h->output(kUnit, 19), 20.0);  // circuit 1 down, at the bottom
  // The fluid passes the upward leg after the downward one, so it has to be cooler still when it
  // gets there.
  EXPECT_LT(h->output(kUnit, 20), h->output(kUnit, 19));  // circuit 1 up, at the top
  EXPECT_LT(h->output(kUnit, 21), 18.0);
  EXPECT_LT(h->output(kUnit, 22), h->output(kUnit, 21));
  for (int i = 23; i <= 98; ++i) EXPECT_EQ(h->output(kUnit, i), 0.0) << i;
}

// A re-read may change values but not the shapes the run was set up with.
TEST(Roze246Test, ReReadThatChangesTheShapeIsRefused) {
  auto h = started({});
  runSteps(*h, 2);
  auto parameters = deckParameters();
  parameters[32] = 8;  // NLEV
  // The new values take effect through the call with the re-read flag below. Going from 5 to 8
  // levels would need a larger node network than the one set up at the start.
  h->setParameters(kUnit, parameters);
  zoq::kernel::CallFlags reread;
  reread.reReadParameters = true;
  h->callWithFlags(kUnit, reread);
  const auto found = errors(*h);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].text.find("re-read"), std::string::npos);
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;
}  // namespace borecomp

namespace borecomp {
namespace ZOQ_UNITY_ID {

// A circuit whose fluid carries and conducts nothing leaves its fluid nodes unconnected: the
// singular network is reported once and the outputs of the last solution stay.
TEST(Roze246Test, SingularNetworkKeepsTheLastOutputs) {
  Deck deck;
  // Needed from the start: with a fitted fluid the zeros written to CPF1 and KFL1 later would be
  // ignored and the network would stay solvable.
  deck.parameters[13] = -1;  // circuit 1 with the given properties
  deck.parameters[33] = 0;   // NCAPF
  auto h = started(deck);
  runSteps(*h, 2);
  // Checks all messages, not just errors, because the later count of 1 covers warnings as well.
  ASSERT_TRUE(h->messages().empty());
  const std::vector<double> before = h->outputs(kUnit);
  auto parameters = deck.parameters;
  parameters[15] = 0;  // CPF1
  parameters[16] = 0;  // KFL1
  h->setParameters(kUnit, parameters);
  h->setInput(kUnit, 2, 0.001);
  zoq::kernel::CallFlags reread;
  reread.reReadParameters = true;
  // Three solutions fail in a row, so a warning given on each call would make the count 3.
  for (int i = 0; i < 3; ++i) h->callWithFlags(kUnit, reread);
  ASSERT_EQ(h->messages().size(), 1u);
  EXPECT_EQ(h->messages()[0].severityWord, "Warning");
  EXPECT_EQ(h->messages()[0].text,
            "The matrix of the borehole node network is singular; the outputs of the last solution are kept.");
  EXPECT_EQ(h->outputs(kUnit), before);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
