/*
 * Runs deck texts through the reader, the expressions and the checker, and compares the resulting
 * plan or error list with fixed values. A plan holds evaluated numbers, resolved file paths and
 * pointers to the deck's units; an error holds a line, the text concerned and a message. Two path
 * helpers are tested on their own: one turns an ASSIGN name into a path beside the deck, the other
 * looks on disk for a name that differs in case.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "deck_checker.h"
#include "deck_reader.h"

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

struct AssignCase {
  const char* written;
  const char* resolved;
};

class AssignedFiles : public testing::TestWithParam<AssignCase> {};

TEST_P(AssignedFiles, AreTakenInTheDeckFolderWithTheirCaseKept) {
  EXPECT_EQ(resolveAssignedFile(GetParam().written, "/runs/Case A/Deck1.dck").string(), GetParam().resolved);
}

// Backslashes count as folder separators, ".." is folded away, and *** stands for the deck's file
// name without its extension: ***_2.PLT beside Deck1.dck gives Deck1_2.PLT. An absolute path
// ignores the deck's folder.
INSTANTIATE_TEST_SUITE_P(Table, AssignedFiles,
                         testing::Values(AssignCase{"Out.TXT", "/runs/Case A/Out.TXT"},
                                         AssignCase{"results\\Mean.out", "/runs/Case A/results/Mean.out"},
                                         AssignCase{"results/Mean.out", "/runs/Case A/results/Mean.out"},
                                         AssignCase{"..\\Shared\\g.dat", "/runs/Shared/g.dat"},
                                         AssignCase{"***.out", "/runs/Case A/Deck1.out"},
                                         AssignCase{"***_2.PLT", "/runs/Case A/Deck1_2.PLT"},
                                         AssignCase{"Results\\***.out", "/runs/Case A/Results/Deck1.out"},
                                         AssignCase{"/data/Soil.dat", "/data/Soil.dat"}));

// The deck goes into the caller's variable because the plan's units are followed back to their
// deck units after this returns; a local deck would be gone by then. A read error is recorded
// without ending the test, and the check still runs on what was read.
CheckResult check(const std::string& text, Deck& keep) {
  auto read = readDeck(text);
  EXPECT_FALSE(read.error) << (read.error ? formatDeckError(*read.error) : "");
  keep = std::move(read.deck);
  Expressions e(keep);
  return checkDeck(keep, e, "/runs/deck.dck");
}

TEST(DeckChecker, EvaluatesTimesLimitsAndValues) {
  Deck deck;
  // With H = 24 the stop time 2*H is 48, the parameter H/4 is 6 and the initial value H is 24. The
  // tolerance is written as -0.01 but the plan holds its magnitude, and only the first of the
  // LIMITS values is compared, as the pass limit.
  const auto result = check(
      "CONSTANTS 1\nH = 24\nSIMULATION 0 2*H 0.25\nTOLERANCES -0.01 -0.01\nLIMITS 7 10\nASSIGN a.out 12\n"
      "UNIT 1 TYPE 9001\nPARAMETERS 2\n12 H/4\nINPUTS 2\n0,0 1,1\nH 3\nEND\n",
      deck);
  ASSERT_TRUE(result.errors.empty()) << formatDeckError(result.errors[0]);
  EXPECT_EQ(result.plan.settings.stop, 48);
  EXPECT_EQ(result.plan.settings.step, 0.25);
  EXPECT_EQ(result.plan.settings.tolerance, 0.01);
  EXPECT_EQ(result.plan.settings.maxPasses, 7);
  // The sizes are asserted rather than expected, since the lines below index into the vectors.
  ASSERT_EQ(result.plan.units.size(), 1u);
  EXPECT_EQ(result.plan.units[0].parameters, (std::vector<double>{12, 6}));
  EXPECT_EQ(result.plan.units[0].initialValues, (std::vector<double>{24, 3}));
  ASSERT_EQ(result.plan.assignments.size(), 1u);
  EXPECT_EQ(result.plan.assignments[0].file, "/runs/a.out");
}

TEST(DeckChecker, DefaultsAreTolerance1e6And50Passes) {
  Deck deck;
  const auto result = check("SIMULATION 0 1 1\nUNIT 1 TYPE 9001\nEND\n", deck);
  ASSERT_TRUE(result.errors.empty());
  EXPECT_EQ(result.plan.settings.tolerance, 1e-6);
  EXPECT_EQ(result.plan.settings.maxPasses, 50);
}

TEST(DeckChecker, ReportsEveryFaultWithItsLine) {
  Deck deck;
  const auto result = check(
      "SIMULATION 0 10 0\n"  // 1: step 0
      "LIMITS 2.5\n"         // 2: not whole
      "ASSIGN a.out 6\n"     // 3: the listing's unit
      "ASSIGN b.out 12\n"
      "ASSIGN c.out 12\n"     // 5: twice
      "UNIT 1 TYPE 4711\n"    // 6: unknown type
      "PARAMETERS 1\n1x\n"    // 8: bad number
      "INPUTS 2\n9,1 NOPE\n"  // 10: no unit 9, no name NOPE
      "0 0\nEND\n",
      deck);
  std::vector<int> lines;
  for (const auto& e : result.errors) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 5, 6, 8, 10, 10}));
  EXPECT_NE(result.errors[4].message.find("4711"), std::string::npos);
  EXPECT_EQ(result.errors[4].text, "UNIT 1 TYPE 4711");
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;
}  // namespace zoq::zoqexe

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

// Two INFO-array units with windows within the day and over midnight, fed by an equation of TIME,
// and a printer of the equation and their six outputs.
TEST(DeckChecker, AcceptsTwoWindowMeansFedByAnEquationAndPrinted) {
  Deck deck;
  const auto result = check(R"(VERSION 17
* daily window means of an outside temperature
CONSTANTS 3
START = 0
STOP = 24*7
STEP = 0.5
SIMULATION START STOP STEP
TOLERANCES 0.001 0.001
LIMITS 30 500 50
EQUATIONS 1
TOUT = 10 + 8*SIN(2*PI*(TIME-9)/24)   ! warmest at 15 h
UNIT 1 TYPE 127 Day window
PARAMETERS 3
8 17 10
INPUTS 1
TOUT
10
UNIT 2 TYPE 127 Night window
PARAMETERS 3
20  6  10
INPUTS 1
TOUT
10
ASSIGN "***.out" 12
UNIT 3 TYPE 9001 Printer
PARAMETERS 2
12 1
INPUTS 7
TOUT 1,1 1,2 1,3
2,1 2,2 2,3
10 0 0 0 0 0 0
LABELS 7
"Tout" "Day mean" "Day held" "Day week" "Night mean" "Night held" "Night week"
END
)",
                            deck);
  ASSERT_TRUE(result.errors.empty()) << formatDeckError(result.errors[0]);
  // STOP = 24*7 is evaluated as a constant before SIMULATION uses it, which gives 168 hours.
  EXPECT_EQ(result.plan.settings.stop, 168);
  EXPECT_EQ(result.plan.settings.step, 0.5);
  EXPECT_EQ(result.plan.settings.tolerance, 0.001);
  EXPECT_EQ(result.plan.settings.maxPasses, 30);
  ASSERT_EQ(result.plan.units.size(), 3u);
  EXPECT_EQ(result.plan.units[1].parameters, (std::vector<double>{20, 6, 10}));
  const DeckUnit& printer = *result.plan.units[2].deck;
  ASSERT_EQ(printer.inputs.size(), 7u);
  EXPECT_EQ(printer.inputs[0].name, "TOUT");
  // The sources run on over two deck lines: TOUT is index 0, unit 1 fills 1 to 3 and unit 2 fills
  // 4 to 6, so index 6 is output 3 of unit 2.
  EXPECT_EQ(printer.inputs[6].unit, 2);
  EXPECT_EQ(printer.inputs[6].output, 3);
  EXPECT_EQ(printer.labels[6], "Night week");
  EXPECT_EQ(result.plan.assignments[0].file, "/runs/deck.out");
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;
}  // namespace zoq::zoqexe

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

TEST(DeckChecker, FindsAnAssignedFileWhoseNameDiffersInCase) {
  const auto folder = std::filesystem::path(ZOQ_BINARY_DIR) / "tests" / "zoqexe_runs" / "case_variant";
  // Files left by an earlier run could match one of the names below, so the folder starts empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Grid.DAT") << "1\n";
  // A match on disk gives the spelling found there. Without a match, or when the folder itself
  // does not exist, the path comes back as it was given, so a file still to be written keeps its
  // name.
  EXPECT_EQ(existingCaseVariant(folder / "grid.dat"), folder / "Grid.DAT");
  EXPECT_EQ(existingCaseVariant(folder / "Grid.DAT"), folder / "Grid.DAT");
  EXPECT_EQ(existingCaseVariant(folder / "New.out"), folder / "New.out");
  EXPECT_EQ(existingCaseVariant(folder / "missing" / "x.out"), folder / "missing" / "x.out");
}

TEST(DeckChecker, RejectsSimulationTimesThatCannotRun) {
  // Besides a zero or negative step and a stop before the start, the list has a step count of
  // 1E12, which does not fit an int, an undefined name, and values that are not finite. NaN needs
  // a test of its own, because every ordering comparison with it is false.
  const char* lines[] = {"SIMULATION 0 10 0", "SIMULATION 0 10 -1", "SIMULATION 5 1 1", "SIMULATION 0 1E12 1",
                         "SIMULATION 0 X 1", "SIMULATION NAN 1 1", "SIMULATION 0 nan 1", "SIMULATION 0 1 NaN",
                         "SIMULATION 0 INF 1", "SIMULATION 0 10 1/0"};
  for (const char* simulation : lines) {
    Deck deck;
    const auto result = check(std::string("UNIT 1 TYPE 9001\n") + simulation + "\nEND\n", deck);
    ASSERT_EQ(result.errors.size(), 1u) << simulation;
    EXPECT_EQ(result.errors[0].line, 2) << simulation;
    EXPECT_EQ(result.errors[0].text, simulation);
  }
}

// The simulation times and the constants refuse them already; a component cannot work with them either.
TEST(DeckChecker, ParametersAndInitialValuesMustBeFiniteNumbers) {
  Deck deck;
  // 1E308*10 is made of finite numbers but overflows to infinity, so the result has to be tested
  // and not just the spelling. The valid 1.5 beside NAN gives no error, and the messages quote
  // each value in the case it was written in.
  const auto result = check(
      "SIMULATION 0 1 1\nUNIT 1 TYPE 9001\nPARAMETERS 4\nnan inf -Infinity 1E308*10\nINPUTS 2\n0,0 0,0\nNAN 1.5\nEND\n",
      deck);
  std::vector<std::string> messages;
  for (const auto& e : result.errors) messages.push_back(std::to_string(e.line) + ": " + e.message);
  EXPECT_EQ(messages, (std::vector<std::string>{"4: \"nan\" is not a finite number.", "4: \"inf\" is not a finite number.",
                                                "4: \"-Infinity\" is not a finite number.",
                                                "4: \"1E308*10\" is not a finite number.",
                                                "7: \"NAN\" is not a finite number."}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::zoqexe
