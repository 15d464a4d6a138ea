// The deck scanner's constants with their descriptions and units, and the message templates.
#include "zoqsed/core/deck_scanner.h"

#include <gtest/gtest.h>

#include "../../test_support.h"
#include "../zoqsed_fixtures.h"
#include "common/core/settings.h"

namespace zoqedit {

void PrintTo(const TEqEntry& e, std::ostream* out) {
  *out << "{\"" << e.Name.toStdString() << "\", \"" << e.UnitText.toStdString() << "\", \""
       << e.Comment.toStdString() << "\", " << e.DupIndex << "}";
}

namespace {

using Entries = std::vector<TEqEntry>;

TEST(DeckScanner, ConstantsTakeTheirDescriptionLinesAndTheUnitsLabel) {
  const QStringList deck = {
      "VERSION 16",
      "*|*     ***** UNIT 5 TYPE 952 Buried Pipe *****",
      "CONSTANTS 3",
      "A = 1",
      "*|Length of pipe|m|ft|0|1|0|100|0",
      "* a comment between",
      "B = 2",
      "l = 3",
      "*|*     ***** UNIT 6 TYPE 919 Pump *****",
      "CONSTANTS 2",
      "C = 4",
      "*|" + QString(70, u'x'),
      "A = 5",
      "END",
  };
  const Entries expected1 = {
      {"A ", "[ft]", "Length of pipe", 0},
      {"B ", "[ft]", "No description available", 0},  // the label the last description left
      {"L ", "[ft]", "No description available", 0},  // a lower-case name is stored upper-cased
      {"C ", "", QString(60, u'x'), 0},
      {"A 1", "", "No description available", 1},
  };
  EXPECT_EQ(ScanDeckUnits(deck, 1), std::optional<Entries>(expected1));
  EXPECT_EQ(ScanDeckUnits(deck, 2)->front().UnitText, QString("[m]"));
}

TEST(DeckScanner, BannerLabelsRepeatedNamesAndTheLastLine) {
  struct Case {
    const char* what;
    QStringList deck;
    std::optional<Entries> expected;
  };
  const Case cases[] = {
      {"no constants", {"VERSION 16", "END"}, std::nullopt},
      {"none declared", {"CONSTANTS 0", "END"}, Entries{}},
      {"on the last line", {"VERSION 16", "CONSTANTS 1"}, std::nullopt},
      {"banner of one-word name",
       {"*|*     ***** UNIT 5 TYPE 952 Pipe *****", "CONSTANTS 1", "X = 1", "END"},
       Entries{{"X ", "UNIT 5 Pipe", "No description available", 0}}},
      {"three of a name",
       {"CONSTANTS 3", "X = 1", "X = 2", "X = 3", "END"},
       Entries{{"X ", "", "No description available", 0},
               {"X 1", "", "No description available", 1},
               {"X 1", "", "No description available", 1}}},
      {"file ends inside the block",
       {"CONSTANTS 3", "Y = 1", "END"},
       // the last line read has no "=": empty names, the second numbered as a repeat
       Entries{{"Y ", "", "No description available", 0},
               {"", "", "No description available", 0},
               {"1", "", "No description available", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanDeckUnits(c.deck, 1), c.expected) << c.what;
}

TEST(DeckScanner, ReadDeckUnitsReplacesTheListAndAMissingDeckLeavesNone) {
  testing::DeckFolder folder;
  GeneralSettings.UnitSystem = 1;
  ReadDeckUnits(folder.write("deck.dck", {"CONSTANTS 1", "Q = 1", "*|Flow|kg/h|lb/h", "END"}));
  ASSERT_TRUE(DeckUnitList);
  EXPECT_EQ(DeckUnitList->front().UnitText, QString("[lb/h]"));
  ReadDeckUnits(folder.path("missing.dck"));
  EXPECT_FALSE(DeckUnitList);
}

TEST(DeckScanner, FillTemplateReplacesEachPlaceholderInTurn) {
  QString out;
  FillTemplate("Parameter in the col #%d, run #%d isn't defined", {3, 12}, out);
  EXPECT_EQ(out, QString("Parameter in the col #3, run #12 isn't defined"));
  FillTemplate("no numbers", {1}, out);
  EXPECT_EQ(out, QString("no numbers"));
  FillTemplate("%d%d", {-4, 5}, out);
  EXPECT_EQ(out, QString("-45"));
}

}  // namespace
}  // namespace zoqedit
