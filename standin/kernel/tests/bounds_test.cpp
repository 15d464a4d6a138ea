// Every index a component passes is checked: out of range is a Fatal message and nothing is written.
#include <climits>
#include <vector>

#include "kernel_test_support.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

// Brings getters and setters to one signature, so a single loop can drive them all with the same
// bad indices.
struct IndexedRoutine {
  const char* name;
  std::function<double(zoq_int)> call;  // the value read, or 0 for a setter
};

// Gives unit 1 four arrays with distinct contents: outputs 101 to 103 and stored values 201 to 204
// are set here, while parameters and inputs are already present after the base SetUp. A value
// taken from the wrong array or the wrong slot therefore shows in its number.
class Bounds : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    inCall([] {
      const zoq_int outputs = 3, stored = 4, none = 0;
      // The sizes come before the values, because the setters check each index against the size
      // declared so far.
      SETNUMBEROFOUTPUTS(&outputs);
      SETNUMBERSTOREDVARIABLES(&stored, &none);
      for (zoq_int i = 1; i <= 3; ++i) {
        const double v = 100.0 + i;
        SETOUTPUTVALUE(&i, &v);
      }
      for (zoq_int i = 1; i <= 4; ++i) {
        const double v = 200.0 + i;
        SETSTATICARRAYVALUE(&i, &v);
      }
    });
    ASSERT_FALSE(h.errorFound());
  }

  // Compares whole vectors, so an array that grew or shrank fails as well as one with a changed
  // value.
  void expectUntouched() {
    EXPECT_EQ(h.unit(1).parameters, (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(h.unit(1).inputs, (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(h.outputs(1), (std::vector<double>{101, 102, 103}));
    EXPECT_EQ(h.unit(1).staticStore, (std::vector<double>{201, 202, 203, 204}));
  }
};

TEST_F(Bounds, InRangeIndicesReachTheUnitsValues) {
  double p2 = 0, i1 = 0, o3 = 0, s4 = 0;
  inCall([&] {
    const zoq_int one = 1, two = 2, three = 3, four = 4;
    p2 = ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&two);
    i1 = ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(&one);
    o3 = ZOQMIXFUNCTIONS_mp_GETOUTPUTVALUE(&three);
    s4 = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&four);
  });
  EXPECT_EQ(p2, 2.5);
  EXPECT_EQ(i1, 10.0);
  EXPECT_EQ(o3, 103.0);
  EXPECT_EQ(s4, 204.0);
  EXPECT_FALSE(h.errorFound());
}

TEST_F(Bounds, StaticValuesLastAcrossCallsAndSteps) {
  // Two steps lie between the write in SetUp and the read below; a store cleared at each call or
  // step would lose the 202.
  h.step();
  h.step();
  double kept = 0;
  inCall([&] {
    const zoq_int two = 2;
    kept = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&two);
  });
  EXPECT_EQ(kept, 202.0);
}

// A unit may declare its store again within a call: what it then reaches is the store as resized.
TEST_F(Bounds, AStoreDeclaredAgainInACallIsReachedAtItsNewSize) {
  double kept = 0, last = 0;
  inCall([&] {
    const zoq_int large = 5280711, small = 3, none = 0, two = 2, four = 4;
    const double value = 9;
    SETNUMBERSTOREDVARIABLES(&large, &none);  // grows the store to where it must move
    SETSTATICARRAYVALUE(&large, &value);
    last = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&large);
    // The 202 was written in SetUp, before the store grew, so it reads back only if growing
    // carries the old contents along.
    kept = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&two);
    // Shrinking takes effect at once, within the same call. Index 4 was legal when the call began,
    // so a size remembered from then would let the next write through; instead it is reported
    // against 1..3, and the 204 is gone.
    SETNUMBERSTOREDVARIABLES(&small, &none);
    SETSTATICARRAYVALUE(&four, &value);
  });
  EXPECT_EQ(last, 9.0);
  EXPECT_EQ(kept, 202.0);
  EXPECT_EQ(h.unit(1).staticStore, (std::vector<double>{201, 202, 203}));
  EXPECT_EQ(errorsContaining("index 4 is outside 1..3"), 1);
}

TEST_F(Bounds, OutOfRangeIsFatalAndWritesNothing) {
  const double value = -7;
  const std::vector<IndexedRoutine> routines = {
      {"GETPARAMETERVALUE", [](zoq_int i) { return ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&i); }},
      {"GETINPUTVALUE", [](zoq_int i) { return ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(&i); }},
      {"GETOUTPUTVALUE", [](zoq_int i) { return ZOQMIXFUNCTIONS_mp_GETOUTPUTVALUE(&i); }},
      {"GETSTATICARRAYVALUE", [](zoq_int i) { return ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&i); }},
      {"SETOUTPUTVALUE", [&](zoq_int i) { SETOUTPUTVALUE(&i, &value); return 0.0; }},
      {"SETSTATICARRAYVALUE", [&](zoq_int i) { SETSTATICARRAYVALUE(&i, &value); return 0.0; }},
  };
  // Matched to routines by position: entry 2, for example, is the 3 outputs that GETOUTPUTVALUE
  // may read. A routine added above needs its count at the same place here.
  const zoq_int counts[] = {2, 2, 3, 4, 3, 4};  // of the arrays above, in order
  for (std::size_t r = 0; r < routines.size(); ++r) {
    // Zero and counts[r] + 1 are the nearest illegal indices on either side, 0 and 5 for the four
    // stored values. INT_MIN and INT_MAX catch index arithmetic that would overflow before the
    // range is checked.
    for (zoq_int index : {zoq_int{0}, zoq_int{-1}, counts[r] + 1, zoq_int{INT_MAX}, zoq_int{INT_MIN}}) {
      const std::size_t before = h.messages().size();
      // Starts at 1 so that the 0 expected below must come from the call.
      double got = 1;
      inCall([&] { got = routines[r].call(index); });
      // Exactly one message per bad index; the ASSERT also guards the back() that follows.
      ASSERT_EQ(h.messages().size(), before + 1) << routines[r].name << " " << index;
      const Message& m = h.messages().back();
      EXPECT_EQ(m.severity, Severity::Error);
      EXPECT_EQ(m.unit, 1);
      EXPECT_EQ(m.type, 901);
      EXPECT_NE(m.text.find(routines[r].name), std::string::npos) << m.text;
      EXPECT_NE(m.text.find("index " + std::to_string(index) + " is outside 1.." + std::to_string(counts[r])),
                std::string::npos)
          << m.text;
      EXPECT_EQ(got, 0.0);
      expectUntouched();
    }
  }
}

TEST_F(Bounds, ValuesAskedOutsideACallAreFatal) {
  const zoq_int one = 1;
  // Made without inCall, so there is no current unit to take the value from, and even the legal
  // index 1 gives 0 and a message.
  EXPECT_EQ(ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&one), 0.0);
  const double v = 3;
  SETSTATICARRAYVALUE(&one, &v);
  EXPECT_EQ(errorsContaining("outside a call of a type routine"), 2);
  expectUntouched();
}

// The storage of INFO-array units: n values of unit INFO(1).
class Storage : public KernelTest {
 protected:
  // Unit 2 gets its storage in a call of its own, and the size is set before the values because
  // SETSTORAGEVARS checks its count against it.
  void SetUp() override {
    KernelTest::SetUp();
    h.addInfoUnit(2, 127, infoRoutine, {0, 0, 0}, {0});
    inInfoCall(
        [](zoq_int* info) {
          const zoq_int n = 3;
          const double values[3] = {1, 2, 3};
          SETSTORAGESIZE(&n, info);
          SETSTORAGEVARS(values, &n, info);
        },
        2);
    ASSERT_FALSE(h.errorFound());
  }
};

TEST_F(Storage, KeepsWhatWasStoredAndGivesBackTheFirstN) {
  double first[2] = {0, 0};
  h.step();
  inInfoCall(
      [&](zoq_int* info) {
        // Asking for 2 of the 3 stored values is legal and yields the leading ones, here after a
        // whole step has passed.
        const zoq_int two = 2;
        GETSTORAGEVARS(first, &two, info);
      },
      2);
  EXPECT_EQ(first[0], 1.0);
  EXPECT_EQ(first[1], 2.0);
  EXPECT_FALSE(h.errorFound());
}

TEST_F(Storage, CountsBeyondTheSizeAreFatalAndMoveNothing) {
  // 4 is one more than the stored size, and also the length of buffer, so a copy made in spite of
  // the check stays inside the test's own array.
  for (zoq_int n : {zoq_int{4}, zoq_int{-1}, zoq_int{INT_MAX}}) {
    double buffer[4] = {9, 9, 9, 9};
    inInfoCall(
        [&](zoq_int* info) {
          GETSTORAGEVARS(buffer, &n, info);
          SETSTORAGEVARS(buffer, &n, info);
        },
        2);
    // The count is part of the text searched for, so messages left by earlier rounds are not
    // counted again.
    EXPECT_EQ(errorsContaining("GETSTORAGEVARS: " + std::to_string(n)), 1) << n;
    EXPECT_EQ(errorsContaining("SETSTORAGEVARS: " + std::to_string(n)), 1) << n;
    EXPECT_EQ(buffer[0], 9.0);
    EXPECT_EQ(h.storage(2), (std::vector<double>{1, 2, 3}));
  }
  const zoq_int negative = -2;
  // Built by hand and used outside any call: the storage routines find their unit by INFO(1), not
  // by the call in progress. The rejected size leaves the three values in place.
  zoq_int info[ZOQ_INFO_SIZE] = {2, 127};
  SETSTORAGESIZE(&negative, info);
  EXPECT_EQ(errorsContaining("negative storage size"), 1);
  EXPECT_EQ(h.storage(2).size(), 3u);
}

TEST_F(Storage, InfoNamingNoUnitIsFatal) {
  // No unit 77 was added. Each of the three routines reports it, and v keeps its 5 because the
  // read copies nothing.
  zoq_int info[ZOQ_INFO_SIZE] = {77, 127};
  const zoq_int one = 1;
  double v = 5;
  SETSTORAGESIZE(&one, info);
  SETSTORAGEVARS(&v, &one, info);
  GETSTORAGEVARS(&v, &one, info);
  EXPECT_EQ(errorsContaining("INFO(1) names no unit"), 3);
  EXPECT_EQ(v, 5.0);
}

// The largest static store of the ground models: every value reads back, the last index is reached
// as directly as the first.
TEST_F(KernelTest, AStaticStoreOfFiveMillionValues) {
  constexpr zoq_int kCount = 5280711;
  // One flag collects the result, which spares an expectation for each of the five million values.
  // Comparing with == is sound since i * 0.5 is exact in a double.
  bool allBack = true;
  inCall([&] {
    const zoq_int none = 0;
    SETNUMBERSTOREDVARIABLES(&kCount, &none);
    for (zoq_int i = 1; i <= kCount; ++i) {
      const double v = i * 0.5;
      SETSTATICARRAYVALUE(&i, &v);
    }
  });
  // Reading happens in a second call, so the values must also outlast the call that wrote them.
  inCall([&] {
    for (zoq_int i = 1; i <= kCount; ++i) allBack = allBack && ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&i) == i * 0.5;
    const zoq_int beyond = kCount + 1;
    ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&beyond);
  });
  EXPECT_TRUE(allBack);
  EXPECT_EQ(errorsContaining("is outside 1..5280711"), 1);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
