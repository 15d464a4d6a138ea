/*
 * Compares the text that format layouts produce with exact expected lines, blanks included. Two
 * parameterized suites feed tables of cases to formatLines, one for single fields and one for
 * whole layouts with their line breaks and repeats. Further tests cover rejected layouts and
 * values, the layout cache, and writeFormatted, which goes through the process-wide logical units
 * to a real file.
 */
#include "zoqrt/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "zoqrt/units.h"
#include "zoqtestkit/test_folder.h"

namespace zoq::rt {
namespace ZOQ_UNITY_ID {

struct FieldCase {
  const char* layout;
  FormatValue value;
  const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show a failing
// case as text.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.layout << " -> \"" << c.expected << "\""; }

class OneField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(OneField, WritesTheField) {
  const FieldCase& c = GetParam();
  // The span views the single value inside the case, which outlives the call.
  const auto lines = formatLines(c.layout, std::span<const FormatValue>(&c.value, 1));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], c.expected) << c.layout;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Some cases traced: 9999.6 in G10.4 rounds to 10000 at four digits, which reaches 10^4 and so
// takes the E form, while 0.099996 rounds up to 0.1000 and stays fixed. With 1P, E12.5 shows one
// digit before the point and lowers the exponent by one. E9.3 drops the leading zero of
// -0.500E+00, which needs ten positions, and a three-digit exponent drops the letter E. F4.1 turns
// 0.25, an exact half, into 0.3, but 0.35 also gives 0.3 because its double lies just below the
// half.
INSTANTIATE_TEST_SUITE_P(
    Editing, OneField,
    ::testing::Values(
        // G: fixed point with d significant digits and four blanks, E outside [0.1, 10^d).
        FieldCase{"G10.4", 0.0, " 0.000    "}, FieldCase{"G10.4", 9999.6, "0.1000E+05"},
        FieldCase{"G10.4", 0.099996, "0.1000    "}, FieldCase{"G11.4", 123.45, "  123.5    "},
        FieldCase{"G10.4", 2.0, " 2.000    "}, FieldCase{"G10.4", -0.0005, "-.5000E-03"},
        FieldCase{"G10.4", 1e-320, "0.1000-319"}, FieldCase{"G12.4E3", 2.5e7, " 0.2500E+008"},
        FieldCase{"G6.2", 42, "    42"}, FieldCase{"1P,G10.4", 2.0, " 2.000    "},
        // A fixed-point value too wide for the first w-4 positions fills the whole field.
        FieldCase{"G10.5", -12345.6, "**********"}, FieldCase{"G8.4", -12.34, "********"},
        FieldCase{"G5.4", 0.0, "*****"},
        // E and the scale factor.
        FieldCase{"1P,E12.5", 12345.0, " 1.23450E+04"}, FieldCase{"E12.5", 12345.0, " 0.12345E+05"},
        FieldCase{"-1P,E12.5", 12345.0, " 0.01235E+06"}, FieldCase{"1PE12.5", -0.5, "-5.00000E-01"},
        FieldCase{"E10.3", 0.0, " 0.000E+00"}, FieldCase{"E9.3", -0.5, "-.500E+00"},
        FieldCase{"E10.3", 1.2345e-120, " 0.123-119"}, FieldCase{"E11.3", 0.99996, "  0.100E+01"},
        FieldCase{"E12.4E3", 1.5e5, " 0.1500E+006"}, FieldCase{"E10.4E1", 1.5e12, "**********"},
        FieldCase{"E8.3", 1.0, ".100E+01"}, FieldCase{"E7.3", 1.0, "*******"},
        // F: rounding from the exact binary value, halves away from zero, no sign on a zero.
        FieldCase{"F6.3", 1.0e10, "******"}, FieldCase{"F8.3", 3.14159, "   3.142"},
        FieldCase{"F8.3", 2.0005, "   2.001"}, FieldCase{"F8.3", 0.0005, "   0.001"},
        FieldCase{"F4.1", 0.25, " 0.3"}, FieldCase{"F4.1", -0.25, "-0.3"}, FieldCase{"F4.1", 0.35, " 0.3"},
        FieldCase{"F30.25", 0.1, "   0.1000000000000000055511151"}, FieldCase{"F5.2", 0.125, " 0.13"},
        FieldCase{"F5.0", 2.5, "   3."}, FieldCase{"F5.0", 0.3, "   0."}, FieldCase{"F5.2", -0.001, " 0.00"},
        FieldCase{"F5.2", -0.0, " 0.00"}, FieldCase{"F3.2", 0.5, ".50"}, FieldCase{"F4.2", -0.5, "-.50"},
        FieldCase{"F5.2", 99.995, "*****"}, FieldCase{"F6.2", 99.995, "100.00"},
        FieldCase{"2P,F8.2", 1.5, "  150.00"}, FieldCase{"F6.2", 7, "  7.00"}, FieldCase{"F6.2", 1.5f, "  1.50"},
        FieldCase{"F6.2", kInf, "   Inf"}, FieldCase{"F10.2", -kInf, " -Infinity"},
        FieldCase{"F5.1", std::nan(""), "  NaN"},
        // I.
        FieldCase{"I12", -1234567, "    -1234567"}, FieldCase{"I3", 1000, "***"}, FieldCase{"I3", -99, "-99"},
        FieldCase{"I2", -10, "**"}, FieldCase{"I5.3", 7, "  007"}, FieldCase{"I4", 3.9, "   3"},
        FieldCase{"I4", -3.9, "  -3"}, FieldCase{"I6", std::size_t{4096}, "  4096"}, FieldCase{"I21", std::numeric_limits<long long>::min(), " -9223372036854775808"},
        // A.
        FieldCase{"A", "abc", "abc"}, FieldCase{"A5", "abc", "  abc"}, FieldCase{"A2", "abc", "ab"}));

struct LinesCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  const char* layout;
  std::vector<FormatValue> values;
  std::vector<std::string> expected;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.layout; }

class Lines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(Lines, WritesTheLines) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(formatLines(c.layout, c.values), c.expected) << c.layout;
}

// In ReversionToTheLastGroup, I3 takes 1 and the two passes of the group take 2.0 and 3.0; the
// values left start a new line at the group with its repeat count, not at I3. In
// FieldsRunOutMidLayout only two of the twelve G10.4 fields find a value, and output stops there.
// In SlashBeforeTheMissingValueEndsTheLine the slash has already begun a second line when I3 finds
// no value, so that line is present but empty.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Lines,
    ::testing::Values(
        LinesCase{"FieldsRunOutMidLayout", "4X,F6.2,12G10.4", {1.5, 2.0, 0.0},
                  {"      1.50 2.000     0.000    "}},
        LinesCase{"RepeatedLiteralGroup", "\" *DST*\", 20(\"*\"), 1X, I3, \"Y \"", {5},
                  {" *DST*********************   5Y "}},
        LinesCase{"SlashBeforeTheMissingValueEndsTheLine", "6X, F7.3, /, 2X, I3, 12X, F6.2", {1.5},
                  {"        1.500", ""}},
        LinesCase{"LeadingSlashWritesAnEmptyLine", "/, \" *DST2* GLOBAL\"", {}, {"", " *DST2* GLOBAL"}},
        LinesCase{"CountedSlash", "'a',2/,'b'", {}, {"a", "", "b"}},
        LinesCase{"TrailingSkipNotWritten", "I2,5X", {1}, {" 1"}},
        LinesCase{"SkipBetweenFields", "I2,3X,I2", {1, 2}, {" 1    2"}},
        LinesCase{"EnclosingParentheses", " ( I2 , 1X , 'x' ) ", {7}, {" 7 x"}},
        LinesCase{"ValuesEndWithTheLayout", "I2,I2", {1, 2}, {" 1 2"}},
        LinesCase{"NoValuesForAFirstField", "I3", {}, {""}},
        LinesCase{"ReversionToTheLastGroup", "I3,2(1X,F4.1)", {1, 2.0, 3.0, 4.0, 5.0},
                  {"  1  2.0  3.0", "  4.0  5.0"}},
        LinesCase{"ReversionToTheStart", "F4.1", {1.0, 2.0, 3.0}, {" 1.0", " 2.0", " 3.0"}},
        LinesCase{"ReversionKeepsTheScaleFactor", "1P,(E10.3)", {1.0, 2.0}, {" 1.000E+00", " 2.000E+00"}},
        LinesCase{"ScaleFactorUntilReset", "1P,E10.3,0P,E10.3", {1.0, 1.0}, {" 1.000E+00 0.100E+01"}},
        LinesCase{"NestedRepeats", "2(I1,2('-'))", {1, 2}, {"1--2--"}},
        LinesCase{"DoubledQuotes", "'It''s', \"say \"\"hi\"\"\"", {}, {"It'ssay \"hi\""}},
        LinesCase{"TextThroughG", "A,G4.1", {"x=", "y"}, {"x=   y"}},
        LinesCase{"LowerCase", "i3,f5.1", {1, 2.0}, {"  1  2.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatLayoutErrors, MalformedLayoutsNameTheLayoutAndColumn) {
  for (const char* layout : {"F6", "F.2", "3(I2", "I2,,I3", "'abc", "Q5", "0(I2)", "P", "E10", "I3.5", "2()",
                             "I2)", "F6.2,", "-2X", "Ex.2"}) {
    try {
      formatLines(layout, {1.0});
      // Records a failure without leaving the loop, so the remaining layouts are still tried.
      ADD_FAILURE() << "accepted " << layout;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + layout + "\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("column"), std::string::npos) << e.what();
    }
  }
}

// The last two layouts leave a value that no field can take. With "I2,2('x')" the 1 goes to I2,
// and the 2 would send control back to the last group, which holds only text; going round it again
// would never use the value up.
TEST(FormatLayoutErrors, ValuesThatDoNotSuitTheirItems) {
  EXPECT_THROW(formatLines("I3", {"text"}), std::invalid_argument);
  EXPECT_THROW(formatLines("A3", {5}), std::invalid_argument);
  EXPECT_THROW(formatLines("'x'", {1}), std::invalid_argument);
  EXPECT_THROW(formatLines("I2,2('x')", {1, 2}), std::invalid_argument);
}

TEST(FormatLayout, ParsedOncePerLayoutText) {
  EXPECT_EQ(FormatLayout::cached("1X,F8.3"), FormatLayout::cached("1X,F8.3"));
  EXPECT_NE(FormatLayout::cached("1X,F8.3"), FormatLayout::cached("2X,F8.3"));
}

class WriteFormatted : public ::testing::Test {
 protected:
  // Each case has a file of its own: CTest runs the cases side by side.
  std::filesystem::path file =
      zoq::testkit::folderOfThisTest(std::filesystem::path(ZOQ_BINARY_DIR) / "zoqrt_write_formatted") / "out.txt";
  // Units are reset before the folder is removed, so no stream from an earlier test is still open
  // on a file in it.
  void SetUp() override {
    LogicalUnits::instance().reset();
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
  }
  void TearDown() override { LogicalUnits::instance().reset(); }
  // Closes unit 31 first, because buffered lines may not have reached the file yet; tests that use
  // this helper must therefore write through that unit. A file that was never created reads as an
  // empty string.
  std::string contents() {
    LogicalUnits::instance().close(31);
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(WriteFormatted, OpensTheAssignedFileAndWritesEveryLine) {
  LogicalUnits::instance().assign(31, file);
  EXPECT_TRUE(writeFormatted(31, "I3,/,F5.1", {1, 2.5}));
  // The second call has to continue the open file: opening it afresh for writing would lose the
  // two lines already there.
  EXPECT_TRUE(writeFormatted(31, "'end'", {}));
  EXPECT_EQ(contents(), "  1\n  2.5\nend\n");
}

TEST_F(WriteFormatted, FaultsWriteNothing) {
  LogicalUnits::instance().assign(31, file);
  EXPECT_FALSE(writeFormatted(31, "F6", {1.0}));
  EXPECT_FALSE(writeFormatted(31, "I3", {"text"}));
  EXPECT_FALSE(writeFormatted(32, "I3", {1}));  // no file assigned
  EXPECT_EQ(contents(), "");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::rt
