/*
 * Checks the mesh that GMESH lays over the example storage, its split into vertical subregions and
 * its reports when a mesh outgrows the arrays. The fixture fills the shared state and
 * exampleWidths adds what the global set-up would derive, so GMESH runs alone; results are read
 * from the same state or from the listing. GMESH can write back to its inputs, as it does to
 * NZLOC, so a test that calls it repeatedly must set such values again.
 */
#include "duct_storage/global_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dst_fixture.h"
#include "duct_storage/global_setup.h"

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

using testing::DstTest;

// The mesh widths of the example storage as the global set-up derives them.
void exampleWidths(DstState& s) {
  s.HBORE = 25.0f;
  s.RSTOR = 17.841f;
  s.RLOC1 = 1.7841f;
  s.DXMIN = 0.97085f;
  s.DXFAR = 10.709f;
  s.DXLOC = 0.024618f;
  s.DANN = 3.02f;
  s.GROW = 2.0f;
  s.GROWL = 1.4f;
}

// NZLOC subregions have NZLOC + 1 bounds, given as line numbers; the last one closes the bottom
// subregion.
std::vector<int> subregionBounds(const DstState& s) {
  std::vector<int> bounds;
  for (int c = 1; c <= s.NZLOC + 1; ++c) bounds.push_back(s.JZLOC(c));
  return bounds;
}

class GlobalMesh : public DstTest {
 protected:
  void SetUp() override {
    DstTest::SetUp();
    exampleWidths(s);
  }
};

TEST_F(GlobalMesh, TheExampleStorage) {
  GMESH();
  ASSERT_FALSE(errorFound());
  EXPECT_EQ(s.IMAX1, 15);
  EXPECT_EQ(s.ISTR, 8);
  EXPECT_EQ(s.ISTR1, 9);
  EXPECT_FLOAT_EQ(s.R(9), 17.841f);
  // Beyond the storage the cells are 1, 1, 2, 4 and 8 times DXMIN wide, 15.534 m in all, which
  // passes the 10.709 m of DXFAR; a last cell of 100 m then ends at 133.375 m.
  EXPECT_NEAR(s.R(15), 133.375f, 5e-3f);

  // Three cells above the storage, the 25 m layer between the lines 5 and 15, the far field below.
  EXPECT_EQ(s.JSTT, 5);
  EXPECT_EQ(s.JSTB, 14);
  EXPECT_EQ(s.JSTB1, 15);
  EXPECT_EQ(s.JTZS(1), 5);
  EXPECT_EQ(s.JBZS(1), 14);
  // The layer is filled from both ends with cells of 1, 1, 2 and 4 times DXMIN, 7.767 m a side;
  // the two middle cells share the rest, 4.733 m each.
  const float depths[] = {2.0f, 2.971f, 3.942f, 5.883f, 9.767f, 14.5f, 19.233f, 23.117f, 25.058f, 26.029f, 27.0f};
  for (int j = 5; j <= 15; ++j) EXPECT_NEAR(s.Z(j), depths[j - 5], 1e-3f) << "line " << j;
  EXPECT_EQ(s.JMAX1, 21);
  EXPECT_FLOAT_EQ(s.DBOT, 27.0f);

  EXPECT_FLOAT_EQ(s.RR(2), 0.055f);
  EXPECT_FLOAT_EQ(s.RR(s.IMAXR1), 1.7841f);
  EXPECT_LE(s.IMAXR1, IDIMR);
  // RM is the middle of the cell between lines i and i + 1. The last line has no cell beyond it,
  // so its RM is the line itself.
  for (int i = 2; i < s.IMAX1; ++i) EXPECT_FLOAT_EQ(s.RM(i), (s.R(i) + s.R(i + 1)) * 0.5f);
  EXPECT_EQ(s.RM(s.IMAX1), s.R(s.IMAX1));
  EXPECT_EQ(s.ZM(1), 0.0f);
}

TEST_F(GlobalMesh, VerticalSubregionsOfTheTwentyFiveMetreLayer) {
  const std::vector<std::vector<int>> expected = {{5, 10, 15}, {5, 9, 11, 15}, {5, 8, 10, 12, 15}, {5, 8, 9, 11, 12, 15}};
  for (int nz = 2; nz <= 5; ++nz) {
    s.NZLOC = nz;
    GMESH();
    ASSERT_FALSE(errorFound());
    EXPECT_EQ(subregionBounds(s), expected[nz - 2]) << "NZLOC " << nz;
  }
}

TEST_F(GlobalMesh, MoreSubregionsThanCellsAreReducedToOnePerCell) {
  s.NZLOC = 15;
  GMESH();
  ASSERT_FALSE(errorFound());
  // The layer has ten cells, and GMESH stores the reduced number in the state.
  EXPECT_EQ(s.NZLOC, 10);
  EXPECT_EQ(subregionBounds(s), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(GlobalMesh, ExtraSubregionsGoToTheLayersInTurn) {
  s.NSTL = 2;
  s.THLST(1) = 10.0f;
  s.THLST(2) = 15.0f;
  s.NZLOC = 3;
  GMESH();
  ASSERT_FALSE(errorFound());
  // Both layers get one subregion, and the third goes to the first layer. A bound therefore falls
  // on the line where the layers meet.
  EXPECT_EQ(s.NZLOCS(1), 2);
  EXPECT_EQ(s.NZLOCS(2), 1);
  EXPECT_EQ(s.JZLOC(1), s.JTZS(1));
  EXPECT_EQ(s.JZLOC(3), s.JTZS(2));
  EXPECT_EQ(s.JZLOC(4), s.JBZS(2) + 1);
}

TEST_F(GlobalMesh, TheZoneAboveTheStorage) {
  s.DTOP = 0.0f;
  GMESH();
  EXPECT_EQ(s.JSTT, 2);
  EXPECT_EQ(s.Z(2), 0.0f);

  // A top at the reach of the annual wave is filled from both ends; one deeper from the top only.
  s.DTOP = 10.0f;
  // DTOP equal to DANN still counts as within reach, so the cell at the surface is the smallest.
  s.DANN = 10.0f;
  GMESH();
  EXPECT_NEAR(s.Z(3), 0.97085f, 1e-5f);
  // Now the top lies deeper than the wave reaches: the smallest cell is the one next to the
  // storage, and the one at the surface is wide.
  s.DANN = 9.9f;
  GMESH();
  EXPECT_NEAR(s.Z(s.JSTT) - s.Z(s.JSTT - 1), 0.97085f, 1e-5f);
  EXPECT_GT(s.Z(3), 2.0f);
  ASSERT_FALSE(errorFound());
}

TEST_F(GlobalMesh, FourTimesTheDurationDoublesTheFarField) {
  GMESH();
  const float reach = s.R(s.IMAX1 - 1) - s.RSTOR;
  // Diffusion reach grows with the square root of time, so four times the duration doubles DXFAR.
  s.DXFAR = 2.0f * 10.709f;
  GMESH();
  EXPECT_GT(s.R(s.IMAX1 - 1) - s.RSTOR, 2.0f * 10.709f);
  EXPECT_GT(s.R(s.IMAX1 - 1) - s.RSTOR, reach);
  // The outermost cell keeps its 100 m however far the mesh reaches.
  EXPECT_EQ(s.R(s.IMAX1) - s.R(s.IMAX1 - 1), 100.0f);
}

// Each limit: the largest mesh of the limit is accepted, one line more is reported with its five
// listing lines, and no array is written past its bounds (the sanitizer build runs these too).
struct LimitCase {
  const char* name;
  int limit;
  const char* countLine;   // record 2 with the count
  const char* limitLine;   // record 3
  const char* recompileLine;
  // Reads from the state the line count that the limit applies to.
  int (*count)(const DstState&);
  // Enlarges the mesh with the step, slowly enough that the count does not jump over the limit.
  void (*grow)(DstState&, int step);
};

class MeshLimit : public GlobalMesh, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MeshLimit, TheLastLineWithinTheLimitIsAcceptedOneMoreIsReported) {
  const LimitCase& c = GetParam();
  bool accepted = false;
  for (int step = 0; step < 400; ++step) {
    // Restores the widths that the step before changed, so a mesh depends on its own step alone.
    exampleWidths(s);
    c.grow(s, step);
    GMESH();
    const int n = c.count(s);
    if (!errorFound()) {
      EXPECT_LE(n, c.limit);
      accepted = accepted || n == c.limit;
      continue;
    }
    // A report is valid only after a mesh of exactly the limit has passed, which catches a check
    // that is one line too strict.
    ASSERT_TRUE(accepted) << "no mesh of exactly " << c.limit;
    EXPECT_EQ(n, c.limit + 1);
    const std::vector<std::string> lines = listingLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " ***ERROR***IN TYPE 60");
    EXPECT_EQ(lines[1], c.countLine);
    EXPECT_EQ(lines[2], c.limitLine);
    EXPECT_EQ(lines[3], " IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF");
    EXPECT_EQ(lines[4], c.recompileLine);
    return;
  }
  ADD_FAILURE() << "the limit was never passed";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, MeshLimit,
    ::testing::Values(
        LimitCase{"RadialGlobal", IDIM, " THE NUMBER OF RADIAL GLOBAL MESHES (IMAX1= 27)",
                  " EXCEEDS THE ARRAY DIMENSION FIXED TO IDIM= 26.",
                  " \"IDIM\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.",
                  [](const DstState& s) { return s.IMAX1; },
                  [](DstState& s, int step) {
                    s.NSER = 20;
                    s.NRLOC = 20;
                    s.RSTOR = 40.0f;
                    // Integer division doubles the reach at every fourth step: 1 m for steps 0 to
                    // 3, 2 m for 4 to 7. As cell widths double too, a doubling adds about one
                    // line.
                    s.DXFAR = std::ldexp(1.0f, step / 4);
                  }},
        LimitCase{"VerticalGlobal", JDIM, " THE NUMBER OF VERTICAL GLOBAL MESHES (JMAX1= 39)",
                  " EXCEEDS THE ARRAY DIMENSION FIXED TO JDIM= 38.",
                  " \"JDIM\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.",
                  [](const DstState& s) { return s.JMAX1; },
                  [](DstState& s, int step) {
                    s.NSTL = 3;
                    s.THLST(1) = 5.0f + 0.25f * static_cast<float>(step);
                    s.THLST(2) = 12.0f;
                    s.THLST(3) = 12.0f;
                    // HBORE must stay the sum of the three layers: 29 m at step 0, 30 m at step 4.
                    s.HBORE = s.THLST(1) + 24.0f;
                    s.NZLOC = 3;
                  }},
        LimitCase{"RadialLocal", IDIMR, " THE NUMBER OF RADIAL LOCAL MESHES (IMAXR1= 21)",
                  " EXCEEDS THE ARRAY DIMENSION FIXED TO IDIMR= 20.",
                  " \"IDIMR\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.",
                  [](const DstState& s) { return s.IMAXR1; },
                  [](DstState& s, int step) { s.RLOC1 = 1.0f + 0.1f * static_cast<float>(step); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalMesh, TwentyOneVerticalSubregionsAreReported) {
  // Five layers of 5 m with five cells each.
  s.DTOP = 0.0f;
  s.NSTL = 5;
  for (int k = 1; k <= 5; ++k) s.THLST(k) = 5.0f;
  s.DXMIN = 1.2f;
  // The short far field keeps the vertical lines within JDIM, so the subregion limit is the one
  // reported.
  s.DXFAR = 1.0f;
  s.NZLOC = 21;
  GMESH();
  ASSERT_TRUE(errorFound());
  // With 25 cells, 21 subregions are not cut down to one per cell and do reach the limit check.
  EXPECT_EQ(s.JSTB - s.JSTT + 1, 25);
  const std::vector<std::string> lines = listingLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], " THE NUMBER OF VERTICAL SUBREGIONS (NZLOC= 21)");
  EXPECT_EQ(lines[2], " EXCEEDS THE MAXIMUM ALLOWED (MZLOM1= 20).");
  EXPECT_EQ(lines[4], " \"MAXZLO\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.");

  // Clears the error flag of the first call, which would otherwise hide the result of the second.
  zoq::kernel::Kernel::instance().reset();
  s.NZLOC = 20;
  GMESH();
  EXPECT_FALSE(errorFound());
  EXPECT_EQ(s.JZLOC(21), s.JSTB1);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
