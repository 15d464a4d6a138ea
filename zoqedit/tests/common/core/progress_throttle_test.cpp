/*
 * Checks that a progress refresh is due after more than 100 milliseconds or when the clock has
 * gone back, and that the sign of the progress number selects the text.
 */
#include "common/core/progress_throttle.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(ProgressThrottle, RefreshesAtMostOncePer101Milliseconds) {
  struct Case {
    std::int64_t now, last;
    bool due;
  };
  const Case cases[] = {
      {1050, 1000, false}, {1100, 1000, false}, {1101, 1000, true},
      {899, 1000, true},  // a clock that went back counts too
      {5000, 0, true},    // after activation
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressRefreshDue(c.now, c.last), c.due) << c.now << " " << c.last;
}

TEST(ProgressThrottle, TextsByTheKindOfProgress) {
  struct Case {
    int n;
    ProgressText text;
  };
  const Case cases[] = {
      {0, {"Loading... ", false, ""}},
      {12, {"Reading line ", true, "12"}},
      {-3, {"ZOQMIX Run ", true, "3"}},
      {-2147483647 - 1, {"ZOQMIX Run ", true, "2147483648"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressTextFor(c.n), c.text) << c.n;
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
