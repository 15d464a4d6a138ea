// The deck scanner's constants, their descriptions and units, and FillTemplate.
#include "zoqsed/core/deck_scanner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/core/settings.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// One constant a scan should list. The texts are plain C strings, so a caller that passes c_str()
// must keep its string alive until expectEntries returns.
struct Expected {
  const char* name;
  const char* unit;
  const char* comment;
  int dup;
};

// Stops at a missing list or a wrong length before any entry is indexed, because the loop takes
// its bound from the expected list. SCOPED_TRACE adds the entry's index to a failure.
void expectEntries(const std::optional<std::vector<TEqEntry>>& list, const std::vector<Expected>& expected) {
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*list)[i].Name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ((*list)[i].UnitText, QString::fromLatin1(expected[i].unit));
    EXPECT_EQ((*list)[i].GetComment(), QString::fromLatin1(expected[i].comment));
    EXPECT_EQ((*list)[i].DupIndex, expected[i].dup);
  }
}

// B has no description line of its own, so it shows what carries over from A: the unit does, the
// description does not.
const QStringList kDescribed = {
    "CONSTANTS 2", "A = 1", "*| Length of pipe|m|ft|", "B = 2", "END"};

TEST(ReadDeckUnits, DescriptionAndUnitInBothUnitSystems) {
  expectEntries(ScanDeckUnits(kDescribed, 1),
                {{"A ", "[ft]", "Length of pipe", 0}, {"B ", "[ft]", NoDescriptionText, 0}});
  // The first unit after the description belongs to system 2 and the second to system 1, so the
  // same deck gives [m] here and [ft] above.
  expectEntries(ScanDeckUnits(kDescribed, 2),
                {{"A ", "[m]", "Length of pipe", 0}, {"B ", "[m]", NoDescriptionText, 0}});
}

TEST(ReadDeckUnits, ListAbsentEmptyOrCut) {
  EXPECT_FALSE(ScanDeckUnits({"VERSION 17", "UNIT 1 TYPE 9", "END"}, 1).has_value());
  // A block of no constants gives a list that is present but empty, unlike a deck without a block,
  // which gives no list.
  expectEntries(ScanDeckUnits({"CONSTANTS 0", "END"}, 1), {});
  // A statement on the very last line is never examined.
  EXPECT_FALSE(ScanDeckUnits({"VERSION 17", "CONSTANTS 1"}, 1).has_value());
  EXPECT_FALSE(ScanDeckUnits({}, 1).has_value());
}

TEST(ReadDeckUnits, RepeatedNamesAreNumberedFromTheFirst) {
  // The third X gets 1 again and not 2, so a name with its number appended is not unique within
  // the list.
  expectEntries(ScanDeckUnits({"CONSTANTS 1", "X = 1", "CONSTANTS 2", "X = 2", "X = 3", "END"}, 1),
                {{"X ", "", NoDescriptionText, 0}, {"X 1", "", NoDescriptionText, 1}, {"X 1", "", NoDescriptionText, 1}});
}

TEST(ReadDeckUnits, CommentsSkippedBannerLabelAndLongDescription) {
  // Ten characters longer than the 60 that are kept of a description.
  const QString longText(70, u'd');
  const QStringList deck = {
      "*|*     ***** UNIT 5 TYPE 952 Buried Pipe *****",
      "constants 3",
      "* a comment inside the block",
      "*|* separator",
      "  len = 4",
      "*|" + longText + "|m",
      "Q=2",
      "*|<tag line>",
      "R = 1",
      "END"};
  // A description without two bars leaves no unit, and the constants after it keep that empty label.
  const std::string cut(60, 'd');
  // Lower case and leading blanks go, so "  len = 4" is listed as "LEN ", and the blank before the
  // equals sign stays. Comment lines inside the block use up none of its count of 3, and the tag
  // line does not become Q's description.
  expectEntries(ScanDeckUnits(deck, 1), {{"LEN ", "", cut.c_str(), 0},
                                          {"Q", "", NoDescriptionText, 0},
                                          {"R ", "", NoDescriptionText, 0}});
}

TEST(ReadDeckUnits, BannerOfAOneWordName) {
  // The banner's unit number and name stand in as the unit text of a constant without a
  // description; the type number is dropped.
  const auto list = ScanDeckUnits({"*|*     ***** UNIT 5 TYPE 952 Pipe *****", "CONSTANTS 1", "P = 1", "END"}, 1);
  expectEntries(list, {{"P ", "UNIT 5 Pipe", NoDescriptionText, 0}});
}

// Counts that are no whole number, or that run past the deck's end, end the block where the deck does.
TEST(ReadDeckUnits, DamagedCounts) {
  // C = 3 stays out, just as it would with a count of 2.
  expectEntries(ScanDeckUnits({"CONSTANTS 2x", "A = 1", "B = 2", "C = 3", "END"}, 1),
                {{"A ", "", NoDescriptionText, 0}, {"B ", "", NoDescriptionText, 0}});
  expectEntries(ScanDeckUnits({"CONSTANTS many", "A = 1", "END"}, 1), {});
  // B stands on the deck's last line and is still listed.
  expectEntries(ScanDeckUnits({"CONSTANTS 2000000000", "A = 1", "B = 2"}, 1),
                {{"A ", "", NoDescriptionText, 0}, {"B ", "", NoDescriptionText, 0}});
}

TEST(ReadDeckUnits, ReadsAFileInAnyCaseAndForgetsTheLastList) {
  QTemporaryDir dir;
  test_support::writeBytes(dir.filePath("Pipe.dck"), "CONSTANTS 1\r\nL = 10 ! length\r\nEND\r\n");
  GeneralSettings.UnitSystem = 1;
  ReadDeckUnits(dir.filePath("PIPE.DCK"));
  // The remark after the exclamation mark and the carriage return leave no trace in the entry.
  expectEntries(DeckUnitList, {{"L ", "", NoDescriptionText, 0}});
  ReadDeckUnits(dir.filePath("missing.dck"));
  // A failed read must clear the global list, or the constants of the deck before would be taken
  // for this one's.
  EXPECT_FALSE(DeckUnitList.has_value());
}

TEST(FillTemplate, FillsFromTheLeft) {
  // The seven values not given are zero.
  const std::array<int, 10> values{3, 12, -4};
  EXPECT_EQ(FillTemplate("Parameter in the col #%d, run #%d isn't defined", values),
            "Parameter in the col #3, run #12 isn't defined");
  EXPECT_EQ(FillTemplate("no numbers", values), "no numbers");
  EXPECT_EQ(FillTemplate("%d%d%d", values), "312-4");
  // Ten values fill ten of the eleven places, and the last one stays as it is.
  EXPECT_EQ(FillTemplate(QString("%d").repeated(11), {}), QString("0").repeated(10) + "%d");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
