#include "zoqrt/list_read.h"

#include <gtest/gtest.h>

namespace zoq::rt {
namespace ZOQ_UNITY_ID {

struct ReadCase {
  const char* line;
  std::vector<double> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << "\"" << c.line << "\""; }

class ListRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ListRead, ReadsTheReals) {
  std::string error;
  const auto values = readListDirected(GetParam().line, &error);
  ASSERT_TRUE(values) << error;
  EXPECT_EQ(*values, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, ListRead,
    ::testing::Values(ReadCase{"1.5 2.5", {1.5, 2.5}}, ReadCase{" 1.5,2.5 , 3", {1.5, 2.5, 3}},
                      ReadCase{"1.0\t\t2.0\r", {1.0, 2.0}}, ReadCase{"1,2,", {1, 2}},
                      ReadCase{"3*2.5 1", {2.5, 2.5, 2.5, 1}}, ReadCase{"1 2 / 3", {1, 2}},
                      ReadCase{"1,2/", {1, 2}}, ReadCase{"", {}}, ReadCase{"   ", {}}, ReadCase{"/ 1", {}},
                      ReadCase{"1.5D3 -2.5e-1 1.5+3 .5 5. +4 1E+05 2d-2", {1500, -0.25, 1500, 0.5, 5, 4, 1e5, 0.02}},
                      ReadCase{"-4.605170186 0.1234", {-4.605170186, 0.1234}}));

TEST(ListReadErrors, NameTheValueAndItsPosition) {
  struct Case {
    const char* line;
    const char* part;
  };
  for (const Case& c : {Case{"1.5 abc", "\"abc\" (value 2)"}, Case{"1,,2", "value 2"}, Case{",1", "value 1"},
                        Case{"3* 1", "\"3*\" (value 1)"}, Case{"0*1", "\"0*1\" (value 1)"},
                        Case{"1.5.2", "\"1.5.2\""}, Case{"1e", "\"1e\""}, Case{"--1", "\"--1\""},
                        Case{"2 'a'", "\"'a'\" (value 2)"}, Case{"1.0x", "\"1.0x\""}}) {
    std::string error;
    EXPECT_FALSE(readListDirected(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.part), std::string::npos) << c.line << ": " << error;
  }
  EXPECT_FALSE(readListDirected("x"));  // without a place for the text
}

// As a read of variables meets a line: nulls are empty items, a repeat is one item with its count, a
// slash is noted, and a fault keeps the items before it.
TEST(ListItems, NullsRepeatsSlashAndTheItemsBeforeAFault) {
  const std::optional<double> null;
  struct Case {
    const char* line;
    std::vector<ListItem> items;
    bool slash;
    bool fault;
  };
  for (const Case& c : {Case{"1,,2", {{1, 1.0}, {1, null}, {1, 2.0}}, false, false},
                        Case{",1", {{1, null}, {1, 1.0}}, false, false},
                        Case{" , ,", {{1, null}, {1, null}}, false, false},
                        Case{"2* 3", {{2, null}, {1, 3.0}}, false, false}, Case{"2*1.5,", {{2, 1.5}}, false, false},
                        Case{"1 /", {{1, 1.0}}, true, false}, Case{"/", {}, true, false},
                        Case{"1 2, / x", {{1, 1.0}, {1, 2.0}}, true, false}, Case{"", {}, false, false},
                        Case{"1 2 abc 4", {{1, 1.0}, {1, 2.0}}, false, true},
                        Case{"1,,x", {{1, 1.0}, {1, null}}, false, true}, Case{"0*1 2", {}, false, true}}) {
    const ListItems items = readListItems(c.line);
    EXPECT_EQ(items.items, c.items) << c.line;
    EXPECT_EQ(items.endedBySlash, c.slash) << c.line;
    EXPECT_EQ(items.fault.has_value(), c.fault) << c.line;
  }
  EXPECT_NE(readListItems("1 abc").fault.value_or("").find("\"abc\" (value 2)"), std::string::npos);
}

// A read that needs two values stops at the item that gives them: what follows is never looked at,
// and a line of millions of repeated values costs no more than its text.
TEST(ListItems, StopAtTheItemThatCompletesTheValuesWanted) {
  EXPECT_EQ(readListItems("1 2 abc", 2).items, (std::vector<ListItem>{{1, 1.0}, {1, 2.0}}));
  EXPECT_FALSE(readListItems("1 2 abc", 2).fault);
  EXPECT_EQ(readListItems("3*7 abc", 2).items, (std::vector<ListItem>{{3, 7.0}}));
  EXPECT_TRUE(readListItems("1 abc", 2).fault);
  std::string repeats;
  for (int i = 0; i < 3000; ++i) repeats += "1000000*1 ";
  EXPECT_EQ(readListItems(repeats, 2).items, (std::vector<ListItem>{{1000000, 1.0}}));
  const ListItems all = readListItems(repeats);
  ASSERT_EQ(all.items.size(), 3000u);
  EXPECT_EQ(all.items.back(), (ListItem{1000000, 1.0}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::rt
