// The water-to-air heat pump's declarations, its start-time outputs, its checks and their messages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "water_air_fixture.h"

namespace ZOQ_UNITY_ID {

using namespace water_air_test;
using zoq::kernel::Message;

using Report = std::pair<int, std::string>;

// Reduces the messages about one subject to index and text, in the order they were issued, so a
// test can compare the whole list at once. Messages about other subjects are passed over. The
// severity is checked on the way, and a wrong one fails the calling test.
std::vector<Report> reports(const zoq::testkit::Harness& h, Message::Subject subject) {
  std::vector<Report> got;
  for (const Message& m : h.messages()) {
    if (m.subject == subject) {
      EXPECT_EQ(m.severityWord, "Fatal");
      got.emplace_back(m.index, m.text);
    }
  }
  return got;
}

TEST(WaterAirHeatPumpDeclarations, SizesAndUnitCodes) {
  Unit u;
  u.h.signVersions();
  u.h.firstCalls();
  const auto& unit = u.h.unit(1);
  EXPECT_EQ(unit.typeVersion, 17);
  EXPECT_EQ(unit.declaredParameters, 28);
  EXPECT_EQ(unit.declaredInputs, 29);
  EXPECT_EQ(unit.declaredDerivatives, 0);
  EXPECT_EQ(unit.declaredOutputs, 25);
  EXPECT_EQ(unit.iterationMode, 1);
  // The model asks for no stored values, so nothing is carried from step to step through the
  // kernel's store.
  EXPECT_TRUE(unit.staticStore.empty());
  // One code for each of the 29 declared inputs, in input order: the twentieth, DM1, belongs to
  // the fraction of outside air. Moving an input means moving its code here and its index in the
  // checks below.
  EXPECT_EQ(unit.inputUnits,
            (std::vector<std::string>{"TE1", "MF1", "TE1", "DM1", "PC1", "PR4", "PR4", "TE1", "DM1", "PC1",
                                      "PR4", "PR4", "TE1", "MF1", "CF1", "CF1", "CF1", "CF1", "CF1", "DM1",
                                      "TE1", "TE1", "UA1", "UA1", "DM1", "DM1", "DM1", "DM1", "PR4"}));
  EXPECT_EQ(unit.outputUnits,
            (std::vector<std::string>{"TE1", "MF1", "TE1", "DM1", "PC1", "MF1", "PR4", "TE1", "MF1",
                                      "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "DM1", "DM1",
                                      "PW1", "TE1", "MF1", "PW1", "PW1", "PW1", "PW1"}));
  EXPECT_TRUE(u.h.checkDeclarations());
}

TEST(WaterAirHeatPumpChecks, EachParameterAtTheStartTime) {
  struct Case {
    int index;
    double value;
    const char* message;  // nullptr: accepted
  };
  // Each row changes one parameter of a deck that otherwise passes. Whole-number parameters are
  // judged after the offset and truncation: 9.85 becomes 9.95 and then 9, below the limit of 10,
  // while 9.95 becomes 10.05 and then 10. In the same way 0.85 counts as 0 and 0.95 as 1. The
  // texts are compared character for character, so a change of wording in the model has to be
  // repeated here.
  const std::vector<Case> cases = {
      {1, 2.95, "The mode must be 1 or 2."},  // plus 0.1, truncated: 3
      {1, 0.85, "The mode must be 1 or 2."},
      {1, 0.95, nullptr},
      {1, 2, nullptr},
      {2, 9.85, "The logical unit number for the file with the cooling performance data cannot be less than 10."},
      {2, 9.95, nullptr},
      {3, 0, "The logical unit number for the file with the heating performance data cannot be less than 10."},
      {4, 5, "The logical unit number for the file with the cooling correction data cannot be less than 10."},
      {5, 9, "The logical unit number for the file with the heating correction data cannot be less than 10."},
      {6, 0.85, "The number of water flow steps cannot be less than 1."},
      {6, 0.95, nullptr},
      {7, 0, "The number of water temperature steps in cooling cannot be less than 1."},
      {8, 0, "The number of water temperature steps in heating cannot be less than 1."},
      {9, 0, "The number of wet bulb steps steps cannot be less than 1."},
      {10, 0, "The number of dry bulb steps in cooling cannot be less than 1."},
      {11, -1, "The number of dry bulb steps in heating cannot be less than 1."},
      {12, 0, "The number of air flow steps in cooling cannot be less than 1."},
      {13, 0, "The number of air flow steps in heating cannot be less than 1."},
      // The density and the specific heats divide the computation: 0 is refused like a negative.
      {14, 0, "The density of the liquid stream must be greater than 0."},
      {14, -1, "The density of the liquid stream must be greater than 0."},
      {15, 0, "The specific heat of the liquid stream must be greater than 0."},
      {16, 0, "The specific heat of the dhw stream must be greater than 0."},
      {17, -1, "The blower power cannot be negative."},
      {17, 0, nullptr},
      {18, -1, "The controller power cannot be negative."},
      {19, -1, "The capacity of the stage 1 auxiliary heater cannot be negative."},
      {20, -0.5, "The capacity of the stage 2 auxiliary heater cannot be negative."},
      {20, 0, nullptr},
      {21, 0, "The total airflow rate must be greater than 0."},
      {22, 0, "The rated total cooling capacity must be greater than 0."},
      {23, 0, "The rated sensible cooling capacity must be greater than 0."},
      {24, 0, "The rated cooling power must be greater than 0."},
      {25, -1, "The rated heating capacity must be greater than 0."},
      {26, 0, "The rated heating power must be greater than 0."},
      {27, 0, "The rated airflow rate must be greater than 0."},
      {28, 0, "The rated liquid flow rate must be greater than 0."},
  };
  for (const Case& c : cases) {
    Deck deck;
    // The deck is indexed by parameter number, the same number the message must carry.
    deck[c.index] = c.value;
    Unit u(deck);
    const bool ok = u.h.initialize();
    // Exactly one report or none: a single bad parameter must not set off another check as well.
    const auto expected = c.message ? std::vector<Report>{{c.index, c.message}} : std::vector<Report>{};
    EXPECT_EQ(reports(u.h, Message::Subject::Parameter), expected) << c.index << " = " << c.value;
    // A refused parameter must also make the initialization fail, not only leave a message.
    EXPECT_EQ(ok, c.message == nullptr) << c.index << " = " << c.value;
  }
}

TEST(WaterAirHeatPumpChecks, StartTimeOutputsFollowTheInputsWhateverTheChecksFound) {
  for (bool badDeck : {false, true}) {
    Deck deck;
    if (badDeck) {
      // The mode, the liquid density and the total airflow rate, each outside its limit, make the
      // three reports counted below.
      deck[1] = 5;
      deck[14] = 0;
      deck[21] = 0;
    }
    Inputs in;
    // Neither flow rate may appear at the start time: the flow outputs are expected to be 0
    // although the liquid and the hot water both flow. Input 7, the damper drop, does count, since
    // it lowers the outlet pressure.
    in[2] = 1500;
    in[7] = 0.02;
    in[14] = 300;
    Unit u(deck, {}, in);
    // The result is not asserted, because the bad deck fails here and its outputs are still to be
    // compared.
    u.h.initialize();
    EXPECT_EQ(reports(u.h, Message::Subject::Parameter).size(), badDeck ? 3u : 0u);
    // Starts with 25 zeros and fills in the six outputs that follow an input. The k constants are
    // output numbers counted from 1, hence the -1. The powers and flows stay 0, so comparing the
    // whole vector also catches an output set by mistake.
    std::vector<double> expected(25, 0.0);
    expected[kLiquidOut - 1] = 20;
    expected[kAirOut - 1] = 24;
    expected[kAirHumidity - 1] = 0.009;
    expected[kAirRH - 1] = 50;
    expected[kAirPressure - 1] = 0.98;  // the return air after its damper
    expected[kDhwOut - 1] = 45;
    EXPECT_EQ(u.h.outputs(1), expected) << badDeck;
  }
}

TEST(WaterAirHeatPumpChecks, EachInputAtAnIterationSetsNoOutput) {
  struct Case {
    int index;
    double value;
    const char* message;      // nullptr: accepted
    const char* also = nullptr;  // a second report of the next input
  };
  // Each row changes one input. The limits themselves are accepted: a relative humidity of 100, in
  // percent, and an outside-air fraction of 1 both pass, and only values beyond them are refused.
  // A damper drop is tried twice, once below 0 and once above the pressure it is taken from.
  const std::vector<Case> cases = {
      {2, -1, "The inlet fluid flow rate is negative."},
      {4, -0.001, "The return air humidity ratio is negative."},
      {4, 1.01, "The return air humidity ratio is greater than 1."},
      {5, -1, "The return air relative humidity is negative."},
      {5, 100, nullptr},
      {5, 100.5, "The return air relative humidity is greater than 1."},
      // A negative pressure is also below its damper's drop of 0.
      {6, -1, "The return air pressure is negative.",
       "The return air damper pressure drop is greater than the return air pressure."},
      {7, -0.01, "The return air damper pressure drop is negative."},
      {7, 1.1, "The return air damper pressure drop is greater than the return air pressure."},
      {9, -0.001, "The fresh air humidity ratio is negative."},
      {9, 2, "The fresh air humidity ratio is greater than 1."},
      {10, -5, "The fresh air relative humidity is negative."},
      {10, 101, "The fresh air relative humidity is greater than 1."},
      {11, -0.5, "The fresh air pressure is negative.",
       "The fresh air damper pressure drop is greater than the fresh air pressure."},
      {12, -0.1, "The fresh air damper pressure drop is negative."},
      {12, 1.5, "The fresh air damper pressure drop is greater than the fresh air pressure."},
      {14, -1, "The inlet dhw flow rate is negative."},
      {20, -0.1, "The fraction of outside air is negative."},
      {20, 1.1, "The fraction of outside air is greater than 1."},
      {20, 1, nullptr},
      {23, -1, "The desuperheater UA in cooling is negative."},
      {24, -1, "The desuperheater UA in heating is negative."},
      {25, -1, "The fraction of the rated cooling power is negative."},
      {26, -1, "The fraction of the rated cooling capacity is negative."},
      {27, -1, "The fraction of the rated heating power is negative."},
      {28, -1, "The fraction of the rated heating capacity is negative."},
      {29, -0.3, nullptr},  // a pressure drop through the unit is negative
  };
  for (const Case& c : cases) {
    // A new unit for each row, so messages and outputs of earlier rows cannot mix with this one's.
    Unit u;
    ASSERT_TRUE(u.h.initialize());
    // The outputs as the start time left them, copied before the iteration runs.
    const std::vector<double> before = u.h.outputs(1);
    Inputs in;
    // Calls for cooling, so that an accepted row has something to compute and its outputs move
    // away from the start-time values. The row's own value is set afterwards and would win if both
    // named the same input.
    in[15] = 1;  // cooling
    in[c.index] = c.value;
    const auto& o = u.run(in);
    auto expected = c.message ? std::vector<Report>{{c.index, c.message}} : std::vector<Report>{};
    // The second report carries the index of the damper drop, which directly follows its pressure:
    // 6 is followed by 7, and 11 by 12.
    if (c.also) expected.emplace_back(c.index + 1, c.also);
    EXPECT_EQ(reports(u.h, Message::Subject::Input), expected) << c.index << " = " << c.value;
    if (c.message) {
      // Exact equality over the whole vector: a refused input must stop the iteration before any
      // output changes.
      EXPECT_EQ(o, before) << c.index;
    } else {
      // Looks at messages of every subject, so an accepted value may not even cause a warning.
      EXPECT_TRUE(u.h.messages().empty()) << c.index << " = " << c.value;
      EXPECT_NE(o, before) << c.index;
    }
  }
}

TEST(WaterAirHeatPumpChecks, ADamperDropEqualToItsPressurePassesTheChecks) {
  Unit u;
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  // The check refuses only a drop greater than the pressure. With both equal, the fresh air is
  // left with a pressure of 0 after its damper, and the inputs must still be accepted.
  in[12] = in[11];
  u.run(in);
  EXPECT_TRUE(reports(u.h, Message::Subject::Input).empty());
}

TEST(WaterAirHeatPumpChecks, EndOfStepAndLastCallsSetNoOutput) {
  Unit u;
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[16] = 1;
  u.run(in);
  // A copy, taken while the outputs belong to the inputs set above.
  const std::vector<double> computed = u.h.outputs(1);
  // Puts the default inputs back, so that a model which computed again at the end of the step or
  // at the last call would show different outputs. With unchanged inputs the comparison could not
  // tell.
  u.h.setInputs(1, Inputs{}.values);
  u.h.endOfStep(1);
  u.h.lastCall();
  EXPECT_EQ(u.h.outputs(1), computed);
}

}  // namespace ZOQ_UNITY_ID
