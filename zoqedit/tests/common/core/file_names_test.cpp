// File-name helpers: parts of names, quotes, and the lookup that ignores case.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/core/file_names.h"
#include "common/core/program_state.h"

using namespace zoqedit;

// Either slash divides a path, and so does the colon of a leading drive, which is not returned as
// a folder; the colon in "a:b" is an ordinary character. A dot in a folder name starts no
// extension. The key is the extension in capitals, cut to the dot and three letters, so .zqdx and
// .zqd share .ZQD.
TEST(FileNames, PartsOfNamesWithEitherSeparator) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
    const char* ext;
    const char* key;
  } cases[] = {
      {"C:\\runs\\deck.dck", "deck.dck", "C:\\runs", ".dck", ".DCK"},
      {"/home/u/runs.old/deck", "deck", "/home/u/runs.old", "", ""},
      {"/home/u/a:b/x.D15", "x.D15", "/home/u/a:b", ".D15", ".D15"},
      {"C:deck.zqdx", "deck.zqdx", "", ".zqdx", ".ZQD"},
      {"mixed/dir\\file.txt", "file.txt", "mixed/dir", ".txt", ".TXT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(FileExtension(c.path), c.ext) << c.path;
    EXPECT_EQ(ExtensionKey(c.path), c.key) << c.path;
  }
}

// The test looks at the name behind the last separator alone, so brackets or an asterisk in a
// folder do no harm.
TEST(FileNames, APatternIsNoNameToSaveTo) {
  for (const char* pattern : {"buried_pipe.[Dd][Cc][Kk]", "*.DCK", "/runs/deck?.dck", "C:\\runs\\*"})
    EXPECT_TRUE(HoldsNamePattern(pattern)) << pattern;
  for (const char* name : {"buried_pipe.dck", "/runs[1]/deck.dck", "C:\\a*b\\NoName1.DCK", ""})
    EXPECT_FALSE(HoldsNamePattern(name)) << name;
}

TEST(FileNames, ParentFolder) {
  struct Case {
    const char* folder;
    const char* parent;
  } cases[] = {
      {"C:\\ZOQ\\BIN", "C:\\ZOQ"}, {"C:\\ZOQ\\BIN\\", "C:\\ZOQ"}, {"/opt/zoq/bin", "/opt/zoq"},
      {"C:", "C:"},                {"/bin", ""},                 {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ParentFolderOf(c.folder), c.parent) << c.folder;
  // ParentFolder reads this global, so it must be set before the call and cleared afterwards, or
  // later tests in the same process would see the path.
  ProgramFolder = "/opt/zoq/bin";
  EXPECT_EQ(ParentFolder(), "/opt/zoq");
  ProgramFolder.clear();
}

// The opening quote decides: without it a closing quote stays, and with it the last character goes
// only if it is a quote. A single quote counts as the opening one and leaves an empty name.
TEST(FileNames, UnquoteStripsOnlyRealQuotes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"\"C:\\a b\\deck.dck\"", "C:\\a b\\deck.dck"},
      {"\"deck.dck", "deck.dck"},  // no closing quote: the last letter stays
      {"deck.dck\"", "deck.dck\""},
      {"\"", ""},
      {"", ""},
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnquoteFileName(c.in), c.out) << c.in;
}

TEST(FileNames, ExistenceWithQuotesCaseAndSeparators) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath("Project.ZQD"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file stays empty, since only its existence is tested.
  f.close();
  const QString folder = dir.path();
  struct Case {
    QString name;
    bool exists;
  } cases[] = {
      {folder + "/Project.ZQD", true},
      {'"' + folder + "/Project.ZQD\"", true},
      {'"' + folder + "/Project.ZQD", true},  // opening quote only: the name itself is tested
      {folder + "/project.zqd", true},        // found ignoring case
      {QString(folder).replace('/', '\\') + "\\PROJECT.zqd", true},
      {folder + "/Project.ZQ", false},
      {folder + "/Other.ZQD", false},
      {"", false},
      {"\"\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedFileExists(c.name), c.exists) << c.name.toStdString();
  // The path comes back in the spelling found on disk, so it can be opened where case matters.
  EXPECT_EQ(FindFileNoCase(folder + "/PROJECT.zqd"), folder + "/Project.ZQD");
}

TEST(FileNames, AFolderIsNotAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("Project.IDX"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("ZOQEXE"));
  // This folder and the file deck.dck differ only in case, so the test needs a file system that
  // tells them apart; elsewhere opening the file below fails.
  ASSERT_TRUE(QDir(dir.path()).mkdir("DECK.DCK"));
  QFile f(dir.filePath("deck.dck"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString folder = dir.path();
  struct Case {
    QString name;
    QString found;
  } cases[] = {
      {folder + "/Project.IDX", ""},
      {folder + "/project.idx", ""},
      {'"' + folder + "/ZOQEXE\"", ""},
      {folder, ""},
      {folder + "/Deck.Dck", folder + "/deck.dck"},  // the file, not the folder of the same name
  };
  for (const auto& c : cases) {
    // FindFileNoCase is handed the name without quotes, while QuotedFileExists gets it as written.
    // An empty entry in the table means that neither may find anything.
    EXPECT_EQ(FindFileNoCase(UnquoteFileName(c.name)).toStdString(), c.found.toStdString());
    EXPECT_EQ(QuotedFileExists(c.name), !c.found.isEmpty()) << c.name.toStdString();
  }
}
