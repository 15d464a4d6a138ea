#include "zoqrt/list_read.h"

#include <gtest/gtest.h>

namespace zoq::rt {
namespace {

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

}  // namespace
}  // namespace zoq::rt
