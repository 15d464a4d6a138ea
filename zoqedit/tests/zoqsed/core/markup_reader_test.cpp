/*
 * Reads short decks given as lists of lines and checks the form model, or the messages, that come
 * back. Each read passes a deck path, the lines and options built from fake metrics and fake
 * pictures, which makes pixel positions predictable. Side files such as lists, maps and pictures
 * must be in the folder, and picture sizes registered, before the read that uses them. A stopping
 * error leaves no form, so tests assert that the form exists before they look into it. Items lie
 * in one list for the whole deck, and pages refer to them by index.
 */
#include "zoqsed/core/markup_reader.h"

#include <gtest/gtest.h>

#include "../../test_support.h"
#include "../zoqsed_fixtures.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;

// GoogleTest builds a new fixture object for each test, so files and picture sizes set up in one
// test do not reach another. Within one test they stay for all later reads.
class MarkupReaderTest : public ::testing::Test {
 protected:
  // The file name matters even though the lines come from memory: its folder is where side files
  // are looked up, and its extension decides whether a marker line is expected. The default,
  // deck.dck, needs none. Options are built anew on each call, so picture sizes registered between
  // two reads take effect.
  FormReading read(const QStringList& lines, int unitSystem = 1, const QString& name = "deck.dck") {
    return ReadMarkupLines(folder.path(name), lines, fakeOptions(metrics, images, unitSystem));
  }
  // Returns the first item of the kind and does not check that it is the only one. The reading
  // must hold a form. The reference points into that reading, so it is valid only as long as the
  // reading lives. ADD_FAILURE does not leave the function, hence the fallback return.
  const FormItem& only(const FormReading& r, InputTypes kind) {
    for (const FormItem& it : r.form->items)
      if (it.theInputType == kind) return it;
    ADD_FAILURE() << "no item of kind " << int(kind);
    return r.form->items.front();
  }
  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
};

// The side files are each usable only up to a point: plan.bmp has a registered size and loads,
// broken.jpg exists but has none and is reported like a missing file, bad.map has an unclosed
// quote, and count.lst starts with a word where the row count belongs.
TEST_F(MarkupReaderTest, EachStoppingErrorIsReportedAtItsLine) {
  folder.write("plan.bmp", {"x"});
  folder.write("bad.map", {"HREF=\"a.exe"});
  folder.write("count.lst", {"many", "a,1"});
  folder.write("broken.jpg", {"x"});
  images.sizes["plan.bmp"] = QSize(10, 10);
  struct Case {
    QStringList lines;
    // Counted from 1, as in the message texts.
    int line;  // of the message
    ReadErrorKind kind;
    const char* message;
  };
  // Input errors quote the statement above as well as the markup line, joined by a carriage
  // return. In a value input the fields after the two units are offset, factor, lower limit, upper
  // limit and help number, so the second "Thing" row fails on its factor of 0. TAB0 is a valid
  // slot and fails here only for lack of an argument. A group left open is reported at the last
  // line, not where it was opened, and an undefined group at the choice that names it.
  const Case cases[] = {
      {{"*|[A", "*|[B"}, 2, ReadErrorKind::Nesting, "Line 2.  Groups cannot be nested."},
      {{"*|*x", "*|]"}, 2, ReadErrorKind::Nesting, "Line 2.  Group close command encountered with no open group."},
      {{"*|[A", "*|<TABWINDOW NAME=\"P\">"}, 2, ReadErrorKind::TabWindow,
       "The *|<TabWindow> command can not be placed within a group"},
      {{"*|<TABWINDOW NAME=\"P\">", "*|<TABWINDOW NAME=\"Q\">"}, 2, ReadErrorKind::TabWindow,
       "Tab windows cannot be nested.  Tab window P has not been closed"},
      {{"*|<TABWINDOW NAME=\"P\">", "*|[A", "*|</TABWINDOW>"}, 3, ReadErrorKind::TabWindow,
       "The *|</TabWindow> command can not be placed within a group"},
      {{"*|</TABWINDOW>"}, 1, ReadErrorKind::TabWindow,
       "The *|</TabWindow> command is misplaced as there is not an open tab window"},
      {{"*|<TABWINDOW NAME=Loads>"}, 1, ReadErrorKind::TagInput, "***Input Error***   *|<TABWINDOW NAME=Loads>"},
      {{"*|<COLOR1> MAUVE"}, 1, ReadErrorKind::UnknownColour, "***Unrecognized color***   *|<COLOR1> MAUVE"},
      {{"*|<COLOR4> RED"}, 1, ReadErrorKind::TagInput, "***Input Error***   *|<COLOR4> RED"},
      {{"*|<SIZE2> big"}, 1, ReadErrorKind::TagInput, "***Input Error***   *|<SIZE2> big"},
      {{"*|<TAB1> wide"}, 1, ReadErrorKind::TagInput, "***Input Error***   *|<TAB1> wide"},
      {{"*|<TAB0>"}, 1, ReadErrorKind::TagInput, "***Input Error***   *|<TAB0>"},
      {{"*|<COLOR2> RGB(1,2"}, 1, ReadErrorKind::ColourSyntax, "Syntax error in line 1: RGB(1,2"},
      {{"*|<COLOR2> rgb(a,2,3)"}, 1, ReadErrorKind::ColourSyntax, "Syntax error in line 1: RGB(A,2,3)"},
      {{"*|*x", "*|[A|Caption", "*|*in"}, 3, ReadErrorKind::GroupNotClosed, "This file is missing a group close command."},
      {{"X=1", "*|Thing|m|m|0|1|0|one|0"}, 2, ReadErrorKind::InputItem, "****Input Error****\rX=1\r*|Thing|m|m|0|1|0|one|0"},
      {{"X=1", "*|Thing|m|m|0|0|0|1|0"}, 2, ReadErrorKind::InputItem, "****Input Error****\rX=1\r*|Thing|m|m|0|0|0|1|0"},
      {{"X=1", "*|Thing|m|m|0|1|0|1|help"}, 2, ReadErrorKind::InputItem,
       "****Input Error****\rX=1\r*|Thing|m|m|0|1|0|1|help"},
      {{"M=1", "*|<Month|none.lst|1|2|0"}, 2, ReadErrorKind::ListFile, "none.lst was not found"},
      {{"M=1", "*|<Month|count.lst|1|2|0"}, 2, ReadErrorKind::InputItem,
       "****Input Error****\rM=1\r*|<Month|count.lst|1|2|0"},
      {{"ASSIGN out.dat", "*|<Month|count.lst|1|2|0"}, 2, ReadErrorKind::InputItem,
       "****Input Error****\rASSIGN out.dat\r*|<Month|count.lst|1|2|0"},
      {{"ASSIGN out.dat x", "*|?Output|0"}, 2, ReadErrorKind::InputItem, "****Input Error****\rASSIGN out.dat x\r*|?Output|0"},
      {{"*|<PICTURE> none.bmp"}, 1, ReadErrorKind::Picture, "Figure file none.bmp was not found"},
      {{"*|<PICTURE> broken.jpg"}, 1, ReadErrorKind::Picture, "Figure file broken.jpg was not found"},
      {{"*|<PICTURE> \"plan.bmp"}, 1, ReadErrorKind::Picture, "Missing quote character in \"plan.bmp"},
      {{"*|<IMG USEMAP=\"a.map\">"}, 1, ReadErrorKind::Picture, "Syntax error:  missing SRC=\"  *|<IMG USEMAP=\"a.map\">"},
      {{"*|<IMG SRC=\"plan.bmp\" USEMAP=\"none.map\">"}, 1, ReadErrorKind::Picture, "UseMap file none.map was not found"},
      {{"*|<IMG SRC=\"plan.bmp\" USEMAP=\"bad.map\">"}, 1, ReadErrorKind::Picture, "Missing \":  HREF=\"a.exe"},
      {{"*|<IMG SRC=\"plan.bmp\" HINT=\"open"}, 1, ReadErrorKind::Picture,
       "Missing \" in line 1:  *|<IMG SRC=\"plan.bmp\" HINT=\"open"},
      {{"*|{Opts", "*|A|G", ""}, 3, ReadErrorKind::ChoiceList, "Error in line 3.  Checkbox command expected."},
      {{"*|{Opts", "*|(Mode"}, 2, ReadErrorKind::Nesting, "Error in line 2.  Groups cannot be nested."},
      {{"*|{Opts", "*|A|Nowhere", "*|}"}, 2, ReadErrorKind::UndefinedGroup, "Group Nowhere is not defined."},
  };
  for (const Case& c : cases) {
    // A stopping error must give code 100, no form and exactly one message, which shows that
    // reading ended at the first error.
    const FormReading r = read(c.lines);
    const QString where = c.lines.join(" / ");
    EXPECT_EQ(r.ErrorCode, 100) << where.toStdString();
    EXPECT_FALSE(r.form) << where.toStdString();
    // The next step takes the first message, so an empty list has to end the test here. That also
    // skips the remaining rows.
    ASSERT_EQ(r.messages.size(), 1u) << where.toStdString();
    const ReaderMessage& m = r.messages.front();
    EXPECT_EQ(m.message, c.message) << where.toStdString();
    EXPECT_EQ(m.kind, c.kind) << where.toStdString();
    EXPECT_EQ(m.line, c.line) << where.toStdString();
    // Turns the line number into an index from 0. The stored text is the classified one, with a
    // "*|#" prefix already removed.
    if (c.line > 0) {
      EXPECT_EQ(m.lineText, ClassifyMarkupLine(c.lines[c.line - 1]).text) << where.toStdString();
    }
    EXPECT_TRUE(m.stops);
    // Among these errors only a colour syntax error has message kind 1, and only the missing group
    // close comes without a beep.
    EXPECT_EQ(m.messageKind, c.kind == ReadErrorKind::ColourSyntax ? 1 : 0) << where.toStdString();
    EXPECT_EQ(m.beep, c.kind != ReadErrorKind::GroupNotClosed) << where.toStdString();
  }
}

TEST_F(MarkupReaderTest, MarkerAndBackgroundMessagesLetReadingGoOn) {
  const FormReading r = read({"VERSION 16", "*|<BACKGROUND> MAUVE", "*|*Still read"}, 1, "plain.ZQD");
  ASSERT_TRUE(r.form);
  EXPECT_EQ(r.ErrorCode, 0);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0].kind, ReadErrorKind::Marker);
  EXPECT_EQ(r.messages[0].messageKind, 1);
  EXPECT_TRUE(r.messages[0].message.contains("is missing the *ZOQSED comment line which should be within the first 5"));
  EXPECT_EQ(r.messages[1].message, QString("***Unrecognized color***   *|<BACKGROUND> MAUVE"));
  EXPECT_EQ(r.messages[1].line, 2);
  EXPECT_FALSE(r.messages[1].stops);
  EXPECT_EQ(r.form->items.size(), 1u);
  // A ".DCK" deck needs no marker, and a marker with MAXIMIZE asks for a maximised form.
  EXPECT_TRUE(read({"*|*x"}, 1, "plain.dck").messages.empty());
  EXPECT_TRUE(read({"*ZOQSED  maximize", "*|*x"}, 1, "deck.zqd").form->MaximizeForm);
  // A further word after MAXIMIZE cancels the request, but the line still counts as the marker, so
  // nothing is reported.
  const FormReading marked = read({"*ZOQSED MAXIMIZE NOW", "*|*x"}, 1, "deck.zqd");
  EXPECT_FALSE(marked.form->MaximizeForm);
  EXPECT_TRUE(marked.messages.empty());
}

// A leading underscore refers to the same group with the opposite effect, so "_Gone" is the name
// "Gone" again and adds no message. The check goes on after the first unknown name, which is why
// this error can give more than one message.
TEST_F(MarkupReaderTest, UndefinedGroupsAreReportedOncePerName) {
  const FormReading r = read({"*|{Opts", "*|A|Gone|Lost|_Gone", "*|}"});
  EXPECT_FALSE(r.form);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0].message, QString("Group Gone is not defined."));
  EXPECT_EQ(r.messages[1].message, QString("Group Lost is not defined."));
}

TEST_F(MarkupReaderTest, FixtureFormRectangles) {
  writeFixtureSideFiles(folder, images);
  const FormReading r = read(fixtureDeck());
  // The conditional keeps front() from being called on an empty list when the read fails without a
  // message.
  ASSERT_TRUE(r.form) << (r.messages.empty() ? "" : r.messages.front().message.toStdString());
  const FormModel& f = *r.form;
  EXPECT_EQ(f.SCharWidth, 8);
  EXPECT_EQ(f.SCharHeight, 20);
  EXPECT_EQ(f.LastGroupWidth, 675);  // 640 widened by the link button's 25 + 10
  ASSERT_EQ(f.items.size(), 10u);
  ASSERT_EQ(f.pages.size(), 2u);
  EXPECT_EQ(f.pages[1].title, QString("Loads"));
  // Page items are indexes into the form's single item list, so an item on the second page does
  // not start again at 0.
  EXPECT_EQ(f.pages[1].items, std::vector<int>{kLoadsText});

  struct Case {
    const char* what;
    FormRect actual;
    FormRect expected;
  };
  // The explicit return type matters: without it the lambda would return a copy of the item and
  // not a reference into the form.
  auto it = [&](int i) -> const FormItem& { return f.items[size_t(i)]; };
  // Rows advance by the character height of 20: the tops 10, 30, 50 and 70. Fields end near the
  // right edge at 640, for example 549 + 91 for the weather edit, and a unit starts 8 pixels
  // behind its field, 553 + 70 + 8 = 631. The link button starts at 645, in the strip by which the
  // form was widened. Choices are placed relative to their box, 22 pixels apart.
  const Case cases[] = {
      {"text label", it(kText).Descriptor->rect, {16, 10, 624, 16}},
      {"step label", it(kStep).Descriptor->rect, {16, 30, 70, 18}},
      {"step field", it(kStep).InputBox->rect, {553, 30, 70, 18}},
      {"step unit", it(kStep).UnitLabel->rect, {631, 30, 21, 18}},
      {"step button", it(kStep).appButton->rect, {645, 29, 25, 25}},
      {"month label", it(kMonth).Descriptor->rect, {16, 50, 49, 18}},
      {"month combo", it(kMonth).FileInput->rect, {534, 46, 90, 16}},
      {"weather label", it(kWeather).Descriptor->rect, {16, 70, 98, 18}},
      {"weather edit", it(kWeather).OpenFile->rect, {549, 70, 91, 18}},
      {"group box", it(kGroup).theGroup->rect, {16, 25, 675, 73}},
      {"volume label", it(kVolume).Descriptor->rect, {16, 24, 56, 18}},
      {"volume field", it(kVolume).InputBox->rect, {553, 24, 70, 18}},
      {"volume unit", it(kVolume).UnitLabel->rect, {631, 24, 28, 18}},
      {"height label", it(kHeight).Descriptor->rect, {16, 46, 56, 18}},
      {"height field", it(kHeight).InputBox->rect, {553, 46, 70, 18}},
      {"mode box", it(kMode).theGroup->rect, {16, 111, 675, 79}},
      {"with storage", it(kMode).theGroup->choices[0].rect, {10, 22, 119, 22}},
      {"without storage", it(kMode).theGroup->choices[1].rect, {10, 44, 140, 22}},
      {"plan", it(kPlan).anImage->rect, {5, 200, 100, 50}},
      {"loads text", it(kLoadsText).Descriptor->rect, {16, 10, 624, 16}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;

  // The radio button the deck marked is on, so its "_Storage" hid the group and moved what follows.
  EXPECT_FALSE(it(kGroup).theGroup->visible);
  // Exactly one radio button may be on after reading.
  EXPECT_FALSE(it(kMode).theGroup->choices[0].Checked);
  EXPECT_TRUE(it(kMode).theGroup->choices[1].Checked);
  EXPECT_EQ(f.pages[0].scrollRange, 280);
  EXPECT_EQ(f.pages[1].scrollRange, 35);

  EXPECT_EQ(it(kStep).InputBox->text, QString("1.00"));
  EXPECT_EQ(it(kStep).appButton->AppLinkNo, 2);
  EXPECT_EQ(it(kStep).appButton->AppLinkStr, QString("notes.txt"));
  EXPECT_EQ(it(kMonth).FileInput->entries, QStringList({"January", "February", "March"}));
  EXPECT_EQ(it(kMonth).FileInput->SaveSelectNo, 2);
  EXPECT_EQ(it(kWeather).OpenFile->AssignFileNo, 10);
  EXPECT_EQ(it(kHeight).InputBox->text, QString("2"));
  // Items numbered 0 do not use up a number, so 4 is followed by 0 and then 5. LineNo is the line
  // an item governs; for an input that is the statement above it and not its markup line. The
  // comma operator keeps both calls in the loop body.
  std::vector<int> numbers, lines;
  for (const FormItem& item : f.items) numbers.push_back(item.No), lines.push_back(item.LineNo);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 0, 5, 6, 0, 0, 7}));
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 5, 7, 9, 10, 12, 15, 19, 21}));
  EXPECT_EQ(r.AssignedFiles, QStringList({"weather.dat"}));
}

// The way the upper limit is written sets the display: 31 shows a whole number, 1.00 two decimals
// and 1E5 an exponent. In unit system 2 the value is multiplied by the factor and the offset
// added, so 20 * 1.8 + 0 shows 36 with the second unit.
TEST_F(MarkupReaderTest, ValueInputsAsTheDeckWritesThem) {
  struct Case {
    QStringList lines;
    int unitSystem;
    const char* shown;
    const char* unit;
  };
  const Case cases[] = {
      {{"DAY1=  1.0000E+0000", "*|Day of Month for Simulation Start          |||0|1|1|31|0"}, 1, "1", ""},
      {{"STEP=  1.0000E+0000", "*|Timestep for Simulation                    |h|h|0|1|0.01|1.00|0"}, 1, "1.00", "h"},
      {{"X=12345", "*|Big|W|kW|0|1|0|1E5|0"}, 1, "1.2345E+04", "W"},
      {{"T=20", "*|Temperature|C|F|0|1.8|0|100|0"}, 2, "36", "F"},
      // A value that does not read as a number is shown as written, so that saving keeps it.
      {{"RATE=1/60", "*|Rate|1/s|1/s|0|1|0|1|0"}, 1, "1/60", "1/s"},
      {{"NOEQUALS 5", "*|Odd|||0|1|0|10|0"}, 1, "NOEQUALS 5", ""},
  };
  for (const Case& c : cases) {
    const FormReading r = read(c.lines, c.unitSystem);
    ASSERT_TRUE(r.form) << c.lines[1].toStdString();
    const FormItem& it = only(r, InputTypes::TextInput);
    EXPECT_EQ(it.InputBox->text, c.shown) << c.lines[1].toStdString();
    EXPECT_EQ(it.UnitLabel->caption, c.unit) << c.lines[1].toStdString();
  }
  // The reading is kept in a variable because the item reference points into it and is used over
  // several statements.
  const FormReading dayReading = read(cases[0].lines);
  const FormItem& day = only(dayReading, InputTypes::TextInput);
  EXPECT_EQ(day.ZOQMIXName, QString("DAY1"));
  EXPECT_EQ(day.InputBox->Lo, 1);
  EXPECT_EQ(day.InputBox->Hi, 31);
  EXPECT_EQ(day.InputBox->form, (DecForm{DecStyle::FixedDecimal, 0}));
  // Here the temporary reading lives until the end of the full expression, which is long enough
  // for a single member access.
  EXPECT_EQ(only(read(cases[4].lines), InputTypes::TextInput).InputBox->converted, false);
  // Without an equals sign there is no name to take from the statement, so it stays empty.
  EXPECT_EQ(only(read(cases[5].lines), InputTypes::TextInput).ZOQMIXName, QString(""));
}

TEST_F(MarkupReaderTest, InputsGovernTheStatementLineAboveBlankLines) {
  const FormReading r = read({"*ZOQSED", "A=1", "", "  ", "*|Alpha|||0|1|0|10|0", "*|Beta|||0|1|0|10|0"});
  ASSERT_TRUE(r.form);
  EXPECT_EQ(r.form->items[0].LineNo, 2);
  EXPECT_EQ(r.form->items[0].ZOQMIXLine, QString("A=1"));
  // An input directly under another markup line takes that markup line as its statement.
  EXPECT_EQ(r.form->items[1].LineNo, 5);
  EXPECT_EQ(r.form->items[1].ZOQMIXLine, QString("*|Alpha|||0|1|0|10|0"));
}

// The value is looked up in column 2, which holds 1 and 2 only. The index then becomes -1, but the
// deck's own 7 is kept as the selection. The leading backslash in the list name does not prevent
// the file from being found in the deck's folder.
TEST_F(MarkupReaderTest, DropDownValueMissingFromItsListSelectsNothing) {
  folder.write("Month1.dat", {"2", "January\t1", "February\t2"});
  const FormReading r = read({"MONTH=7", "*|<Month|\\Month1.dat|1|2|0"});
  ASSERT_TRUE(r.form);
  const FileListField& f = *only(r, InputTypes::FileList).FileInput;
  EXPECT_EQ(f.SaveSelectNo, -1);
  EXPECT_EQ(f.theSelection, QString("7"));
  EXPECT_EQ(f.entries, QStringList({"January", "February"}));
  // A list found by its name in another case, and a dependent input that shows nothing and is not counted.
  const FormReading dep = read({"*|*x", "M=1", "*|<Dependent|MONTH1.DAT|0|2|0", "*|*y"});
  ASSERT_TRUE(dep.form);
  // The dependent input still occupies a place in the item list, so indexes count it although the
  // visible numbering does not: the text after it has index 2 and number 2, the first text being
  // number 1.
  EXPECT_FALSE(dep.form->items[1].Descriptor->inUse);
  EXPECT_FALSE(dep.form->items[1].FileInput->visible);
  EXPECT_EQ(dep.form->items[2].No, 2);
}

// Font, style, alignment and tab tags act on the items that follow them, so their place in the
// deck matters; TAB0 comes after both items here. The window commands set members of the form
// itself.
TEST_F(MarkupReaderTest, TagsChangeTheSlotsOfLaterItems) {
  const FormReading r = read({"*|<FONT2> \"Courier New\" 10 BLUE BOLD", "*|<STYLE1> NONE", "*|<ALIGN1> RIGHT CENTER",
                              "*|<TAB2> 3.5 CM", "*|*Centred", "X=1", "*|Value|||0|1|0|10|0", "*|<TAB0> DEF",
                              "*|<BEFORE> Setup.bat input.dat", "*|<AFTER1>  post.sh", "*|<WINDOWSIZE>",
                              "*|<BACKGROUND> rgb(1,2,3)"});
  ASSERT_TRUE(r.form);
  const FormModel& f = *r.form;
  const FormItem& value = f.items[1];
  EXPECT_EQ(value.Descriptor->font.name, QString("COURIER NEW"));
  EXPECT_EQ(value.Descriptor->font.size, 10);
  EXPECT_EQ(value.Descriptor->font.color, 0xFF0000u);
  // The BOLD given with FONT2 does not show in the label of the value, whose style is 0 after
  // STYLE1 NONE.
  EXPECT_EQ(value.Descriptor->font.style, 0);
  // 3.5 CM is 132 pixels, and the field starts exactly there. Without a set tab it would be
  // aligned to the right edge.
  EXPECT_EQ(value.myTab[2], 132);
  EXPECT_EQ(value.InputBox->rect.left, 132);  // a set tab is kept by the right edge alignment
  EXPECT_EQ(f.items[0].Descriptor->font.justification, 2);
  EXPECT_EQ(f.items[0].Descriptor->font.style, 0);
  // The command keeps its capitals and arguments, whereas the font name above is turned into
  // capitals.
  EXPECT_EQ(f.BEFOREEXE, QString("Setup.bat input.dat"));  // kept as written
  EXPECT_EQ(f.AFTEREXE1, QString("post.sh"));
  // Set by the WINDOWSIZE tag, and a separate member from MaximizeForm, which comes from the
  // marker line.
  EXPECT_TRUE(f.isMaximized);
  EXPECT_EQ(f.color, 0x030201u);
}

// Text after a bar turns a text item into a label with a field. The field is not numerical, so
// "0.25 m" stays as written, unit included.
TEST_F(MarkupReaderTest, TextItemWithAnEditableField) {
  const FormReading r = read({"*|*Wall thickness|0.25 m"});
  ASSERT_TRUE(r.form);
  const FormItem& it = r.form->items[0];
  EXPECT_EQ(it.Descriptor->caption, QString("Wall thickness"));
  ASSERT_TRUE(it.InputBox);
  EXPECT_EQ(it.InputBox->text, QString("0.25 m"));
  EXPECT_FALSE(it.InputBox->Numerical);
  // With 7 pixels per character the field starts one character behind the 14 of the caption, 15 *
  // 7 + 16 = 121, and is two characters wider than its 6 characters of text, 8 * 7 = 56.
  EXPECT_EQ(it.InputBox->rect, (FormRect{15 * 7 + 16, 10, 8 * 7, 16}));
  EXPECT_EQ(it.LineNo, 1);
}

// Page names match in any case, so "loads" reopens "Loads" and two pages result, not three. Each
// page keeps its own position for the next row: the second main text is at 30 although a tab page
// was filled in between.
TEST_F(MarkupReaderTest, SecondOpeningOfAPageContinuesIt) {
  const FormReading r = read({"*|*Main text", "*|<TABWINDOW NAME=\"Loads\">", "*|*First", "*|</TABWINDOW>",
                              "*|*More main", "*|<TABWINDOW NAME=\"loads\">", "*|*Second", "*|</TABWINDOW>"});
  ASSERT_TRUE(r.form);
  const FormModel& f = *r.form;
  ASSERT_EQ(f.pages.size(), 2u);
  ASSERT_EQ(f.pages[1].items.size(), 2u);
  const FormRect first = f.items[size_t(f.pages[1].items[0])].Descriptor->rect;
  const FormRect second = f.items[size_t(f.pages[1].items[1])].Descriptor->rect;
  EXPECT_EQ(first.top, 10);
  EXPECT_EQ(second.top, 30);  // below the first, not over it
  EXPECT_EQ(f.items[size_t(f.pages[0].items[1])].Descriptor->rect.top, 30);
}

TEST_F(MarkupReaderTest, ManyPagesAndAreasFitInTheirContainers) {
  QStringList lines;
  for (int p = 0; p < 30; ++p) lines << QString("*|<TABWINDOW NAME=\"P%1\">").arg(p) << "*|*x" << "*|</TABWINDOW>";
  const FormReading r = read(lines);
  ASSERT_TRUE(r.form);
  // The 30 tab pages and the main page.
  EXPECT_EQ(r.form->pages.size(), 31u);

  QStringList map;
  // Each area is 4 pixels wide, so 25 of them cover the 100 pixels of the strip from 0 to 100.
  for (int a = 0; a < 25; ++a) map << QString("HREF=\"#P%1\" COORDS=\"%2 0 %3 10\"").arg(a).arg(a * 4).arg(a * 4 + 4);
  folder.write("many.map", map);
  folder.write("strip.bmp", {"x"});
  images.sizes["strip.bmp"] = QSize(100, 10);
  const FormReading img = read({"*|<IMG SRC=\"strip.bmp\" USEMAP=\"many.map\">"});
  ASSERT_TRUE(img.form);
  EXPECT_EQ(img.form->items[0].anImage->HitList.size(), 25u);
}

// The fake pictures are keyed by the name on disk, so photo.jpg in the deck loads only if the
// reader passes on the name it found, Photo.JPG. Names in jpegOnly decode only when they are read
// as JPEG.
TEST_F(MarkupReaderTest, PicturesAndTheirPlaces) {
  folder.write("plan.bmp", {"x"});
  folder.write("Photo.JPG", {"x"});
  folder.write("photo2.jpeg", {"x"});
  folder.write("tool.bmp", {"x"});
  images.sizes = {{"plan.bmp", QSize(100, 50)}, {"Photo.JPG", QSize(40, 20)}, {"photo2.jpeg", QSize(40, 20)},
                  {"tool.bmp", QSize(32, 32)}};
  images.jpegOnly = {"Photo.JPG", "photo2.jpeg"};
  struct Case {
    const char* line;
    PosType position;
    bool transparent;
    int left;
  };
  // A right-hand picture ends 5 pixels before 640, and a left-hand one starts at 5. The default is
  // centred: (640 - 100) / 2 + 16 = 286 for the plan and (640 - 40) / 2 + 16 = 316 for the photo.
  // /NT turns transparency off.
  const Case cases[] = {
      {"*|<PICTURE> plan.bmp RIGHT", PosType::Hright, true, 640 - 100 - 5},
      {"*|<PICTURE> plan.bmp /NT", PosType::Hcenter, false, 270 + 16},
      {"*|<PICTURE> \"plan.bmp\" left", PosType::Hleft, true, 5},
      {"*|<PICTURE> photo.jpg", PosType::Hcenter, true, 300 + 16},  // found in any case, read as a JPEG
  };
  for (const Case& c : cases) {
    const FormReading r = read({c.line});
    ASSERT_TRUE(r.form) << c.line;
    const Picture& p = *r.form->items[0].anImage;
    EXPECT_EQ(p.HPosition, c.position) << c.line;
    EXPECT_EQ(p.transparent, c.transparent) << c.line;
    EXPECT_EQ(p.rect.left, c.left) << c.line;
  }
  // ".jpeg" is read as a bitmap, so a JPEG picture under that name does not decode.
  EXPECT_EQ(read({"*|<PICTURE> photo2.jpeg"}).ErrorCode, 100);

  // The word after the file name sets the position and the rest of the line becomes the hint. The
  // tag number comes from the digit in the keyword, but APPLINK7 yields 99.
  const FormReading link = read({"*|<APPLINK1> tool.bmp RIGHT Start the tool"});
  ASSERT_TRUE(link.form);
  const Picture& p = *link.form->items[0].anImage;
  EXPECT_EQ(link.form->items[0].theInputType, InputTypes::AppLink);
  EXPECT_EQ(p.HPosition, PosType::Hright);
  EXPECT_EQ(p.hint, QString("Start the tool"));
  EXPECT_EQ(p.Tag, 1);
  EXPECT_EQ(read({"*|<APPLINK7> tool.bmp"}).form->items[0].anImage->Tag, 99);
}

// The map is written as Plan.MAP and asked for as plan.map, so the lookup must ignore case.
TEST_F(MarkupReaderTest, ImageMapAreas) {
  folder.write("plan.bmp", {"x"});
  images.sizes["plan.bmp"] = QSize(100, 50);
  folder.write("Plan.MAP", {"<AREA HREF=\"#Loads\" HINT=\"Loads\" COORDS=\"0,0,50,50\">"});
  // A map with one area keeps that area; only the line's own HREF covers the whole picture.
  const FormReading one = read({"*|<IMG SRC=\"plan.bmp\" USEMAP=\"plan.map\" HINT=\"Plan\">"});
  ASSERT_TRUE(one.form);
  const Picture& p = *one.form->items[0].anImage;
  ASSERT_EQ(p.HitList.size(), 1u);
  EXPECT_EQ(p.HitList[0].rect, (FormRect{0, 0, 50, 50}));
  EXPECT_EQ(p.hint, QString("Plan"));
  // Without ALIGN an IMG picture stands at the left, while a PICTURE without a position word is
  // centred.
  EXPECT_EQ(p.HPosition, PosType::Hleft);
  // /NT is given inside the quotes of SRC and must be split from the file name. Blanks around the
  // HREF target are dropped, and its area takes the full picture size of 100 by 50.
  const FormReading whole = read({"*|<IMG SRC=\"plan.bmp /NT\" HREF=\" Tool.exe \" ALIGN=\"right\">"});
  ASSERT_TRUE(whole.form);
  const Picture& w = *whole.form->items[0].anImage;
  ASSERT_EQ(w.HitList.size(), 1u);
  EXPECT_EQ(w.HitList[0].target, QString("Tool.exe"));
  EXPECT_EQ(w.HitList[0].rect, (FormRect{0, 0, 100, 50}));
  EXPECT_FALSE(w.transparent);
  EXPECT_EQ(w.HPosition, PosType::Hright);
}

// In the group options BACKGROUND colours the box and COLOR its caption. The item list also holds
// the texts inside groups, so the three groups have the indexes 0, 2 and 3.
TEST_F(MarkupReaderTest, GroupsTheirOptionsAndEmptyGroups) {
  const FormReading r = read({"*|[Heating|Heating system|BACKGROUND=SILVER COLOR=NAVY|", "*|*in", "*|]", "*|[Empty",
                              "*|]", "*|#*|[Later|Later", "*|*x", "*|]"});
  ASSERT_TRUE(r.form);
  const GroupBox& heating = *r.form->items[0].theGroup;
  EXPECT_EQ(heating.Name, QString("Heating"));
  EXPECT_EQ(heating.caption, QString("Heating system"));
  EXPECT_EQ(heating.color, 0xC0C0C0u);
  EXPECT_EQ(heating.captionFont.color, 0x800000u);
  const GroupBox& empty = *r.form->items[2].theGroup;
  // A group without content is hidden and given no height.
  EXPECT_FALSE(empty.visible);
  EXPECT_EQ(empty.rect.height, 0);
  // No choice names it, so a group that starts hidden stays as the reader built it.
  EXPECT_FALSE(r.form->items[3].theGroup->InitiallyVisible);
  EXPECT_TRUE(r.form->items[3].theGroup->visible);
}

// Lines inside a choice list must be reported too, each once and in order. Group G is opened only
// after the list that names it, so names can be checked only when the whole deck has been read.
TEST_F(MarkupReaderTest, ProgressCountsEveryLineAndAssignsAreCollected) {
  std::vector<int> seen;
  // The options are built here and not through read(), because the progress callback has to be set
  // before reading starts.
  ReaderOptions o = fakeOptions(metrics, images);
  o.progress = [&](int n) { seen.push_back(n); };
  const FormReading r =
      ReadMarkupLines(folder.path("c.zqd"), {"*ZOQSED", "ASSIGN ***.out 12", "*|{L", "*|A|G", "*|}", "*|[G", "*|*x", "*|]"}, o);
  ASSERT_TRUE(r.form);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The "***" is replaced by the deck's path without its extension, so c.zqd gives c.out in the
  // same folder, and the 12 behind the name is left out.
  EXPECT_EQ(r.AssignedFiles, QStringList({folder.path("c.out")}));
}

// Goes through ReadMarkupDeck, which opens the file itself. A failure to open is returned as code
// 100 and a message, in the same form as an error in the deck's text.
TEST_F(MarkupReaderTest, DeckFileThatCannotBeOpened) {
  const FormReading r = ReadMarkupDeck(folder.path("missing.zqd"), fakeOptions(metrics, images));
  EXPECT_EQ(r.ErrorCode, 100);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].message, QString("Error 2.  Cannot open file %1.").arg(folder.path("missing.zqd")));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
