// Messages keep their severity, subject and unit; "Fatal" in any case sets the error flag for good.
#include "kernel_test_support.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

struct SeverityCase {
  const char* word;
  Severity severity;
};

// The word is matched without regard to case but stored as it was given: "FATAL" arrives padded to
// 10 characters, is kept as "FATAL" and classifies as an Error. The text loses its padding in the
// same way.
TEST_F(KernelTest, SeverityWordsClassifyTheMessage) {
  for (const SeverityCase& c : {SeverityCase{"Fatal", Severity::Error}, SeverityCase{"FATAL", Severity::Error},
                                SeverityCase{"fatal", Severity::Error}, SeverityCase{"Warning", Severity::Warning},
                                SeverityCase{"WARNING", Severity::Warning}, SeverityCase{"Notice", Severity::Notice}}) {
    const std::string text = padded("Something about the unit.", ZOQ_MESSAGE_LENGTH);
    const std::string word = padded(c.word, 10);
    const zoq_int code = -1, unit = 1, type = 901;
    MESSAGES(&code, text.data(), word.data(), &unit, &type, static_cast<zoq_strlen>(text.size()),
             static_cast<zoq_strlen>(word.size()));
    const Message& m = h.messages().back();
    EXPECT_EQ(m.severity, c.severity) << c.word;
    EXPECT_EQ(m.severityWord, c.word);
    EXPECT_EQ(m.text, "Something about the unit.");
    EXPECT_EQ(m.unit, 1);
    EXPECT_EQ(m.type, 901);
  }
  // One message for each of the six cases, although their texts are the same: repeats are not
  // merged.
  EXPECT_EQ(h.messages().size(), 6u);
}

// The order matters: a warning before the error shows that it leaves the flag clear, and a
// warning, a step and a unit's call after it show that nothing resets the flag. The counts at the
// end are therefore 1 error and 2 warnings.
TEST_F(KernelTest, TheErrorFlagIsStickyAndOnlyErrorsSetIt) {
  const zoq_int code = -1, none = -1;
  auto say = [&](const char* severity) {
    const std::string text = padded("text", ZOQ_MESSAGE_LENGTH), word = padded(severity, 7);
    MESSAGES(&code, text.data(), word.data(), &none, &none, ZOQ_MESSAGE_LENGTH, 7);
  };
  say("Warning");
  // Only the lowest bit of the logical is tested, so the checks do not depend on which nonzero
  // value stands for true.
  EXPECT_FALSE(ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1);
  say("FATAL");
  EXPECT_TRUE(ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1);
  say("Warning");
  h.step();
  zoq_logical seenInCall = 0;
  inCall([&] { seenInCall = ZOQMIXFUNCTIONS_mp_ERRORFOUND(); });
  EXPECT_TRUE(seenInCall & 1);
  EXPECT_EQ(Kernel::instance().errorCount(), 1);
  EXPECT_EQ(Kernel::instance().warningCount(), 2);
  // A unit of -1 is kept as given, not replaced by some current unit.
  EXPECT_EQ(h.messages().front().unit, -1);
}

TEST_F(KernelTest, ABadParameterOrInputIsReportedWithItsIndex) {
  // Neither routine is passed a unit or type. Both must come from the call in progress, which is
  // why this runs inside one and expects unit 1 and type 901.
  inCall([] {
    const zoq_int two = 2, one = 1;
    const std::string fatal = "Fatal", text = "The value must be positive.";
    FOUNDBADPARAMETER(&two, fatal.data(), text.data(), static_cast<zoq_strlen>(fatal.size()),
                      static_cast<zoq_strlen>(text.size()));
    // The first report passes texts of exact length, this one blank-padded fields of 12 and 800
    // characters; both must come out trimmed.
    const std::string warning = padded("Warning", 12), other = padded("Out of range; clamped.", 800);
    FOUNDBADINPUT(&one, warning.data(), other.data(), 12, 800);
  });
  ASSERT_EQ(h.messages().size(), 2u);
  const Message& parameter = h.messages()[0];
  EXPECT_EQ(parameter.subject, Message::Subject::Parameter);
  EXPECT_EQ(parameter.index, 2);
  EXPECT_EQ(parameter.severity, Severity::Error);
  EXPECT_EQ(parameter.text, "The value must be positive.");
  EXPECT_EQ(parameter.unit, 1);
  EXPECT_EQ(parameter.type, 901);
  const Message& input = h.messages()[1];
  EXPECT_EQ(input.subject, Message::Subject::Input);
  EXPECT_EQ(input.index, 1);
  EXPECT_EQ(input.severity, Severity::Warning);
  EXPECT_EQ(input.text, "Out of range; clamped.");
  EXPECT_TRUE(h.errorFound());
}

// From a start at 0 with a step of 1, two steps bring the time to 2, which the message must carry
// without being told.
TEST_F(KernelTest, MessagesCarryTheTimeOfTheCall) {
  h.step();
  h.step();
  inCall([] {
    const zoq_int code = -1, unit = 1, type = 901;
    // The lengths 4 and 7 count the characters of "late" and "Warning" without their terminating
    // zeros.
    MESSAGES(&code, "late", "Warning", &unit, &type, 4, 7);
  });
  EXPECT_EQ(h.messages().back().time, 2.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
