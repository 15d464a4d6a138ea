/*
 * Checks where a manual is looked for and when choosing a unit system calls for a conversion. The
 * manual test adds files step by step to show which folder wins.
 */
#include "shell/core/help_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// With neither file present the result is empty. The copy in the program folder is found next, in
// its own spelling, and then loses to the one under Documentation once that exists.
TEST(HelpFiles, ManualInDocumentationThenProgramFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("ZoqEdit"));
  ASSERT_TRUE(QDir(root.path()).mkpath("Documentation"));
  const QString program = root.filePath("ZoqEdit");
  const QString inProgram = program + "/06-zoqedit.PDF";
  const QString documented = root.filePath("Documentation/06-ZoqEdit.pdf");
  EXPECT_EQ(FindManual(ProgramManual, root.path(), program), "");
  test_support::writeBytes(inProgram, "%PDF");
  EXPECT_EQ(FindManual(ProgramManual, root.path(), program), inProgram);
  test_support::writeBytes(documented, "%PDF");
  EXPECT_EQ(FindManual(ProgramManual, root.path(), program), documented);
  EXPECT_EQ(HelpFileNotFoundMessage(ProgramManual), "Help File 06-ZoqEdit.pdf was not found");
}

// An expected {} means no switch; otherwise the values are the system converted from and the one
// converted to. Current 0 with chosen 1 therefore converts from 2.
TEST(UnitItems, SwitchOnlyToTheOtherSystem) {
  struct Case {
    int current, chosen;
    UnitSwitch expected;
  };
  const Case cases[] = {
      {1, 1, {}},
      {2, 2, {}},
      {2, 1, {true, 2, 1}},
      {1, 2, {true, 1, 2}},
      {0, 1, {true, 2, 1}},  // a system the file never held counts as the other one
  };
  for (const Case& c : cases) EXPECT_EQ(UnitSwitchFor(c.current, c.chosen), c.expected) << c.current << c.chosen;
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
