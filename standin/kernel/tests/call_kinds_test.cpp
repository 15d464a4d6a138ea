// The call-kind questions answer for the call in progress; a re-read goes to a unit when another
// unit of its routine was called since its own last call.
#include "kernel_test_support.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

// The answers of one call are compared as a whole, so a question wrongly answered yes fails just
// as a missing yes does.
struct Answers {
  bool version, first, start, reread, endOfStep, last;
  int iteration;
  bool operator==(const Answers&) const = default;
};

// Has to run inside a call. Only the lowest bit of each returned logical is tested, so a true
// passed as 1 and one passed as -1 both count as yes.
Answers ask() {
  return {(ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME() & 1) != 0,
          (ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION() & 1) != 0,
          (ZOQMIXFUNCTIONS_mp_GETISSTARTTIME() & 1) != 0,
          (ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS() & 1) != 0,
          (ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP() & 1) != 0,
          (ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION() & 1) != 0,
          ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION()};
}

TEST_F(KernelTest, EachKindOfCallAnswersItsQuestion) {
  struct Case {
    CallKind kind;
    int iteration;
    Answers expected;
  };
  // At most one question is true per kind. An ordinary iteration answers no to all of them and is
  // known by its number, 3 here.
  for (const Case& c : {Case{CallKind::VersionSigning, 0, {true, false, false, false, false, false, 0}},
                        Case{CallKind::FirstCall, 0, {false, true, false, false, false, false, 0}},
                        Case{CallKind::StartTime, 0, {false, false, true, false, false, false, 0}},
                        Case{CallKind::Iteration, 3, {false, false, false, false, false, false, 3}},
                        Case{CallKind::EndOfStep, 0, {false, false, false, false, true, false, 0}},
                        Case{CallKind::LastCall, 0, {false, false, false, false, false, true, 0}}}) {
    Answers got{};
    queryBody() = [&] { got = ask(); };
    h.call(1, c.kind, c.iteration);
    EXPECT_EQ(got, c.expected) << static_cast<int>(c.kind);
  }
}

TEST_F(KernelTest, ReReadWhenAnotherUnitOfTheRoutineWasCalled) {
  // Unit 2 shares type and routine with unit 1, which is what makes a re-read necessary.
  h.addQueryUnit(2, 901, queryRoutine, {9.0}, {});
  std::vector<std::pair<zoq_int, bool>> seen;
  queryBody() = [&] { seen.emplace_back(ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT(), ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS() & 1); };
  h.iterate(1);
  h.iterate(1);
  h.iterate(2);
  h.iterate(2);
  h.iterate(1);
  // In the order 1, 1, 2, 2, 1 the answer is yes at each change of unit, including unit 2's very
  // first call, and no when a unit follows itself. The first call of all has no other unit before
  // it.
  EXPECT_EQ(seen, (std::vector<std::pair<zoq_int, bool>>{{1, false}, {1, false}, {2, true}, {2, false}, {1, true}}));
}

TEST_F(KernelTest, InfoCallsCarryTheCallKindInInfo) {
  h.addInfoUnit(2, 127, infoRoutine, {}, {});
  struct Case {
    CallKind kind;
    int iteration;
    zoq_int call, last, endOfStep;
  };
  // Version signing and the first call appear as -2 and -1 in the call entry, iterations as their
  // own number. The end of a step keeps its iteration number and raises a separate flag; the last
  // call is marked by -1, not 1.
  for (const Case& c : {Case{CallKind::VersionSigning, 0, -2, 0, 0}, Case{CallKind::FirstCall, 0, -1, 0, 0},
                        Case{CallKind::Iteration, 0, 0, 0, 0}, Case{CallKind::Iteration, 2, 2, 0, 0},
                        Case{CallKind::EndOfStep, 1, 1, 0, 1}, Case{CallKind::LastCall, 0, 0, -1, 0}}) {
    std::array<zoq_int, ZOQ_INFO_SIZE> seen{};
    infoBody() = [&](zoq_int* info) { std::copy(info, info + ZOQ_INFO_SIZE, seen.begin()); };
    h.call(2, c.kind, c.iteration);
    // The ZOQ_INFO_ positions count from 1, hence the - 1 for a C++ array.
    EXPECT_EQ(seen[ZOQ_INFO_UNIT - 1], 2);
    EXPECT_EQ(seen[ZOQ_INFO_TYPE - 1], 127);
    EXPECT_EQ(seen[ZOQ_INFO_CALL - 1], c.call);
    EXPECT_EQ(seen[ZOQ_INFO_LAST - 1], c.last);
    EXPECT_EQ(seen[ZOQ_INFO_ENDSTEP - 1], c.endOfStep);
  }
  EXPECT_EQ(Kernel::instance().lastInfoResult(), 1);
}

TEST_F(KernelTest, DeclaredInfoOutputsBeyondTheUsualRoomAreKept) {
  h.addInfoUnit(2, 127, infoRoutine, {}, {});
  // The routine itself declares the count during its call, so room must be made for outputs that
  // were not known when the unit was added.
  infoBody() = [](zoq_int* info) { info[ZOQ_INFO_NOUT - 1] = 2500; };
  h.call(2, CallKind::FirstCall);
  EXPECT_GE(h.outputs(2).size(), 2500u);
}

TEST_F(KernelTest, AnInfoRoutineReadsZeroBeyondTheDecksValues) {
  h.addInfoUnit(2, 127, [](double*, double* inputs, double*, double*, double*, double* parameters, zoq_int*) {
    // The deck gives one parameter and one input, so parameters[2] and inputs[1] lie past its
    // values. The weights keep the terms apart: 4 * 100 + 0 * 10 + 0 gives 400, and a stray value
    // would change the sum.
    return static_cast<zoq_int>(parameters[0] * 100 + parameters[2] * 10 + inputs[1]);
  }, {4.0}, {3.0});
  h.iterate(2);
  EXPECT_EQ(Kernel::instance().lastInfoResult(), 400);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
