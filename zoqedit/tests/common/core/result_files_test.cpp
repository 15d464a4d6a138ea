/*
 * Result file names are first derived from a deck path as plain text, then looked up among real
 * files in a temporary folder. The name functions build one fixed spelling of the extension;
 * FindFileNoCase turns it into the spelling found on disk, or into an empty text when there is
 * none. On top of that come the search for a diagram, the search for output files, and the list
 * that merges the files found with the assigned ones.
 */
#include "common/core/result_files.h"

#include "common/core/file_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper; the
// calling test goes on.
void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

struct NameCase {
  const char* deck;
  const char* log;
  const char* listing;
  const char* plot;
  const char* table;
  const char* bitmap;
};

// Only the part after the last slash or backslash is cut. A name without a point, as in /r.x/deck,
// simply gets the extension added.
TEST(ResultNames, CutWithinTheFileNameOnly) {
  const NameCase cases[] = {
      {"/runs/deck.dck", "/runs/deck.log", "/runs/deck.LST", "/runs/deck.PLT", "/runs/deck.TBL", "/runs/deck.BMP"},
      // A point in a folder name is never cut at.
      {"/runs.old/deck.dck", "/runs.old/deck.log", "/runs.old/deck.LST", "/runs.old/deck.PLT", "/runs.old/deck.TBL",
       "/runs.old/deck.BMP"},
      {"C:\\runs.old\\deck.dck", "C:\\runs.old\\deck.log", "C:\\runs.old\\deck.LST", "C:\\runs.old\\deck.PLT",
       "C:\\runs.old\\deck.TBL", "C:\\runs.old\\deck.BMP"},
      // Several points: log and listing from the last one, the others from the first.
      {"/r/Deck.V2.Final.DCK", "/r/Deck.V2.Final.log", "/r/Deck.V2.Final.LST", "/r/Deck.PLT", "/r/Deck.TBL",
       "/r/Deck.BMP"},
      {"/r.x/deck", "/r.x/deck.log", "/r.x/deck.LST", "/r.x/deck.PLT", "/r.x/deck.TBL", "/r.x/deck.BMP"},
      {"deck.dck", "deck.log", "deck.LST", "deck.PLT", "deck.TBL", "deck.BMP"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(logFileName(c.deck), c.log) << c.deck;
    EXPECT_EQ(listingFileName(c.deck), c.listing) << c.deck;
    EXPECT_EQ(plotDataFileName(c.deck), c.plot) << c.deck;
    EXPECT_EQ(tableFileName(c.deck), c.table) << c.deck;
    EXPECT_EQ(bitmapDiagramName(c.deck), c.bitmap) << c.deck;
  }
}

// Quotes are dropped even when the closing one is missing.
TEST(LocalPath, QuotesAndBackslashes) {
  EXPECT_EQ(localPath("\"/a b/deck.dck\""), "/a b/deck.dck");
  EXPECT_EQ(localPath("runs\\deck.dck"), "runs/deck.dck");
  EXPECT_EQ(localPath("\"/a/deck.dck"), "/a/deck.dck");
}

// Each test gets a fixture of its own and so an empty folder, which QTemporaryDir deletes at the
// end.
class ResultFolder : public testing::Test {
 protected:
  QString at(const char* name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(ResultFolder, SideFilesAreFoundWithoutRegardToCase) {
  touch(at("deck.lst"));
  touch(at("DECK.Log"));
  // The derived name ends in .LST while the file on disk ends in .lst; the answer is the spelling
  // on disk.
  EXPECT_EQ(FindFileNoCase(listingFileName(at("deck.dck"))), at("deck.lst"));
  EXPECT_EQ(FindFileNoCase(logFileName(at("deck.dck"))), at("DECK.Log"));
  EXPECT_EQ(FindFileNoCase(tableFileName(at("deck.dck"))), QString());
  // The exact name wins when it exists.
  touch(at("deck.LST"));
  // Both deck.lst and deck.LST exist now, which takes a file system that tells upper and lower
  // case apart.
  EXPECT_EQ(FindFileNoCase(listingFileName(at("deck.dck"))), at("deck.LST"));
  // Written the Windows way.
  EXPECT_EQ(FindFileNoCase(QString(at("deck.lst")).replace('/', '\\')), at("deck.lst"));
}

TEST_F(ResultFolder, ReadablePathFindsTheFileInAnyCase) {
  touch(at("Deck.DCK"));
  EXPECT_EQ(readablePath(at("deck.dck")), at("Deck.DCK"));
  EXPECT_EQ(readablePath("\"" + at("Deck.DCK") + "\""), at("Deck.DCK"));
  // A path without a match comes back as given, where FindFileNoCase would return an empty text.
  EXPECT_EQ(readablePath(at("new.dck")), at("new.dck"));
}

TEST_F(ResultFolder, DiagramIsTheBitmapElseTheMetafile) {
  EXPECT_EQ(findDiagramFile(at("deck.dck")), QString());
  touch(at("deck.wmf"));
  EXPECT_EQ(findDiagramFile(at("deck.dck")), at("deck.wmf"));
  // The bitmap wins over the metafile already there, although its name differs from the deck's in
  // case.
  touch(at("Deck.bmp"));
  EXPECT_EQ(findDiagramFile(at("deck.dck")), at("Deck.bmp"));
  EXPECT_EQ(findDiagramFile(at("deck")), QString());  // no point in the name: no diagram
}

TEST_F(ResultFolder, OutputFilesMatchTheFirstPointBaseAndDotO) {
  for (const char* name :
       {"deck.OUT", "deck.o1", "Deck.Out.old", "deck.dck", "deck.lst", "decks.out", "deck.v2.out", "other.out"})
    touch(at(name));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("deck.Odir"));
  // The base of deck.v2.dck ends at the first point, so files named "deck.o..." in any case match.
  // That rules out decks.out, and deck.v2.out as well, since a v follows its first point. The
  // folder deck.Odir is skipped. The order is by character code, capitals first.
  EXPECT_EQ(findOutputFiles(at("deck.v2.dck")), QStringList({at("Deck.Out.old"), at("deck.OUT"), at("deck.o1")}));
}

TEST_F(ResultFolder, AnOutputFileFoundAndAssignedIsListedOnce) {
  touch(at("DECK.OUT"));
  touch(at("deck.o2"));
  // The folder must exist, or the system could not resolve x/../deck.o2 to the file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("x"));
  // Relative names count from the deck's folder. Quotes, detours and letter case are evened out
  // before comparing, so five assigned names add only later.dat, in its first spelling.
  const QStringList assigned = {"deck.out", at("x/../deck.o2"), "\"" + at("Deck.Out") + "\"", "later.dat", "LATER.DAT"};
  const QList<OutputEntry> entries = outputEntries(at("deck.dck"), assigned);
  QStringList captions;
  for (const OutputEntry& e : entries) captions << e.caption;
  EXPECT_EQ(captions, QStringList({"DECK.OUT", "deck.o2", "later.dat"}));
  ASSERT_EQ(entries.size(), 3);
  EXPECT_FALSE(entries[0].assigned);
  EXPECT_TRUE(entries[2].assigned);
  EXPECT_EQ(entries[2].path, at("later.dat"));
  // The wording follows the entry's assigned flag and not the disk: DECK.OUT is still there when
  // its message says otherwise.
  EXPECT_EQ(MissingOutputMessage(entries[2]), "later.dat has not been written yet");
  EXPECT_EQ(MissingOutputMessage(entries[0]), "DECK.OUT no longer exists");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
