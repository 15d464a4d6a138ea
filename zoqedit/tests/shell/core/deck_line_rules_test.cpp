/*
 * Checks how DeckLineRules sorts a source line into markup, comment, keyword or plain, and how
 * stored style numbers and colours are read back. Lines starting with a star are judged by their
 * first characters, and the rest by a search for keywords from the list given to the constructor.
 */
#include "shell/core/deck_line_rules.h"

#include <gtest/gtest.h>

namespace zoqedit {
namespace {

// The keyword list of the source colouring, as the settings dialog makes it.
const QStringList kDeckKeywords = {
    "VERSION", "SIMULATION", "TOLERANCES", "LIMITS", "NAN_CHECK", "OVERWRITE_CHECK", "TIME_REPORT",
    "CONSTANTS", "EQUATIONS", "ACCELERATE", "LOOP", "DFQ", "NOCHECK", "EQSOLVER", "SOLVER", "ACCELERATE",
    "ASSIGN", "DESIGNATE", "INCLUDE", "END", "UNIT", "PARAMETERS", "INPUTS", "DERIVATIVES", "TRACE",
    "ETRACE", "FORMAT", "NOLIST", "LIST", "MAP", "WIDTH"};

struct LineCase {
    const char* line;
    DeckLineKind kind;
};

// Leading blanks are skipped, then "*|#" is tested before "*|", since the longer mark also begins
// with the shorter. The star rules need at least three characters, so "**" is plain while "***" is
// a comment. Elsewhere the text from "!" on is left out of the keyword search: "Width = 5 ! UNIT"
// matches through WIDTH, in any case.
TEST(DeckLineRules, KindsOfLines)
{
    const LineCase cases[] = {
        {"*|#Text disabled", DeckLineKind::DisabledMarkup},
        {"   \t*|#x", DeckLineKind::DisabledMarkup},
        {"*| Value 3", DeckLineKind::Markup},
        {"*|x", DeckLineKind::Markup},
        {"*\\UNIT 3 TYPE 1", DeckLineKind::Comment},  // commented out keeps the comment look
        {"***", DeckLineKind::Comment},
        {"* UNIT inside a comment", DeckLineKind::Comment},
        {"*", DeckLineKind::Plain},
        {"**", DeckLineKind::Plain},
        {"*|", DeckLineKind::Plain},  // two characters: only the keyword test
        {"UNIT 3 TYPE 952", DeckLineKind::Keyword},
        {"  unit 3 type 952", DeckLineKind::Keyword},
        {"COMMUNITY 5", DeckLineKind::Keyword},  // a plain substring, not a whole word
        {"x = 3 ! UNIT only in the comment", DeckLineKind::Plain},
        {"Width = 5 ! UNIT", DeckLineKind::Keyword},
        {"! UNIT 3", DeckLineKind::Plain},
        {"   ! UNIT 3", DeckLineKind::Plain},
        {"", DeckLineKind::Plain},
        {"  \t ", DeckLineKind::Plain},
        {"3 4 5.5 2", DeckLineKind::Plain},
        {"*U", DeckLineKind::Plain},
        {"*E ND", DeckLineKind::Comment},
        {"a*END", DeckLineKind::Keyword},
    };
    const DeckLineRules rules(kDeckKeywords);
    for (const LineCase& c : cases)
        EXPECT_EQ(rules.classify(QString::fromLatin1(c.line)), c.kind) << "line: '" << c.line << "'";
}

// "Flow" finds "FLOW", so the case of the list does not matter either. An empty list makes no line
// a keyword line.
TEST(DeckLineRules, KeywordsComeFromTheGivenList)
{
    const DeckLineRules rules({"Flow"});
    EXPECT_EQ(rules.classify(u"MASS FLOW 3"), DeckLineKind::Keyword);
    EXPECT_EQ(rules.classify(u"UNIT 3"), DeckLineKind::Plain);
    EXPECT_EQ(DeckLineRules({}).classify(u"UNIT 3"), DeckLineKind::Plain);
}

TEST(DeckTextLooks, StyleIndexAndColourAsTheSettingsKeepThem)
{
    EXPECT_EQ(deckTextStyleFromIndex(0), DeckTextStyle::Normal);
    EXPECT_EQ(deckTextStyleFromIndex(1), DeckTextStyle::Bold);
    EXPECT_EQ(deckTextStyleFromIndex(2), DeckTextStyle::Italic);
    EXPECT_EQ(deckTextStyleFromIndex(3), DeckTextStyle::Underline);
    // Numbers outside 0 to 3, on either side, fall back to Normal.
    EXPECT_EQ(deckTextStyleFromIndex(4), DeckTextStyle::Normal);
    EXPECT_EQ(deckTextStyleFromIndex(-1), DeckTextStyle::Normal);

    // Red sits in the lowest byte and blue in the third, the reverse of Qt's QRgb: 0xC08040 gives
    // red 0x40, green 0x80 and blue 0xC0.
    const SettingsColour colour{0x00C08040};
    EXPECT_EQ(colour.red(), 0x40);
    EXPECT_EQ(colour.green(), 0x80);
    EXPECT_EQ(colour.blue(), 0xC0);
}

}  // namespace
}  // namespace zoqedit
