/*
 * Checks how a deck line gets its kind from its own text, and how the colours and styles of the
 * kinds are read from the settings. The keyword list is handed over when the rules are built;
 * classify then takes one line at a time and tests the marks at its start before it looks for
 * keywords.
 */
#include "common/core/deck_line_rules.h"

#include "common/core/deck_keywords.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

struct LineCase {
  const char* line;
  DeckLineKind kind;
};

// The comment look needs three characters, so "**" is plain and "***" is a comment. An asterisk
// further in does not count, as "a*END" shows. Keywords are sought without regard to case and only
// before the "!": "x = 3 ! UNIT" is plain, so the hit in "Width = 5 ! UNIT" comes from the part in
// front.
TEST(DeckLineRules, KindsOfLines) {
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
  const DeckLineRules rules(DeckKeywords());
  for (const LineCase& c : cases)
    EXPECT_EQ(rules.classify(QString::fromLatin1(c.line)), c.kind) << "line: '" << c.line << "'";
}

// The entry "Flow" matches "FLOW", so the case of the list does not matter either. With an empty
// list no line can be a keyword line.
TEST(DeckLineRules, KeywordsComeFromTheGivenList) {
  const DeckLineRules rules({"Flow"});
  EXPECT_EQ(rules.classify(u"MASS FLOW 3"), DeckLineKind::Keyword);
  EXPECT_EQ(rules.classify(u"UNIT 3"), DeckLineKind::Plain);
  EXPECT_EQ(DeckLineRules({}).classify(u"UNIT 3"), DeckLineKind::Plain);
}

// Looks keep the order of the settings. Style 1 gives bold and 3 underline, while the values 4 and
// -1 come out as normal.
TEST(DeckTextLooks, TakenFromTheSettings) {
  PathSettingsRec settings;
  settings.TextColors = {0x0000FF, 0x808080, 0x008000, 0xFF0000};
  settings.TextStyles = {1, 4, -1, 3};
  const DeckTextLooks looks = deckTextLooksFrom(settings);
  EXPECT_EQ(looks[0].colour, 0x0000FFu);
  EXPECT_EQ(looks[3].colour, 0xFF0000u);
  EXPECT_EQ(looks[0].style, TextStyle::Bold);
  EXPECT_EQ(looks[1].style, TextStyle::Normal);
  EXPECT_EQ(looks[2].style, TextStyle::Normal);
  EXPECT_EQ(looks[3].style, TextStyle::Underline);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
