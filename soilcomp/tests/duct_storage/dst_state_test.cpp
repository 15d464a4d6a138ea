/*
 * Pins down the shared state record that dstState() returns: zero at load, column-major arrays
 * with their own index bases, and a stop on an index out of bounds where the checks are compiled
 * in.
 */
#include "duct_storage/dst_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

// CTest runs every case in a process of its own, so this case sees the record as loaded.
TEST(DstState, EveryFieldIsZeroAtLoad) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&dstState());
  EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(DstState), [](unsigned char b) { return b == 0; }));
}

TEST(DstState, FieldsKeepTheirIndexBasesAndLayout) {
  DstState& s = dstState();
  s.T(2, 1) = 1.0f;   // first index fastest
  s.T(1, 2) = 2.0f;
  EXPECT_EQ(s.T.data()[1], 1.0f);
  EXPECT_EQ(s.T.data()[IDIM], 2.0f);
  s.TUTMED(0) = 3.0f;
  s.TUTMED(20) = 4.0f;
  EXPECT_EQ(s.TUTMED.data()[0], 3.0f);
  EXPECT_EQ(s.TUTMED.data()[20], 4.0f);
  // The last element of both dimensions must land on the last place of the storage, which shows
  // that the array has no padding between columns.
  s.ESUM(IDIMLO, MAXTR1) = 5.0f;
  EXPECT_EQ(s.ESUM.data()[IDIMLO * MAXTR1 - 1], 5.0f);
}

TEST(DstStateDeathTest, AnIndexOutsideItsBoundsStopsTheProgram) {
  if (!kCheckIndexes) GTEST_SKIP() << "index checks are on in debug and sanitizer builds";
  DstState& s = dstState();
  // EXPECT_DEATH runs the statement in a child process, so the stop does not end the test run.
  EXPECT_DEATH(s.R(IDIM + 1) = 1.0f, "index 27 outside its bounds 1..26");
  EXPECT_DEATH(s.T(1, JDIM + 1) = 1.0f, "index 39 outside its bounds 1..38");
  EXPECT_DEATH(s.TUTMED(-1) = 1.0f, "index -1 outside its bounds 0..20");
  EXPECT_DEATH(s.THLST(NSTLAY + 1) = 1.0f, "outside its bounds 1..5");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
