// Help files of decks and projects, and the project index file.
#include "zoqsed/core/help_text.h"
#include "zoqsed/core/project_index.h"

#include <gtest/gtest.h>

#include "../../test_support.h"
#include "../zoqsed_fixtures.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;
using zoqedit::test_support::writeBytes;

TEST(HelpText, TheHelpFileIsNamedAfterTheDecksFileName) {
  EXPECT_EQ(HelpFileNameOf("/runs/RUN.V2/CASE.ZQD"), QString("/runs/RUN.V2/CASE.HLP"));
  EXPECT_EQ(HelpFileNameOf("C:\\RUN.V2\\CASE.ZQD"), QString("C:\\RUN.V2/CASE.HLP"));
  EXPECT_EQ(HelpFileNameOf("/runs/heat.pump.zqd"), QString("/runs/heat.HLP"));
}

// Topic 1 must match a whole marker line: .TOPIC=12 stands first and begins with the same
// characters, and a search for "=1" alone would stop at "x=1". Within a topic, line ends become
// single blanks, while an indented line or an empty line starts a new line. The last topic needs
// no line end after it.
TEST(HelpText, TopicsAreFoundByTheirOwnMarkerLine) {
  DeckFolder folder;
  // LF-only lines; topic 12 stands before topic 1; "=1" also appears inside a text.
  writeBytes(folder.path("case.hlp"), ".TOPIC=12\nTwelve with x=1 in it.\n.TOPIC=1\nOne runs\nover three\nlines.\n"
                                      " An indented line\n\nafter an empty one.\n.TOPIC=3\nLast topic\nto the end");
  const QString deck = folder.path("case.zqd");
  struct Case {
    int topic;
    const char* text;
  };
  const Case cases[] = {
      {1, "One runs over three lines.\n An indented line\n after an empty one."},
      {12, "Twelve with x=1 in it."},
      {3, "Last topic to the end"},
      {0, "Help is not available for this entry."},
      {7, "Help is not available for this topic"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpDialogText(deck, c.topic), QString(c.text)) << c.topic;
  // The message names the path built from the deck's name, with HLP in capitals, and not the deck
  // itself.
  EXPECT_EQ(HelpDialogText(folder.path("other.zqd"), 1),
            "File " + folder.path("other.HLP") + " was not found.");
}

// Pages hold indexes into form.items. Item 1 has a help number and a caption of its own, yet gives
// no result because only the second page lists it.
TEST(HelpText, TheCaptionComesFromTheMainPageOnly) {
  FormModel form;
  form.pages = {{"Main", {0}, 0}, {"Loads", {1}, 0}};
  form.items.resize(2);
  form.items[0].HelpNo = 4;
  form.items[0].Descriptor = Label{};
  form.items[0].Descriptor->caption = "Timestep";
  form.items[1].HelpNo = 5;
  form.items[1].Descriptor = Label{};
  form.items[1].Descriptor->caption = "Load";
  EXPECT_EQ(HelpCaption(form, 4), std::optional<QString>("Timestep"));
  EXPECT_EQ(HelpCaption(form, 5), std::nullopt);
}

TEST(HelpText, ProjectHelpRunsIntoParagraphs) {
  DeckFolder folder;
  // A line ending in a full stop is followed by two blanks and other lines by one, but "paragraph
  // " already ends in a blank and gets no second.
  writeBytes(folder.path("help.txt"), "First sentence.\r\nstill the first paragraph \r\nend\r\n\r\n indented\r\n");
  EXPECT_EQ(ReadEntryHelp(folder.path("help.txt")).text,
            QString("First sentence.  still the first paragraph end \n\n indented "));
  // The explicit length is needed because the data holds a zero byte, where a plain C string would
  // end.
  writeBytes(folder.path("win.hlp"), QByteArray("?_\x03\x00rest", 8));
  EXPECT_TRUE(ReadEntryHelp(folder.path("win.hlp")).systemViewer);
  // One character over the limit, so the refusal starts at 60001.
  writeBytes(folder.path("long.txt"), QByteArray(60001, 'a'));
  EXPECT_EQ(ReadEntryHelp(folder.path("long.txt")).refusal,
            std::optional<QString>("This file contains 60001 characters.  The maximum is 60000 characters.  Sorry..."));
  EXPECT_EQ(ReadEntryHelp(folder.path("gone.txt")).text,
            QString("Help information is not available for this subject."));
}

// The first three lines are titles, then each entry takes two lines: its title and a
// comma-separated list of deck, figure and help file. Blanks around the names are dropped, and
// names left out at the end stay empty.
TEST(ProjectIndex, EntriesAndTheirFilesFromTheIndexFolder) {
  const ProjectIndex index = ParseIndexFile(
      {"Title one", "Title two", "Title three", "Heat pump", "decks/HP.ZQD,pic.bmp,  help.txt", "Pipe only", "  pipe.zqd"});
  EXPECT_EQ(index.titles[2], QString("Title three"));
  ASSERT_EQ(index.entries.size(), 2u);
  EXPECT_EQ(index.entries[0].FileName, QString("decks/HP.ZQD"));
  EXPECT_EQ(index.entries[0].FigName, QString("pic.bmp"));
  EXPECT_EQ(index.entries[0].HlpName, QString("help.txt"));
  EXPECT_EQ(index.entries[1].FileName, QString("pipe.zqd"));
  EXPECT_TRUE(index.entries[1].FigName.isEmpty());
  EXPECT_TRUE(index.entries[1].HlpName.isEmpty());

  DeckFolder folder;
  QDir(folder.path("")).mkdir("decks");
  writeBytes(folder.path("decks/hp.zqd"), "*ZOQSED\r\n");
  const QString indexFile = folder.path("project.idx");
  // A name with a folder of its own is found once, from the index's folder, in any case and with "\".
  EXPECT_EQ(ResolveIndexName(indexFile, "decks/HP.ZQD"), folder.path("decks/hp.zqd"));
  EXPECT_EQ(ResolveIndexName(indexFile, "decks\\hp.zqd"), folder.path("decks/hp.zqd"));
  // Parsing an entry does not require its deck to exist; resolving its name does, and an empty
  // string reports that nothing was found.
  EXPECT_TRUE(ResolveIndexName(indexFile, "pipe.zqd").isEmpty());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
