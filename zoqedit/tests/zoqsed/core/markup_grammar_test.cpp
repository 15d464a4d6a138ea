/*
 * Checks the functions that take markup apart one line or one string at a time, before any form is
 * built. Literal text goes in and the parsed result is compared, so no deck folder, font metrics
 * or pictures are needed. Most tests walk a table and stream the input into the assertion, which
 * names the failing row. The classifier picks the kind of a line, and the other functions split or
 * read the words, colours, tabs, lists and map areas that such lines carry or refer to.
 */
#include "zoqsed/core/markup_grammar.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using K = MarkupLineKind;

// A line counts as markup only if it starts with "*|", so "abc*|]" is none. After that a list
// opener is also recognised further along the line, which is why "*|Mode *|{ strange" is a check
// list although its bars would suit a value input. Tag keywords match in any case. WINDOWSIZE is
// accepted without ">", unlike FONT1.
TEST(MarkupGrammar, ClassifiesEachLineKindInOrder) {
  struct Case {
    const char* line;
    K kind;
  };
  const Case cases[] = {
      {"UNIT 1 TYPE 952", K::NotMarkup},
      {"* plain comment", K::NotMarkup},
      {"*", K::NotMarkup},
      {"*|", K::Empty},
      {"*|{Options|Choose", K::CheckList},
      {"*|(Mode|Operating mode", K::RadioList},
      {"*|[Heating|Heating system", K::GroupOpen},
      {"*|]", K::GroupClose},
      {"*|#*|]", K::GroupClose},
      {"abc*|]", K::NotMarkup},
      {"*|<FONT1> Arial 12", K::FontTag},
      {"*|<font1> arial", K::FontTag},
      {"*|<TABWINDOW NAME=\"Loads\">", K::TabWindowOpen},
      {"*|</TABWINDOW>", K::TabWindowClose},
      {"*|<ALIGN1> RIGHT", K::AlignTag},
      {"*|<TAB2> 200", K::TabTag},
      {"*|<SIZE2> 10", K::SizeTag},
      {"*|<STYLE1> BOLD", K::StyleTag},
      {"*|<COLOR3> NAVY", K::ColorTag},
      {"*|<APPLINK1> tool.bmp", K::AppLinkPicture},
      {"*|<IMG SRC=\"a.bmp\">", K::ImageMap},
      {"*|<img src=\"a.bmp\">", K::ImageMap},
      {"*|<PICTURE> plan.bmp", K::Picture},
      {"*|*Some text", K::Text},
      {"*|<BACKGROUND> SILVER", K::WindowCommand},
      {"*|<BEFORE> setup.bat", K::WindowCommand},
      {"*|<AFTER1> done.bat", K::WindowCommand},
      {"*|<WINDOWSIZE max", K::WindowCommand},
      {"*|?Weather file|0", K::OpenFileInput},
      {"*|<Month|months.lst|1|2|0", K::DropDownInput},
      {"*|Timestep|h|h|0|1|0.01|1.00|0", K::ValueInput},
      // The order decides: a tag keyword without ">" is no tag, and earlier tests win over later ones.
      {"*|<FONT1 Arial", K::DropDownInput},
      {"*|<BEFORE>x|list.lst|1|1|0", K::WindowCommand},
      {"*|Mode *|{ strange|||0|1|0|1|0", K::CheckList},
      {"*|<TAB0>", K::TabTag},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyMarkupLine(c.line).kind, c.kind) << c.line;
}

// Removing "*|#" from "*|#*|[Heating" leaves a normal line starting with "*|[", which is then
// classified as usual. The text member holds that shortened line, so code after the classifier
// never has to deal with the prefix.
TEST(MarkupGrammar, HashPrefixIsRemovedAndMarksTheLineDisabled) {
  const ClassifiedLine group = ClassifyMarkupLine("*|#*|[Heating|Heating system");
  EXPECT_EQ(group.kind, K::GroupOpen);
  EXPECT_FALSE(group.enabled);
  EXPECT_EQ(group.text, QString("*|[Heating|Heating system"));
  EXPECT_EQ(ClassifyMarkupLine("*|#*|*Note").kind, K::Text);
  EXPECT_TRUE(ClassifyMarkupLine("*|*Note").enabled);
}

// TakeField shortens its argument: each call removes one field and the bar behind it. The third
// call returns the empty field between two bars and the fourth finds no bar, and the return value
// is the same for both. The last field therefore has to be read from what is left, here "c".
TEST(MarkupGrammar, FieldsAreTakenUpToEachBar) {
  QString rest = "a|b||c";
  EXPECT_EQ(TakeField(rest), QString("a"));
  EXPECT_EQ(TakeField(rest), QString("b"));
  EXPECT_EQ(TakeField(rest), QString(""));
  EXPECT_EQ(TakeField(rest), QString(""));  // no bar left: empty field, rest unchanged
  EXPECT_EQ(rest, QString("c"));
}

// Values are laid out as 0xBBGGRR with red in the lowest byte, so RGB(1,2,3) gives 0x030201. A
// part that cannot be read counts as 255 and makes the result Broken, but the other parts keep
// their values.
TEST(MarkupGrammar, ColourWordsAndRgbForms) {
  struct Case {
    const char* text;
    ColorParse result;
    ColorValue value;
  };
  const Case cases[] = {
      {"  navy ", ColorParse::Known, 0x800000},
      {"DEF", ColorParse::Known, 0xFFFFFF},
      {"rgb(255,0,0)", ColorParse::Known, 0x0000FF},
      {"RGB(1, 2, 3)", ColorParse::Known, 0x030201},
      {"RGB(257,0,0)", ColorParse::Known, 0x000001},  // each part modulo 256
      {"RGB(1,2", ColorParse::Broken, 0xFF0201},      // blue's ")" is missing: 255
      {"RGB(x,0,0)", ColorParse::Broken, 0x0000FF},   // no number: reported, never thrown
      {"MAUVE", ColorParse::Unknown, 0},
  };
  for (const Case& c : cases) {
    const ColorReading r = ColorFromName(c.text);
    EXPECT_EQ(r.result, c.result) << c.text;
    // An unknown word yields no meaningful value, so only the result code is compared for it.
    if (c.result != ColorParse::Unknown) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
  EXPECT_EQ(ColorNames().size(), 14u);
}

// NONE clears the styles named with it, so "BOLD NONE" gives 0. An unknown alignment word gives no
// value at all, which keeps it apart from a real alignment of 0.
TEST(MarkupGrammar, StyleAlignmentAndTabWords) {
  EXPECT_FALSE(IsFontStyleWord("Arial"));
  EXPECT_TRUE(IsFontStyleWord(" boldface "));
  EXPECT_EQ(StyleFromWords("BOLD ITALIC"), StyleBold | StyleItalic);
  EXPECT_EQ(StyleFromWords("BOLD NONE"), 0);
  EXPECT_EQ(AlignmentFromWords("RIGHT CENTER"), 2);
  EXPECT_EQ(AlignmentFromWords("WHATEVER"), std::nullopt);
  struct TabCase {
    const char* argument;
    std::optional<int> pixels;
  };
  // Lengths are converted at 96 pixels to the inch: 3.5 / 2.54 * 96 = 132.28, giving 132. Halves
  // round to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2. DEF is passed on as -1, and
  // text without a number gives no value.
  const TabCase tabs[] = {{" 3.5 CM", 132}, {"1 IN", 96}, {"DEF", -1}, {"200", 200},
                          {"0.5", 0},       {"1.5", 2},   {"", std::nullopt}, {"X", std::nullopt}};
  for (const TabCase& t : tabs) EXPECT_EQ(TabPixels(t.argument), t.pixels) << t.argument;
  // Quotes keep a font name with a blank together as one word and are removed from it.
  EXPECT_EQ(SplitTagWords("\"COURIER NEW\" 10 BLUE BOLD"), QStringList({"COURIER NEW", "10", "BLUE", "BOLD"}));
}

// Columns count from 1 and are separated by a comma or a tab. Leading blanks of a field are
// dropped but trailing ones stay, and a column past the end reads as empty.
TEST(MarkupGrammar, ListFieldsAndEntries) {
  EXPECT_EQ(GetListField("  January , 1", 1), QString("January "));
  EXPECT_EQ(GetListField("January\t1\t2", 3), QString("2"));
  EXPECT_EQ(GetListField("a,b", 3), QString(""));
  const ListFile list = ParseListFile({"3", "January,1", "February\t2", "March,0", "April,4"});
  ASSERT_EQ(list.declaredCount, 3);
  EXPECT_EQ(list.rows.size(), 3);  // the count bounds the rows
  // The first number is the column to show and the second the column to search. Searching column 2
  // for "0" finds the row "March,0", whose index counts from 0.
  EXPECT_EQ(FindListEntry(list, 1, 2, "0").index, 2);
  EXPECT_EQ(FindListEntry(list, 1, 2, "0").display, QString("March"));
  EXPECT_EQ(FindListEntry(list, 1, 2, "february").index, -1);
  // With the columns swapped the month name is searched, ignoring case and the trailing blank.
  EXPECT_EQ(FindListEntry(list, 2, 1, "february ").index, 1);
  EXPECT_EQ(FindListEntry(list, 1, 2, "", 2).index, 1);
  EXPECT_EQ(FindListEntry(list, 1, 2, "9").index, -1);  // not in the list: no row at all
  EXPECT_FALSE(ParseListFile({"three", "a"}).declaredCount);
  // The declared count is only an upper bound; missing rows are not filled in.
  EXPECT_TRUE(ParseListFile({"5", "a"}).rows.size() == 1);
}

// Each HREF opens a new area, and the HINT and COORDS after it belong to that area. Attribute
// names match in any case, and coordinates may be separated by commas or blanks.
TEST(MarkupGrammar, MapFileAreas) {
  const MapFileReading map = ParseMapFile({
      "HINT=\"stray\" COORDS=\"9 9 9 9\"",  // before any HREF: belongs to no area
      "<AREA HREF=\"#Loads\" HINT=\"Loads page\" COORDS=\"0,0,50,40\">",
      "<area href=\"Tool.exe\" hint=\"Run\" coords=\"50 0 100 40\">",
  });
  ASSERT_FALSE(map.failed());
  ASSERT_EQ(map.areas.size(), 2u);
  EXPECT_EQ(map.areas[0].target, QString("#Loads"));
  EXPECT_EQ(map.areas[0].hint, QString("Loads page"));
  // The outer parentheses are needed because the macro would otherwise split its arguments at the
  // commas.
  EXPECT_EQ(map.areas[0].coords, (std::array<int, 4>{0, 0, 50, 40}));
  EXPECT_EQ(map.areas[1].target, QString("Tool.exe"));  // kept as written
  EXPECT_EQ(map.areas[1].coords, (std::array<int, 4>{50, 0, 100, 40}));

  const MapFileReading open = ParseMapFile({"HREF=\"a.exe"});
  EXPECT_TRUE(open.missingQuote);
  const MapFileReading bad = ParseMapFile({"HREF=\"a.exe\" COORDS=\"1 2 x 4\""});
  EXPECT_TRUE(bad.badCoords);
  EXPECT_EQ(bad.errorLine, QString("HREF=\"a.exe\" COORDS=\"1 2 x 4\""));
}

// The name keeps its quotes, and the blank inside them does not end it. The flag tells a name with
// something after it from a statement that stops at the name.
TEST(MarkupGrammar, AssignStatementNames) {
  const AssignStatement quoted = SplitAssignStatement("ASSIGN \"my file.dat\" 12");
  EXPECT_EQ(quoted.fileName, QString("\"my file.dat\""));
  EXPECT_EQ(quoted.rest, QString("12"));
  EXPECT_TRUE(quoted.hasBlankAfterName);
  EXPECT_FALSE(SplitAssignStatement("ASSIGN weather.dat").hasBlankAfterName);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
