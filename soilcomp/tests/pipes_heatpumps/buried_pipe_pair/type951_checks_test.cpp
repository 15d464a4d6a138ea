// The buried pipe pair's declarations, its checks and their exact messages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pair_fixture.h"

namespace ZOQ_UNITY_ID {

using namespace pair_test;
using zoq::testkit::Harness;
using zoq::testkit::Message;

using Report = std::pair<int, std::string>;  // index, text

// Keeps the messages of one subject, in the order the harness holds them. The tests compare the
// whole list, so an extra report, a missing one or a changed order fails as surely as a changed
// text. The default subject is the parameters; only the flow test asks for inputs.
std::vector<Report> reports(const Harness& h, Message::Subject subject = Message::Subject::Parameter) {
  std::vector<Report> out;
  for (const Message& m : h.messages()) {
    if (m.subject == subject) out.emplace_back(m.index, m.text);
  }
  return out;
}

// The sizes follow from the counts: 27 + NR parameters, 16 + 2 NF outputs, and 6 NF + 2 NR NA NC
// stored values. The fixture gives 27 + 4 = 31, 16 + 20 = 36 and 60 + 160 = 220. In the second
// case an NF of 20.6 plus 0.1 truncates to 20, hence 56 outputs and 120 values for the fluid.
TEST(PairDeclarations, FollowTheCounts) {
  struct Case {
    Deck deck;
    int parameters, outputs, stored;
  };
  const std::vector<Case> cases = {
      {Deck{}, 31, 36, 6 * 10 + 2 * 4 * 5 * 4},
      {Deck{}.counts(20.6, 4, 3).rings({0.1, 0.1}), 29, 56, 120 + 2 * 2 * 4 * 3},
      // The largest case.
      {Deck{}.counts(1000, 100, 20).rings(std::vector<double>(20, 0.05)), 47, 2016, 86000},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    auto& unit = addPair(h, 1, c.deck);
    h.signVersions();
    h.firstCalls();
    EXPECT_EQ(unit.typeVersion, 17);
    EXPECT_EQ(unit.declaredParameters, c.parameters);
    EXPECT_EQ(unit.declaredInputs, 4);
    EXPECT_EQ(unit.declaredDerivatives, 0);
    EXPECT_EQ(unit.declaredOutputs, c.outputs);
    EXPECT_EQ(unit.iterationMode, 1);
    EXPECT_EQ(static_cast<int>(unit.staticStore.size()), c.stored);
    EXPECT_EQ(unit.inputUnits, (std::vector<std::string>{"TE1", "MF1", "TE1", "MF1"}));
    // Must stop the test on a mismatch, because the loop below indexes the units up to the
    // expected count.
    ASSERT_EQ(static_cast<int>(unit.outputUnits.size()), c.outputs);
    for (int i = 1; i <= c.outputs; ++i) {
      // Only the first 16 outputs have places of their own. From 17 on there are two for each
      // fluid node, all in TE1, so the loop covers them whatever NF is.
      const char* expected = (i == 2 || i == 4) ? "MF1" : (i >= 7 && i <= 16) ? "PW1" : "TE1";
      EXPECT_EQ(unit.outputUnits[i - 1], expected) << i;
    }
    EXPECT_TRUE(h.checkDeclarations());
    EXPECT_TRUE(h.messages().empty());
  }
}

// Runs the first calls only. Relations between the counts are tested here just as far as NA
// against NF; whether NF divides evenly among the slices is left to the start time.
TEST(PairChecks, CountsAtTheFirstCallDeclareNothingWhenBad) {
  struct Case {
    double NF, NR, NA, NC;
    std::vector<Report> expected;
  };
  // The numbers are picked so that one rule speaks at a time. NF is 202 beside NA 101 because the
  // fixture's 10 nodes would also break the rule that slices cannot outnumber fluid nodes. 1001 is
  // no multiple of 5, yet only its size is reported at this call.
  const std::vector<Case> cases = {
      {1000, 20, 100, 20, {}},
      {10, 4, 10, 4, {}},  // one fluid node per slice
      {1001, 4, 5, 4, {{24, "The number of fluid nodes is greater than the maximum."}}},
      {10, 21, 5, 4, {{25, "The number of radial soil nodes is greater than the maximum."}}},
      {10, 0, 5, 4, {{25, "The number of radial soil nodes must be greater than 0."}}},
      {202, 4, 101, 4, {{26, "The number of axial soil nodes is greater than the maximum."}}},
      {10, 4, 11, 4, {{26, "The number of axial soil cannot be greater than the number of fluid nodes."}}},
      {10, 4, 5, 21, {{27, "The number of circumferential soil nodes is greater than the maximum."}}},
      {0, 4, 0, 0,
       {{24, "The number of fluid nodes must be greater than 0."},
        {26, "The number of axial soil nodes must be greater than 0."},
        {27, "The number of circumferential soil nodes must be greater than 0."}}},
      // Whole numbers are the value plus 0.1, truncated: 0.85 is 0, 0.95 is 1.
      {0.95, 0.95, 0.95, 0.85, {{27, "The number of circumferential soil nodes must be greater than 0."}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    deck.counts(c.NF, c.NA, c.NC);
    // Changes the count without touching the thicknesses, so the deck still holds four of them
    // whatever NR says. That works only because this test never goes on to the start time, where
    // the ring values are checked.
    deck[25] = c.NR;
    auto& unit = addPair(h, 1, deck);
    h.signVersions();
    h.firstCalls();
    SCOPED_TRACE(testing::Message() << c.NF << " " << c.NR << " " << c.NA << " " << c.NC);
    EXPECT_EQ(reports(h), c.expected);
    // One bad count is enough to leave the units undeclared and the store empty, even when the
    // other counts are good.
    if (!c.expected.empty()) {
      EXPECT_TRUE(unit.outputUnits.empty());
      EXPECT_TRUE(unit.staticStore.empty());
    }
  }
}

// Each case changes one value of a deck that otherwise passes, so at most one report is expected.
// The casing diameter, parameter 7, has its own test because one value of it can break several
// rules.
TEST(PairChecks, EachValueAtTheStartTime) {
  struct Case {
    int index;
    double value;
    const char* message;  // nullptr: the value passes
  };
  // Many values sit on a limit to show which side it belongs to: an outside diameter equal to the
  // inside one fails, a conductivity of 0 passes. The direction is rounded by adding 0.5, not the
  // 0.1 of the counts: 2.4 becomes 2, 2.6 becomes 3. A depth of 0 gives one report although the
  // rings then reach past it, since the ring checks come after this group.
  const std::vector<Case> cases = {
      {1, 0, "The length of the buried pipe must be greater than 0."},
      {2, -0.05, "The inside diameter of the buried pipe must be greater than 0."},
      {3, 0.05, "The outer diameter of the buried pipe must be greater than the inner diameter."},
      {4, -1, "The thermal conductivity of the buried pipe cannot be negative."},
      {4, 0, nullptr},
      {5, 0, "The depth of the buried pipe must be greater than 0."},
      {6, 0.4, "The direction of the second pipe flow cannot be less than 1."},
      {6, 0.6, nullptr},  // 0.6 + 0.5 is 1
      {6, 2.4, nullptr},
      {6, 2.6, "The direction of the second pipe flow cannot be greater than 2."},
      {8, 0, "The thermal conductivity of the fill insulation must be greater than 0."},
      {9, -0.1, "The center-to-center spacing must be greater than 0."},
      {9, 0.34, nullptr},  // spacing plus outer diameter exactly the casing diameter
      {9, 0.35, "The center-to-center spacing plus the pipe outer diameter cannot be greater than the casing outer diameter."},
      {10, 0, "The thermal conductivity of the gap material must be greater than 0."},
      {11, -0.001, "The gap thickness cannot be negative."},
      {11, 0, nullptr},
      {12, 0, "The density of the fluid must be greater than 0."},
      {13, -1, "The thermal conductivity of the fluid cannot be negative."},
      {13, 0, nullptr},
      {14, 0, "The specific heat of the fluid must be greater than 0."},
      {15, 0, "The viscosity of the fluid must be greater than 0."},
      {16, -1e30, nullptr},
      {17, 1e30, nullptr},
      {18, 0, "The thermal conductivity of the soil must be greater than 0."},
      {19, -5, "The density of the soil must be greater than 0."},
      {20, 0, "The specific heat of the soil must be greater than 0."},
      {21, -1e30, nullptr},
      {22, -1, "The amplitude of the surface temperature cannot be negative."},
      {23, -365, nullptr},
      {23, 365, nullptr},
      {23, -365.5, "The day of the minimum surface temperature must be between -365 and 365."},
      {23, 366, "The day of the minimum surface temperature must be between -365 and 365."},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    deck[c.index] = c.value;
    addPair(h, 1, deck);
    const bool ok = h.initialize();
    const std::vector<Report> expected = c.message ? std::vector<Report>{{c.index, c.message}} : std::vector<Report>{};
    // Report and return value are both checked, so a message that does not stop the start, or a
    // stop without a message, fails too.
    EXPECT_EQ(reports(h), expected) << c.index << " = " << c.value;
    EXPECT_EQ(ok, c.message == nullptr) << c.index << " = " << c.value;
  }
}

TEST(PairChecks, TheCasingDiameterAgainstThePipes) {
  const std::string positive = "The diameter of the casing material must be greater than 0.";
  const std::string twice = "The diameter of the casing material must be greater than 2 times the outside diameter of the pipe.";
  const std::string spacing =
      "The center-to-center spacing plus the pipe outer diameter cannot be greater than the casing outer diameter.";
  struct Case {
    double casing, spacing;
    std::vector<Report> expected;
  };
  // The spacing drops to 0.05 in the first two cases to keep its own rule quiet: 0.05 + 0.06 =
  // 0.11 fits in the casing, where the fixture's 0.2 would give 0.26. With a casing of 0 all three
  // rules report, so the first failure does not cut off the rest.
  const std::vector<Case> cases = {
      {0.12, 0.05, {{7, twice}}},  // exactly twice the outside diameter
      {0.121, 0.05, {}},
      {0, 0.2, {{7, positive}, {7, twice}, {9, spacing}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    Deck deck;
    deck[7] = c.casing;
    deck[9] = c.spacing;
    deck.rings({0.1, 0.2});
    addPair(h, 1, deck);
    h.initialize();
    EXPECT_EQ(reports(h), c.expected) << c.casing;
  }
}

// Faults at the start, middle and end of the group show that checking goes on after the first one
// and reports in parameter order.
TEST(PairChecks, AFailedGroupReportsEveryFaultAndSetsNoState) {
  Harness h(0, 10, 1);
  Deck deck;
  deck[1] = 0;
  deck[15] = 0;
  deck[22] = -2;
  deck[28] = 0;  // a bad ring: its group is not reached
  auto& unit = addPair(h, 1, deck);
  EXPECT_FALSE(h.initialize());
  const auto got = reports(h);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].first, 1);
  EXPECT_EQ(got[1].first, 15);
  EXPECT_EQ(got[2].first, 22);
  // The deck's starting temperatures are 20 and 15, so a store of zeros shows that the initial
  // state was not written.
  for (double v : unit.staticStore) EXPECT_EQ(v, 0.0);
  for (double v : unit.outputs) EXPECT_EQ(v, 0.0);
}

TEST(PairChecks, FluidNodesMustBeAMultipleOfTheSlices) {
  Harness h(0, 10, 1);
  // 12 nodes over 5 slices leave a remainder of 2, but 12 is more than 5, so the first calls
  // accept the counts and only the start time objects.
  auto& unit = addPair(h, 1, Deck{}.counts(12, 5, 4));
  h.signVersions();
  h.firstCalls();
  EXPECT_TRUE(h.messages().empty());
  h.startTime();
  EXPECT_EQ(reports(h), (std::vector<Report>{
                            {24, "The number of fluid nodes must be an integer multiple of the number of axial pipe nodes."}}));
  for (double v : unit.staticStore) EXPECT_EQ(v, 0.0);
}

// A ring's report carries its parameter index, 27 plus the ring number. The depth rule counts the
// casing radius: 0.2 + 1.8 = 2.0 m still passes, 2.01 m does not. In the last case the zero ring
// does not stop the sum, which reaches 2.2 m and is reported at the third ring.
TEST(PairChecks, Rings) {
  const std::string bad = "The radial distance of the node must be greater than 0.";
  const std::string deep = "The total radial distance of the nodes cannot greater than the pipe depth.";
  // The casing surface lies 0.2 m from the axis, the ground surface 2 m.
  struct Case {
    std::vector<double> rings;
    std::vector<Report> expected;
  };
  const std::vector<Case> cases = {
      {{0.1, 0.2, 0.3}, {}},
      {{0.5, 0.5, 0.8}, {}},  // reaches the surface exactly
      {{0.1, 0, -0.2}, {{29, bad}, {30, bad}}},
      {{0.5, 0.5, 0.81}, {{30, deep}}},
      {{0, 1.0, 1.0}, {{28, bad}, {30, deep}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    addPair(h, 1, Deck{}.rings(c.rings));
    h.initialize();
    EXPECT_EQ(reports(h), c.expected) << c.rings[0] << " " << c.rings[1] << " " << c.rings[2];
  }
}

TEST(PairChecks, NegativeFlowsAreReportedBothBeforeTheCallEnds) {
  struct Case {
    double m1, m2;
    std::vector<Report> expected;
  };
  const std::string negative = "The flow rate is negative.";
  const std::vector<Case> cases = {
      {0, 0, {}},
      {600, -0.001, {{4, negative}}},
      {-1, -1, {{2, negative}, {4, negative}}},
  };
  for (const Case& c : cases) {
    Harness h(0, 10, 1);
    addPair(h, 1, Deck{});
    ASSERT_TRUE(h.initialize());
    // Copies taken after a good start and before the new flows go in, so the comparison below
    // shows whether the rejected call changed anything.
    const std::vector<double> before = h.outputs(1), stored = h.storage(1);
    setInlets(h, 1, {30, c.m1, 10, c.m2});
    h.iterate(1);
    // The indices here are input numbers: 2 and 4 are the flows of pipe 1 and pipe 2. A flow of
    // exactly 0 is accepted.
    EXPECT_EQ(reports(h, Message::Subject::Input), c.expected) << c.m1 << " " << c.m2;
    if (!c.expected.empty()) {
      // The call ended: no output set, nothing stored.
      EXPECT_EQ(h.outputs(1), before);
      EXPECT_EQ(h.storage(1), stored);
    }
  }
}

TEST(PairChecks, AReReadToCountsTheArraysCannotHoldStopsTheUnit) {
  // The re-read itself checks nothing, but slices that split the fluid nodes unevenly, or counts
  // past the limits, would put the slice index beyond the working arrays.
  struct Case {
    double NF, NA, NC;
    std::vector<Report> expected;
  };
  // 10 nodes over 4 slices leave a remainder of 2, and 21 sectors are one past the limit. The last
  // case needs fewer stored values than the fixture declared, 60 + 2 * 4 * 2 * 4 = 124 against
  // 220.
  const std::vector<Case> cases = {
      {10, 4, 4, {{24, "The number of fluid nodes must be an integer multiple of the number of axial pipe nodes."}}},
      {10, 5, 21, {{27, "The number of circumferential soil nodes is greater than the maximum."}}},
      {10, 2, 4, {}},  // fits: computed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.NF << " " << c.NA << " " << c.NC);
    Harness h(0, 10, 1);
    addPair(h, 1, Deck{});
    ASSERT_TRUE(h.initialize());
    // Moves past the start time, so that the call below is an ordinary one whose only special
    // feature is the re-read flag.
    h.setTime(1);
    const std::vector<double> before = h.outputs(1), stored = h.storage(1);
    h.setParameters(1, Deck{}.counts(c.NF, c.NA, c.NC).values);
    zoq::testkit::CallFlags reRead;
    reRead.reReadParameters = true;
    h.callWithFlags(1, reRead);
    EXPECT_EQ(reports(h), c.expected);
    EXPECT_EQ(h.errorFound(), !c.expected.empty());
    if (!c.expected.empty()) {
      EXPECT_EQ(h.outputs(1), before);
      EXPECT_EQ(h.storage(1), stored);
    } else {
      // Changed outputs show that the call went on to compute with the new counts and did not just
      // return without a message.
      EXPECT_NE(h.outputs(1), before);
    }
  }
}

}  // namespace ZOQ_UNITY_ID
