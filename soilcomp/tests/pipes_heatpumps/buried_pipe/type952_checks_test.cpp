// The buried pipe's declarations, its checks and their exact messages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "buried_pipe_fixture.h"

namespace ZOQ_UNITY_ID {

using namespace buried_pipe_test;
using zoq::testkit::Harness;
using zoq::testkit::Message;

using Report = std::pair<int, std::string>;  // index, text

// Keeps the order in which the messages were raised. The tests compare whole vectors, so a
// missing, extra or reordered report fails as much as a changed text.
std::vector<Report> reports(const Harness& h, Message::Subject subject = Message::Subject::Parameter) {
  std::vector<Report> out;
  for (const Message& m : h.messages()) {
    if (m.subject == subject) out.emplace_back(m.index, m.text);
  }
  return out;
}

// The sizes follow from the counts: 22 parameters plus one per ring, or plus three for automatic
// sizing; NF + 11 outputs; and a store of 3 NF fluid values and 2 NR NA NC soil values. Automatic
// sizing reserves room for 100 rings, because the number of rings is not yet worked out when the
// store is declared.
TEST(BuriedPipeDeclarations, FollowTheCounts) {
  struct Case {
    Deck deck;
    int parameters, outputs, stored;
  };
  const std::vector<Case> cases = {
      {Deck{}, 27, 21, 3 * 10 + 2 * 5 * 5 * 4},
      {Deck{}.counts(20, 7, 4, 3).rings({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), 29, 31, 60 + 2 * 7 * 4 * 3},
      {Deck{}.automatic(), 25, 21, 30 + 2 * 100 * 5 * 4},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    auto& unit = addPipe(h, 1, c.deck);
    h.signVersions();
    h.firstCalls();
    EXPECT_EQ(unit.typeVersion, 17);
    EXPECT_EQ(unit.declaredParameters, c.parameters);
    EXPECT_EQ(unit.declaredInputs, 2);
    EXPECT_EQ(unit.declaredDerivatives, 0);
    EXPECT_EQ(unit.declaredOutputs, c.outputs);
    EXPECT_EQ(unit.iterationMode, 1);
    EXPECT_EQ(static_cast<int>(unit.staticStore.size()), c.stored);
    EXPECT_EQ(unit.inputUnits, (std::vector<std::string>{"TE1", "MF1"}));
    ASSERT_EQ(static_cast<int>(unit.outputUnits.size()), c.outputs);
    const int NF = c.outputs - 11;
    for (int i = 1; i <= c.outputs; ++i) {
      // The NF node temperatures sit at outputs 10 to NF + 9, between the energy rates and the
      // last two outputs. With NF = 10 the ring count is output 20 and output 21 closes the list.
      const char* expected = i == 2 ? "MF1" : (i >= 4 && i <= 9) ? "PW1" : i == NF + 10 ? "DM1" : i == NF + 11 ? "HT1" : "TE1";
      EXPECT_EQ(unit.outputUnits[i - 1], expected) << i;
    }
    EXPECT_TRUE(h.checkDeclarations());
    EXPECT_TRUE(h.messages().empty());
  }
}

// The limits themselves pass: 1000, 100, 100 and 20. Each failing row is chosen to break few rules
// at once: 101 segments come with 202 fluid nodes, so that they exceed their maximum but not the
// number of fluid nodes. That 1001 is no multiple of 5 goes unreported here, since that check
// waits for the start time.
TEST(BuriedPipeChecks, CountsAtTheFirstCall) {
  struct Case {
    double NF, NR, NA, NC;
    std::vector<Report> expected;
  };
  const std::string fluidMax = "The number of fluid nodes is greater than the maximum.";
  const std::vector<Case> cases = {
      {1000, 100, 100, 20, {}},
      {1001, 5, 5, 4, {{19, fluidMax}}},
      {10, 101, 5, 4, {{20, "The number of radial soil nodes is greater than the maximum."}}},
      {202, 5, 101, 4, {{21, "The number of axial soil nodes is greater than the maximum."}}},
      {10, 5, 5, 21, {{22, "The number of circumferential soil nodes is greater than the maximum."}}},
      {10, 5, 20, 4, {{21, "The number of axial soil cannot be greater than the number of fluid nodes."}}},
      {0, 5, 0, 0,
       {{19, "The number of fluid nodes must be greater than 0."},
        {21, "The number of axial soil nodes must be greater than 0."},
        {22, "The number of circumferential soil nodes must be greater than 0."}}},
      // Whole numbers are the value plus 0.1, truncated: 0.85 is 0, 0.95 is 1.
      {0.95, 0.95, 0.95, 0.85, {{22, "The number of circumferential soil nodes must be greater than 0."}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    // Only the counts change and the deck keeps its five ring thicknesses, so the test stops after
    // the first calls, before the values are looked at.
    deck.counts(c.NF, c.NR, c.NA, c.NC);
    addPipe(h, 1, deck);
    h.signVersions();
    h.firstCalls();
    EXPECT_EQ(reports(h), c.expected) << c.NF << " " << c.NR << " " << c.NA << " " << c.NC;
  }
}

// The plain formula NF + 11 gives 11, 6 and -29 outputs for these three counts, and 3 NF turns
// negative as well, so only the last count shows that a negative size is held back.
TEST(BuriedPipeChecks, BadFluidCountsStillDeclareSizesTheKernelCanTake) {
  for (double NF : {0.0, -5.0, -40.0}) {
    Harness h(0, 10, 1);
    Deck deck;
    deck.counts(NF, 5, 1, 4);
    auto& unit = addPipe(h, 1, deck);
    h.signVersions();
    h.firstCalls();
    // Only the checks' own reports (NA = 1 is more than NF too): no complaint of the kernel about
    // the declarations.
    EXPECT_EQ(reports(h), (std::vector<Report>{
                              {19, "The number of fluid nodes must be greater than 0."},
                              {21, "The number of axial soil cannot be greater than the number of fluid nodes."}}));
    EXPECT_EQ(h.messages().size(), 2u) << NF;
    EXPECT_GE(unit.declaredOutputs, 0);
    EXPECT_LE(unit.outputUnits.size(), static_cast<std::size_t>(unit.declaredOutputs));
  }
}

TEST(BuriedPipeChecks, CountsFarBeyondTheirLimitsDeclareSizesJustBeyond) {
  // A count far beyond its limit is declared as one more than the limit: the sizes stay ones the
  // kernel can hold and their products cannot overflow.
  struct Case {
    double NF, NR, NA, NC;
    int parameters, outputs, stored;
  };
  // In the first row 1e6 segments become 101; taken as they are, 2 * 100 * 1e6 * 20 = 4e9 would
  // not fit a 32-bit int. Nor would 1e10 or 1e12 themselves, so the limit has to act before the
  // conversion to a whole number. Where a negative count makes the soil part outweigh the 30 fluid
  // values, the whole store is declared as 0, not as 30.
  const std::vector<Case> cases = {
      {10, 0, 1e6, 20, 25, 21, 30 + 2 * 100 * 101 * 20},
      {10, 0, -1e6, 4, 25, 21, 0},
      {1e10, 5, 5, 4, 27, 1001 + 11, 3 * 1001 + 2 * 5 * 5 * 4},
      {10, 1e12, 5, 4, 22 + 101, 21, 30 + 2 * 101 * 5 * 4},
      {10, 5, 5, -1e8, 27, 21, 0},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    deck.counts(c.NF, c.NR, c.NA, c.NC);
    auto& unit = addPipe(h, 1, deck);
    h.signVersions();
    h.firstCalls();
    // The qualifier matters: plain Message names the harness's message type in this file.
    SCOPED_TRACE(testing::Message() << c.NF << " " << c.NR << " " << c.NA << " " << c.NC);
    EXPECT_EQ(unit.declaredParameters, c.parameters);
    EXPECT_EQ(unit.declaredOutputs, c.outputs);
    EXPECT_EQ(static_cast<int>(unit.staticStore.size()), c.stored);
    EXPECT_EQ(static_cast<int>(unit.outputUnits.size()), c.outputs);
    // Only the checks' own reports: the kernel has nothing to say about the declarations.
    EXPECT_EQ(reports(h).size(), h.messages().size());
  }
}

// One value at a time is changed in a deck that otherwise passes, so each report belongs to that
// value alone. The rows sit on the boundaries: an outer diameter equal to the inner one is
// refused, while both ends of the day range pass. A depth of 0 also leaves no room for the given
// rings, yet only the depth is reported, because the rings are checked in a later group.
TEST(BuriedPipeChecks, EachValueAtTheStartTime) {
  struct Case {
    int index;
    double value;
    const char* message;  // nullptr: the value passes
  };
  const std::vector<Case> cases = {
      {1, 0, "The length of the buried pipe must be greater than 0."},
      {2, -0.1, "The inside diameter of the buried pipe must be greater than 0."},
      {3, 0.1, "The outer diameter of the buried pipe must be greater than the inner diameter."},
      {4, -1, "The thermal conductivity of the buried pipe cannot be negative."},
      {4, 0, nullptr},
      {5, 0, "The depth of the buried pipe must be greater than 0."},
      {6, -0.01, "The thickness of the insulation cannot be negative."},
      {6, 0, nullptr},
      {7, 0, "The thermal conductivity of the insulation must be greater than 0."},
      {8, 0, "The density of the fluid must be greater than 0."},
      {9, -1, "The thermal conductivity of the fluid cannot be negative."},
      {9, 0, nullptr},
      {10, 0, "The specific heat of the fluid must be greater than 0."},
      {11, 0, "The viscosity of the fluid must be greater than 0."},
      {12, -1e30, nullptr},
      {13, 0, "The thermal conductivity of the soil must be greater than 0."},
      {14, -5, "The density of the soil must be greater than 0."},
      {15, 0, "The specific heat of the soil must be greater than 0."},
      {16, -1e30, nullptr},
      {17, -1, "The amplitude of the surface temperature cannot be negative."},
      {18, -365, nullptr},
      {18, 365, nullptr},
      {18, -365.5, "The day of the minimum surface temperature must be between -365 and 365."},
      {18, 366, "The day of the minimum surface temperature must be between -365 and 365."},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    deck[c.index] = c.value;
    addPipe(h, 1, deck);
    const bool ok = h.initialize();
    const std::vector<Report> expected =
        c.message ? std::vector<Report>{{c.index, c.message}} : std::vector<Report>{};
    EXPECT_EQ(reports(h), expected) << c.index << " = " << c.value;
    EXPECT_EQ(ok, c.message == nullptr) << c.index << " = " << c.value;
  }
}

// Faults within one group are gathered, in parameter order, before the unit gives up. The deck's
// initial fluid temperature is 20, so any state set in spite of them would show as a value other
// than 0.
TEST(BuriedPipeChecks, AFailedGroupReportsEveryFaultAndSetsNoState) {
  Harness h(0, 10, 1);
  Deck deck;
  deck[1] = 0;
  deck[11] = 0;
  deck[17] = -2;
  auto& unit = addPipe(h, 1, deck);
  EXPECT_FALSE(h.initialize());
  const auto got = reports(h);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].first, 1);
  EXPECT_EQ(got[1].first, 11);
  EXPECT_EQ(got[2].first, 17);
  // The later groups were not reached, and nothing of the initial state was set.
  for (double v : unit.staticStore) EXPECT_EQ(v, 0.0);
  for (double v : unit.outputs) EXPECT_EQ(v, 0.0);
}

// 10 fluid nodes over 4 segments leave a remainder of 2. The first calls accept this, since 4 is
// not more than 10; the report comes only at the start time, which is why the two phases are run
// separately here.
TEST(BuriedPipeChecks, FluidNodesMustBeAMultipleOfTheSegments) {
  Harness h(0, 10, 1);
  addPipe(h, 1, Deck{}.counts(10, 5, 4, 4));
  h.signVersions();
  h.firstCalls();
  EXPECT_TRUE(h.messages().empty());
  h.startTime();
  EXPECT_EQ(reports(h), (std::vector<Report>{
                            {21, "The number of fluid nodes must be an integer multiple of the number of axial pipe nodes."}}));
}

// Rings are parameters 23 onwards, and the depth report names the ring at which the sum passes the
// depth: 0.075 + 0.5 + 0.5 + 0.6 = 1.675 m is over at the third, parameter 25. A ring of zero
// thickness does not stop the summing, so the last row gets both reports.
TEST(BuriedPipeChecks, GivenRings) {
  const std::string bad = "The radial distance of the node must be greater than 0.";
  const std::string deep = "The total radial distance of the nodes is greater than the depth of the pipe.";
  // The insulation surface lies 0.075 m from the axis, the surface 1.5 m.
  struct Case {
    std::vector<double> rings;
    std::vector<Report> expected;
  };
  const std::vector<Case> cases = {
      {{0.1, 0.2, 0.3}, {}},
      {{0.4, 0.5, 0.525}, {}},  // reaches the surface exactly
      {{0.1, 0, -0.2}, {{24, bad}, {25, bad}}},
      {{0.5, 0.5, 0.6}, {{25, deep}}},
      {{0, 1.0, 1.0}, {{23, bad}, {25, deep}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    addPipe(h, 1, Deck{}.rings(c.rings));
    h.initialize();
    EXPECT_EQ(reports(h), c.expected) << c.rings[0] << " " << c.rings[1] << " " << c.rings[2];
  }
}

// A multiplier of exactly 1 is allowed and gives rings of equal size; 1.37 m in steps of 0.02 m
// stays below the 100 rings there is room for. A far field of 2 m passes too, although it lies
// beyond the 1.37 m available.
TEST(BuriedPipeChecks, AutomaticSizingParameters) {
  struct Case {
    double first, multiplier, farField;
    std::vector<Report> expected;
  };
  const std::vector<Case> cases = {
      {0.02, 1, 2, {}},
      {0, 1.5, 2, {{23, "The size of the node closest to the pipe must be greater than 0."}}},
      {0.02, 0.99, 2, {{24, "The node size multiplier cannot be less than 1."}}},
      {0.02, 1.5, 0, {{25, "The distance to the farfield must be greater than 0."}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    addPipe(h, 1, Deck{}.automatic(c.first, c.multiplier, c.farField));
    h.initialize();
    EXPECT_EQ(reports(h), c.expected) << c.first << " " << c.multiplier << " " << c.farField;
  }
}

// Each value passes its own check here; only together do they fail. Rings of 0.001 m without
// growth would need 1370 to fill 1.37 m, and a depth of 0.12 m less 0.11 and 0.02 leaves -0.01 m.
TEST(BuriedPipeChecks, AutomaticSizingThatCannotFitIsFatalAtTheStartTime) {
  struct Case {
    const char* why;
    Deck deck;
  };
  Deck shallow = Deck{}.automatic(0.02, 1.5, 2.0);
  shallow[5] = 0.12;  // less than the outer diameter plus the insulation: no room for a ring
  const std::vector<Case> cases = {
      {"more than 100 rings", Deck{}.automatic(0.001, 1.0, 2.0)},
      {"no space", shallow},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    auto& unit = addPipe(h, 1, c.deck);
    EXPECT_FALSE(h.initialize()) << c.why;
    ASSERT_EQ(h.messages().size(), 1u) << c.why;
    const Message& m = h.messages()[0];
    EXPECT_EQ(m.severityWord, "Fatal");
    EXPECT_EQ(m.unit, 1);
    EXPECT_EQ(m.type, kType);
    EXPECT_NE(m.text.find("automatic radial sizing"), std::string::npos) << m.text;
    for (double v : unit.outputs) EXPECT_EQ(v, 0.0);
  }
}

TEST(BuriedPipeChecks, NegativeFlowAtEveryIterationAndZeroAccepted) {
  Harness h(0, 10, 1);
  addPipe(h, 1, Deck{}, 30, 0);
  ASSERT_TRUE(h.initialize());
  h.step();
  EXPECT_TRUE(h.messages().empty());
  // The check has no tolerance: zero has just passed, and the smallest negative flow is refused.
  // Two iterations in the next step give the same report twice.
  h.setInput(1, 2, -1e-9);
  h.step(2);
  const auto got = reports(h, Message::Subject::Input);
  EXPECT_EQ(got, (std::vector<Report>{{2, "The flow rate is negative."}, {2, "The flow rate is negative."}}));
}

TEST(BuriedPipeChecks, OneRoundingOfTheFluidNodesInEveryPhase) {
  // 9.6 fluid nodes: every phase takes 9, so no phase reaches past the declared outputs or store.
  Harness h(0, 10, 1);
  Deck deck;
  // 9.6 + 0.1 is cut to 9, which 3 segments divide; rounding to the nearest would give 10, which
  // they do not. A phase that took 10 would also write output 21 where 20 are declared.
  deck.counts(9.6, 5, 3, 4);
  auto& unit = addPipe(h, 1, deck);
  ASSERT_TRUE(h.initialize());
  h.run(3);
  // The streamed text is evaluated only when the expectation fails, so reading the first message
  // is never done on an empty list.
  EXPECT_TRUE(h.messages().empty()) << h.messages()[0].text;
  EXPECT_EQ(unit.declaredOutputs, 9 + 11);
  EXPECT_EQ(h.output(1, 9 + 10), 5.0);  // the ring count at output NF + 10
  EXPECT_GT(h.output(1, 9 + 11), 0.0);
}

}  // namespace ZOQ_UNITY_ID
