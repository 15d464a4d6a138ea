/*
 * Builds soil grids from parameter decks and checks their cell counts, cell sizes, layer rows and
 * refusals. A test changes entries of a deck by index, turns the deck into parameters and gets
 * back a variant: gridOf unwraps the grid, and the table of limits expects the error. On the
 * default deck the sizes are binary fractions, so they are compared exactly; the deck with decimal
 * sizes is compared within a tolerance. In the far fields the cells start small beside the pipes
 * and grow towards the outer edge.
 */
#include "horizontal_ghx/soil_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "ghx_test_decks.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::DeckShape;
using testing::parametersOf;
using testing::TestDeck;

// The test deck: SIZE_MINNODE 0.125 and MULT_NODE 2, so a far field of 4 m takes the sizes 0.125,
// 0.25, 0.5, 1 and then the levelled 1.0625 twice; an extension or a spacing of 0.5 m four cells
// of 0.125; pipe cells 2 x 0.25 = 0.5 m.

SoilGrid gridOf(const TestDeck& deck) {
  const GridResult result = buildSoilGrid(parametersOf(deck));
  if (const auto* error = std::get_if<GridError>(&result)) {
    // The fatal ASSERT macros cannot stand in a function that returns a value, so the failure is
    // recorded here and the caller goes on with a default grid, its later checks adding to the
    // report.
    ADD_FAILURE() << gridErrorMessage(*error);
    return {};
  }
  return std::get<SoilGrid>(result);
}

template <std::size_t N>
std::vector<double> sizes(const std::array<double, N>& list, int count) {
  // The grid's arrays have a fixed length; only the first count slots are compared, and count must
  // not exceed N.
  return std::vector<double>(list.begin(), list.begin() + count);
}

// The sizes 0.125, 0.25, 0.5 and 1 use up 1.875 m of the 4 m. Of the 2.125 m left a full cell of 2
// would leave a sliver of 0.125, so the two are levelled to twice 1.0625.
const std::vector<double> kFarFieldOutward = {0.125, 0.25, 0.5, 1.0, 1.0625, 1.0625};
const std::vector<double> kFarFieldInward = {1.0625, 1.0625, 1.0, 0.5, 0.25, 0.125};
const std::vector<double> kHalfMetre = {0.125, 0.125, 0.125, 0.125};

std::vector<double> joined(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(GhxSoilGrid, SizesOfTheTestDeck) {
  const TestDeck deck;  // 2 layers of 2 pipes, 4 axial nodes of 5 m
  const SoilGrid g = gridOf(deck);
  EXPECT_EQ(g.NX, 24);
  EXPECT_EQ(g.NX_LEFTFAR, 6);
  EXPECT_EQ(g.NX_LEFTEXT, 4);
  EXPECT_EQ(g.NX_RIGHTEXT, 4);
  EXPECT_EQ(g.NX_RIGHTFAR, 6);
  EXPECT_EQ(sizes(g.DX, g.NX),
            joined({kFarFieldInward, kHalfMetre, {5.0, 5.0, 5.0, 5.0}, kHalfMetre, kFarFieldOutward}));

  // From back to front: far field 6, extension 4, pipe 1, spacing 4, pipe 1, extension 4, far
  // field 6, together 26. The spacing stretch is only the gap of 0.5 m between the two pipe cells,
  // not the distance between the pipe centres.
  EXPECT_EQ(g.NY, 26);
  EXPECT_EQ(g.NY_BACKFAR, 6);
  EXPECT_EQ(g.NY_BACKEXT, 4);
  EXPECT_EQ(g.NY_SPACING, 4);
  EXPECT_EQ(g.NY_FRONTEXT, 4);
  EXPECT_EQ(g.NY_FRONTFAR, 6);
  EXPECT_EQ(sizes(g.DY, g.NY),
            joined({kFarFieldInward, kHalfMetre, {0.5}, kHalfMetre, {0.5}, kHalfMetre, kFarFieldOutward}));

  // Rows: 0.75 m above the first pipe row, the pipe rows at 1 and 2 m, 0.5 m between them, then
  // 4 m down to the bottom at 6.25 m.
  EXPECT_EQ(g.NZ, 16);
  EXPECT_EQ(sizes(g.DZ, g.NZ),
            joined({{0.125, 0.25, 0.25, 0.125}, {0.5}, kHalfMetre, {0.5}, kFarFieldOutward}));
  // Row 5 spans 0.75 to 1.25 m and row 10 spans 1.75 to 2.25 m, so the pipe depths of 1 and 2 m
  // are the centres of these rows.
  EXPECT_EQ(g.NZ_PIPE[0], 5);
  EXPECT_EQ(g.NZ_PIPE[1], 10);
  EXPECT_EQ(g.NZ_SOIL[0], 16);  // the bottom lies in the first soil layer
  EXPECT_EQ(g.NZ_SOIL[1], 75);  // the second lies wholly below the grid
  EXPECT_EQ(g.NZ_ABOVEGROUNDWATER, 0);
  EXPECT_EQ(g.NZ_GROUNDWATER, 0);
  EXPECT_EQ(g.NZ_PERIMINSUL, 0);
}

TEST(GhxSoilGrid, SymmetricParametersGiveMirroredSizesThatSumToTheSpans) {
  TestDeck deck({3, 1, 1, 7});
  const int n = deck.n();
  deck.set(5, 14.0).set(10, 1.7);                                     // pipe length, spacing
  deck.set(n + 11, 2.3).set(n + 12, 2.3).set(n + 13, 0.9).set(n + 14, 0.9);  // extensions
  deck.set(n + 20, 6.1).set(n + 21, 6.1).set(n + 22, 5.3).set(n + 23, 5.3);  // far fields
  deck.set(deck.B() + 38, 0.07).set(deck.B() + 39, 1.3);
  const SoilGrid g = gridOf(deck);
  // Equal spans on both sides must give the same sizes read from either end, which catches a
  // stretch that is graded in the wrong direction or levelled at the wrong end.
  for (int i = 1; i <= g.NX; ++i) EXPECT_DOUBLE_EQ(g.DX[i - 1], g.DX[g.NX - i]) << "i " << i;
  for (int j = 1; j <= g.NY; ++j) EXPECT_DOUBLE_EQ(g.DY[j - 1], g.DY[g.NY - j]) << "j " << j;
  const auto sum = [](auto begin, auto end) { return std::accumulate(begin, end, 0.0); };
  EXPECT_NEAR(sum(g.DX.begin(), g.DX.begin() + g.NX), 6.1 + 2.3 + 14.0 + 2.3 + 6.1, 1e-12);
  // Three pipes span two spacings between their centres and half a pipe cell beyond the outer two:
  // 2 x 1.7 + 0.5 = 3.9 m, and 16.3 m with extensions and far fields.
  EXPECT_NEAR(sum(g.DY.begin(), g.DY.begin() + g.NY), 5.3 + 0.9 + 2 * 1.7 + 0.5 + 0.9 + 5.3, 1e-12);
  // The pipe centre lies at 1 m, the lower half of its cell adds 0.25 m, and the far field below
  // it 4 m.
  EXPECT_NEAR(sum(g.DZ.begin(), g.DZ.begin() + g.NZ), 1.0 + 0.25 + 4.0, 1e-12);
  EXPECT_EQ(g.NY, g.NY_BACKFAR + g.NY_BACKEXT + 3 + 2 * g.NY_SPACING + g.NY_FRONTEXT + g.NY_FRONTFAR);
  EXPECT_EQ(g.NX, g.NX_LEFTFAR + g.NX_LEFTEXT + 7 + g.NX_RIGHTEXT + g.NX_RIGHTFAR);
}

TEST(GhxSoilGrid, StretchesThatAreNotThereHaveNoCells) {
  TestDeck deck({1, 1, 1, 4});
  const int n = deck.n();
  deck.set(n + 11, 0).set(n + 12, 0).set(n + 13, 0).set(n + 14, 0);
  const SoilGrid g = gridOf(deck);
  EXPECT_EQ(g.NX_LEFTEXT, 0);
  EXPECT_EQ(g.NX_RIGHTEXT, 0);
  EXPECT_EQ(g.NY_BACKEXT, 0);
  EXPECT_EQ(g.NY_FRONTEXT, 0);
  // A single pipe has no neighbour, so there is no gap to divide.
  EXPECT_EQ(g.NY_SPACING, 0);
  EXPECT_EQ(sizes(g.DX, g.NX), joined({kFarFieldInward, {5.0, 5.0, 5.0, 5.0}, kFarFieldOutward}));
  EXPECT_EQ(sizes(g.DY, g.NY), joined({kFarFieldInward, {0.5}, kFarFieldOutward}));
}

TEST(GhxSoilGrid, GroundwaterRegionRows) {
  struct Case {
    const char* region;
    double depth, thickness;
    int above, rows, nz;
  } cases[] = {
      // From 3 to 4 m: 0.75 m (4 rows) below the second pipe row, 1 m in 5 rows (0.125, 0.25,
      // 0.25, 0.25, 0.125), then 2.25 m to the bottom in 5 rows.
      {"inside the grid", 3.0, 1.0, 14, 5, 24},
      {"reaching below the bottom", 3.0, 10.0, 14, 0 /*all the rest*/, 0},
      {"beginning below the bottom", 7.0, 1.0, 0, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    TestDeck deck;
    deck.set(deck.n() + 18, c.depth).set(deck.n() + 19, c.thickness);
    const SoilGrid g = gridOf(deck);
    EXPECT_EQ(g.NZ_ABOVEGROUNDWATER, c.above);
    // An nz of 0 in the table marks the case whose row total is not fixed there; it is checked by
    // the rule that the region takes the rows from its top down to the bottom of the grid.
    if (c.nz > 0) {
      EXPECT_EQ(g.NZ_GROUNDWATER, c.rows);
      EXPECT_EQ(g.NZ, c.nz);
    } else {
      EXPECT_EQ(g.NZ_GROUNDWATER, g.NZ - c.above);
    }
  }
  TestDeck deck;
  deck.set(deck.n() + 18, 3.0).set(deck.n() + 19, 1.0);
  const SoilGrid g = gridOf(deck);
  // Below the region 2.25 m are left: 0.125, 0.25 and 0.5 leave 1.375 m, and a cell of 1 with its
  // rest of 0.375 is levelled to twice 0.6875.
  EXPECT_EQ(sizes(g.DZ, g.NZ).back(), 0.6875);
  EXPECT_EQ(std::vector<double>(g.DZ.begin() + 14, g.DZ.begin() + 19),
            (std::vector<double>{0.125, 0.25, 0.25, 0.25, 0.125}));
}

TEST(GhxSoilGrid, SoilLayerRows) {
  TestDeck deck({2, 2, 3, 4});
  const int n = deck.n();
  // The layers end at 3, 23 and 28 m while the grid ends at 6.25 m, so the second is cut off at
  // the last row and the third never begins.
  deck.set(n + 38, 3.0).set(n + 42, 20.0).set(n + 46, 5.0);  // thicknesses: the bottom lies in layer 2
  const SoilGrid g = gridOf(deck);
  EXPECT_EQ(g.NZ_SOIL[0], 14);  // 0.75 m below the second pipe row in 4 rows
  EXPECT_EQ(g.NZ_SOIL[1], g.NZ);
  EXPECT_EQ(g.NZ_SOIL[2], 75);
}

TEST(GhxSoilGrid, PerimeterInsulationRows) {
  struct Case {
    double depth;
    int rows;
  } cases[] = {{0.0, 0}, {1.0, 5}, {0.8, 4}, {100.0, 16}};
  // The counts fit a row being covered once the insulation reaches its centre: row 5 spans 0.75 to
  // 1.25 m, so a depth of 1.0 includes it and 0.8 stops at row 4. A depth past the bottom gives
  // the whole 16 rows.
  for (const Case& c : cases) {
    TestDeck deck;
    deck.set(deck.n() + 16, c.depth);
    EXPECT_EQ(gridOf(deck).NZ_PERIMINSUL, c.rows) << c.depth;
  }
}

struct ErrorCase {
  const char* layout;
  // Left empty, it stands for the default deck of two layers of two pipes; the indices taken from
  // the base deck hold for the other shapes here because they keep two pipe layers and two soil
  // layers, or change nothing by index.
  DeckShape shape;
  std::vector<std::pair<int, double>> changes;  // (entry index, value)
  GridError error;
};

TEST(GhxSoilGrid, EveryLimitGivesItsMessage) {
  // Indices of the test deck with two pipe layers and two soil layers.
  const TestDeck base;
  const int n = base.n(), B = base.B();
  // Setting entry B + 39 to 1 stops the growth, so spans divide evenly by 0.125: 13 m gives 104
  // cells against 100 slots in x, 44 m gives 352 against 350 in y, 10 m gives 80 against 75 in z.
  // Depth cases work from the pipe rows at 0.75 to 1.25 m and 1.75 to 2.25 m and the bottom at
  // 6.25 m. Two levels that coincide, such as soil layers of 3.25 + 3.0 m ending on the bottom,
  // are expected to report too many rows.
  const ErrorCase cases[] = {
      {"no room in x beside 100 axial nodes", {2, 2, 2, 100}, {}, GridError::TooManyXNodes},
      {"a left far field of 104 equal cells", {}, {{B + 39, 1.0}, {n + 20, 13.0}}, GridError::TooManyXNodes},
      {"a right far field past the last slot", {}, {{B + 39, 1.0}, {n + 21, 11.0}}, GridError::TooManyXNodes},
      // 350 equal cells fill the back far field: the first pipe cell has no slot left.
      {"a back far field filling every slot", {1, 2, 2, 4}, {{B + 39, 1.0}, {n + 23, 43.75}, {n + 14, 0.0}},
       GridError::TooManyYNodes},
      {"a front far field past the last slot", {}, {{B + 39, 1.0}, {n + 22, 44.0}}, GridError::TooManyYNodes},
      {"pipes one pipe cell apart", {}, {{10, 0.5}}, GridError::PipeSpacingTooSmall},
      {"one pipe and a spacing below its cell", {1, 2, 2, 4}, {{10, 0.0}}, GridError::PipeSpacingTooSmall},
      {"the first pipe cell reaching the surface", {}, {{11, 0.25}}, GridError::FirstPipeTooShallow},
      {"soil layers ending above the bottom", {}, {{n + 38, 3.0}, {n + 42, 3.0}}, GridError::SoilLayersTooShallow},
      {"a soil layer ending at a pipe cell's bottom", {}, {{n + 38, 1.25}}, GridError::SoilBoundaryAtPipeLayer},
      {"a soil layer ending at a pipe cell's top", {}, {{n + 38, 1.75}}, GridError::SoilBoundaryAtPipeLayer},
      {"groundwater beginning in a pipe row", {}, {{n + 18, 1.2}, {n + 19, 1.0}}, GridError::GroundwaterTopAtPipeLayer},
      {"groundwater ending in a pipe row", {}, {{n + 18, 0.2}, {n + 19, 0.6}}, GridError::GroundwaterBottomAtPipeLayer},
      {"groundwater from the surface", {}, {{n + 18, 0.0}, {n + 19, 0.5}}, GridError::TooManyZNodes},
      {"groundwater ending on a soil layer bottom", {}, {{n + 38, 3.0}, {n + 18, 2.5}, {n + 19, 0.5}},
       GridError::TooManyZNodes},
      {"soil layers ending on the bottom", {}, {{n + 38, 3.25}, {n + 42, 3.0}}, GridError::TooManyZNodes},
      {"pipe rows touching", {}, {{12, 1.5}}, GridError::TooManyZNodes},
      {"too many rows", {}, {{B + 39, 1.0}, {n + 24, 10.0}}, GridError::TooManyZNodes},
      {"a depth that is not a number", {}, {{n + 24, std::numeric_limits<double>::quiet_NaN()}},
       GridError::NoDepthEvent},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.layout);
    TestDeck deck(c.shape);
    for (auto [index, value] : c.changes) deck.set(index, value);
    const GridResult result = buildSoilGrid(parametersOf(deck));
    // Fatal, because std::get below would throw if a grid had come back.
    ASSERT_TRUE(std::holds_alternative<GridError>(result));
    // Texts are compared instead of enumerators so that a failure prints something readable.
    EXPECT_EQ(gridErrorMessage(std::get<GridError>(result)), gridErrorMessage(c.error));
  }
}

TEST(GhxSoilGrid, MessagesAsTheUserReadsThem) {
  // The wording is compared to the letter, spelling and double spaces included, so a change to a
  // message has to be made here as well.
  EXPECT_EQ(gridErrorMessage(GridError::TooManyYNodes),
            "The maximum number of nodes in the y-direction has been exceeded.  Either reduce the number of nodes in "
            "the axial direction, increase the minimum node size, or increase the limit on the number of nodes within "
            "the source code.");
  EXPECT_EQ(gridErrorMessage(GridError::PipeSpacingTooSmall),
            "The distance betwen pipes in the horizontal direction is not sufficient to cover the distnce betwen the "
            "pipes when the radial node factor is applied.");
  EXPECT_TRUE(gridErrorIsPadded(GridError::TooManyZNodes));
  EXPECT_FALSE(gridErrorIsPadded(GridError::NoDepthEvent));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
