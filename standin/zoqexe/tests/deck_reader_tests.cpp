/*
 * Feeds deck texts to the reader and checks the structure it returns or the one error it stops at.
 * The reader only splits and classifies: values stay as text with their line number, and
 * evaluating them is left to later stages. Lines are counted from 1 and include comment lines,
 * which lets a later error point at the right place. The error table fixes which line is blamed
 * for each kind of fault.
 */
#include <gtest/gtest.h>

#include "deck_reader.h"

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

TEST(DeckReader, ReadsEveryStatementOfTheSubsetInAnyCase) {
  // The text mixes upper and lower case, CRLF ends, comments between values and lists that run
  // over several lines. Many expectations below are line numbers in it, so adding or removing a
  // line here shifts them.
  const char* text =
      "* a comment line\r\n"
      "version 17\r\n"
      "Constants 2   ! two of them\r\n"
      "  start = 0\r\n"
      "STEP=0.5\r\n"
      "EQUATIONS 2\r\n"
      "tin = 10 + 2*TIME\r\n"
      "Mix = ([2,1] + [ 3 , 2 ])/2\r\n"
      "simulation START 48 STEP\r\n"
      "Tolerances -0.001 -0.002\r\n"
      "limits 30 10 30\r\n"
      "assign \"out dir\\***.out\" 12\r\n"
      "ASSIGN data.txt 13\r\n"
      "UNIT 2 type 127 Window mean\r\n"
      "Parameters 4\r\n"
      "  8  17,\r\n"
      "* between the values\r\n"
      "  START MAX(1, 2)\r\n"
      "inputs 3\r\n"
      "  3 , 1  0,0 TIN\r\n"
      "  10 0 TIN\r\n"
      "LABELS 2 \"first ! not a comment\"\r\n"
      "  'second'\r\n"
      "derivatives 0\r\n"
      "unit 3 TYPE 9001\r\n"
      "end\r\n"
      "anything after END is not read\r\n";
  const auto result = readDeck(text);
  // The message is built only when the assertion fails, so the empty error is not dereferenced on
  // success.
  ASSERT_FALSE(result.error) << formatDeckError(*result.error);
  const Deck& d = result.deck;
  // The stored lines include the comments and the line after END, which is kept although it is not
  // read as a statement. The carriage return is cut off.
  EXPECT_EQ(d.lines.size(), 27u);
  EXPECT_EQ(d.lines[1], "version 17");
  EXPECT_EQ(d.version, 17);
  ASSERT_EQ(d.constants.size(), 2u);
  // Names are stored in upper case, which makes later look-ups independent of case, while the text
  // of an expression stays as written, blanks included.
  EXPECT_EQ(d.constants[0].name, "START");
  EXPECT_EQ(d.constants[0].line, 4);
  EXPECT_EQ(d.constants[1].expression, "0.5");
  ASSERT_EQ(d.equations.size(), 2u);
  EXPECT_EQ(d.equations[0].name, "TIN");
  EXPECT_EQ(d.equations[1].expression, "([2,1] + [ 3 , 2 ])/2");
  ASSERT_TRUE(d.simulation);
  EXPECT_EQ((*d.simulation)[2].text, "STEP");
  ASSERT_EQ(d.tolerances.size(), 2u);
  EXPECT_EQ(d.limits.size(), 3u);
  ASSERT_EQ(d.assignments.size(), 2u);
  // The quotes are removed, but the backslash and the *** stay, since the reader does not know the
  // deck's path.
  EXPECT_EQ(d.assignments[0].file, "out dir\\***.out");
  EXPECT_EQ(d.assignments[0].logicalUnit, 12);
  EXPECT_EQ(d.assignments[1].file, "data.txt");
  ASSERT_EQ(d.units.size(), 2u);
  const DeckUnit& u = d.units[0];
  EXPECT_EQ(u.number, 2);
  EXPECT_EQ(u.type, 127);
  EXPECT_EQ(u.label, "Window mean");
  EXPECT_EQ(u.line, 14);
  // Blanks and commas both separate values, and the comma after 17 does not add an empty one.
  // Inside parentheses they do not split, so MAX(1, 2) is a single value.
  ASSERT_EQ(u.parameters.size(), 4u);
  EXPECT_EQ(u.parameters[1].text, "17");
  EXPECT_EQ(u.parameters[2].text, "START");
  EXPECT_EQ(u.parameters[2].line, 18);
  EXPECT_EQ(u.parameters[3].text, "MAX(1, 2)");
  ASSERT_EQ(u.inputs.size(), 3u);
  // "3 , 1" is one source despite its blanks, 0,0 means unconnected, and anything that is a name
  // is kept as such without checking here that it is defined.
  EXPECT_EQ(u.inputs[0].kind, InputSource::Kind::Output);
  EXPECT_EQ(u.inputs[0].unit, 3);
  EXPECT_EQ(u.inputs[0].output, 1);
  EXPECT_EQ(u.inputs[1].kind, InputSource::Kind::Unconnected);
  EXPECT_EQ(u.inputs[2].kind, InputSource::Kind::Name);
  EXPECT_EQ(u.inputs[2].name, "TIN");
  ASSERT_EQ(u.initialValues.size(), 3u);
  EXPECT_EQ(u.initialValues[0].text, "10");
  EXPECT_EQ(u.initialValues[2].line, 21);
  ASSERT_EQ(u.labels.size(), 2u);
  // The exclamation mark is inside quotes and so does not begin a comment. This label stands on
  // the LABELS line itself and counts towards the 2 like the one on the next line.
  EXPECT_EQ(u.labels[0], "first ! not a comment");
  EXPECT_EQ(u.labels[1], "second");
  EXPECT_EQ(d.units[1].type, 9001);
  EXPECT_TRUE(d.units[1].label.empty());
  EXPECT_EQ(d.endLine, 26);
}

TEST(DeckReader, ListsTheKeywordsItDoesNotActOn) {
  const auto result = readDeck(
      "VERSION 17\nNAN_CHECK 0\nSIMULATION 0 1 1\nOVERWRITE_CHECK 0\nUNIT 1 TYPE 9001\nTRACE 0 1\nwidth 80\nEND\n");
  ASSERT_FALSE(result.error);
  // Unknown words are errors, but these four are known and merely recorded with keyword and line,
  // both before the first unit and inside one.
  ASSERT_EQ(result.deck.ignored.size(), 4u);
  EXPECT_EQ(result.deck.ignored[0].keyword, "NAN_CHECK");
  EXPECT_EQ(result.deck.ignored[0].line, 2);
  EXPECT_EQ(result.deck.ignored[2].keyword, "TRACE");
  EXPECT_EQ(result.deck.ignored[3].keyword, "WIDTH");
}

// The line is the one the error must name, counted from 1; the fragment must occur somewhere in
// the formatted error, be it in the message or in the quoted text.
struct BadDeck {
  const char* what;
  const char* text;
  int line;
  const char* fragment;
};

class DeckReaderErrors : public testing::TestWithParam<BadDeck> {};

TEST_P(DeckReaderErrors, GiveTheLineAndTheOffendingText) {
  const BadDeck& c = GetParam();
  const auto result = readDeck(c.text);
  // Asserted, because the lines below dereference the error.
  ASSERT_TRUE(result.error) << c.what;
  EXPECT_EQ(result.error->line, c.line) << c.what;
  const std::string shown = formatDeckError(*result.error);
  EXPECT_NE(shown.find("*** Error in line " + std::to_string(c.line) + ": "), std::string::npos) << shown;
  EXPECT_NE(shown.find(c.fragment), std::string::npos) << c.what << ": " << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeckReaderErrors,
    testing::Values(BadDeck{"missing END", "SIMULATION 0 1 1\nUNIT 1 TYPE 9001\n* last\n", 3, "no END"},
                    BadDeck{"unknown statement", "SIMULATION 0 1 1\nFOO 3\nEND\n", 2, "\"FOO\""},
                    BadDeck{"type that is not a number", "UNIT 1 TYPE 12x\nEND\n", 1, "\"12x\""},
                    BadDeck{"unit without TYPE", "UNIT 1 127\nEND\n", 1, "UNIT 1 127"},
                    BadDeck{"count that is not a number", "UNIT 1 TYPE 1\nPARAMETERS three\nEND\n", 2, "\"three\""},
                    BadDeck{"too few parameters before the next statement",
                            "UNIT 1 TYPE 1\nPARAMETERS 3\n1 2\nINPUTS 0\nEND\n", 2, "gives 2 values"},
                    BadDeck{"more parameters than counted", "UNIT 1 TYPE 1\nPARAMETERS 2\n1 2 3\nEND\n", 3, "\"3\""},
                    BadDeck{"parameters before any unit", "PARAMETERS 1\n1\nEND\n", 1, "before any UNIT"},
                    BadDeck{"a bad input source", "UNIT 1 TYPE 1\nINPUTS 1\n3;1\n0\nEND\n", 3, "3;1"},
                    BadDeck{"a source of output 0", "UNIT 1 TYPE 1\nINPUTS 1\n3,0\n0\nEND\n", 3, "3,0"},
                    BadDeck{"initial values missing", "UNIT 1 TYPE 1\nINPUTS 2\n0,0 0,0\nEND\n", 2,
                            "gives 0 initial values"},
                    BadDeck{"a label without quotes", "UNIT 1 TYPE 1\nLABELS 1\nplain\nEND\n", 3, "plain"},
                    BadDeck{"constants without a definition", "CONSTANTS 2\nA = 1\nEND\n", 1, "fewer definitions"},
                    BadDeck{"a definition without =", "EQUATIONS 1\nA 1\nEND\n", 2, "A 1"},
                    BadDeck{"a unit number given twice", "UNIT 1 TYPE 1\nUNIT 1 TYPE 2\nEND\n", 2, "line 1"},
                    BadDeck{"a second INPUTS statement of one unit",
                            "UNIT 1 TYPE 1\nINPUTS 1\n0,0\n0\nINPUTS 1\n0,0\n0\nEND\n", 5,
                            "INPUTS of unit 1 stands already in line 2"},
                    BadDeck{"a second PARAMETERS statement of one unit",
                            "UNIT 3 TYPE 1\nPARAMETERS 1\n1\nPARAMETERS 1\n2\nEND\n", 4,
                            "PARAMETERS of unit 3 stands already in line 2"},
                    BadDeck{"a second LABELS statement of one unit", "UNIT 1 TYPE 1\nLABELS 1 'a'\nLABELS 1 'b'\nEND\n",
                            3, "LABELS of unit 1 stands already in line 2"},
                    BadDeck{"a second DERIVATIVES statement of one unit",
                            "UNIT 1 TYPE 1\nDERIVATIVES 0\nDERIVATIVES 0\nEND\n", 3,
                            "DERIVATIVES of unit 1 stands already in line 2"},
                    BadDeck{"ASSIGN without a logical unit", "ASSIGN \"x y.txt\"\nEND\n", 1, "logical unit"},
                    BadDeck{"SIMULATION with two values", "SIMULATION 0 1\nEND\n", 1, "takes 3 values"},
                    BadDeck{"an empty deck", "", 1, "empty"},
                    BadDeck{"a second SIMULATION", "SIMULATION 0 1 1\n* longer\nSIMULATION 0 9 1\nEND\n", 3,
                            "SIMULATION stands already in line 1."},
                    BadDeck{"a second TOLERANCES", "TOLERANCES 0.1\nTOLERANCES 0.01\nEND\n", 2,
                            "TOLERANCES stands already in line 1."},
                    BadDeck{"a second LIMITS", "CONSTANTS 0\nLIMITS 5\nlimits 9\nEND\n", 3,
                            "LIMITS stands already in line 2."},
                    BadDeck{"a second VERSION", "VERSION 17\nVERSION 18\nEND\n", 2, "VERSION stands already in line 1."}));

TEST(DeckReader, ReadsLfAndCrlfAlike) {
  const auto lf = readDeck("SIMULATION 0 1 1\nUNIT 1 TYPE 9001\nEND\n");
  const auto crlf = readDeck("SIMULATION 0 1 1\r\nUNIT 1 TYPE 9001\r\nEND\r\n");
  ASSERT_FALSE(lf.error);
  ASSERT_FALSE(crlf.error);
  EXPECT_EQ(lf.deck.lines, crlf.deck.lines);
  // A carriage return left on the line would turn up here as a label after the type number.
  EXPECT_EQ(crlf.deck.units[0].label, "");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::zoqexe
