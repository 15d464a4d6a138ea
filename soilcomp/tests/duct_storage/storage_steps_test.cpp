// Time steps of a duct storage unit: how a new step is told from an iteration, the resistance of
// the data file, the outputs of every radial subregion and the periodic records of the print-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "duct_storage/initialisation.h"
#include "storage_deck.h"

namespace soilcomp::dst::testing {
namespace ZOQ_UNITY_ID {

class StorageSteps : public StorageRunTest {
 protected:
  std::size_t printedLines(const std::string& start) {
    zoq::rt::LogicalUnits::instance().flush(20);
    const auto lines = fileLines(folder / "DST.DAT");
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
  }
};

StorageInputs injecting() {
  StorageInputs in;
  in.inlet = 40;
  in.flow = 5000;
  return in;
}

// Two years in, steps of 3.6 s are closer than 4-byte seconds can tell apart; each is still a new
// step and adds its heat to the run totals.
TEST_F(StorageSteps, StepsCloserThanFourByteSecondsAreStillNewSteps) {
  StorageDeck deck;
  ASSERT_TRUE(start(deck, 17520 + 1, 0.001, injecting()));
  h->setTime(17520);
  int sameSeconds = 0;
  float previousSeconds = -1;
  float previousTotal = -1;
  for (int n = 1; n <= 60; ++n) {
    h->setTime(17520 + n * 0.001);
    h->iterate(1, 0);
    h->iterate(1, 1);
    h->endOfStep(1);
    ASSERT_FALSE(h->errorFound());
    const float seconds = static_cast<float>(h->time() * 3600.0);
    if (seconds == previousSeconds) ++sameSeconds;
    previousSeconds = seconds;
    if (n > 2) {
      ASSERT_GT(s.EPLUS, previousTotal) << "step " << n;
    }
    previousTotal = s.EPLUS;
  }
  EXPECT_GT(sameSeconds, 5);
}

// A data-file resistance far below the start value stiffens the first local cell: the local
// sub-step shortens with it, and the fields stay between the temperatures that drive them.
TEST_F(StorageSteps, ALowerResistanceFromTheDataFileShortensTheLocalStep) {
  {
    std::ofstream file(folder / "resistance.dat");
    file << "0 1e-4 2e-4 3e-4 4e-4 5e-4 6e-4 7e-4 8e-4 1\n0 10 20 30 1000\n";
    for (int flow = 1; flow <= 10; ++flow)
      for (int temperature = 1; temperature <= 5; ++temperature) {
        const bool edge = flow == 10 || temperature == 5;
        file << (edge ? 0.3 : 0.002) << ' ' << 0.5 << ' ' << (edge ? 0.3 : 0.002) << ' ' << 0.5 << " 5000\n";
      }
  }
  StorageDeck deck;
  deck.selector = -12;
  assigned = {{12, folder / "resistance.dat"}};
  ASSERT_TRUE(start(deck, 8760, 1, injecting()));
  EXPECT_FLOAT_EQ(s.RMPIPE, 0.3f);
  const float initialLimit = s.DTLMAX;
  for (int n = 1; n <= 300; ++n) {
    h->step();
    ASSERT_FALSE(h->errorFound());
    ASSERT_GE(out(1), 8.0) << "hour " << n;
    ASSERT_LE(out(1), 40.0) << "hour " << n;
  }
  EXPECT_NEAR(s.RMPIPE, 0.002f, 1e-6);
  EXPECT_LT(s.DTLMAX, 0.7f * initialLimit);
  EXPECT_EQ(s.DTLMAX, localStepLimit());
}

TEST_F(StorageSteps, EveryRadialSubregionHasItsOutput) {
  ASSERT_TRUE(start(manySubregions(14, 1), 8760, 1, injecting()));
  ASSERT_EQ(h->unit(1).declaredOutputs, 23);
  for (int n = 1; n <= 24; ++n) h->step();
  EXPECT_EQ(out(9), s.TUTMED(0));
  EXPECT_EQ(out(10), s.TUTMED(1));
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(out(10 + k), s.TUTMED(15 - k)) << "output " << 10 + k;
    EXPECT_GT(out(10 + k), 8.0) << "output " << 10 + k;
  }
  // The fluid enters the innermost subregion first: it is the warmest.
  EXPECT_GT(out(10), out(22));
  EXPECT_GT(out(22), out(11));
}

TEST_F(StorageSteps, RecordsComeAtTheirIntervalsAndANewRunPrintsFromItsStart) {
  StorageDeck deck;
  deck.print = 1;
  deck.records = {1, 24, 1, 0, 1, 0, 1, 0};  // DST1 daily, the others at every call
  deck.heatLosses = 1;
  deck.points = {{2, 5, 2}, {2, 5, 30}};
  ASSERT_TRUE(start(deck, 8760, 1, injecting()));
  for (int n = 1; n <= 48; ++n) h->step(2);
  EXPECT_EQ(printedLines(" *DST1* TAIRH="), 2u) << "once at each of 24 h and 48 h, not at every iteration";
  EXPECT_EQ(printedLines(" *DST2* GLOBAL TEMPERATURE FIELD"), 96u);
  EXPECT_EQ(printedLines(" *DST3* GLOBAL HEAT FLOW FIELD"), 96u);
  EXPECT_EQ(printedLines(" *DST4* STEADY FLUX SOLUTION - AMPLITUDES"), 96u);
  EXPECT_EQ(printedLines(" *DST1* POINT  2 RADIUS=  3.28 DEPTH=  2.49 LOCAL RADIUS=****** TEMP="), 2u);
  // At 48 h: DST1 once, the three others at both iterations.
  EXPECT_EQ(printedLines(" *DST*" + std::string(20, '*') + "   0Y   2D  0H    0.S "), 7u);

  ASSERT_TRUE(start(deck, 8760, 1, injecting()));
  for (int n = 1; n <= 24; ++n) h->step();
  EXPECT_EQ(printedLines(" *DST1* TAIRH="), 1u);
  EXPECT_EQ(printedLines(" *DST2* GLOBAL TEMPERATURE FIELD"), 24u);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst::testing
