// The start of a duct storage unit: its parameter count at the first call, the parameters read and
// checked at the start time, the limits of its arrays and the preheating of the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duct_storage/initialisation.h"
#include "duct_storage/parameters.h"
#include "storage_deck.h"

namespace soilcomp::dst::testing {
namespace ZOQ_UNITY_ID {

using zoq::kernel::Message;

// Two ways to look at the reports of a start: badParameters goes by parameter index, saidSomething
// by a piece of the wording. Both are needed, since a report such as the one on too many storage
// layers names no parameter.
class StorageStart : public StorageRunTest {
 protected:
  // The indexes of the bad-parameter reports of the run.
  std::vector<int> badParameters() {
    // Messages on other subjects are passed over and duplicates are kept, so comparing the whole
    // vector with a single index also proves that no second parameter was reported.
    std::vector<int> indexes;
    for (const Message& m : h->messages())
      if (m.subject == Message::Subject::Parameter) indexes.push_back(m.index);
    return indexes;
  }
  bool saidSomething(const std::string& part) { return !h->messagesContaining(part).empty(); }
};

struct CountCase {
  // Becomes the suffix of the test's name, where gtest takes no spaces or punctuation.
  const char* name;
  double selector;
  int layers;
  bool print;
  int points;
  int expected;
};

// Needs no started unit: the count comes from the parameter list alone, so the kernel is reset by
// hand in the test body.
class ParameterCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParameterCount, FollowsTheSelectorTheLayersAndThePrintOut) {
  const CountCase& c = GetParam();
  StorageDeck deck;
  deck.selector = c.selector;
  // Selectors from -1 to -11 describe pipes and bring nine more values into the list. The bound of
  // -11.01 leaves room for a rounded -11 and keeps -12, the data file, out.
  if (c.selector < 0 && c.selector >= -11.01) deck.pipe = std::vector<double>(9, 0.01);
  deck.layers.assign(static_cast<std::size_t>(c.layers), {7.2, 2200, 10});
  deck.print = c.print ? 1 : 0;
  deck.points.assign(static_cast<std::size_t>(c.points), {2, 5, 2});
  const std::vector<double> list = deck.list();
  std::vector<double> padded(list);
  // The zeros behind the list let parameterCount look at positions beyond a short list without
  // leaving the buffer.
  padded.resize(256, 0.0);
  zoq::kernel::Kernel::instance().reset();
  zoq_int info[ZOQ_INFO_SIZE] = {1, 557};
  EXPECT_EQ(parameterCount(padded.data(), info), c.expected);
  // The deck helper lays out its list independently of parameterCount; if the two disagreed, the
  // other tests would hand over values at shifted positions.
  EXPECT_EQ(static_cast<int>(list.size()), c.expected) << "the list the deck gives";
  EXPECT_FALSE(zoq::kernel::Kernel::instance().errorFound());
}

// Without pipes the list is 30 values up to the layer count, 3 per layer, then the print-out flag
// and one more: 30 + 9 + 2 = 41 for three layers, and 50 with the nine pipe values. With the
// print-out, the count of points stands 12 places after the flag, followed by 3 values per point:
// 34 + 12 + 6 = 52 for one layer and two points.
INSTANTIATE_TEST_SUITE_P(DuctStorage, ParameterCount,
                         ::testing::Values(CountCase{"PipesThreeLayers", -5, 3, false, 0, 50},
                                           CountCase{"ResistanceThreeLayers", 2, 3, false, 0, 41},
                                           CountCase{"DataFileOneLayer", -12, 1, false, 0, 35},
                                           CountCase{"PrintOutTwoPoints", 0.03, 1, true, 2, 52},
                                           CountCase{"TheLongestList", -1, 10, true, 10, 112}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list holds 112 values at the most: a count of layers or points that points beyond is
// reported, and nothing past the list is read (the list below is exactly that long).
TEST(ParameterCountBeyondTheList, IsReportedWithoutReadingPastIt) {
  struct Case {
    double layers, echo, points;
  };
  // Each case breaks at another place. 30 layers put the print-out flag at 31 + 90 = 121, beyond
  // 112; 24 layers put it at 103, but the count of points at 115; -40 gives a negative position;
  // the last has a valid position and a negative count.
  for (const Case& c : {Case{30, 0, 0}, Case{24, 1, 0}, Case{-40, 0, 0}, Case{1, 1, -2}}) {
    std::vector<double> p(kMaxParameters, 0.0);
    // A positive selector, parameter 11, means no pipe values, so the layer count is parameter 30,
    // here p[29].
    p[10] = 0.03;
    p[29] = c.layers;
    const int q = 31 + 3 * static_cast<int>(c.layers);
    // Positions count from 1, hence the q - 1. The bounds keep the test itself from writing
    // outside its vector in the cases whose position lies beyond the list.
    if (q >= 1 && q <= kMaxParameters) p[q - 1] = c.echo;
    if (q + 12 >= 1 && q + 12 <= kMaxParameters) p[q + 11] = c.points;
    zoq::kernel::Kernel::instance().reset();
    zoq_int info[ZOQ_INFO_SIZE] = {1, 557};
    parameterCount(p.data(), info);
    EXPECT_TRUE(zoq::kernel::Kernel::instance().errorFound()) << c.layers << " layers";
  }
}

TEST(SeriesCounts, AreCutToTheirLimits) {
  struct Case {
    double series, radial;
    int NSER, NRLOC;
  };
  // Counts are rounded to the nearest whole number, 5.5 to 6 and 2.4 to 2, and raised to at least
  // 1. The series stop at 20, and 9 radial subregions with only 4 in series come back as 4.
  for (const Case& c : {Case{25, 3, 20, 3}, Case{6, 0.3, 6, 1}, Case{4, 9, 4, 4}, Case{0, 0, 1, 1}, Case{5.5, 2.4, 6, 2}}) {
    std::vector<double> p(112, 0.0);
    p[5] = c.series;
    p[6] = c.radial;
    const SeriesCounts counts = seriesCounts(p.data());
    EXPECT_EQ(counts.NSER, c.NSER) << c.series;
    EXPECT_EQ(counts.NRLOC, c.NRLOC) << c.radial;
  }
}

TEST_F(StorageStart, ResistanceSelectorAndInternalResistance) {
  StorageDeck deck;
  deck.selector = 0.05;
  deck.internal = -0.03;
  ASSERT_TRUE(start(deck));
  // Resistances come in per kJ/h and are kept per W, a factor of 3.6: 0.05 becomes 0.18. The
  // internal resistance of -0.03 is used by its magnitude, 0.108, in the next check.
  EXPECT_FLOAT_EQ(s.RMPAR, 0.18f);
  EXPECT_FLOAT_EQ(s.RAPIPE, 0.108f);
  EXPECT_EQ(s.RAFLAG, 1);
  EXPECT_EQ(s.RAMODE, 1);
  EXPECT_EQ(s.bore.NUPIPE, 0);
  EXPECT_EQ(s.DDLU, -1);
}

TEST_F(StorageStart, PipeArrangementsFromTheSelector) {
  struct Case {
    double selector;
    int NUPIPE;
  };
  // The last selector is slightly off -11 and must still give arrangement 11 rather than be
  // refused.
  for (const Case& c : {Case{-1, 1}, Case{-2, 2}, Case{-11, 11}, Case{-11.005, 11}}) {
    StorageDeck deck;
    deck.selector = c.selector;
    // Pipe radii, half distance (or the outer pipe's inner radius), filling, wall and gap
    // conductivities, gap, reference flow (l/h) and temperature.
    deck.pipe = c.NUPIPE == 11 ? std::vector<double>{0.02, 0.018, 0.045, 7.2, 1.5, 0.09, 0, 1000, 10}
                               : std::vector<double>{0.016, 0.013, 0.025, 7.2, 1.5, 0.09, 0, 1000, 10};
    ASSERT_TRUE(start(deck)) << c.selector;
    EXPECT_EQ(s.bore.NUPIPE, c.NUPIPE) << c.selector;
    EXPECT_GT(s.RMPIPE, 0.0f) << c.selector;
    EXPECT_EQ(s.RMPAR, s.RMPIPE) << c.selector;
    EXPECT_FLOAT_EQ(s.bore.RFOUL, 0.0002f);
  }
}

TEST_F(StorageStart, ALayeredStorageTakesItsLayersFromTheGround) {
  StorageDeck deck;
  deck.top = 4;
  deck.length = 16;
  deck.volume = 20000;
  deck.conductivity = -1;
  // The storage reaches from 4 m to 20 m. The first layer ends at 2 m, above it, and drops out;
  // the second ends at 12 m and gives 12 - 4 = 8 m, the third gives the remaining 20 - 12 = 8 m.
  deck.layers = {{3.6, 1800, 2}, {7.2, 2200, 10}, {10.8, 2400, 30}};
  ASSERT_TRUE(start(deck));
  EXPECT_EQ(s.NSTL, 2);
  EXPECT_FLOAT_EQ(s.THLST(1), 8.0f);
  EXPECT_FLOAT_EQ(s.THLST(2), 8.0f);
  EXPECT_FLOAT_EQ(s.RLAMR(1), 2.0f);
  EXPECT_FLOAT_EQ(s.RLAMR(2), 3.0f);
  EXPECT_FLOAT_EQ(s.CR(2), 2.4e6f);
  // The last ground layer is extended by 1000 m below its given 30 m, so the ground does not end
  // under the mesh.
  EXPECT_FLOAT_EQ(s.THL(3), 1030.0f);
  // Mean over the storage weighted by thickness: (8 x 2 + 8 x 3) / 16 = 2.5.
  EXPECT_FLOAT_EQ(s.bore.RLAMG, 2.5f);
  EXPECT_EQ(s.NZLOC, 2);
}

TEST_F(StorageStart, CountsBeyondTheirArraysAreReportedBeforeAnyIsWritten) {
  struct Case {
    const char* name;
    StorageDeck deck;
    int index;
    const char* text;
  };
  StorageDeck elevenLayers;
  elevenLayers.layers.assign(11, {7.2, 2200, 5});
  StorageDeck elevenLayersWithPipes = elevenLayers;
  // The nine pipe values stand before the layer count and move its index from 30 to 39.
  elevenLayersWithPipes.selector = -1;
  elevenLayersWithPipes.pipe = {0.016, 0.013, 0.025, 7.2, 1.5, 0.09, 0, 1000, 10};
  StorageDeck sixStorageLayers;
  sixStorageLayers.conductivity = -1;
  sixStorageLayers.layers.assign(7, {7.2, 2200, 6});
  StorageDeck elevenPoints;
  elevenPoints.echo = 1;
  elevenPoints.points.assign(11, {2, 5, 2});
  for (const Case& c : {Case{"NL 11", elevenLayers, 30, "NLAY variable in  the include file"},
                        Case{"NL 11 with pipes", elevenLayersWithPipes, 39, "NLAY variable"},
                        Case{"six storage layers", sixStorageLayers, 0, "increase the NSTLAY variable"},
                        Case{"NSPEC 11", elevenPoints, 31 + 3 + 12, "increase the MAXSPE variable"}}) {
    SCOPED_TRACE(c.name);
    // A marker that a run of the initialisation would overwrite; it is set anew for each case
    // because the storage is shared between them.
    s.TMSTOR = -99.0f;
    EXPECT_FALSE(start(c.deck));
    // The count of storage layers has no parameter of its own: its report names none.
    EXPECT_EQ(badParameters(), c.index == 0 ? std::vector<int>{} : std::vector<int>{c.index});
    EXPECT_TRUE(h->errorFound());
    EXPECT_TRUE(saidSomething(c.text));
    EXPECT_EQ(s.TMSTOR, -99.0f) << "the initialisation did not run";
  }
}

// Values that would divide by zero, give NaN or a mesh line that never ends are refused with
// their index before anything is computed from them.
TEST_F(StorageStart, BadParametersAreRefusedWithTheirIndex) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing. Each one spoils a fresh
    // default deck, so the reported index can come from that change alone.
    void (*spoil)(StorageDeck&);
    int index;
  };
  const Case cases[] = {
      {"no volume", [](StorageDeck& d) { d.volume = 0; }, 1},
      {"no borehole length", [](StorageDeck& d) { d.length = -5; }, 2},
      {"top above the surface", [](StorageDeck& d) { d.top = -1; }, 3},
      {"no boreholes", [](StorageDeck& d) { d.boreholes = 0; }, 4},
      {"no borehole radius", [](StorageDeck& d) { d.radius = 0; }, 5},
      {"boreholes wider than their spacing",
       [](StorageDeck& d) {
         d.radius = 1.5;
         d.selector = 0;
       },
       5},
      {"no storage conductivity", [](StorageDeck& d) { d.conductivity = 0; }, 9},
      {"no storage capacity", [](StorageDeck& d) { d.capacity = 0; }, 10},
      {"a selector that selects nothing", [](StorageDeck& d) { d.selector = -0.5; }, 11},
      {"no fluid heat capacity", [](StorageDeck& d) { d.specificHeat = 0; }, 13},
      {"no fluid density", [](StorageDeck& d) { d.density = 0; }, 14},
      {"no duration", [](StorageDeck& d) { d.years = 0; }, 19},
      {"no ground layer", [](StorageDeck& d) { d.layers.clear(); }, 30},
      {"no layer conductivity", [](StorageDeck& d) { d.layers[0][0] = 0; }, 31},
      {"no layer capacity", [](StorageDeck& d) { d.layers[0][1] = -2200; }, 32},
      {"a layer of no thickness above the last",
       [](StorageDeck& d) { d.layers = {{7.2, 2200, 0}, {7.2, 2200, 50}}; }, 33},
      {"a pipe larger than its borehole",
       [](StorageDeck& d) {
         d.selector = -2;
         // The pipe's far edge lies 0.04 + 0.03 = 0.07 m from the borehole's centre. The report
         // names the half distance, the third pipe value: 11 + 3 = 14.
         d.pipe = {0.03, 0.025, 0.04, 7.2, 1.5, 0.09, 0, 1000, 10};
       },
       14},
      {"an air gap without conductivity",
       [](StorageDeck& d) {
         d.selector = -1;
         // Only the combination is refused: a gap of 2 mm with a gap conductivity of zero. The
         // sixth pipe value has index 11 + 6 = 17.
         d.pipe = {0.016, 0.013, 0.025, 7.2, 1.5, 0, 0.002, 1000, 10};
       },
       17},
      {"a point outside the mesh",
       [](StorageDeck& d) {
         d.print = 1;
         // With one layer the points start at index 47, three values each. The first point is
         // valid, so the report must name the second value of the second: 47 + 3 + 1 = 51.
         d.points = {{2, 5, 2}, {2, 40, 2}};
       },
       31 + 3 + 13 + 4},
      {"a point at local cell 0",
       [](StorageDeck& d) {
         d.print = 1;
         d.points = {{2, 5, 0}};
       },
       31 + 3 + 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StorageDeck deck;
    c.spoil(deck);
    EXPECT_FALSE(start(deck));
    EXPECT_EQ(badParameters(), std::vector<int>{c.index});
  }
}

TEST_F(StorageStart, WithoutGapConductivityAPipeWithoutGapHasItsResistance) {
  StorageDeck deck;
  deck.selector = -1;
  // Zero gap conductivity is accepted here because the gap is zero too; the resistance must then
  // equal, to the last bit, the one with a real conductivity.
  deck.pipe = {0.016, 0.013, 0.025, 7.2, 1.5, 0, 0, 1000, 10};
  ASSERT_TRUE(start(deck));
  const float withoutGap = s.RMPIPE;
  deck.pipe[5] = 0.09;
  ASSERT_TRUE(start(deck));
  EXPECT_EQ(withoutGap, s.RMPIPE);
}

TEST_F(StorageStart, TheInitialisationTimeScaleAndSteps) {
  ASSERT_TRUE(start(StorageDeck{}));
  // 2 W/(m K) and 2.2 MJ/(m3 K) around boreholes 3.9485 m apart.
  const float RLOC1 = 0.525f * 3.94850f;
  EXPECT_NEAR(s.TSCALE, 0.2f * RLOC1 * RLOC1 * 2.2e6f / 2.0f, 1e-4 * s.TSCALE);
  EXPECT_GE(s.ITR1, 1);
  EXPECT_EQ(s.ITR, s.ITR1 - 1);
  // The time scale is about 945000 s and a step may last 259200 s at most, so at least four whole
  // steps must divide it exactly.
  EXPECT_FLOAT_EQ(s.DTG * static_cast<float>(s.ITR1), s.TSCALE);
  EXPECT_LE(s.DTG, 259200.0f);
  EXPECT_EQ(s.TPREV, -1.0f);
  EXPECT_EQ(s.GSTEND, 1);
  EXPECT_EQ(s.NLOC, 6);
  // Before the first step the outputs already show the mean storage temperature instead of zeros.
  EXPECT_FLOAT_EQ(out(1), s.TMSTOR);
  EXPECT_FLOAT_EQ(out(3), s.TMSTOR);
}

TEST_F(StorageStart, TheGlobalHistoryHoldsAtMostFifteenHundredSteps) {
  ASSERT_TRUE(start(StorageDeck{}));
  // Takes away what the start has listed, because the comparison at the end is with the whole
  // listing.
  listingLines();
  struct Case {
    float timeScaleInSteps;
    int ITR1;
    bool accepted;
  };
  // The step count is the time scale over the longest step, rounded up: 1499.5 gives 1500, the
  // last one allowed. The refused case has to stay last, as nothing in the loop clears the error
  // that the accepted ones must not find.
  for (const Case& c : {Case{0.5f, 1, true}, Case{1499.5f, 1500, true}, Case{1500.5f, 1501, false}}) {
    s.I1ST = 2;
    s.I2ST = 1;  // no storage cell: the global limit alone
    // So large that DTGMAX decides the step; it comes back only in the preheating step, as 0.99 of
    // it.
    s.DTG = 1.0e9f;
    s.DTGMAX = 259200.0f;
    s.TSCALE = c.timeScaleInSteps * 259200.0f;
    s.IECHO = 0;
    float preheatStep = 0;
    EXPECT_EQ(chooseGlobalStep(preheatStep), c.accepted) << c.ITR1;
    EXPECT_EQ(s.ITR1, c.ITR1);
    EXPECT_FLOAT_EQ(s.DTG, s.TSCALE / static_cast<float>(c.ITR1));
    EXPECT_FLOAT_EQ(preheatStep, 0.99e9f);
    EXPECT_EQ(h->errorFound(), !c.accepted);
  }
  const auto lines = listingLines();
  const std::vector<std::string> message = {
      " ***ERROR***IN TYPE 557",
      " THE NUMBER OF GLOBAL TIMESTEP ITR1 (ITR1=1501) EXCEEDS THE",
      " MAXIMUM NUMBER ALLOWED (MAXTR1=1500).",
      " IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF",
      " \"MAXTR1\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE."};
  EXPECT_EQ(lines, message);
}

TEST_F(StorageStart, OneHundredAndTwentyLocalSolutionsButNotOneHundredAndTwentyOne) {
  StorageDeck deck = manySubregions(10, 12);
  ASSERT_TRUE(start(deck));
  EXPECT_EQ(s.NLOC, 120);
  EXPECT_EQ(s.NRLOC, 10);
  // 10 x 12 fills the limit of 120 exactly; 11 x 11 = 121 is the smallest excess.
  deck.radial = 11;
  deck.vertical = 11;
  EXPECT_FALSE(start(deck));
  const auto lines = listingLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " ***ERROR***IN TYPE 60");
  EXPECT_EQ(lines[1], " THE NUMBER OF LOCAL SOLUTIONS (NLOC=121)");
  EXPECT_EQ(lines[3], " NLOC IS EQUAL TO NRLOC x NZLOC ( 11 x  11).");
}

TEST_F(StorageStart, APreheatingYearLeavesTheOuterRingAtItsLowestTemperature) {
  StorageDeck deck;
  deck.years = 5;
  deck.preheatYears = 1;
  // The cycle swings between 20 and 40, so it starts at the mean of 30, and the year's end leaves
  // the ring at 20.
  deck.preheatMax = 40;
  deck.preheatMin = 20;
  deck.preheatPhase = 0;
  ASSERT_TRUE(start(deck));
  // The ring is the top and bottom storage rows and, in the loop after this one, the outermost
  // storage column.
  for (int I = 2; I <= s.ISTR; ++I) {
    EXPECT_EQ(s.T(I, s.JSTT), 20.0f) << I;
    EXPECT_EQ(s.T(I, s.JSTB), 20.0f) << I;
  }
  for (int J = s.JSTT; J <= s.JSTB; ++J) EXPECT_EQ(s.T(s.ISTR, J), 20.0f) << J;
  // The cells inside the ring kept the cycle's start value, the ground beside it was warmed.
  EXPECT_FLOAT_EQ(s.T(2, s.JSTT + 1), 30.0f);
  // Undisturbed ground is at 8 degrees plus 0.03 per metre of depth; the column next to the
  // storage must be more than one degree above that.
  EXPECT_GT(s.T(s.ISTR1, (s.JSTT + s.JSTB) / 2), 8.0f + 0.03f * s.ZM((s.JSTT + s.JSTB) / 2) + 1.0f);
  // The old field must match the preheated one, or the first step would start from temperatures of
  // before the preheating.
  for (int I = 2; I <= s.IMAX; ++I)
    for (int J = 2; J <= s.JMAX; ++J) ASSERT_EQ(s.TOLD(I, J), s.T(I, J));
}

TEST_F(StorageStart, ASecondUnitIsRefusedAndLeavesTheFirstAlone) {
  StorageDeck deck;
  ASSERT_TRUE(start(deck));
  const float alone = s.TMSTOR;
  const int localSolutions = s.NLOC;

  // The old harness has to be gone before the new one is built; the assignment alone would
  // construct the second while the first still lived, and both use the one kernel instance.
  h.reset();
  h = std::make_unique<zoq::testkit::Harness>(0.0, 8760, 1);
  h->addInfoUnit(1, 557, DEVU557, deck.list(), StorageInputs{}.list());
  StorageDeck other = deck;
  // The second deck differs in volume, radial subregions and surface temperature, so any of its
  // values reaching the shared storage would show in the checks below.
  other.volume = 5000;
  other.radial = 1;
  other.surface = 20;
  StorageInputs cold;
  cold.inlet = 0;
  cold.flow = 9000;
  h->addInfoUnit(2, 557, DEVU557, other.list(), cold.list());
  h->initialize();
  ASSERT_EQ(h->messagesContaining("Only one unit of this type").size(), 1u);
  // A refused unit still declares its outputs, nine plus one for its single radial subregion.
  EXPECT_EQ(h->unit(2).declaredOutputs, 10);
  h->setTime(1.0);
  // Only the second unit is called; the storage must keep the first unit's values and its TPREV of
  // -1.
  h->iterate(2);
  EXPECT_EQ(s.VSTOR, 27000.0f);
  EXPECT_EQ(s.NRLOC, 3);
  EXPECT_EQ(s.NLOC, localSolutions);
  EXPECT_EQ(s.TMSTOR, alone);
  EXPECT_EQ(s.TPREV, -1.0f) << "no step was taken";
  EXPECT_EQ(h->output(2, 1), 0.0);
  EXPECT_EQ(h->output(2, 3), 0.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst::testing
