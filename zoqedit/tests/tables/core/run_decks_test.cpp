// The run decks of a table: their names, the assigned files, the constants and the values written.
#include "tables/core/run_decks.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/core/deck_text_file.h"
#include "tables/core/table_edits.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// The run number goes between the stem and the extension. Dots in folder names are left alone and
// surrounding quotes are dropped. With several dots the stem ends at the first and the extension
// starts at the last, cut to three letters: pipe.v2.deck for run 12 gives pipe12.dec. A name
// without an extension just gets the number at its end.
TEST(RunDecks, NamesAreCutInTheFileName) {
  EXPECT_EQ(RunDeckName("/work/PIPE.DCK", 3), "/work/PIPE3.DCK");
  EXPECT_EQ(RunDeckName("C:\\MY.DIR\\PIPE.DCK", 3), "C:\\MY.DIR\\PIPE3.DCK");
  EXPECT_EQ(RunDeckName("\"/w/pipe.v2.deck\"", 12), "/w/pipe12.dec");
  EXPECT_EQ(RunDeckName("/w/pipe", 2), "/w/pipe2");
  EXPECT_EQ(RunDeckStem("C:\\MY.DIR\\Pipe.dck"), "Pipe");
}

// An ASSIGN line is numbered only if its file has the deck's stem, in whatever case; its quotes
// and folder stay. A constant is replaced only where its whole name stands left of the equals
// sign, so L leaves LL and X = L*2 alone. The replaced line is rebuilt as name=value: the deck's
// own spelling of the name is kept, while indentation, spaces and a trailing comment go, as in "
// l=4" becoming "l=2.5".
TEST(RunDecks, LinesKeepTheirCaseAndGetTheRunsValues) {
  const QStringList deck = {
      "ASSIGN pipe.out 25",          "ASSIGN other.out 26",   "ASSIGN \"PIPE.plt\" 27", "ASSIGN DATA.TXT 28",
      "ASSIGN /w/pipe.log 29",       "L = 10 ! length",       "LL = 3",                 "X = L*2",
      "  l=4",                       "* L = 1 in a comment",  "=L"};
  const std::vector<RunDeckValue> values = {{"L", "2.5"}, {"LL", "7"}};
  EXPECT_EQ(RunDeckLines(deck, "pipe", 3, values),
            QStringList({"ASSIGN pipe3.out 25", "ASSIGN other.out 26", "ASSIGN \"PIPE3.plt\" 27", "ASSIGN DATA.TXT 28",
                         "ASSIGN /w/pipe3.log 29", "L=2.5", "LL=7", "X = L*2", "l=2.5", "* L = 1 in a comment", "=L"}));
  // A deck named A numbers only a file of that whole name.
  EXPECT_EQ(RunDeckLines({"ASSIGN DATA.TXT 30", "ASSIGN A.TXT 31"}, "A", 2, {}),
            QStringList({"ASSIGN DATA.TXT 30", "ASSIGN A2.TXT 31"}));
}

TEST(RunDecks, ValuesAreTheShortestTextOfTheirDouble) {
  struct Case {
    long double value;
    const char* text;
  } cases[] = {{123456, "123456"}, {2.5L, "2.5"}, {0.1L, "0.1"}, {-0.001L, "-0.001"}, {1e20L, "1e+20"}};
  for (const Case& c : cases) EXPECT_EQ(RunValueText(c.value), c.text);
  // A series of 0.1 steps, summed in extended precision, is written as the numbers the user means.
  long double x = 0;
  // Summed in double, three steps of 0.1 give 0.30000000000000004. The extra digits of long double
  // keep the error small enough that the sum rounds to the double nearest 0.3.
  for (int i = 0; i < 3; ++i) x += 0.1L;
  EXPECT_EQ(RunValueText(x), "0.3");
}

class WriteTableDeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    deck_ = dir_.filePath("pipe.dck");
    test_support::writeBytes(deck_, "CONSTANTS 2\r\nL = 10 ! length\r\nA_VERY_LONG_CONSTANT_NAME = 1\r\nASSIGN pipe.out 25\r\nEND\r\n");
    table_ = NewParametricTable(deck_, {"L ", "A_VERY_LONG_CONSTANT_NAME "}, 5);
    for (int r = 1; r <= 5; ++r) {
      table_.value(1, r) = r * 0.5L;
      table_.value(2, r) = 123456 * r;
    }
  }
  // A failed read is reported with its path but does not stop the test; the caller then compares
  // whatever lines were read.
  QStringList linesOf(const QString& path) {
    QStringList lines;
    EXPECT_TRUE(readTextLines(path, lines).ok) << path.toStdString();
    return lines;
  }
  QTemporaryDir dir_;
  QString deck_;
  ParametricTable table_;
};

TEST_F(WriteTableDeckTest, WritesOneDeckPerRun) {
  // No callback is passed to confirm replacing files; none is needed here, as no run deck exists
  // yet.
  const RunDeckOutcome outcome = WriteTableDeck(table_, {});
  ASSERT_FALSE(outcome.Failed) << outcome.message.toStdString();
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(table_.deckname(r), dir_.filePath("pipe" + QString::number(r) + ".dck"));
  EXPECT_EQ(linesOf(table_.deckname(5)),
            QStringList({"CONSTANTS 2", "L=2.5", "A_VERY_LONG_CONSTANT_NAME=617280", "ASSIGN pipe5.out 25", "END"}));
  // Thirteen bytes are the eleven characters of the first line plus CR and LF, so this checks that
  // the written deck has CRLF line ends.
  EXPECT_EQ(test_support::readBytes(table_.deckname(1)).left(13), "CONSTANTS 2\r\n");
}

TEST_F(WriteTableDeckTest, StopsAtTheFirstUndefinedValue) {
  // Only the last run is incomplete. Values are checked run by run while writing, so the decks of
  // runs 1 to 4 are already on disk when run 5 fails, and they stay there.
  table_.value(2, 5) = NotEnteredValue;
  const RunDeckOutcome outcome = WriteTableDeck(table_, {});
  EXPECT_TRUE(outcome.Failed);
  EXPECT_EQ(outcome.message, "Parameter in the col #2, run #5 isn't defined");
  EXPECT_TRUE(QFile::exists(dir_.filePath("pipe4.dck")));
  EXPECT_FALSE(QFile::exists(dir_.filePath("pipe5.dck")));
}

TEST_F(WriteTableDeckTest, LongPathsKeepTheirWholeNames) {
  // The run number stands near the end of the path, so a path cut to a fixed length would lose it
  // and give every run the same deck name.
  const QString folder = dir_.filePath(QString(100, u'f'));
  ASSERT_TRUE(QDir().mkpath(folder));
  table_.FileName = folder + "/pipe.dck";
  // The deck is read from the table's FileName, so it has to exist in the new folder too.
  ASSERT_TRUE(QFile::copy(deck_, table_.FileName));
  ASSERT_FALSE(WriteTableDeck(table_, {}).Failed);
  EXPECT_NE(table_.deckname(1), table_.deckname(2));
  EXPECT_EQ(linesOf(table_.deckname(1))[1], "L=0.5");
}

TEST_F(WriteTableDeckTest, AsksOnceBeforeReplacingFilesItDidNotWrite) {
  test_support::writeBytes(dir_.filePath("pipe2.dck"), "mine");
  test_support::writeBytes(dir_.filePath("pipe4.dck"), "mine too");
  QStringList asked;
  int questions = 0;
  // Both foreign files are named in one question, and it comes before the first write: after a
  // refusal not even pipe1.dck exists.
  const RunDeckOutcome kept = WriteTableDeck(table_, [&](const QStringList& files) {
    ++questions;
    asked = files;
    return false;
  });
  EXPECT_TRUE(kept.Failed);
  EXPECT_EQ(asked, QStringList({dir_.filePath("pipe2.dck"), dir_.filePath("pipe4.dck")}));
  EXPECT_EQ(test_support::readBytes(dir_.filePath("pipe2.dck")), "mine");
  EXPECT_FALSE(QFile::exists(dir_.filePath("pipe1.dck")));

  // The comma expression counts the question and then gives the answer.
  EXPECT_FALSE(WriteTableDeck(table_, [&](const QStringList&) { return ++questions, true; }).Failed);
  // The table's own decks are replaced without a question.
  EXPECT_FALSE(WriteTableDeck(table_, [&](const QStringList&) { return ++questions, false; }).Failed);
  // One question for the refused call and one for the accepted call. The third call would have
  // been told no, yet it succeeds, because its callback is never run.
  EXPECT_EQ(questions, 2);
}

TEST_F(WriteTableDeckTest, AMissingDeckFails) {
  // Only the name in the table changes; the fixture's deck is still on disk.
  table_.FileName = dir_.filePath("gone.dck");
  const RunDeckOutcome outcome = WriteTableDeck(table_, {});
  EXPECT_TRUE(outcome.Failed);
  EXPECT_TRUE(outcome.message.startsWith("Error reading " + table_.FileName)) << outcome.message.toStdString();
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
