/*
 * Runs the two line builders, MESH1D and MESHST, on a fixed buffer and compares the coordinates,
 * line counts and subregion boundaries they return. Line numbers count from 1, so line n is
 * element n - 1 of the buffer. The buffer starts out full of a marker value, which shows whether a
 * builder set a line itself and whether it wrote beyond the size it was given. One test chains the
 * builders: the storage mesh ends at a line from which the far field goes on in the same array.
 */
#include "duct_storage/mesh_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

// Whole and negative: it compares exactly as a float and cannot be mistaken for a mesh coordinate,
// none of which is below zero here.
constexpr float kSentinel = -777.0f;

// A line array of NDIM lines followed by sentinels that no builder may touch.
struct LineBuffer {
  // ndim has to stay below 64, or no marked elements are left for tailUntouched() to check.
  explicit LineBuffer(int ndim) : ndim(ndim) { a.fill(kSentinel); }
  int ndim;
  std::array<float, 64> a;
  float* data() { return a.data(); }
  // Both ends are inclusive line numbers: lines(3, 5) copies elements 2, 3 and 4. The range is not
  // checked.
  std::vector<float> lines(int first, int last) const { return {a.begin() + first - 1, a.begin() + last}; }
  bool tailUntouched() const {
    for (std::size_t i = ndim; i < a.size(); ++i)
      if (a[i] != kSentinel) return false;
    return true;
  }
};

// The size assertion leaves only this helper, before the loop could index past the shorter vector.
// The default tolerance of 0 demands exact values.
void expectLines(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance = 0.0f) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "line " << i + 1;
}

struct FillCase {
  const char* name;
  int mode;
  float x0, x1;
  int nout;
  std::vector<float> lines;  // from line 1
};

class Mesh1D : public ::testing::TestWithParam<FillCase> {};

TEST_P(Mesh1D, PlacesTheLinesOfItsMode) {
  const FillCase& c = GetParam();
  LineBuffer A(38);
  int nout = 0;
  MESH1D(c.mode, 38, A.data(), 2, nout, c.x0, c.x1, 0.0f, 1.0f, 0.0f, 2.0f, 1.4f);
  EXPECT_EQ(nout, c.nout);
  expectLines(A.lines(1, nout), c.lines, 1e-6f);
}

// DX = 1 and G = 2 throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mesh1D,
    ::testing::Values(FillCase{"BothEndsTen", 1, 0.0f, 10.0f, 9, {0, 0, 1, 2, 4, 6, 8, 9, 10}},
                      FillCase{"BothEndsShorterThanDx", 1, 0.0f, 0.6f, 3, {0, 0, 0.6f}},
                      FillCase{"BothEndsTwoEqualCells", 1, 0.0f, 1.5f, 4, {0, 0, 0.75f, 1.5f}},
                      FillCase{"BothEndsThreeEqualCells", 1, 0.0f, 2.4f, 5, {0, 0, 0.8f, 1.6f, 2.4f}},
                      FillCase{"BothEndsExactlyThreeDx", 1, 0.0f, 3.0f, 6, {0, 0, 1, 1.5f, 2, 3}},
                      FillCase{"UnknownModeActsAsOne", 7, 0.0f, 10.0f, 9, {0, 0, 1, 2, 4, 6, 8, 9, 10}},
                      FillCase{"SurfaceDownToTen", 3, 10.0f, 0.0f, 7, {0, 0, 3, 6, 8, 9, 10}},
                      FillCase{"SurfaceDownBelowTwoDx", 3, 1.5f, 0.0f, 4, {0, 0, 0.75f, 1.5f}},
                      FillCase{"SurfaceDownBelowDx", 3, 0.5f, 0.0f, 4, {0, 0, 0.25f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh1DFarField, AddsAtLeastTwoLinesAndEndsWithOneHundredMetres) {
  LineBuffer A(26);
  A.a[1] = 0.0f;
  A.a[2] = 5.0f;  // line 3 at X0
  int nout = 0;
  MESH1D(2, 26, A.data(), 3, nout, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f, 1.4f);
  EXPECT_EQ(nout, 5);
  expectLines(A.lines(3, 5), {5.0f, 6.0f, 106.0f});
}

TEST(Mesh1DLocal, TheLastLineIsTheLocalOuterRadius) {
  LineBuffer A(20);
  int nout = 0;
  // Widths 0.1, 0.1, 0.14, 0.196, ... from 0.05: 0.05, 0.15, 0.25, 0.39, 0.586, 0.8604 > 0.7.
  MESH1D(4, 20, A.data(), 2, nout, 0.05f, 0.7f, 0.1f, 0.0f, 0.0f, 2.0f, 1.4f);
  EXPECT_EQ(nout, 7);
  // Exact on purpose: the last line has to be the given radius, not a sum of widths that rounds
  // close to it. The line before it is the midpoint (0.39 + 0.7) / 2 = 0.545.
  EXPECT_EQ(A.a[nout - 1], 0.7f);
  // The remainder 0.114 is narrower than the cell before it: the last two cells are made equal.
  expectLines(A.lines(1, 7), {0, 0.05f, 0.15f, 0.25f, 0.39f, 0.545f, 0.7f}, 1e-6f);
}

TEST(MeshSt, RingsOfEqualAreaAndTheirSubregions) {
  // A storage radius below DX: five rings of one cell each, in the subregions 3 and 2.
  LineBuffer A(26);
  SubregionIndexes irloc{};
  int nout = 0;
  MESHST(21, 26, A.data(), 2, nout, 0.0f, 0.5f, 1.0f, 2.0f, 2, 5, irloc);
  EXPECT_EQ(nout, 7);
  // Entry k is the line where subregion k starts and k - 1 ends: 5 - 2 = 3 cells, then 7 - 5 = 2.
  // The entry after the last boundary stays 0.
  EXPECT_EQ(irloc(1), 2);
  EXPECT_EQ(irloc(2), 5);
  EXPECT_EQ(irloc(3), 7);
  EXPECT_EQ(irloc(4), 0);
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(A.a[1 + i], 0.5f * std::sqrt(i / 5.0f));
}

TEST(MeshSt, OnlyTheOutermostRingIsSplitAndTheFarFieldFollows) {
  LineBuffer A(26);
  SubregionIndexes irloc{};
  int n = 0;
  MESHST(21, 26, A.data(), 2, n, 0.0f, 17.841f, 0.97085f, 2.0f, 3, 6, irloc);
  EXPECT_EQ(n, 9);
  expectLines(A.lines(1, 9), {0, 0, 7.284f, 10.301f, 12.615f, 14.567f, 16.287f, 17.064f, 17.841f}, 5e-4f);
  EXPECT_EQ(irloc(1), 2);
  EXPECT_EQ(irloc(2), 4);
  EXPECT_EQ(irloc(3), 6);
  // Two rings but three cells: the outermost ring, 16.287 to 17.841, is halved at 17.064.
  EXPECT_EQ(irloc(4), 9);

  // n gives the starting line and receives the new count. Widths run 0.971, 0.971, 1.942, 3.883,
  // 7.767, then 100.
  MESH1D(2, 26, A.data(), n, n, 17.841f, 0.0f, 0.0f, 0.97085f, 10.7f, 2.0f, 1.4f);
  EXPECT_EQ(n, 15);
  expectLines(A.lines(10, 15), {18.812f, 19.783f, 21.724f, 25.608f, 33.375f, 133.375f}, 5e-4f);
}

// Meshes that need more lines than the array holds come back with a larger count and leave every
// element past the array as it was.
TEST(MeshLimits, NoBuilderWritesPastItsArray) {
  int nout = 0;
  {
    LineBuffer A(10);
    A.a[2] = 0.0f;
    MESH1D(2, 10, A.data(), 3, nout, 0.0f, 0.0f, 0.0f, 0.01f, 1000.0f, 2.0f, 1.4f);
    EXPECT_GT(nout, 10);
    EXPECT_TRUE(A.tailUntouched());
  }
  {
    LineBuffer A(10);
    MESH1D(1, 10, A.data(), 2, nout, 0.0f, 100.0f, 0.0f, 0.01f, 0.0f, 2.0f, 1.4f);
    EXPECT_EQ(nout, 29);  // the whole mesh's count, known before any line is placed
    EXPECT_TRUE(A.tailUntouched());
  }
  {
    LineBuffer A(10);
    MESH1D(3, 10, A.data(), 2, nout, 100.0f, 0.0f, 0.0f, 0.01f, 0.0f, 2.0f, 1.4f);
    EXPECT_GT(nout, 10);
    EXPECT_TRUE(A.tailUntouched());
  }
  {
    LineBuffer A(10);
    MESH1D(4, 10, A.data(), 2, nout, 0.05f, 10.0f, 0.01f, 0.0f, 0.0f, 2.0f, 1.4f);
    EXPECT_GT(nout, 10);
    EXPECT_TRUE(A.tailUntouched());
  }
  {
    LineBuffer A(10);
    SubregionIndexes irloc{};
    MESHST(21, 10, A.data(), 2, nout, 0.0f, 50.0f, 0.01f, 2.0f, 2, 6, irloc);
    EXPECT_GT(nout, 10);
    EXPECT_TRUE(A.tailUntouched());
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
