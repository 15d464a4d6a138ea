/*
 * Checks the path functions on plain strings, with no engine, kernel or files on disk. A table of
 * labels covers the kinds of path, and single tests cover long paths, command names and quoted
 * folders.
 */
#include "mfile_path.h"

#include <gtest/gtest.h>

namespace mcoupler {
namespace ZOQ_UNITY_ID {

struct PathCase {
  const char* label;
  const char* file;
  const char* folder;
  const char* name;
};

// GoogleTest finds this by argument lookup and names a failing case by its label.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.label; }

class LocateMFile : public ::testing::TestWithParam<PathCase> {};

// Root folder /sim, deck folder /run; both as the kernel gives them, blank-padded.
TEST_P(LocateMFile, GivesFileFolderAndCommand) {
  const PathCase& c = GetParam();
  // The blanks added to all three texts must not show up in any result.
  const MFileLocation m = locateMFile(std::string(c.label) + "   ", "/sim   ", "/run ");
  EXPECT_EQ(m.file, c.file);
  EXPECT_EQ(m.folder, c.folder);
  EXPECT_EQ(m.name, c.name);
}

// Among the edges are a file straight under "/", whose folder is "/" and not empty, a dot in a
// folder name, which must not cut the command, and a label without a dot, which gives no command.
INSTANTIATE_TEST_SUITE_P(
    Labels, LocateMFile,
    ::testing::Values(PathCase{".\\models\\ctrl.m", "/sim/models/ctrl.m", "/sim/models", "ctrl"},
                      PathCase{"./models/ctrl.m", "/sim/models/ctrl.m", "/sim/models", "ctrl"},
                      PathCase{"sub/ctrl.m", "/run/sub/ctrl.m", "/run/sub", "ctrl"},
                      PathCase{"sub\\ctrl.m", "/run/sub/ctrl.m", "/run/sub", "ctrl"},
                      PathCase{"ctrl.m", "/run/ctrl.m", "/run", "ctrl"},
                      PathCase{"E:\\m\\ctrl.m", "E:/m/ctrl.m", "E:/m", "ctrl"},
                      PathCase{"\\\\server\\share\\ctrl.m", "//server/share/ctrl.m", "//server/share", "ctrl"},
                      PathCase{"/abs/ctrl.m", "/abs/ctrl.m", "/abs", "ctrl"},
                      PathCase{"my.model.m", "/run/my.model.m", "/run", "my"},
                      PathCase{"/data.mfiles/a.m", "/data.mfiles/a.m", "/data.mfiles", "a"},
                      PathCase{"/ctrl.m", "/ctrl.m", "/", "ctrl"},
                      PathCase{"ctrl", "/run/ctrl", "/run", ""}));

// The kernel's texts are 300 characters; a path made of them may be longer and is kept whole.
TEST(LocateMFileLong, KeepsAPathLongerThanTheKernelsTexts) {
  // The deck folder has 296 characters, so the whole path comes to 296 + 41 + 7 = 344.
  const std::string deck = "/" + std::string(295, 'd'), sub = std::string(40, 's');
  const MFileLocation m = locateMFile(sub + "/ctrl.m", "/sim", deck);
  EXPECT_EQ(m.file, deck + "/" + sub + "/ctrl.m");
  EXPECT_EQ(m.folder, deck + "/" + sub);
  EXPECT_EQ(m.name, "ctrl");
}

TEST(MFileName, OnlyAnIdentifierIsACommand) {
  for (const char* name : {"ctrl", "c_1", "Model2"}) EXPECT_TRUE(isIdentifier(name)) << name;
  // Evaluated as a command, "a-b" would be a subtraction and the text with semicolons several
  // statements.
  for (const char* name : {"", "1c", "_a", "a-b", "a b", "x);system('ls');y", "a'b"})
    EXPECT_FALSE(isIdentifier(name)) << name;
}

TEST(ChangeFolder, DoublesTheQuotesOfTheFolder) {
  EXPECT_EQ(changeFolderStatement("/run/it's here"), "cd('/run/it''s here');");
  // The folder's two quotes become four, so the engine reads them as part of the text and the
  // statement ends only at its own closing quote.
  EXPECT_EQ(changeFolderStatement("/a'');system('x"), "cd('/a'''');system(''x');");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace mcoupler
