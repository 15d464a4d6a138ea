/*
 * Hands single deck lines to assignedFileOf, together with the path of the deck, and checks the
 * file name it returns or that it returns none. The first test varies the line under one deck
 * path; the second varies the path, because *** in a name is replaced by the deck path without its
 * extension.
 */
#include "common/core/assigned_files.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(AssignedFiles, NamesOfAssignStatements) {
  struct Case {
    const char* line;
    const char* expected;  // null: not an assign statement
  };
  const Case cases[] = {
      {"ASSIGN ***.OUT 12", "C:\\RUNS\\CASE1.OUT"},
      {"assign   results.txt 13 ! comment", "results.txt"},
      {"ASSIGN \"C:\\my runs\\a b.out\" 14", "\"C:\\my runs\\a b.out\""},
      {"ASSIGN ***.out", "C:\\RUNS\\CASE1.out"},
      {"ASSIGNED x.out 12", nullptr},
      {"  ASSIGN x.out 12", nullptr},
      {"ASSIGN", nullptr},
  };
  for (const Case& c : cases) {
    const auto name = assignedFileOf("C:\\RUNS\\CASE1.ZQD", c.line);
    if (!c.expected) {
      EXPECT_FALSE(name) << c.line;
    } else {
      ASSERT_TRUE(name) << c.line;
      EXPECT_EQ(*name, c.expected) << c.line;
    }
  }
}

// Just the last dot behind the last separator starts the extension: /runs.old/case stays whole,
// and case.v2.dck loses .dck but keeps .v2.
TEST(AssignedFiles, DeckNameCutWithinTheFileName) {
  EXPECT_EQ(assignedFileOf("/runs.old/case", "ASSIGN ***.OUT 12"), QString("/runs.old/case.OUT"));
  EXPECT_EQ(assignedFileOf("/runs/case.v2.dck", "ASSIGN ***.OUT 12"), QString("/runs/case.v2.OUT"));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
