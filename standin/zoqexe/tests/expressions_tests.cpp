/*
 * Checks how constants and equations are evaluated and which definitions are refused. Building the
 * expressions from a deck orders the equations and throws a DeckFault for a bad definition; after
 * that the caller sets the output reader and the time, evaluates, and reads results by name.
 * Single deck values, such as parameters, go through a separate path that admits constants only.
 * The last tests make sure that evaluating such a value cannot alter a constant.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "deck_reader.h"
#include "expressions.h"

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

// The definitions must end with a line break, or END would join the last one. Only the deck is
// passed on and not the reader's error, so a caller has to give text that the reader accepts.
Deck deckWith(const std::string& definitions) { return readDeck(definitions + "END\n").deck; }

struct Case {
  const char* expression;
  double value;
};

class ConstantExpressions : public testing::TestWithParam<Case> {};

TEST_P(ConstantExpressions, EvaluateAsTheDeckLanguageSays) {
  // b2 is defined in lower case and gives 6; the table reads it as B2, and A as a, to show that
  // case does not matter.
  const Deck deck = deckWith("CONSTANTS 2\nA = 3\nb2 = A*2\n");
  Expressions e(deck);
  EXPECT_DOUBLE_EQ(e.constantValue(DeckValue{GetParam().expression, 1}), GetParam().value) << GetParam().expression;
}

// Powers group from the right, so 2^3^2 is 2^9 = 512 and not 64. LOG is to base 10 and LN is
// natural. INT cuts towards zero (-2.7 gives -2), and MOD takes the sign of its first argument (-7
// and 3 give -1). Comparisons give 1 or 0.
INSTANTIATE_TEST_SUITE_P(Table, ConstantExpressions,
                         testing::Values(Case{"0.1", 0.1}, Case{"-2.5E-3", -2.5e-3}, Case{"+4", 4}, Case{"1+2*3", 7},
                                         Case{"2^3^2", 512}, Case{"(1+2)*3", 9}, Case{"a", 3}, Case{"B2", 6},
                                         Case{"abs(-2)", 2}, Case{"SQRT(16)", 4}, Case{"EXP(0)", 1},
                                         Case{"LN(EXP(2))", 2}, Case{"LOG(1000)", 3}, Case{"SIN(PI/2)", 1},
                                         Case{"COS(0)", 1}, Case{"TAN(0)", 0}, Case{"MIN(4,A)", 3},
                                         Case{"MAX(4, A)", 4}, Case{"INT(2.7)", 2}, Case{"INT(-2.7)", -2},
                                         Case{"MOD(7,3)", 1}, Case{"MOD(-7,3)", -1}, Case{"GT(2,1)", 1},
                                         Case{"GT(1,1)", 0}, Case{"LT(1,2)", 1}, Case{"EQ(A,3)", 1}, Case{"EQ(A,4)", 0},
                                         Case{"pi", std::numbers::pi}, Case{"A==3", 1}, Case{"A<=2", 0},
                                         Case{"A>=3", 1}, Case{"A!=3", 0}));

TEST(Expressions, EquationsFollowTimeAndOutputsInAnyDeckOrder) {
  // D uses C, which stands after it; C reads output 2 of unit 4.
  const Deck deck = deckWith("CONSTANTS 1\nK = 2\nEQUATIONS 3\nD = C + TIME\nC = K*[4,2]\nE = TIME*K\n");
  Expressions e(deck);
  ASSERT_EQ(e.outputReferences().size(), 1u);
  EXPECT_EQ(e.outputReferences()[0].unit, 4);
  EXPECT_EQ(e.outputReferences()[0].output, 2);
  // D names no output itself; it depends on one through C.
  EXPECT_TRUE(e.dependsOnOutputs("D"));
  EXPECT_FALSE(e.dependsOnOutputs("E"));
  double output = 5;
  // Any other reference would read -1, so a mix-up of unit and output shows in the results. The
  // variable is captured by reference, which lets the test change the output later.
  e.setOutputReader([&](int unit, int o) { return unit == 4 && o == 2 ? output : -1.0; });
  e.setTime(1.5);
  e.evaluate();
  // C = 2*5 = 10 must be ready before D = 10 + 1.5, although D stands first in the deck.
  EXPECT_DOUBLE_EQ(*e.find("C"), 10);
  EXPECT_DOUBLE_EQ(*e.find("D"), 11.5);
  EXPECT_DOUBLE_EQ(*e.find("E"), 3);
  output = 6;
  // Without a new time only the equations that depend on outputs are due: C becomes 12 and D 13.5,
  // so C has to be redone before D here too.
  e.evaluateOutputDependent();
  EXPECT_DOUBLE_EQ(*e.find("D"), 13.5);
}

// Runs `work` on a thread with a small stack: the work must not need stack in proportion to the deck.
void onSmallStack(const std::function<void()>& work) {
  // A pthread is used because std::thread has no way to set the stack size.
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  // The lambda captures nothing, so it converts to the plain function pointer that pthread_create
  // takes; the work travels through the void pointer.
  auto body = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)), 0);
  // Joining before the return keeps the work and the variables it refers to alive for as long as
  // the thread uses them.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(Expressions, ALongChainOfEquationsIsOrderedWithoutDeepRecursion) {
  // Each equation uses the one after it, so the order is the reverse of the deck's.
  constexpr int kCount = 5000;
  std::string definitions = "EQUATIONS " + std::to_string(kCount) + "\n";
  for (int i = 0; i + 1 < kCount; ++i)
    definitions += "A" + std::to_string(i) + " = A" + std::to_string(i + 1) + " + 1\n";
  definitions += "A" + std::to_string(kCount - 1) + " = TIME\n";
  const Deck deck = deckWith(definitions);
  double first = 0;
  // The deck is read outside, on the normal stack; building, evaluating and destroying the
  // expressions happen on the small one.
  onSmallStack([&] {
    Expressions e(deck);
    e.setTime(0.5);
    e.evaluate();
    first = *e.find("A0");
  });
  // A4999 is TIME = 0.5 and each of the 4999 equations before it adds 1, so A0 is 4999.5.
  EXPECT_DOUBLE_EQ(first, kCount - 1 + 0.5);
}

struct BadCase {
  const char* what;
  const char* definitions;
  int line;
  const char* fragment;
};

class BadDefinitions : public testing::TestWithParam<BadCase> {};

TEST_P(BadDefinitions, AreDeckErrorsOfTheirLine) {
  const BadCase& c = GetParam();
  const Deck deck = deckWith(c.definitions);
  try {
    // The constructor alone must throw; nothing is evaluated by the test.
    Expressions e(deck);
    FAIL() << c.what << ": no error";
  } catch (const DeckFault& fault) {
    EXPECT_EQ(fault.error.line, c.line) << c.what;
    EXPECT_NE(fault.error.message.find(c.fragment), std::string::npos) << c.what << ": " << fault.error.message;
  }
}

// The line is that of the faulty definition; for a name defined twice it is the second one, and
// "a" clashes with "A". A constant may not use an equation, even one with a fixed value like E =
// 1. In "X = A = 50" the first equals sign ends the name, so the rest, "A = 50", is the expression
// that assigns.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDefinitions,
    testing::Values(BadCase{"unknown name", "EQUATIONS 1\nA = B + 1\n", 2, "\"B\""},
                    BadCase{"circular", "EQUATIONS 2\nA = B\nB = A\n", 2, "uses itself"},
                    BadCase{"constant of TIME", "CONSTANTS 1\nA = TIME\n", 2, "TIME"},
                    BadCase{"constant of an output", "CONSTANTS 1\nA = [1,1]\n", 2, "output"},
                    BadCase{"constant of an equation", "CONSTANTS 1\nA = E\nEQUATIONS 1\nE = 1\n", 2, "equation"},
                    BadCase{"defined twice", "CONSTANTS 1\nA = 1\nEQUATIONS 1\na = 2\n", 4, "twice"},
                    BadCase{"reserved name", "EQUATIONS 1\nTIME = 2\n", 2, "reserved"},
                    BadCase{"bad syntax", "EQUATIONS 1\nA = 1 +* 2\n", 2, "bad expression"},
                    BadCase{"output 0", "EQUATIONS 1\nA = [2,0]\n", 2, "\"[2,0]\" is not an output"},
                    BadCase{"unit number beyond any", "EQUATIONS 1\nA = [99999999999, 1]\n", 2, "is not an output"},
                    BadCase{"unclosed reference", "EQUATIONS 1\nA = [2,1\n", 2, "bad expression"},
                    // muparser's own operators: an assignment changes a constant or the time, a comma
                    // outside parentheses makes a list whose last value would be taken.
                    BadCase{"assigns a constant", "CONSTANTS 2\nA = 1\nX = A = 50\n", 3,
                            "bad expression for X: it assigns a value."},
                    BadCase{"assigns the time", "EQUATIONS 1\nY = TIME = TIME + 10\n", 2, "it assigns a value"},
                    BadCase{"adds to a constant", "CONSTANTS 2\nA = 1\nX = A += 2\n", 3, "it assigns a value"},
                    BadCase{"a list of results", "CONSTANTS 1\nX = 1,2,3\n", 2,
                            "bad expression for X: it gives more than one value."},
                    BadCase{"defines a reference's name", "CONSTANTS 1\nZQOUT_2_1 = 5\n", 2,
                            "\"ZQOUT_2_1\" is a reserved name."},
                    BadCase{"reads a reference's name", "EQUATIONS 1\nX = zqout_2_1 + [2,1]\n", 2,
                            "\"ZQOUT_2_1\" is a reserved name."}));

TEST(Expressions, AValueMayUseConstantsOnly) {
  const Deck deck = deckWith("CONSTANTS 1\nK = 2\nEQUATIONS 1\nE = TIME\n");
  Expressions e(deck);
  for (const char* text : {"E", "TIME", "24x", "K+", "UNKNOWN"}) {
    EXPECT_THROW(e.constantValue(DeckValue{text, 7}), DeckFault) << text;
  }
  try {
    e.constantValue(DeckValue{"24x", 7});
  } catch (const DeckFault& fault) {
    EXPECT_EQ(fault.error.line, 7);
    EXPECT_NE(fault.error.message.find("\"24x\""), std::string::npos);
  }
}

// A printer parameter "B=1000" would set the constant B; "1,2,3" would give 3.
TEST(Expressions, AValueThatAssignsOrGivesSeveralIsRefusedAndChangesNothing) {
  const Deck deck = deckWith("CONSTANTS 1\nB = 2\n");
  Expressions e(deck);
  // The comma in MIN(1,2) separates arguments and is fine; the one after the parenthesis makes a
  // list.
  for (const char* text : {"B=1000", "B*=3", "1,2,3", "MIN(1,2),B"}) {
    try {
      e.constantValue(DeckValue{text, 5});
      ADD_FAILURE() << text << ": no error";
    } catch (const DeckFault& fault) {
      EXPECT_EQ(fault.error.line, 5);
      EXPECT_NE(fault.error.message.find("is not a number or an expression of constants (it "), std::string::npos)
          << fault.error.message;
    }
  }
  // All the refused texts ran on the same object, so a B other than 2 would mean that one of them
  // took effect before it was refused.
  EXPECT_EQ(e.constantValue(DeckValue{"B", 1}), 2.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::zoqexe
