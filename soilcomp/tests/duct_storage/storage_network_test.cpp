// What the initialisation leaves behind on the default storage: the local solutions fill the
// storage, the networks have their closed forms and closed borders, the means of a uniform field are
// that field, and a later run on a smaller mesh finds nothing of an earlier, larger one.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "duct_storage/global_process.h"
#include "duct_storage/layer_means.h"
#include "duct_storage/periodic_printout.h"
#include "duct_storage/storage_mean.h"
#include "storage_deck.h"

namespace soilcomp::dst::testing {
namespace ZOQ_UNITY_ID {

class StorageNetwork : public StorageRunTest {
 protected:
  void SetUp() override {
    StorageRunTest::SetUp();
    StorageDeck deck;
    deck.conductivity = -1;  // two storage layers from the ground
    deck.layers = {{7.2, 2200, 20}, {9.0, 2500, 50}};
    ASSERT_TRUE(start(deck));
  }
};

TEST_F(StorageNetwork, TheLocalSolutionsFillTheStorage) {
  EXPECT_EQ(s.NSTL, 2);
  EXPECT_EQ(s.NLOC, 6);
  float shares = 0, length = 0;
  for (int n = 1; n <= s.NLOC; ++n) {
    EXPECT_GT(s.VOLOC(n), 0.0f) << n;
    shares += s.VOLOC(n);
    length += s.PLSTL(n);
  }
  EXPECT_NEAR(shares, 1.0f, 1e-6);
  EXPECT_NEAR(length, s.PIPLEN, 1e-4 * s.PIPLEN);
  EXPECT_NEAR(s.PIPLEN, 50 * 40, 1e-3 * 2000);
  EXPECT_NEAR(s.VOLTOT, 27000, 1e-4 * 27000);
  // Every cell of the box belongs to a local solution, and no cell outside it.
  for (int I = 1; I <= IDIM; ++I)
    for (int J = 1; J <= JDIM; ++J) {
      const bool inBox = I >= s.I1ST && I <= s.I2ST && J >= s.J1ST && J <= s.J2ST;
      ASSERT_EQ(s.INVOL(I, J) != 0, inBox) << I << "," << J;
    }
}

TEST_F(StorageNetwork, TheLocalNetworkHoldsTheHeatCapacityOfTheBoreholeRegion) {
  for (int K = 1; K <= s.NSTL; ++K) {
    double capacity = 0;
    for (int i = 2; i <= s.IMAXR; ++i) capacity += 1.0 / s.CINR(i, K);
    EXPECT_NEAR(capacity, s.CRTOT(K), 1e-5 * s.CRTOT(K)) << "layer " << K;
    EXPECT_NEAR(s.CRTOT(K), s.CR(K) * M_PI * (s.RLOC1 * s.RLOC1 - s.RBORE * s.RBORE), 1e-5 * s.CRTOT(K));
    EXPECT_EQ(s.GFRR(1, K), 0.0f);
    EXPECT_EQ(s.GFRR(s.IMAXR1, K), 0.0f);
    EXPECT_NEAR(s.GFRR(3, K), 2 * M_PI * s.RLAMR(K) / std::log(s.RMR(3) / s.RMR(2)), 1e-5 * s.GFRR(3, K));
  }
  // The slower of the two layers sets the time scale of the local transients.
  EXPECT_FLOAT_EQ(s.TSCALE, 0.2f * s.RLOC1 * s.RLOC1 * s.CR(1) / s.RLAMR(1));
}

TEST_F(StorageNetwork, TheGlobalNetworkIsClosedAtTheAxisTheOuterBorderAndTheBottom) {
  for (int J = 2; J <= s.JMAX; ++J) {
    EXPECT_EQ(s.GFR(2, J), 0.0f);
    EXPECT_EQ(s.GFR(s.IMAX1, J), 0.0f);
  }
  for (int I = 2; I <= s.IMAX; ++I) {
    EXPECT_EQ(s.GFZ(I, s.JMAX1), 0.0f);
    // Below the surface the row 1 holds the surface temperature: only the half cell counts.
    EXPECT_NEAR(s.GFZ(I, 2), s.AREAZ(I, 2) / ((s.ZM(2) - s.Z(2)) / s.RLAM(I, 2)), 1e-5 * s.GFZ(I, 2));
  }
  // Two cells of one conductivity below the storage: the conductance between their centres.
  const int J = s.JMAX - 1, I = s.IMAX - 1;
  ASSERT_EQ(s.RLAM(I, J), s.RLAM(I, J - 1));
  EXPECT_NEAR(s.GFZ(I, J), s.AREAZ(I, J) * s.RLAM(I, J) / (s.ZM(J) - s.ZM(J - 1)), 1e-5 * s.GFZ(I, J));
}

TEST_F(StorageNetwork, MeansOfAUniformFieldAreThatField) {
  s.T.fill(12.5f);
  LAYMEA();
  for (int n = 1; n <= s.NLOC; ++n) EXPECT_NEAR(s.TGM(n), 12.5f, 1e-4) << n;
  EXPECT_NEAR(s.TGMEAN, 12.5f, 1e-4);
  // A uniform local field adds itself to the mean storage temperature.
  for (int n = 1; n <= s.NLOC; ++n)
    for (int j = 2; j <= s.IMAXR; ++j) s.TR(n, j) = 2.0f;
  STMEAN();
  EXPECT_NEAR(s.TMSTOR, 14.5f, 1e-4);
}

// Over one global step the heat lost through the storage's faces is the heat that its cells lose
// by conduction, when nothing else moves heat.
TEST_F(StorageNetwork, TheLossesOfAGlobalStepAreTheFlowsThroughTheStorageFaces) {
  for (int I = 1; I <= s.IMAX1; ++I)
    for (int J = 1; J <= s.JMAX1; ++J) s.T(I, J) = s.INVOL(I, J) != 0 ? 30.0f : 8.0f;
  s.TAIRH = s.TAIR = 8.0f;
  s.ETOP1 = s.ESIDE1 = s.EBOT1 = 0.0f;
  double before = 0;
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J) before += s.T(I, J) / s.CIN(I, J);
  GLOFLO();
  GLOTEM();
  double after = 0;
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J) after += s.T(I, J) / s.CIN(I, J);
  const double losses = double(s.ETOP1) + s.ESIDE1 + s.EBOT1;
  EXPECT_GT(s.ETOP1, 0.0f);
  EXPECT_GT(s.ESIDE1, 0.0f);
  EXPECT_GT(s.EBOT1, 0.0f);
  EXPECT_NEAR(before - after, losses, 1e-4 * losses);
}

TEST_F(StorageNetwork, ALaterSmallerMeshFindsNothingOfAnEarlierLargerOne) {
  const int earlierColumns = s.IMAX1, earlierRows = s.JMAX1;
  StorageDeck small;
  small.volume = 2000;
  small.length = 10;
  small.boreholes = 10;
  small.years = 0.2;
  ASSERT_TRUE(start(small));
  ASSERT_LT(s.IMAX1 * s.JMAX1, earlierColumns * earlierRows);
  for (int I = 1; I <= IDIM; ++I)
    for (int J = 1; J <= JDIM; ++J) {
      if (I <= s.IMAX1 && J <= s.JMAX1) continue;
      // The cell properties fill CIN and RLAM over the whole arrays anew; the rest is the reset's.
      for (const GlobalField* f : {&s.T, &s.TOLD, &s.TSF, &s.GFR, &s.GFZ, &s.AREAR, &s.AREAZ, &s.GVOHS, &s.VOL})
        ASSERT_EQ((*f)(I, J), 0.0f) << I << "," << J;
      ASSERT_EQ(s.INVOL(I, J), 0) << I << "," << J;
    }
}

TEST_F(StorageNetwork, TheTimeStampOfARecord) {
  StorageDeck deck;
  deck.print = 1;
  ASSERT_TRUE(start(deck));
  DSTPRT(3725.0f, {{1, 0, 0, 0}, {0.0f, 0.0f, 0.0f, 0.0f}});
  zoq::rt::LogicalUnits::instance().flush(20);
  const auto lines = fileLines(folder / "DST.DAT");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " *DST*" + std::string(20, '*') + "   0Y   0D  1H  125.S " + std::string(28, '*'));
  EXPECT_EQ(lines.back(), " " + std::string(75, '*'));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst::testing
