// The shared frame of the query-style routines, driven through the stand-in kernel by a small probe
// model that records which of its phases ran.
#include "pipes_heatpumps/common/query_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zoqtestkit/harness.h"

namespace ZOQ_UNITY_ID {

namespace frame = soilcomp::frame;
using zoq::testkit::CallFlags;
using zoq::testkit::CallKind;
using zoq::testkit::Harness;
using zoq::testkit::Message;

// Parameters: 1 a count (stored values), 2..4 must be above 0. Input 1 must not be negative.
// Outputs: 1 input x parameter 2, 2 the count, 3 the unit whose parameters the model last read.
struct ProbeModel {
  // Each phase appends its name, so a test reads both which phases ran and in what order. Tests
  // clear it to look at a single call.
  std::vector<std::string> log;
  // Set together with factor and put out as output 3, which shows whose parameters the shared
  // state holds.
  int rereadUnit = 0;
  double factor = 0;

  void firstCall(const frame::CallContext&) {
    log.push_back("first");
    static constexpr std::array<std::string_view, 1> inputs{"TE1"};
    static constexpr std::array<std::string_view, 3> outputs{"TE1", "DM1", "DM1"};
    // The stored count comes from parameter 1 through the whole-number rule, so 2.95 asks for
    // three values.
    frame::declareSizes({.parameters = 4, .inputs = 1, .outputs = 3, .storedStatic = frame::wholeParameter(1)});
    frame::declareUnitCodes(inputs, outputs);
  }
  bool startTime(const frame::CallContext& call) {
    log.push_back("start");
    // The three conditions go in as one group so that each failing one gets its own message. On
    // failure the phase ends before the parameters are read and before output 1 is set.
    if (frame::parameterGroupFails({{frame::parameter(2) <= 0, 2, "Parameter two must be greater than 0."},
                                    {frame::parameter(3) <= 0, 3, "Parameter three must be greater than 0."},
                                    {frame::parameter(4) <= 0, 4, "Parameter four must be greater than 0."}})) {
      return false;
    }
    readParameters(call);
    frame::setOutput(1, 0);
    return true;
  }
  // Refreshes the shared state without repeating the start-time checks or touching an output.
  bool rereadParameters(const frame::CallContext& call) {
    log.push_back("reread");
    readParameters(call);
    return true;
  }
  void iterate(const frame::CallContext&) {
    log.push_back("iterate");
    const double x = frame::input(1);
    // Leaves before the first setOutput, so a refused input keeps the outputs of the previous
    // call.
    if (frame::inputGroupFails({{x < 0, 1, "The input is negative."}})) return;
    frame::setOutput(1, x * factor);
    frame::setOutput(2, frame::wholeParameter(1));
    frame::setOutput(3, rereadUnit);
  }
  void endOfStep(const frame::CallContext&) { log.push_back("end"); }
  void lastCall(const frame::CallContext&) { log.push_back("last"); }

  // Used by both the start time and the re-read, so factor and rereadUnit always change together
  // and describe the same unit.
  void readParameters(const frame::CallContext& call) {
    factor = frame::parameter(2);
    rereadUnit = call.unit;
  }
};

// One instance serves every unit of the type. Its members belong to the unit that last read its
// parameters, and the tests with two units depend on this.
ProbeModel probe;

// The routine takes no arguments, so the model it drives has to be reachable as a global.
extern "C" void PROBE_TYPE(void) { frame::dispatchQueryCall(probe); }

class QueryFrame : public ::testing::Test {
 protected:
  // The probe outlives each test, so its log and its parameters are reset here.
  void SetUp() override { probe = {}; }
  Harness h{0.0, 10.0, 1.0};
};

TEST_F(QueryFrame, AsksTheKindsOfCallInTheirFixedOrder) {
  struct Case {
    CallFlags flags;
    const char* phase;  // "" when the model is not called (version signing)
  };
  // Most rows raise several flags at once, and the expected phase is the one that must win:
  // version signing, then last call, end of step, first call, start time and re-read. Each of the
  // first rows drops the winner of the row before.
  const std::vector<Case> cases = {
      {{.versionSigning = true, .firstCall = true, .startTime = true, .endOfStep = true, .lastCall = true}, ""},
      {{.firstCall = true, .startTime = true, .endOfStep = true, .lastCall = true}, "last"},
      {{.firstCall = true, .startTime = true, .endOfStep = true}, "end"},
      {{.firstCall = true, .startTime = true, .reReadParameters = true}, "first"},
      {{.startTime = true, .reReadParameters = true}, "start"},
      {{.reReadParameters = true}, "reread"},
  };
  h.addQueryUnit(1, 901, PROBE_TYPE, {2, 1, 1, 1}, {1});
  for (const Case& c : cases) {
    probe.log.clear();
    h.callWithFlags(1, c.flags);
    // Only the first phase is compared, since a re-read goes on to iterate in the same call. An
    // empty log stands for a call that never reached the model.
    const std::string first = probe.log.empty() ? "" : probe.log.front();
    EXPECT_EQ(first, c.phase);
  }
}

TEST_F(QueryFrame, VersionSigningSetsOnlyTheVersion) {
  auto& unit = h.addQueryUnit(1, 901, PROBE_TYPE, {2, 1, 1, 1}, {1});
  h.signVersions();
  EXPECT_EQ(unit.typeVersion, 17);
  // Still -1 because signing must return before the model declares its sizes.
  EXPECT_EQ(unit.declaredParameters, -1);
  EXPECT_EQ(unit.declaredOutputs, -1);
  EXPECT_TRUE(probe.log.empty());
}

TEST_F(QueryFrame, FirstCallDeclaresSizesModeAndUnitCodes) {
  auto& unit = h.addQueryUnit(1, 901, PROBE_TYPE, {2.95, 1, 1, 1}, {1});
  h.signVersions();
  h.firstCalls();
  EXPECT_EQ(unit.declaredParameters, 4);
  EXPECT_EQ(unit.declaredInputs, 1);
  EXPECT_EQ(unit.declaredDerivatives, 0);
  EXPECT_EQ(unit.declaredOutputs, 3);
  EXPECT_EQ(unit.iterationMode, 1);
  EXPECT_EQ(unit.staticStore.size(), 3u);
  EXPECT_EQ(unit.declaredDynamic, 0);
  EXPECT_EQ(unit.inputUnits, (std::vector<std::string>{"TE1"}));
  EXPECT_EQ(unit.outputUnits, (std::vector<std::string>{"TE1", "DM1", "DM1"}));
  EXPECT_TRUE(h.checkDeclarations());
}

TEST(WholeNumber, AddsTheOffsetAndTruncatesTowardZero) {
  struct Case {
    double value, offset;
    int expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Truncation toward zero after adding the offset treats negatives differently: -2.0 moves just
  // above -2 and gives -1, and -1.0 gives 0. Values beyond the range of int go to its nearest
  // limit and NaN gives 0, cases in which a bare C++ conversion would be undefined.
  const std::vector<Case> cases = {
      {1.95, frame::kWholeNumberOffset, 2}, {2.85, frame::kWholeNumberOffset, 2},
      {-0.5, frame::kWholeNumberOffset, 0}, {0.95, frame::kWholeNumberOffset, 1},
      {0.85, frame::kWholeNumberOffset, 0}, {7.0, frame::kWholeNumberOffset, 7},
      {-1.0, frame::kWholeNumberOffset, 0}, {-2.0, frame::kWholeNumberOffset, -1},
      {2.5, frame::kRoundingOffset, 3},     {2.45, frame::kRoundingOffset, 2},
      {-0.9, frame::kRoundingOffset, 0},    {1e12, frame::kWholeNumberOffset, std::numeric_limits<int>::max()},
      {-inf, frame::kWholeNumberOffset, std::numeric_limits<int>::min()},
      {std::nan(""), frame::kWholeNumberOffset, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(frame::wholeNumber(c.value, c.offset), c.expected) << c.value;
}

TEST_F(QueryFrame, EveryFailureOfAGroupIsReportedBeforeTheErrorQuery) {
  // Parameters 2, 3 and 4 all break their limit, so a frame that stopped at the first failure
  // would report index 2 alone.
  h.addQueryUnit(1, 901, PROBE_TYPE, {2, 0, -1, 0}, {1});
  EXPECT_FALSE(h.initialize());
  std::vector<int> indexes;
  for (const Message& m : h.messages()) {
    EXPECT_EQ(m.subject, Message::Subject::Parameter);
    EXPECT_EQ(m.severityWord, "Fatal");
    indexes.push_back(m.index);
  }
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(h.messages()[1].text, "Parameter three must be greater than 0.");
}

TEST_F(QueryFrame, ABadInputIsReportedAndNoOutputIsSet) {
  h.addQueryUnit(1, 901, PROBE_TYPE, {2, 3, 1, 1}, {-1});
  ASSERT_TRUE(h.initialize());
  h.step();
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0].subject, Message::Subject::Input);
  EXPECT_EQ(h.messages()[0].index, 1);
  EXPECT_EQ(h.messages()[0].text, "The input is negative.");
  // A completed iteration would have put the count, 2, here.
  EXPECT_EQ(h.output(1, 2), 0.0);
}

TEST_F(QueryFrame, EachUnitComputesWithItsOwnParameters) {
  h.addQueryUnit(1, 901, PROBE_TYPE, {2, 3, 1, 1}, {2});
  h.addQueryUnit(2, 901, PROBE_TYPE, {5, 10, 1, 1}, {2});
  ASSERT_TRUE(h.initialize());
  h.step();
  // 2 x 3 for unit 1 and 2 x 10 for unit 2, although both run through the same probe within one
  // step.
  EXPECT_EQ(h.output(1, 1), 6.0);
  EXPECT_EQ(h.output(2, 1), 20.0);
  EXPECT_EQ(h.output(2, 2), 5.0);
}

TEST_F(QueryFrame, ACallForAnotherUnitRebuildsEvenWithoutTheKernelsReRead) {
  h.addQueryUnit(1, 901, PROBE_TYPE, {2, 3, 1, 1}, {2});
  h.addQueryUnit(2, 901, PROBE_TYPE, {2, 10, 1, 1}, {2});
  ASSERT_TRUE(h.initialize());  // the shared state now holds unit 2's parameters
  probe.log.clear();
  h.callWithFlags(1, {});       // an iteration without the re-read flag
  // No flag asks for the re-read; the frame does it because the call is for a different unit than
  // the last. Without it output 1 would be 2 x 10 = 20 instead of 6.
  EXPECT_EQ(probe.log, (std::vector<std::string>{"reread", "iterate"}));
  EXPECT_EQ(h.output(1, 1), 6.0);
  EXPECT_EQ(h.output(1, 3), 1.0);
  probe.log.clear();
  h.callWithFlags(1, {});       // the same unit again: nothing to rebuild
  EXPECT_EQ(probe.log, (std::vector<std::string>{"iterate"}));
}

TEST_F(QueryFrame, MessagesGoOutWithTheSeverityUnitAndType) {
  h.addQueryUnit(4, 901, PROBE_TYPE, {2, 3, 1, 1}, {2});
  struct MessageModel {
    static void routine() {
      const frame::CallContext call = frame::readCallContext();
      frame::reportMessage(call, frame::kWarning, "The probe has something to say.");
    }
  };
  auto& unit = h.unit(4);
  // The unary plus turns the captureless lambda into a plain function pointer, which the cast
  // needs. Replacing the address makes the next call of unit 4 run this routine instead of the
  // probe.
  unit.routine.address = reinterpret_cast<void*>(+[]() { MessageModel::routine(); });
  h.iterate(4);
  ASSERT_EQ(h.messages().size(), 1u);
  const Message& m = h.messages()[0];
  EXPECT_EQ(m.text, "The probe has something to say.");
  EXPECT_EQ(m.severityWord, "Warning");
  EXPECT_EQ(m.unit, 4);
  EXPECT_EQ(m.type, 901);
  // A warning must reach the message list without counting as an error.
  EXPECT_FALSE(h.errorFound());
}

}  // namespace ZOQ_UNITY_ID
