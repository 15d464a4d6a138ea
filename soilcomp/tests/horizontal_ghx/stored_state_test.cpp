/*
 * Checks how a unit's grid, soil, fluid and column temperatures are laid out in one flat store,
 * and how they are written, read back and carried over at the end of a step. A layout derived from
 * the pipe shape and the grid counts turns logical positions into store indices, and the readers
 * and writers go through it. Store indices start at 1 while the vector behind the test store
 * starts at 0, hence the index - 1 in the checks.
 */
#include "horizontal_ghx/stored_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "vector_store.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::VectorStore;

// One layer of three pipes, two soil layers, two axial nodes, on a 2 x 3 x 2 grid.
StoreLayout smallLayout() { return storeLayout({3, 1, 2, 2, 3}, GridCounts{.NX = 2, .NY = 3, .NZ = 2}); }

// The blocks follow one another: 16 counts, 1 pipe row and 2 soil rows end at 19, 2 + 3 + 2 sizes
// at 26, two soil blocks of 12 at 50, two fluid blocks of 6 at 62, two column blocks of 2 at 66.
// In a fluid block the axial node runs fastest.
TEST(GhxStoreLayout, OffsetsOfASmallUnit) {
  const StoreLayout s = smallLayout();
  EXPECT_EQ(s.OFS_GRID(), 19);
  EXPECT_EQ(s.OFS_SOIL(), 26);
  EXPECT_EQ(s.OFS_FLUID(), 50);
  EXPECT_EQ(s.OFS_VERT(), 62);
  EXPECT_EQ(s.NSTORED(), 66);
  EXPECT_EQ(s.nzPipe(1), 17);
  EXPECT_EQ(s.nzSoil(2), 19);
  EXPECT_EQ(s.dx(1), 20);
  EXPECT_EQ(s.dy(1), 22);
  EXPECT_EQ(s.dz(2), 26);
  EXPECT_EQ(s.soilInitial(1, 1, 1), 27);
  EXPECT_EQ(s.soilInitial(2, 1, 1), 28);  // i runs fastest
  EXPECT_EQ(s.soilInitial(1, 2, 1), 29);
  EXPECT_EQ(s.soilInitial(1, 1, 2), 33);
  EXPECT_EQ(s.soilFinal(2, 3, 2), 50);
  EXPECT_EQ(s.fluidInitial(1, 2), 52);
  EXPECT_EQ(s.fluidInitial(2, 1), 53);
  EXPECT_EQ(s.fluidFinal(3, 2), 62);
  EXPECT_EQ(s.vertInitial(1), 63);
  EXPECT_EQ(s.vertFinal(2), 66);
}

TEST(GhxStoreLayout, SizesAtTheLimitsAndAtTheSmallest) {
  // The two soil blocks take 5250000 of these, the fluid 2 x 150 x 100 = 30000, the columns 150,
  // the counts, rows and sizes 561.
  EXPECT_EQ(storeLayout({15, 10, 10, 100, 150}, GridCounts{.NX = 100, .NY = 350, .NZ = 75}).NSTORED(), 5280711);
  const int nx = 7, ny = 9, nz = 11;
  EXPECT_EQ(storeLayout({1, 1, 1, 1, 1}, GridCounts{.NX = nx, .NY = ny, .NZ = nz}).NSTORED(),
            16 + 1 + 1 + nx + ny + nz + 2 * nx * ny * nz + 2 + 2 * nz);
}

TEST(GhxStoreLayout, EveryIndexBelongsToExactlyOneValue) {
  const StoreLayout s = smallLayout();
  // One slot more than the store, so that index 0 can be seen to stay unused; at() throws on an
  // index beyond the end.
  std::vector<int> uses(static_cast<std::size_t>(s.NSTORED()) + 1, 0);
  auto use = [&](int index) { ++uses.at(static_cast<std::size_t>(index)); };
  for (int n = 1; n <= 15; ++n) use(n);
  use(16);
  for (int L = 1; L <= s.NLP; ++L) use(s.nzPipe(L));
  for (int S = 1; S <= s.NSL; ++S) use(s.nzSoil(S));
  for (int i = 1; i <= s.NX; ++i) use(s.dx(i));
  for (int j = 1; j <= s.NY; ++j) use(s.dy(j));
  for (int k = 1; k <= s.NZ; ++k) use(s.dz(k));
  for (int k = 1; k <= s.NZ; ++k)
    for (int j = 1; j <= s.NY; ++j)
      for (int i = 1; i <= s.NX; ++i) use(s.soilInitial(i, j, k)), use(s.soilFinal(i, j, k));
  for (int p = 1; p <= s.NPT; ++p)
    for (int a = 1; a <= s.NAX; ++a) use(s.fluidInitial(p, a)), use(s.fluidFinal(p, a));
  for (int k = 1; k <= s.NZ; ++k) use(s.vertInitial(k)), use(s.vertFinal(k));
  EXPECT_EQ(uses[0], 0);
  for (std::size_t index = 1; index < uses.size(); ++index) EXPECT_EQ(uses[index], 1) << "index " << index;
}

SoilGrid smallGrid() {
  SoilGrid g;
  // The cast assigns only the counts, which are the base part of the grid, and leaves the arrays
  // to the lines below.
  static_cast<GridCounts&>(g) = {2, 3, 2, 1, 0, 0, 1, 1, 0, 0, 0, 2, 0, 0, 1};
  g.NZ_PIPE[0] = 1;
  // 75 is what the grid builder gives a soil layer that lies wholly below the grid.
  g.NZ_SOIL.fill(75);
  g.NZ_SOIL[0] = 2;
  g.DX[0] = 4.0, g.DX[1] = 5.0;
  g.DY[0] = 1.0, g.DY[1] = 0.5, g.DY[2] = 2.5;
  g.DZ[0] = 0.25, g.DZ[1] = 3.75;
  return g;
}

TEST(GhxStoredGrid, ReadsBackWhatWasWritten) {
  const StoreLayout s = smallLayout();
  VectorStore store(s.NSTORED());
  const SoilGrid g = smallGrid();
  writeGrid(s, g, store);
  EXPECT_EQ(store.values[15], 2.0);  // NZ once more at index 16
  // No layout is passed in: the counts have to be read from the store before the places of the
  // rows and sizes are known.
  EXPECT_EQ(readGrid({3, 1, 2, 2, 3}, store), g);
}

TEST(GhxStoredGrid, CountsAreRoundedAndNzComesFromIndex16) {
  VectorStore store(16);
  // Truncating would turn 2.9999999 into 2. The 9 at index 3 is a decoy, since the count is
  // expected from index 16, and -0.3 must round to 0.
  store.set(1, 2.9999999);
  store.set(2, 3.0000001);
  store.set(3, 9.0);
  store.set(16, 4.0);
  store.set(12, -0.3);
  const GridCounts counts = readGridCounts(store);
  EXPECT_EQ(counts.NX, 3);
  EXPECT_EQ(counts.NY, 3);
  EXPECT_EQ(counts.NZ, 4);
  EXPECT_EQ(counts.NY_FRONTFAR, 0);
}

TEST(GhxEndOfStep, InitialBlocksBecomeTheFinalBlocks) {
  const StoreLayout s = smallLayout();
  VectorStore store(s.NSTORED());
  // A different value at each index means that a block copied from the wrong place, or shifted by
  // one, cannot pass unnoticed. The grid is written over the first 26 afterwards.
  for (int index = 1; index <= s.NSTORED(); ++index) store.set(index, 1000.0 + index);
  writeGrid(s, smallGrid(), store);
  const std::vector<double> before = store.values;

  copyFinalOntoInitial(s, store);

  for (int k = 1; k <= s.NZ; ++k)
    for (int j = 1; j <= s.NY; ++j)
      for (int i = 1; i <= s.NX; ++i) {
        EXPECT_EQ(store.get(s.soilInitial(i, j, k)), store.get(s.soilFinal(i, j, k)));
        EXPECT_EQ(store.get(s.soilFinal(i, j, k)), before[s.soilFinal(i, j, k) - 1]);
      }
  for (int p = 1; p <= s.NPT; ++p)
    for (int a = 1; a <= s.NAX; ++a) EXPECT_EQ(store.get(s.fluidInitial(p, a)), before[s.fluidFinal(p, a) - 1]);
  for (int k = 1; k <= s.NZ; ++k) EXPECT_EQ(store.get(s.vertInitial(k)), before[s.vertFinal(k) - 1]);
  // Counts, rows and node sizes are not touched.
  for (int index = 1; index <= s.OFS_SOIL(); ++index) EXPECT_EQ(store.values[index - 1], before[index - 1]);
}

TEST(GhxStoredGrid, FinalSoilIsReadWithIInnermost) {
  const StoreLayout s = smallLayout();
  VectorStore store(s.NSTORED());
  // Each value is its own index, so the list read back shows which places were visited: 39, 40 and
  // so on to 50.
  for (int index = 1; index <= s.NSTORED(); ++index) store.set(index, index);
  const std::vector<double> cells = readFinalSoil(s, store);
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells.front(), s.soilFinal(1, 1, 1));
  EXPECT_EQ(cells[1], s.soilFinal(2, 1, 1));
  EXPECT_EQ(cells.back(), s.soilFinal(2, 3, 2));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
