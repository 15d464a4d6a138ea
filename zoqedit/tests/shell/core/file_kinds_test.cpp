/*
 * Checks how a path and the first lines of a file decide which window opens it, and how
 * Windows-style filter strings become Qt name filters. The extension picks the kind, but a *ZOQSED
 * marker near the top overrides it for decks and text files, and a markup run narrows the choice
 * to ZOQSED decks. The filter tests go as far as matching real files, because the generated
 * pattern has to cope with case by itself.
 */
#include "shell/core/file_kinds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

struct OpenCase {
  const char* name;
  const char* path;
  // Stands in for the file's content, so the paths need not exist.
  QStringList firstLines;
  bool markupRun;
  OpenAs kind;
  bool sourceView;
  bool askToRename;
};

// The marker sets sourceView, and under another extension also askToRename; a .ZQD file without it
// still opens as a ZOQSED deck, but not on its source. In a markup run both flags stay false and
// the extension alone counts, so a marked .dck is refused.
TEST(DecideOpen, ByExtensionAndMarkerLine) {
  const QStringList plain = {"VERSION 16", "UNIT 1 TYPE 952"};
  const QStringList marked = {"VERSION 16", "", "*zoqsed"};
  const OpenCase cases[] = {
      {"plain deck", "a/deck.dck", plain, false, OpenAs::PlainDeck, false, false},
      {"plain .DEK deck", "a/deck.DEK", plain, false, OpenAs::PlainDeck, false, false},
      {"ZOQSED deck", "a/deck.ZQD", plain, false, OpenAs::ZoqsedDeck, false, false},
      {"marked .ZQD deck opens on its source", "a/deck.zqd", marked, false, OpenAs::ZoqsedDeck, true, false},
      {"marked .DCK deck: rename message, then ZOQSED", "a/deck.DCK", marked, false, OpenAs::ZoqsedDeck, true, true},
      {"marked text file", "a/notes.txt", marked, false, OpenAs::ZoqsedDeck, true, true},
      {"marker in line six is not seen",
       "a/deck.dck",
       {"1", "2", "3", "4", "5", "*ZOQSED"},
       false,
       OpenAs::PlainDeck,
       false,
       false},
      {"marker anywhere in a line", "a/deck.dck", {"x *ZoqSed y"}, false, OpenAs::ZoqsedDeck, true, true},
      {"plot file", "a/p.zsp", {}, false, OpenAs::PlotWindow, false, false},
      {"bitmap diagram", "a/d.Bmp", {}, false, OpenAs::Diagram, false, false},
      {"diagram file", "a/d.DGM", {}, false, OpenAs::Diagram, false, false},
      {"metafile diagram", "a/d.wmf", {}, false, OpenAs::Diagram, false, false},
      {"table", "a/t.tbl", {}, false, OpenAs::Table, false, false},
      {"plot data", "a/t.PLT", {}, false, OpenAs::PlotData, false, false},
      {"listing", "a/t.lst", {}, false, OpenAs::Listing, false, false},
      {"log", "a/t.log", {}, false, OpenAs::Log, false, false},
      {"other text", "a/t.for", {}, false, OpenAs::OtherText, false, false},
      {"no extension", "a.b/t", {}, false, OpenAs::OtherText, false, false},
      {"markup run: ZOQSED deck", "a/deck.zqd", marked, true, OpenAs::ZoqsedDeck, false, false},
      {"markup run: marked .DCK refused", "a/deck.dck", marked, true, OpenAs::Refused, false, false},
      {"markup run: plain deck refused", "a/deck.dck", plain, true, OpenAs::Refused, false, false},
  };
  for (const OpenCase& c : cases) {
    const OpenDecision d = decideOpen(c.path, c.firstLines, c.markupRun);
    EXPECT_EQ(d.kind, c.kind) << c.name;
    EXPECT_EQ(d.sourceView, c.sourceView) << c.name;
    EXPECT_EQ(d.askToRename, c.askToRename) << c.name;
  }
}

// Two tests of different strictness: linesAreZoqsedMarked wants a line that is nothing but the
// marker, linesMarkZoqsedDeck accepts it inside a longer line. Both ignore case. The last check
// puts the marker in line six, beyond the lines looked at.
TEST(ZoqsedMarker, SourceViewSwitchWantsTheWholeLine) {
  EXPECT_TRUE(linesAreZoqsedMarked({"VERSION 16", "*zoqsed"}));
  EXPECT_FALSE(linesAreZoqsedMarked({"*ZOQSED form"}));
  EXPECT_TRUE(linesMarkZoqsedDeck({"*ZOQSED form"}));
  EXPECT_FALSE(linesAreZoqsedMarked({"1", "2", "3", "4", "5", "*ZOQSED"}));
}

TEST(DecideOpen, Messages) {
  EXPECT_EQ(renameToZqdMessage("/a/deck.dck"),
            "File /a/deck.dck contains a *ZOQSED comment line indicating that it is a ZOQSED file. "
            "Please change the filename extension to .ZQD.");
  EXPECT_EQ(notZoqsedMessage("/a/deck.dck"), "/a/deck.dck is not a ZOQSED file.");
}

// "x.DcKs" passes, so the extension need not end after .dck.
TEST(DeckWindowKind, DckInAnyCaseIsADeckWindow) {
  EXPECT_TRUE(opensAsDeckWindow("x.dck"));
  EXPECT_TRUE(opensAsDeckWindow("x.DcKs"));
  EXPECT_FALSE(opensAsDeckWindow("x.DEK"));
  EXPECT_FALSE(opensAsDeckWindow("x.txt"));
}

// Each letter of a pattern becomes a pair in brackets, so .DCK turns into .[Dd][Cc][Kk], and *.*
// becomes * so that names without a dot match too.
TEST(NameFilters, WindowsFilterBecomesQtFiltersOfAnyCase) {
  EXPECT_EQ(qtNameFilters("ZOQMIX files|*.DCK|All files|*.*"),
            QStringList({"ZOQMIX files (*.[Dd][Cc][Kk])", "All files (*)"}));
  EXPECT_EQ(qtNameFilters(openDialogFilter(false)).size(), 9);
  EXPECT_EQ(qtNameFilters(openDialogFilter(true)), QStringList({"ZOQSED files (*.[Zz][Qq][Dd])"}));
}

TEST(NameFilters, PatternsMatchFilesOfEveryCase) {
  QTemporaryDir dir;
  // The base names differ by more than case, so the files stay separate even where the file system
  // ignores case.
  for (const char* name : {"a.DCK", "b.dck", "c.Dck", "d.zqd", "e.dcx"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString filter = qtNameFilters("ZOQMIX files|*.DCK").front();
  // Cuts "*.[Dd][Cc][Kk]" out of the parentheses: mid() starts after the opening one and
  // chopped(1) removes the closing one.
  const QString pattern = filter.mid(filter.indexOf('(') + 1).chopped(1);
  // CaseSensitive stops QDir from folding case itself, so a match proves that the brackets do the
  // work.
  const QStringList matched = QDir(dir.path()).entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
  EXPECT_EQ(matched, QStringList({"a.DCK", "b.dck", "c.Dck"}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
