// The kernel's store at the sizes of the largest grids: declared at the start time, every value
// reachable in constant time.
#include <gtest/gtest.h>

#include <chrono>

#include "ghx_test_decks.h"
#include "horizontal_ghx/ghx_model.h"
#include "zoqtestkit/harness.h"

extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::DeckShape;
using testing::TestDeck;

constexpr int kLargestStore = 5280711;

// A routine that declares the largest store of the model at the start time and writes and reads
// its ends at every call.
extern "C" void largestStoreRoutine() {
  if (ZOQMIXFUNCTIONS_mp_GETISSTARTTIME() & 1) {
    const zoq_int n = kLargestStore, dynamic = 0;
    SETNUMBERSTOREDVARIABLES(&n, &dynamic);
  }
  for (int index : {1, kLargestStore / 2, kLargestStore}) frame::setStored(index, index + frame::stored(index));
}

TEST(GhxLargeStore, TheKernelKeepsTheLargestStore) {
  zoq::testkit::Harness h(0.0, 2.0, 1.0);
  h.addQueryUnit(1, 997, largestStoreRoutine, {});
  h.startTime();
  h.iterate(1);
  EXPECT_EQ(h.unit(1).staticStore.size(), static_cast<std::size_t>(kLargestStore));
  EXPECT_EQ(h.stored(1, kLargestStore), 2.0 * kLargestStore);
  EXPECT_EQ(h.stored(1, 1), 2.0);
  EXPECT_FALSE(h.errorFound());
}

// 100 x 334 x 72 cells with equal node sizes: about 4.8 million stored values.
TestDeck nearlyLargestDeck() {
  TestDeck deck({2, 2, 2, 36});
  const int n = deck.n(), B = deck.B();
  deck.set(n + 11, 0.0).set(n + 12, 0.0);                       // no extensions along x
  deck.set(n + 22, 20.0).set(n + 23, 20.0).set(n + 24, 7.5);    // far fields across, deep earth
  deck.set(B + 39, 1.0);                                         // equal node sizes of 0.125 m
  return deck;
}

TEST(GhxLargeStore, ANearlyLargestUnitStartsStepsAndWritesItsFile) {
  zoq::testkit::Harness h(0.0, 2.0, 1.0);
  const TestDeck deck = nearlyLargestDeck();
  h.addQueryUnit(1, 997, TYPE997, deck.values(), std::vector<double>(kInputCount, 0.0));
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_TRUE(h.initialize()) << h.messages().front().text;
  const auto started = std::chrono::steady_clock::now();
  const SoilGrid& g = ghxStatics().grid;
  EXPECT_EQ(g.NX, 100);
  EXPECT_EQ(g.NY, 334);
  EXPECT_EQ(g.NZ, 72);
  const StoreLayout layout = storeLayout(ghxStatics().parameters, g);
  ASSERT_EQ(h.unit(1).staticStore.size(), static_cast<std::size_t>(layout.NSTORED()));

  h.unit(1).staticStore[layout.soilFinal(100, 334, 72) - 1] = 42.0;
  h.endOfStep(1);
  const auto stepped = std::chrono::steady_clock::now();
  EXPECT_EQ(h.stored(1, layout.soilInitial(100, 334, 72)), 42.0);
  EXPECT_FALSE(h.errorFound());

  using ms = std::chrono::duration<double, std::milli>;
  RecordProperty("start_time_ms", std::to_string(ms(started - begin).count()));
  RecordProperty("end_of_step_ms", std::to_string(ms(stepped - started).count()));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
