#include "horizontal_ghx/cell_flags.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "ghx_test_decks.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::TestDeck;
using Cell = std::tuple<int, int, int>;

struct Marked {
  SoilGrid grid;
  CellFlags flags;
};

Marked mark(const TestDeck& deck) {
  const GhxParameters p = testing::parametersOf(deck);
  Marked m{std::get<SoilGrid>(buildSoilGrid(p)), {}};
  markCells(p, m.grid, m.flags);
  return m;
}

// Every cell of the grid and of its frame whose flag is set.
std::set<Cell> cellsWith(const Marked& m, CellFlags::Bit bit) {
  std::set<Cell> cells;
  for (int k = 0; k <= m.grid.NZ + 1; ++k)
    for (int j = 0; j <= m.grid.NY + 1; ++j)
      for (int i = 0; i <= m.grid.NX + 1; ++i)
        if (m.flags.has(i, j, k, bit)) cells.insert({i, j, k});
  return cells;
}

std::set<Cell> block(int i0, int i1, int j0, int j1, int k0, int k1) {
  std::set<Cell> cells;
  for (int k = k0; k <= k1; ++k)
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) cells.insert({i, j, k});
  return cells;
}

std::set<Cell> both(std::set<Cell> a, const std::set<Cell>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The test deck's grid: x cells 1-6 far field, 7-10 extension, 11-14 the pipes, 15-18 extension,
// 19-24 far field; y cells 1-6, 7-10, pipe 1 at 11, 12-15, pipe 2 at 16, 17-20, 21-26; pipe rows 5
// and 10; with 1 m of perimeter insulation the walls run down through row 5.
TEST(GhxCellFlags, PipesAndInsulationWalls) {
  TestDeck deck;
  deck.set(deck.n() + 16, 1.0);
  const Marked m = mark(deck);
  ASSERT_EQ(m.grid.NZ_PERIMINSUL, 5);
  EXPECT_EQ(cellsWith(m, CellFlags::kPipe), both(block(11, 14, 11, 11, 5, 5), both(block(11, 14, 16, 16, 5, 5),
                                                 both(block(11, 14, 11, 11, 10, 10), block(11, 14, 16, 16, 10, 10)))));
  // Back wall between j = 6 and 7, front wall between j = 19 and 20, over i = 7..18.
  EXPECT_EQ(cellsWith(m, CellFlags::kFrontInsul), both(block(7, 18, 6, 6, 1, 5), block(7, 18, 19, 19, 1, 5)));
  EXPECT_EQ(cellsWith(m, CellFlags::kBackInsul), both(block(7, 18, 7, 7, 1, 5), block(7, 18, 20, 20, 1, 5)));
  // Left wall between i = 6 and 7, right wall between i = 17 and 18, over j = 7..20.
  EXPECT_EQ(cellsWith(m, CellFlags::kRightInsul), both(block(6, 6, 7, 20, 1, 5), block(17, 17, 7, 20, 1, 5)));
  EXPECT_EQ(cellsWith(m, CellFlags::kLeftInsul), both(block(7, 7, 7, 20, 1, 5), block(18, 18, 7, 20, 1, 5)));
}

TEST(GhxCellFlags, NoInsulationDepthMarksNoFace) {
  const Marked m = mark(TestDeck{});
  for (auto bit : {CellFlags::kFrontInsul, CellFlags::kBackInsul, CellFlags::kLeftInsul, CellFlags::kRightInsul}) {
    EXPECT_TRUE(cellsWith(m, bit).empty());
  }
  EXPECT_EQ(cellsWith(m, CellFlags::kPipe).size(), 16u);
}

TEST(GhxCellFlags, WithoutExtensionsTheFrontAndRightWallsLieOnThePipeCells) {
  TestDeck deck;
  deck.set(deck.n() + 12, 0.0).set(deck.n() + 13, 0.0).set(deck.n() + 16, 1.0);
  const Marked m = mark(deck);
  ASSERT_EQ(m.grid.NX, 20);
  ASSERT_EQ(m.grid.NY, 22);
  // The last cell of the pipes' length is x cell 14, the last pipe column y cell 16.
  EXPECT_TRUE(m.flags.HAVE_LEFTINSUL(14, 12, 1));
  EXPECT_TRUE(m.flags.HAVE_RIGHTINSUL(13, 12, 1));
  EXPECT_TRUE(m.flags.HAVE_BACKINSUL(12, 16, 1));
  EXPECT_TRUE(m.flags.HAVE_FRONTINSUL(12, 15, 1));
  EXPECT_FALSE(m.flags.HAVE_FRONTINSUL(12, 16, 1));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
