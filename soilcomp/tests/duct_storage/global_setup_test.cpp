/*
 * Checks GSETUP, which turns the storage description into derived sizes, mesh, cell properties,
 * insulation resistances and starting temperatures, and CELLPR alone on a small mesh set by hand.
 * Inputs and results share one state record that GSETUP changes in place, so a test that calls it
 * twice sets the example storage again in between.
 */
#include "duct_storage/global_setup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dst_fixture.h"
#include "duct_storage/cell_properties.h"

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

using GlobalSetup = testing::DstTest;

TEST_F(GlobalSetup, TheExampleStorage) {
  GSETUP();
  ASSERT_FALSE(errorFound());
  EXPECT_FLOAT_EQ(s.SY, 3.1536e7f);
  EXPECT_FLOAT_EQ(s.HBORE, 25.0f);
  // The radius of a 25 m high cylinder of 25000 m3; divided by the square root of 100 boreholes it
  // gives RLOC1.
  EXPECT_NEAR(s.RSTOR, 17.841f, 5e-4f);
  EXPECT_NEAR(s.RLOC1, 1.7841f, 5e-5f);
  EXPECT_NEAR(s.BSPAC, 1.7841f / 0.525f, 1e-4f);
  EXPECT_NEAR(s.DXMIN, 0.97085f, 5e-5f);
  // Both widths are the square root of 4 * diffusivity * time, DXMIN over the 259200 s of DTGMAX
  // and DXFAR over the year.
  EXPECT_NEAR(s.DXFAR / s.DXMIN, std::sqrt(3.1536e7f / 259200.0f), 1e-4f);  // one ground: equal diffusivities
  EXPECT_NEAR(s.DXLOC, std::sqrt(4.0f * (2.0f / 2.2e6f) * 2000.0f / 12.0f), 1e-7f);
  EXPECT_EQ(s.GROW, 2.0f);
  EXPECT_EQ(s.GROWL, 1.4f);
  EXPECT_EQ(s.DTGMAX, 259200.0f);
  EXPECT_EQ(s.IMAX1, 15);
  EXPECT_EQ(s.JMAX1, 21);
  EXPECT_EQ(s.JSTT, 5);
  EXPECT_EQ(s.JSTB, 14);
  EXPECT_EQ(s.R(2), 1.0e-10f * s.R(3));
  EXPECT_EQ(s.RM(1), s.R(2));
  for (int j = 1; j <= s.JMAX1; ++j)
    for (int i = 1; i <= s.IMAX1; ++i) {
      // Undisturbed ground: the surface temperature plus the gradient times the depth of the
      // cell's middle.
      EXPECT_EQ(s.T(i, j), 8.0f + s.ZM(j) * 0.03f) << i << "," << j;
      EXPECT_EQ(s.TOLD(i, j), s.T(i, j));
    }
  EXPECT_EQ(s.T(s.IMAX1 + 1, 1), 0.0f);
}

TEST_F(GlobalSetup, BoreholeRegionAndSpacing) {
  s.VSTOR = 3.1415927f * 400.0f * 25.0f;  // radius 20 m
  GSETUP();
  EXPECT_NEAR(s.RLOC1, 2.0f, 1e-5f);
  EXPECT_NEAR(s.BSPAC, 3.8095f, 1e-4f);
}

TEST_F(GlobalSetup, ASlowerSecondStorageLayerNarrowsOnlyTheLocalMesh) {
  GSETUP();
  const float dxmin = s.DXMIN, dxloc = s.DXLOC;
  // The first call turned SY from years into seconds, so a second one on the same state would
  // start from a wrong duration.
  testing::setExampleStorage(s);
  s.NSTL = 2;
  s.THLST(1) = s.THLST(2) = 12.5f;
  s.RLAMR(2) = 1.0f;
  s.CR(2) = 2.2e6f;
  GSETUP();
  EXPECT_EQ(s.DXMIN, dxmin);
  // Half the conductivity at the same heat capacity halves the diffusivity, and the width follows
  // its square root.
  EXPECT_NEAR(s.DXLOC, dxloc / std::sqrt(2.0f), 1e-7f);
}

TEST_F(GlobalSetup, CellsCutByALayerBottomTakeTheSeriesConductivity) {
  // Two layers of 1 and 3 W/(m K) meeting in the middle of the 2 m cell from 1 to 3 m.
  s.IMAX1 = 3;
  s.IMAX = 2;
  s.JMAX = 3;
  s.JMAX1 = 4;
  s.Z(1) = s.Z(2) = 0.0f;
  s.Z(3) = 1.0f;
  s.Z(4) = 3.0f;
  s.NL = 2;
  s.THL(1) = 2.0f;
  s.THL(2) = 1000.0f;
  s.RLAML(1) = 1.0f;
  s.RLAML(2) = 3.0f;
  s.CL(1) = 1.0e6f;
  s.CL(2) = 3.0e6f;
  CELLPR();
  // One metre of each layer in series: 2 / (1/1 + 1/3) = 1.5.
  EXPECT_FLOAT_EQ(s.RLAM(2, 3), 1.5f);
  // Heat capacity takes the mean by thickness, (1e6 + 3e6) / 2, not the series rule.
  EXPECT_FLOAT_EQ(s.CIN(2, 3), 2.0e6f);
  EXPECT_EQ(s.RLAM(2, 2), 1.0f);
  EXPECT_EQ(s.RLAM(IDIM, JDIM), 1.0f);  // beyond the mesh: the first layer's values
  // D holds the depth of a layer's bottom, the running sum of the thicknesses: 2 + 1000.
  EXPECT_EQ(s.D(2), 1002.0f);
}

TEST_F(GlobalSetup, ALayerBottomOnALineCountsInTheCellBelow) {
  s.NL = 2;
  s.THL(1) = 27.0f;  // the storage bottom line
  s.THL(2) = 1000.0f;
  s.RLAML(2) = 1.0f;
  s.CL(2) = 1.0e6f;
  GSETUP();
  EXPECT_EQ(s.RLAM(2, s.JSTB), 2.0f);
  EXPECT_EQ(s.RLAM(2, s.JSTB1), 1.0f);
}

TEST_F(GlobalSetup, SideInsulationOverHalfTheHeight) {
  s.INSMOD = 1;
  s.FRINS = 0.5f;
  s.DINS = 0.2f;
  s.RLAMIS = 0.04f;
  GSETUP();
  const float RINST = 0.2f / 0.04f;
  EXPECT_EQ(s.RINST, RINST);
  const float ZLIM = 2.0f + 12.5f;
  for (int j = s.JSTT; j <= s.JSTB; ++j) {
    float expected = 0.0f;
    if (s.Z(j + 1) < ZLIM) expected = RINST;
    else if (s.Z(j) < ZLIM) expected = RINST * (ZLIM - s.Z(j)) / (s.Z(j + 1) - s.Z(j));
    EXPECT_FLOAT_EQ(s.RISOR(s.ISTR1, j), expected) << j;
  }
  for (int i = 2; i <= s.ISTR; ++i) {
    EXPECT_EQ(s.RISOZ(i, s.JSTT), RINST);
    EXPECT_EQ(s.RISOZ(i, s.JSTB1), 0.0f);
  }
  EXPECT_EQ(s.RISOZ(s.ISTR1, s.JSTT), 0.0f);
}

TEST_F(GlobalSetup, OverlapInsulationReachesBeyondTheStorageRadius) {
  s.INSMOD = 2;
  s.FRINS = 0.2f;  // 5 m beyond the storage edge
  s.DINS = 0.1f;
  s.RLAMIS = 0.04f;
  GSETUP();
  const float RLIM = s.RSTOR + 5.0f;
  int covered = 0;
  for (int i = s.ISTR1; i <= s.IMAX; ++i) {
    if (s.RISOZ(i, s.JSTT) == 0.0f) break;
    ++covered;
    if (s.R(i + 1) >= RLIM) {
      // On top the share goes by ring area, not by width. Here the cell from 21.72 m to 25.61 m is
      // cut at 22.84 m, which leaves 0.27 of 2.5, about 0.68.
      const float ratio = (RLIM * RLIM - s.R(i) * s.R(i)) / (s.R(i + 1) * s.R(i + 1) - s.R(i) * s.R(i));
      EXPECT_FLOAT_EQ(s.RISOZ(i, s.JSTT), 2.5f * ratio);
    } else {
      EXPECT_EQ(s.RISOZ(i, s.JSTT), 2.5f);
    }
  }
  EXPECT_GE(covered, 2);
  EXPECT_EQ(s.RISOR(s.ISTR1, s.JSTT), 0.0f);
}

TEST_F(GlobalSetup, InsulationWithoutFractionOrConductivity) {
  s.INSMOD = 2;
  s.FRINS = 0.0f;
  s.DINS = 0.1f;
  s.RLAMIS = 0.04f;
  GSETUP();
  EXPECT_EQ(s.RISOZ(s.ISTR, s.JSTT), 2.5f);
  // A fraction of zero leaves the lid on the storage itself, with no overlap.
  EXPECT_EQ(s.RISOZ(s.ISTR1, s.JSTT), 0.0f);

  testing::setExampleStorage(s);
  s.INSMOD = 1;
  s.FRINS = 1.0f;
  s.DINS = 0.1f;
  GSETUP();
  // RLAMIS is zero after the reset; the resistance must then be 0, not the infinite value of a
  // division by zero.
  EXPECT_EQ(s.RINST, 0.0f);
  EXPECT_EQ(s.RISOR(s.ISTR1, s.JSTT), 0.0f);
}

TEST_F(GlobalSetup, AMeshLimitLeavesTheTemperaturesUnset) {
  s.NSER = 20;  // twenty rings and a far field of 50 years pass the 26 radial lines
  s.NRLOC = 20;
  s.SY = 50.0f;
  GSETUP();
  EXPECT_TRUE(errorFound());
  // The state started at zero, so this shows that GSETUP ends on the mesh error before it writes
  // temperatures.
  EXPECT_EQ(s.T(2, 2), 0.0f);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
