// The checks a component asks of the kernel: TYPECK, RCHECK, LINKCK.
#include "kernel_test_support.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

// Unit 2 has three parameters, one input and no derivatives; these are the deck counts that the
// cases below are measured against.
class Checks : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    h.addInfoUnit(2, 127, infoRoutine, {8, 17, 10}, {5});
  }
  // TYPECK from inside a call of unit 2.
  void typeck(zoq_int code, zoq_int a, zoq_int b, zoq_int c) {
    inInfoCall([&](zoq_int* info) { TYPECK(&code, info, &a, &b, &c); }, 2);
  }
};

// A count of -1 asks for no check of that kind. The complaints are listed in the order in which
// the messages must arrive.
struct CountCase {
  zoq_int inputs, parameters, derivatives;
  std::vector<std::string> complaints;
};

TEST_F(Checks, CodeOneComparesTheDecksCounts) {
  for (const CountCase& c : {CountCase{1, 3, 0, {}}, CountCase{-1, 3, 0, {}},
                             CountCase{2, 3, 0, {"takes 2 inputs but the deck gives 1"}},
                             CountCase{-1, 4, 0, {"takes 4 parameters but the deck gives 3"}},
                             CountCase{1, 3, 1, {"takes 1 derivatives but the deck gives 0"}},
                             CountCase{0, 2, 0, {"takes 0 inputs", "takes 2 parameters"}}}) {
    // Messages pile up over the cases, so each case looks only at those added after this point.
    // The case {0, 2, 0} adds two: 0 inputs against 1, and 2 parameters against 3.
    const std::size_t before = h.messages().size();
    typeck(1, c.inputs, c.parameters, c.derivatives);
    ASSERT_EQ(h.messages().size(), before + c.complaints.size()) << c.inputs << " " << c.parameters;
    for (std::size_t i = 0; i < c.complaints.size(); ++i) {
      const Message& m = h.messages()[before + i];
      EXPECT_NE(m.text.find(c.complaints[i]), std::string::npos) << m.text;
      EXPECT_EQ(m.severity, Severity::Error);
      EXPECT_EQ(m.unit, 2);
      EXPECT_EQ(m.type, 127);
    }
  }
}

// b is handed to TYPECK as the middle one of its three values. With code -4 it names the parameter
// at fault, and 0 there names none, so the message then carries no subject.
struct ErrorCodeCase {
  zoq_int code, b;
  const char* text;
  Message::Subject subject;
};

TEST_F(Checks, EveryOtherCodeIsAnError) {
  for (const ErrorCodeCase& c :
       {ErrorCodeCase{-4, 7, "Parameter 7 is out of its range.", Message::Subject::Parameter},
        ErrorCodeCase{-4, 0, "A parameter is out of its range.", Message::Subject::None},
        ErrorCodeCase{-6, 0, "Only one unit of this type", Message::Subject::None},
        ErrorCodeCase{-2, 0, "A model limit was reached", Message::Subject::None},
        ErrorCodeCase{-9, 0, "code -9", Message::Subject::None}}) {
    typeck(c.code, 0, c.b, 0);
    const Message& m = h.messages().back();
    EXPECT_NE(m.text.find(c.text), std::string::npos) << m.text;
    EXPECT_EQ(m.severity, Severity::Error);
    EXPECT_EQ(m.subject, c.subject);
    if (c.subject == Message::Subject::Parameter) {
      EXPECT_EQ(m.index, c.b);
    }
  }
  // One message for each of the five codes, the unknown -9 included.
  EXPECT_EQ(h.messages().size(), 5u);
  EXPECT_TRUE(h.errorFound());
}

TEST_F(Checks, RcheckRecordsTheCodesAndTheDeckChecksConnections) {
  // A source is a pair of unit and output: input 1 of unit 2 is fed by output 2 of unit 1.
  h.unit(2).inputSources = {{1, 2}};
  inCall([] {
    const zoq_int one = 1, two = 2;
    SETOUTPUTUNITS(&one, "TE1", 3);
    SETOUTPUTUNITS(&two, "PW1", 3);
  });
  inInfoCall(
      [](zoq_int* info) {
        // The output count must be set before RCHECK, which takes from it how many codes to cut
        // from the list. The trailing 3s are the length of one code, so "TE1DM1" yields TE1 and
        // DM1.
        info[ZOQ_INFO_NOUT - 1] = 2;
        RCHECK(info, "TE1", "TE1DM1", 3, 3);
      },
      2);
  EXPECT_EQ(h.unit(2).inputUnits, (std::vector<std::string>{"TE1"}));
  EXPECT_EQ(h.unit(2).outputUnits, (std::vector<std::string>{"TE1", "DM1"}));
  EXPECT_TRUE(h.messages().empty());

  // RCHECK only records codes, which is why there was no message up to here. The comparison is
  // made now, against the units that unit 1 declared for its outputs, and a mismatch is a warning
  // rather than an error.
  Kernel::instance().checkConnectionCodes(h.unit(2));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0].severity, Severity::Warning);
  EXPECT_EQ(h.messages()[0].text, "Input 1 (TE1) is connected to output 2 of unit 1 (PW1).");

  // Output 1 of unit 1 is TE1 and matches. The source {0, 0} names no unit and is passed over, so
  // the count stays at the one earlier warning.
  h.unit(2).inputSources = {{1, 1}};
  Kernel::instance().checkConnectionCodes(h.unit(2));
  h.unit(2).inputSources = {{0, 0}};
  Kernel::instance().checkConnectionCodes(h.unit(2));
  EXPECT_EQ(h.messages().size(), 1u);
}

// A deck that gives more inputs than the type takes is reported by TYPECK; the RCHECK that follows
// passes the type's own code list, which holds codes for the inputs it takes and no more.
TEST_F(Checks, RcheckReadsNoMoreInputCodesThanTheTypeTakes) {
  // The deck now gives three inputs where the type takes one.
  h.setInputs(2, {5, 6, 7});
  // The type's one input code, followed in memory by characters that are none of its codes.
  const char memory[] = "TE1XYZQQQ";
  inInfoCall(
      [&](zoq_int* info) {
        const zoq_int code = 1, inputs = 1, parameters = 3, derivatives = 0;
        // TYPECK has to come first, since its count of 1 limits what RCHECK reads. Going by the
        // deck's 3 inputs would take nine characters and record XYZ and QQQ as codes.
        TYPECK(&code, info, &inputs, &parameters, &derivatives);
        info[ZOQ_INFO_NOUT - 1] = 1;
        RCHECK(info, memory, "TE1", 3, 3);
      },
      2);
  EXPECT_EQ(h.unit(2).inputUnits, (std::vector<std::string>{"TE1"}));
  EXPECT_EQ(errorsContaining("takes 1 inputs but the deck gives 3"), 1);
}

TEST_F(Checks, LinkckReportsTheRoutineThatFailed) {
  inCall([] {
    const zoq_int one = 1, type = 901;
    // The names are passed as fields of 20 characters with their lengths at the end of the call;
    // the message must show them without the padding.
    const std::string routine = padded("TYPE901", 20), callee = padded("INTERPOLATEDATA", 20);
    LINKCK(routine.data(), callee.data(), &one, &type, 20, 20);
  });
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0].text, "Routine TYPE901 could not call INTERPOLATEDATA.");
  EXPECT_EQ(h.messages()[0].severity, Severity::Error);
  EXPECT_EQ(h.messages()[0].type, 901);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
