#include "gfunction_file.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace borecomp {
namespace ZOQ_UNITY_ID {

GFunctionFile readText(const std::string& text) {
  std::istringstream in(text);
  return readGFunctionRecords([&](std::string& line) { return static_cast<bool>(std::getline(in, line)); });
}

// A record whose first value is the token: read with it, or not read at all.
TEST(GFunctionFileTest, ReadsListDirectedReals) {
  struct Case {
    const char* token;
    std::optional<double> value;
  };
  const Case cases[] = {{"1.5", 1.5},     {"-2", -2.0},       {"+3.", 3.0},     {".5", 0.5},
                        {"1.0D+02", 100.0}, {"2.5d-1", 0.25}, {"1q2", 100.0},  {"-1.5E3", -1500.0},
                        {"abc", {}},      {"0x10", {}},       {"inf", {}},      {"nan", {}},
                        {"1.0E", {}},     {"1..2", {}},       {"+", {}},        {".", {}},
                        {"2e3x", {}}};
  for (const auto& c : cases) {
    const GFunctionFile file = readText(std::string(c.token) + " 7\n");
    ASSERT_EQ(file.records.size(), c.value ? 1u : 0u) << c.token;
    if (c.value) {
      EXPECT_EQ(file.records[0].logTime, *c.value) << c.token;
    }
  }
}

// Blanks, commas and tabs separate; a D exponent; a blank line gives no values; a read goes on to
// the next line for its second value and drops the rest of a line; a text line ends the reading.
TEST(GFunctionFileTest, FixtureFileReadsUpToItsTextLine) {
  std::ifstream in(ZOQ_SOURCE_DIR "/borecomp/tests/data/gfunction_small.txt");
  ASSERT_TRUE(in);
  const GFunctionFile file =
      readGFunctionRecords([&](std::string& line) { return static_cast<bool>(std::getline(in, line)); });
  const std::vector<std::pair<double, double>> expected = {{-2.0, 1.5}, {-1.5, 2.0}, {-1.0, 2.5},
                                                           {-0.5, 3.0}, {0.0, 3.5},  {1.0, 4.0}};
  ASSERT_EQ(file.records.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(file.records[i].logTime, expected[i].first) << i;
    EXPECT_EQ(file.records[i].g, expected[i].second) << i;
  }
  EXPECT_EQ(file.lastLogTime, 1.0);
}

TEST(GFunctionFileTest, LastTimeReadCountsAFailedRecordsFirstValue) {
  struct Case {
    const char* text;
    std::size_t records;
    std::optional<double> lastLogTime;
  };
  const Case cases[] = {
      {"", 0, {}},
      {"\n\n", 0, {}},
      {"1 2\r\n3 4\r\n", 2, 3.0},
      {"1 2\n5.0 abc\n", 1, 5.0},
      {"1 2\n6.0\n", 1, 6.0},
      {"text first\n1 2\n", 0, {}},
  };
  for (const auto& c : cases) {
    const GFunctionFile file = readText(c.text);
    EXPECT_EQ(file.records.size(), c.records) << c.text;
    EXPECT_EQ(file.lastLogTime, c.lastLogTime) << c.text;
  }
}

// A read takes two values: a slash ends it early and a null value (two commas, a comma first, r*)
// leaves its value as the previous record had it; r*c gives r values; what a read does not need of
// its last line is not looked at.
TEST(GFunctionFileTest, SlashRepeatsAndNullsAsAListDirectedRead) {
  struct Case {
    const char* text;
    std::vector<std::pair<double, double>> records;
    std::optional<double> lastLogTime;
  };
  const Case cases[] = {
      {"1 2\n3 /\n5 6\n", {{1, 2}, {3, 2}, {5, 6}}, 5.0},
      {"1 2\n3 4 / 9 9\n", {{1, 2}, {3, 4}}, 3.0},
      {"1 2\n/\n", {{1, 2}, {1, 2}}, 1.0},
      {"2*0.5\n", {{0.5, 0.5}}, 0.5},
      {"1 2\n3*4.5\n", {{1, 2}, {4.5, 4.5}}, 4.5},
      {"1 2\n3,,9\n", {{1, 2}, {3, 2}}, 3.0},
      {"1 2\n,7\n", {{1, 2}, {1, 7}}, 1.0},
      {"1 2\n2*\n", {{1, 2}, {1, 2}}, 1.0},
      {"1 2\n3,\n4\n", {{1, 2}, {3, 4}}, 3.0},
      {"1 2 abc\n3 4\n", {{1, 2}, {3, 4}}, 3.0},
      {"1 2\n3 0*4\n", {{1, 2}}, 3.0},
  };
  for (const auto& c : cases) {
    const GFunctionFile file = readText(c.text);
    std::vector<std::pair<double, double>> records;
    for (const auto& r : file.records) records.emplace_back(r.logTime, r.g);
    EXPECT_EQ(records, c.records) << c.text;
    EXPECT_EQ(file.lastLogTime, c.lastLogTime) << c.text;
  }
  // Three thousand repeats of a million values: the read takes its two without building the rest.
  std::string repeats;
  for (int i = 0; i < 3000; ++i) repeats += "1000000*1 ";
  const GFunctionFile file = readText(repeats + "\n5 6\n");
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].g, 1.0);
  EXPECT_EQ(file.records[1].logTime, 5.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
