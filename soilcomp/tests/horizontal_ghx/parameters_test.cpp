/*
 * Checks the model's parameter list: where each entry sits, how reading rounds or clears it, and
 * which fault a bad value brings. A test alters a valid TestDeck through set(), sourceOf() makes
 * it the callable that the readers take, and mainFaultsOf() or pipeFaultsOf() read and check it.
 * Positions behind the pipe depths shift with the counts, so they are written from n, the number
 * of pipe layers, or B, which is n plus four per soil layer. Whole fault lists are compared, so an
 * extra fault or a changed order fails.
 */
#include "horizontal_ghx/parameters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ghx_test_decks.h"

namespace soilcomp::ghx {

// gtest finds this by argument-dependent lookup, so it stands outside the inner namespace, beside
// ParameterFault; a failed comparison then prints index and message instead of raw bytes.
void PrintTo(const ParameterFault& fault, std::ostream* os) { *os << fault.index << ": " << fault.message; }

namespace ZOQ_UNITY_ID {

using testing::DeckShape;
using testing::TestDeck;

// The source keeps a reference to the deck, not a copy: the deck must outlive it, and a later
// set() shows in later reads.
ParameterSource sourceOf(const TestDeck& deck) {
  return [&deck](int index) { return deck(index); };
}

// The start-time reading of entries 5 onward, as the model makes it.
std::vector<ParameterFault> mainFaultsOf(const TestDeck& deck) {
  GhxParameters p;
  // The counts go into p first, because readMainEntries() gets only the source and p and needs the
  // layer counts to find the entries that shift with them.
  static_cast<ParameterCounts&>(p) = readCounts(sourceOf(deck));
  readMainEntries(sourceOf(deck), p);
  return mainEntryFaults(p);
}

std::vector<ParameterFault> pipeFaultsOf(const TestDeck& deck) {
  GhxParameters p = readAllParameters(sourceOf(deck));
  return pipeEntryFaults(p);
}

// The length is 49 + NLP + 4 NSL + 2 NPT: a depth per pipe layer, four values per soil layer, two
// per pipe. The first case gives 49 + 3 + 16 + 12 = 80.
TEST(GhxParameterLayout, CountFollowsTheLayersAndPipes) {
  EXPECT_EQ(parameterCount({2, 3, 4, 1, 6}), 80);
  EXPECT_EQ(parameterCount({1, 1, 1, 1, 1}), 56);
  EXPECT_EQ(parameterCount({0, 0, 2, 1, 0}), 57);  // no pipe layers: 49 + 4 NSL
  const TestDeck deck;
  EXPECT_EQ(parameterCount(readCounts(sourceOf(deck))), static_cast<int>(deck.values().size()));
}

TEST(GhxParameterLayout, EveryEntryLandsInItsValue) {
  // A deck whose every entry holds its own index shows where each value is read from.
  const int n = 2, B = 10;
  // Entries 1 to 4 must be real counts, as they set the layout: two pipes in each of two layers,
  // two soil layers, four axial nodes. Modes also read as their index, such as 27, because reading
  // leaves range checks to the fault functions.
  const ParameterSource byIndex = [](int index) { return index < 5 ? std::vector<double>{2, 2, 2, 4}[index - 1] : index; };
  const GhxParameters p = readAllParameters(byIndex);
  EXPECT_EQ(p.NPT, 4);
  EXPECT_EQ(p.LENGTH_PIPE, 5);
  EXPECT_EQ(p.SPACING_PIPE, 10);
  EXPECT_EQ(p.DEPTH_PIPE[0], 11);
  EXPECT_EQ(p.DEPTH_PIPE[1], 12);
  EXPECT_EQ(p.LENGTH_LEFTEXT, n + 11);
  EXPECT_EQ(p.LENGTH_BACKEXT, n + 14);
  EXPECT_EQ(p.R_PERIMINSUL, n + 17);
  // The depth survives only because the thickness read with it, 21 here, is above zero.
  EXPECT_EQ(p.DEPTH_GROUNDWATER, n + 18);
  EXPECT_EQ(p.THICKNESS_GROUNDWATER, n + 19);
  EXPECT_EQ(p.DIST_DEEPEARTH, n + 24);
  EXPECT_EQ(p.MODE_LEFT, n + 25);
  EXPECT_EQ(p.MODE_BOTTOM, n + 29);
  EXPECT_EQ(p.TINIT_FLUID, n + 30);
  EXPECT_EQ(p.MU_FLUID, n + 34);
  // A soil layer takes four consecutive entries, conductivity first and thickness last: 37 to 40
  // for layer 1, 41 to 44 for layer 2. TMEAN_SURF follows at 45.
  EXPECT_EQ(p.K_SOIL[0], n + 35);
  EXPECT_EQ(p.THICKNESS_SOIL[0], n + 38);
  EXPECT_EQ(p.K_SOIL[1], n + 39);
  EXPECT_EQ(p.THICKNESS_SOIL[1], n + 42);
  EXPECT_EQ(p.TMEAN_SURF, B + 35);
  EXPECT_EQ(p.MULT_PIPENODE, B + 41);
  EXPECT_EQ(p.MODE_SURFSOIL, B + 43);
  EXPECT_EQ(p.LU_OUT, B + 44);
  EXPECT_EQ(outputUnitIndex(p), B + 44);
  EXPECT_EQ(p.ABS_SOILPIPE, B + 49);
  // Pipe p has its inlet at B + 48 + 2p and its direction right after. Pipe 4 ends at 67, which is
  // also the length of this list, 49 + 2 + 8 + 8.
  EXPECT_EQ(p.INLET[0], B + 50);
  EXPECT_EQ(p.IDIRECTION[0], B + 51);
  EXPECT_EQ(p.INLET[3], B + 56);
  EXPECT_EQ(p.IDIRECTION[3], B + 57);
}

// The results are those of adding 0.5 and cutting off the fraction: 2.5 becomes 3.0 and gives 3,
// -0.7 becomes -0.2 and gives 0, -1.7 becomes -1.2 and gives -1.
TEST(GhxParameterLayout, IntegersRoundHalfUpTowardZero) {
  struct Case {
    double value;
    int pipes;
  } cases[] = {{2.5, 3}, {2.4999, 2}, {-0.7, 0}, {-1.7, -1}, {2.9999999, 3}, {3.0000001, 3}};
  for (const Case& c : cases) {
    const ParameterSource source = [&](int index) { return index == 1 ? c.value : 1.0; };
    EXPECT_EQ(readCounts(source).NPL, c.pipes) << c.value;
  }
}

// The clearing is part of the reading, not of the checks. The deck itself keeps the 3.0, so
// setting a thickness is enough to bring the depth back.
TEST(GhxParameterLayout, NoGroundwaterRegionClearsItsDepth) {
  TestDeck deck;
  deck.set(deck.n() + 18, 3.0).set(deck.n() + 19, 0.0);
  EXPECT_EQ(readAllParameters(sourceOf(deck)).DEPTH_GROUNDWATER, 0.0);
  deck.set(deck.n() + 19, 1.0);
  EXPECT_EQ(readAllParameters(sourceOf(deck)).DEPTH_GROUNDWATER, 3.0);
}

// startTime is the expected result of countFaults(), firstCall that of firstCallFaults(); they
// differ in order and in the axial node check. The last count, NPT, is written by hand and must
// equal NPL times NLP.
struct CountCase {
  ParameterCounts counts;
  std::vector<ParameterFault> startTime;
  std::vector<ParameterFault> firstCall;
};

const char* const kNoPipes = "The number of pipes in each layer must be greater than 0.";
const char* const kNoPipeLayers = "The number of layers of piping must be greater than 0.";
const char* const kTooManyPipeLayers = "The number of layers of piping is greater than the maximum number.";
// Reported under entry 1 although it judges the product: 16 pipes in 10 layers make 160 and fail,
// 15 in 10 make 150 and pass.
const char* const kTooManyPipes =
    "The total number of pipes (number of pipes per layer times the number of piping layers) is greater than the "
    "maximum number.";
const char* const kNoSoilLayers = "The number of layers of soil must be greater than 0.";
const char* const kTooManySoilLayers = "The number of layers of soil is greater than the maximum number.";
const char* const kNoAxialNodes = "The number of nodes along the pipe axis must be greater than 0.";
const char* const kTooManyAxialNodes = "The number of nodes along the pipe axis is greater than the maximum number.";

// The second row sits at the limits: 10 pipe layers, 10 soil layers, 100 axial nodes and 150 pipes
// pass, while 11, 11, 101 and 160 are refused. Zero pipes per layer or zero pipe layers brings one
// fault, although the total is then 0 too. A bad axial count is a start-time fault only.
TEST(GhxParameterChecks, CountsAreCheckedInTheirOrder) {
  const CountCase cases[] = {
      {{2, 3, 4, 10, 6}, {}, {}},
      {{15, 10, 10, 100, 150}, {}, {}},
      {{0, 3, 4, 10, 0}, {{1, kNoPipes}}, {{1, kNoPipes}}},
      {{2, 0, 4, 10, 0}, {{2, kNoPipeLayers}}, {{2, kNoPipeLayers}}},
      {{2, 11, 4, 10, 22}, {{2, kTooManyPipeLayers}}, {{2, kTooManyPipeLayers}}},
      {{16, 10, 4, 10, 160}, {{1, kTooManyPipes}}, {{1, kTooManyPipes}}},
      {{2, 3, 0, 10, 6}, {{3, kNoSoilLayers}}, {{3, kNoSoilLayers}}},
      {{2, 3, 11, 10, 6}, {{3, kTooManySoilLayers}}, {{3, kTooManySoilLayers}}},
      {{2, 3, 4, 0, 6}, {{4, kNoAxialNodes}}, {}},
      {{2, 3, 4, 101, 6}, {{4, kTooManyAxialNodes}}, {}},
      // Several faults at once: all are reported; the first call checks the soil layers before the total.
      {{16, 11, 0, 0, 176},
       {{2, kTooManyPipeLayers}, {1, kTooManyPipes}, {3, kNoSoilLayers}, {4, kNoAxialNodes}},
       {{2, kTooManyPipeLayers}, {3, kNoSoilLayers}, {1, kTooManyPipes}}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "NPL " << c.counts.NPL << " NLP " << c.counts.NLP << " NSL " << c.counts.NSL
                                      << " NAX " << c.counts.NAX);
    EXPECT_EQ(countFaults(c.counts), c.startTime);
    EXPECT_EQ(firstCallFaults(c.counts), c.firstCall);
  }
}

// The fault is expected under the very index that was changed. A case that needs two changes, or
// several faults, has to be a test of its own.
struct EntryCase {
  int index;     // entry set to `value` in the otherwise valid deck
  double value;
  const char* message;  // nullptr: the value passes
};

// Runs each case on its own copy of the valid deck: one bad value, one report with its own index.
void expectOneFaultEach(const std::vector<EntryCase>& cases, DeckShape shape,
                        std::vector<ParameterFault> (*faultsOf)(const TestDeck&)) {
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "entry " << c.index << " = " << c.value);
    TestDeck deck(shape);
    deck.set(c.index, c.value);
    const auto faults = faultsOf(deck);
    if (c.message) {
      // Equality with a one-element list also fails if the value trips a second check, so each
      // value must break a single rule.
      EXPECT_EQ(faults, (std::vector<ParameterFault>{{c.index, c.message}}));
    } else {
      // gtest evaluates the streamed part only on failure, when the list has an element, so
      // front() is not called on an empty list.
      EXPECT_TRUE(faults.empty()) << faults.front().message;
    }
  }
}

TEST(GhxParameterChecks, EachBadEntryGetsItsMessage) {
  const TestDeck shapeOf;
  const int n = shapeOf.n(), B = shapeOf.B();
  // Integer entries are judged after rounding: a left mode of 0.4 reads as 0 and is below 1, 2.5
  // reads as 3 and is above 2, and an output unit of 0.6 reads as 1, inside the refused 1 to 9.
  // Entries 7 and 10 to 12 are judged against other entries of the deck, so changed diameters or
  // depths there may need new values here. For the oversized product of density and specific heat,
  // the fault is filed under the density.
  const std::vector<EntryCase> cases = {
      {5, 0.0, "The pipe length must be greater than 0."},
      {6, 0.0, "The inside diameter of the pipe must be greater than 0."},
      {7, 0.125, "The outside diameter of the pipe must be greater than the inside diameter."},
      {8, 0.0, "The thermal conductivity of the pipe must be greater than 0."},
      {9, -1e-9, "The pipe/soil contact resistance cannot be negative."},
      {10, 0.25, "The horizontal spacing between pipes must be greater than the outside diameter of the pipes."},
      {11, 0.125, "The depth of the first piping layer must be greater than half the outside diameter of the pipes."},
      {12, 1.25,
       "The depth of the piping layer must be greater than the depth of the previous layer plus the outside diameter "
       "of the pipes."},
      {n + 11, -0.5, "The length of the left surface extension cannot be negative."},
      {n + 12, -0.5, "The length of the right surface extension cannot be negative."},
      {n + 13, -0.5, "The length of the front surface extension cannot be negative."},
      {n + 14, -0.5, "The length of the back surface extension cannot be negative."},
      {n + 15, -1.0, "The R-value for the surface insulation cannot be negative."},
      {n + 16, -1.0, "The approximate depth of perimeter insulation cannot be negative."},
      {n + 17, -1.0, "The R-value for the perimeter insulation cannot be negative."},
      // Without a region (thickness 0) the depth is cleared before its check; a negative
      // thickness is reported alone for the same reason.
      {n + 18, -1.0, nullptr},
      {n + 19, -1.0, "The thickness of the groundwater flow region cannot be negative."},
      {n + 20, 0.0, "The left surface far-field distance must be greater than 0."},
      {n + 21, 0.0, "The right surface far-field distance must be greater than 0."},
      {n + 22, 0.0, "The front surface far-field distance must be greater than 0."},
      {n + 23, 0.0, "The back surface far-field distance must be greater than 0."},
      {n + 24, 0.0, "The distance to deep earth conditions must be greater than 0."},
      {n + 25, 0.4, "The left surface boundary mode cannot be less than 1."},
      {n + 25, 2.5, "The left surface boundary mode cannot be greater than 2."},
      {n + 26, 0.0, "The right surface boundary mode cannot be less than 1."},
      {n + 26, 3.0, "The right surface boundary mode cannot be greater than 2."},
      {n + 27, 0.0, "The front surface boundary mode cannot be less than 1."},
      {n + 27, 3.0, "The front surface boundary mode cannot be greater than 2."},
      {n + 28, 0.0, "The back surface boundary mode cannot be less than 1."},
      {n + 28, 3.0, "The back surface boundary mode cannot be greater than 2."},
      {n + 29, 0.0, "The bottom surface boundary mode cannot be less than 1."},
      {n + 29, 3.0, "The bottom surface boundary mode cannot be greater than 2."},
      {n + 30, -300.0, nullptr},  // TINIT_FLUID is not checked
      {n + 31, 0.0, "The specific heat of the fluid must be greater than 0."},
      {n + 32, 0.0, "The density of the fluid must be greater than 0."},
      {n + 33, 0.0, "The thermal conductivity of the fluid must be greater than 0."},
      {n + 34, 0.0, "The viscosity of the fluid must be greater than 0."},
      {n + 35, 0.0, "The thermal conductivity of the soil layer must be greater than 0."},
      {n + 40, 0.0, "The density of the soil layer must be greater than 0."},
      {n + 40, 1e308, "The density of the soil layer is too large: density times specific heat must not exceed 1E+100."},
      {n + 41, 0.0, "The specific heat of the soil layer must be greater than 0."},
      {n + 42, 0.0, "The thickness of the soil layer must be greater than 0."},
      {B + 35, -40.0, nullptr},  // TMEAN_SURF is not checked
      {B + 36, -0.1, "The amplitude of the surface temperature cannot be less than 0."},
      {B + 37, -365.5, "The day of minimum surface temperature cannot be less than -365."},
      {B + 37, -365.0, nullptr},
      {B + 37, 400.0, nullptr},
      {B + 38, 0.0, "The size of the smallest node must be greater than 0."},
      {B + 39, 0.999, "The node size multiplier cannot be less than 1."},
      {B + 39, 1.0, nullptr},
      {B + 40, 0.0, "The pipe length factor must be greater than 0."},
      {B + 41, 0.999, "The pipe diameter node size multiplier cannot be less than 1."},
      {B + 41, 1.0, nullptr},
      {B + 42, 0.0,
       "The surface temperature calculation mode for the surface directly above the pipes cannot be less than 1."},
      {B + 42, 4.0,
       "The surface temperature calculation mode for the surface directly above the pipes cannot be greater than 3."},
      {B + 43, 0.0, "The surface temperature calculation mode for the soil surface cannot be less than 1."},
      {B + 43, 3.5, "The surface temperature calculation mode for the soil surface cannot be greater than 3."},
      {B + 44, 1.0, "The logical unit number for the output data file cannot be between 0 and 10."},
      {B + 44, 9.0, "The logical unit number for the output data file cannot be between 0 and 10."},
      {B + 44, 0.6, "The logical unit number for the output data file cannot be between 0 and 10."},
      {B + 44, 10.0, nullptr},
      {B + 44, 0.0, nullptr},
      {B + 44, -3.0, nullptr},
      {B + 45, 0.0, "The convergence tolerance must be greater than 0."},
      {B + 46, -0.01, "The emissivity of the soil cannot be less than 0."},
      {B + 46, 1.01, "The emissivity of the soil cannot be greater than 1."},
      {B + 46, 0.0, nullptr},
      {B + 46, 1.0, nullptr},
      {B + 47, -0.01, "The absorptance of the soil cannot be less than 0."},
      {B + 47, 1.01, "The absorptance of the soil cannot be greater than 1."},
      {B + 48, -0.01, "The emissivity of the soil directly above the pipes cannot be less than 0."},
      {B + 48, 1.01, "The emissivity of the soil directly above the pipes cannot be greater than 1."},
      {B + 49, -0.01, "The absorptance of the soil directly above the pipes cannot be less than 0."},
      {B + 49, 1.01, "The absorptance of the soil directly above the pipes cannot be greater than 1."},
      {B + 49, 0.0, nullptr},
      // Values that may be 0.
      {9, 0.0, nullptr},
      {n + 11, 0.0, nullptr},
      {n + 16, 0.0, nullptr},
  };
  expectOneFaultEach(cases, {}, mainFaultsOf);
}

// Entry 10 is refused at 0.25 in the table above but passes at 0 here, since a single pipe has no
// neighbour in its layer. It stands before the depths, so its index is the same in every shape.
TEST(GhxParameterChecks, OnePipePerLayerHasNoSpacingCheck) {
  expectOneFaultEach({{10, 0.0, nullptr}}, {1, 2, 1, 4}, mainFaultsOf);
}

TEST(GhxParameterChecks, AGroundwaterDepthIsCheckedWhenThereIsARegion) {
  TestDeck deck;
  deck.set(deck.n() + 19, 1.0).set(deck.n() + 18, -1.0);
  EXPECT_EQ(mainFaultsOf(deck), (std::vector<ParameterFault>{
                                    {deck.n() + 18, "The depth below the surface of the groundwater flow region cannot be "
                                                    "negative."}}));
}

// With three pipe layers n is 3 and B is 11, so entries 13, 5, 45 and 56 are spoiled in that
// order. The report must come as 5, 13, 45, 56, and an early fault must not end the checks.
TEST(GhxParameterChecks, EveryFaultOfTheGroupIsReportedInIndexOrder) {
  TestDeck deck({2, 3, 2, 4});
  const int n = deck.n(), B = deck.B();
  deck.set(13, 2.2)  // the third pipe layer less than a diameter below the second
      .set(5, -20.0)
      .set(n + 42, 0.0)  // thickness of soil layer 2
      .set(B + 45, -1.0);
  EXPECT_EQ(mainFaultsOf(deck),
            (std::vector<ParameterFault>{
                {5, "The pipe length must be greater than 0."},
                {13,
                 "The depth of the piping layer must be greater than the depth of the previous layer plus the outside "
                 "diameter of the pipes."},
                {n + 42, "The thickness of the soil layer must be greater than 0."},
                {B + 45, "The convergence tolerance must be greater than 0."}}));
}

TEST(GhxParameterChecks, EachBadPipeEntryGetsItsMessage) {
  const TestDeck shapeOf;  // four pipes
  const int B = shapeOf.B();
  const int inlet2 = B + 52, direction2 = B + 53;
  // Rounding comes before the checks: -1.7 reads as -1 and is refused, -0.4 as 0, which means fed
  // from the inlet, and 1.6 as 2, the pipe's own number. Whether the pipes form proper circuits is
  // left to planCircuits().
  const std::vector<EntryCase> cases = {
      {inlet2, -1.7, "The inlet value for the pipe cannot be less than 0."},
      {inlet2, -0.4, nullptr},  // rounds to 0
      {inlet2, 5.0, "The inlet value for the pipe cannot be greater than number of pipes."},
      {inlet2, 4.0, nullptr},
      {inlet2, 2.0, "The inlet value for the pipe cannot be the same as the pipe number."},
      {inlet2, 1.6, "The inlet value for the pipe cannot be the same as the pipe number."},  // pipe 2
      {direction2, 0.0, "The pipe direction parameter cannot be less than 1."},
      {direction2, 2.5, "The pipe direction parameter cannot be greater than 2."},
      {direction2, 1.5, nullptr},  // direction 2
  };
  expectOneFaultEach(cases, {}, pipeFaultsOf);
  TestDeck deck;
  deck.set(inlet2, 2.6).set(direction2, 1.5);
  const GhxParameters p = readAllParameters(sourceOf(deck));
  EXPECT_EQ(p.INLET[1], 3);
  EXPECT_EQ(p.IDIRECTION[1], 2);
}

// Pipe 1 gets itself as inlet and direction 3, pipe 3 an inlet of -2. Were all inlets checked
// before the directions, B + 54 would come second.
TEST(GhxParameterChecks, AllFaultsOfOnePipeComeBeforeTheNextPipe) {
  TestDeck deck;
  const int B = deck.B();
  deck.set(B + 50, 1.0).set(B + 51, 3.0).set(B + 54, -2.0);
  EXPECT_EQ(pipeFaultsOf(deck), (std::vector<ParameterFault>{
                                    {B + 50, "The inlet value for the pipe cannot be the same as the pipe number."},
                                    {B + 51, "The pipe direction parameter cannot be greater than 2."},
                                    {B + 54, "The inlet value for the pipe cannot be less than 0."}}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
