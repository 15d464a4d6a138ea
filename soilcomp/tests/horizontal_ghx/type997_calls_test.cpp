// TYPE997 through the kernel's call sequence: declarations, the start time with its fault groups,
// the store it fills, the end-of-step copy, the re-read and the soil temperature file.
#include <gtest/gtest.h>

#include "file_bytes.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ghx_test_decks.h"
#include "horizontal_ghx/ghx_model.h"
#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/soil_file.h"
#include "vector_store.h"
#include "zoqrt/units.h"
#include "zoqtestkit/harness.h"

// The model's entry point takes no arguments. The tests never call it themselves: they hand it to
// the harness under type number 997, and the harness calls it for the unit whose turn it is.
extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::fileBytes;

using testing::DeckShape;
using testing::parametersOf;
using testing::TestDeck;
using testing::VectorStore;
using zoq::kernel::Message;


// The newline after the last record adds no empty line at the end, and an empty file gives an
// empty list, so the size of the list is the record count.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(fileBytes(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}


// Holds one harness with steps of 1 over a span of 48 from the given start. Tests add units to it
// and drive it phase by phase; table tests build a harness for each case instead, so that messages
// and stores do not carry over.
class Type997Calls : public ::testing::Test {
 protected:
  explicit Type997Calls(double start = 0.0) : h(start, start + 48.0, 1.0) {}

  // The inputs are zero throughout, which is enough for tests that look at declarations, the store
  // and the file and not at heat flows. The unit is returned so that its declarations can be read.
  zoq::kernel::Unit& add(int number, const std::vector<double>& parameters) {
    return h.addQueryUnit(number, 997, TYPE997, parameters, std::vector<double>(kInputCount, 0.0));
  }
  zoq::kernel::Unit& add(int number, const TestDeck& deck) { return add(number, deck.values()); }

  // The start of the run without the kernel's declaration checks, for decks cut short on purpose.
  void startWithoutChecks() {
    h.signVersions();
    h.firstCalls();
    h.startTime();
  }

  std::filesystem::path soilFile(const char* name) {
    const auto file = std::filesystem::path(ZOQ_BINARY_DIR) / "ghx_calls" / name;
    std::filesystem::create_directories(file.parent_path());
    // A file left by an earlier run would satisfy the checks for existence or spoil those for
    // emptiness, so it goes before the run; only the path is returned.
    std::filesystem::remove(file);
    return file;
  }

  std::vector<std::pair<int, std::string>> parameterReports() const {
    std::vector<std::pair<int, std::string>> reports;
    for (const Message& m : h.messages()) {
      // A message that is not about a parameter is listed under index 0, which no deck entry has,
      // so a list shows both the order of the messages and what they concern.
      reports.emplace_back(m.subject == Message::Subject::Parameter ? m.index : 0, m.text);
    }
    return reports;
  }

  zoq::testkit::Harness h;
};

TEST_F(Type997Calls, VersionAndFirstCallDeclarations) {
  auto& unit = add(1, TestDeck({2, 3, 4, 1}));
  h.signVersions();
  EXPECT_EQ(unit.typeVersion, 17);
  EXPECT_EQ(unit.declaredParameters, -1);
  h.firstCalls();
  // The deck length follows from the counts: 49 fixed entries, 4 for each of 4 soil layers, 1 for
  // each of 3 pipe layers and 2 for each of 2 x 3 pipes, 49 + 16 + 3 + 12 = 80. Before the first
  // call it is still -1.
  EXPECT_EQ(unit.declaredParameters, 80);
  EXPECT_EQ(unit.declaredInputs, 14);
  EXPECT_EQ(unit.declaredDerivatives, 0);
  EXPECT_EQ(unit.declaredOutputs, 25);
  EXPECT_EQ(unit.iterationMode, 1);
  EXPECT_TRUE(unit.staticStore.empty());  // the store is declared at the start time
  EXPECT_EQ(unit.inputUnits, (std::vector<std::string>{"TE1", "MF1", "TE1", "HT1", "TE1", "IR1", "TE1", "TE1", "HT1",
                                                       "TE1", "IR1", "TE1", "VE1", "VE1"}));
  EXPECT_EQ(unit.outputUnits,
            (std::vector<std::string>{"TE1", "MF1", "DM1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1", "PW1",
                                      "PW1", "PC1", "PC1", "TE1", "TE1", "TE1", "PW1", "PW1", "PW1", "PW1", "PW1",
                                      "PW1", "PW1", "PW1"}));
  EXPECT_TRUE(h.messages().empty());
}

TEST_F(Type997Calls, FirstCallChecksTheCountsAndDeclaresAnyway) {
  struct Case {
    // Counts are rounded to the nearest integer before use: 2.5 pipes become 3 and ask for 18 pipe
    // entries, 2.4999 become 2 and ask for 12. The limits themselves pass: 15 x 10 = 150 pipes are
    // accepted, 16 x 10 = 160 are reported at entry 1. A refused count still enters the declared
    // length, as in 49 + 16 + 11 + 44 for 11 layers.
    std::vector<double> counts;  // the deck's first entries; the first call reads entries 1 to 3
    std::vector<std::pair<int, std::string>> reports;
    int parameters;
  } cases[] = {
      {{2, 3, 4}, {}, 49 + 16 + 3 + 12},  // no axial node count: the first call never asks for it
      {{2.5, 3, 4, 0}, {}, 49 + 16 + 3 + 18},
      {{2.4999, 3, 4, 0}, {}, 49 + 16 + 3 + 12},
      {{2, 0, 4, 0}, {{2, "The number of layers of piping must be greater than 0."}}, 49 + 16},
      {{2, 11, 4, 0}, {{2, "The number of layers of piping is greater than the maximum number."}}, 49 + 16 + 11 + 44},
      {{15, 10, 10, 0}, {}, 49 + 40 + 10 + 300},
      {{16, 10, 10, 0},
       {{1, "The total number of pipes (number of pipes per layer times the number of piping layers) is greater than "
            "the maximum number."}},
       49 + 40 + 10 + 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "NPL " << c.counts[0] << " NLP " << c.counts[1]);
    zoq::testkit::Harness harness(0.0, 1.0, 1.0);
    auto& unit = harness.addQueryUnit(1, 997, TYPE997, c.counts);
    harness.firstCalls();
    std::vector<std::pair<int, std::string>> reports;
    for (const Message& m : harness.messages()) reports.emplace_back(m.index, m.text);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(unit.declaredParameters, c.parameters);
    EXPECT_EQ(unit.declaredOutputs, 25);
  }
}

class Type997StartTime : public Type997Calls, public ::testing::WithParamInterface<double> {
 protected:
  // GetParam is static, so it can be read here while the base with the harness is still being
  // built.
  Type997StartTime() : Type997Calls(GetParam()) {}
};

TEST_P(Type997StartTime, FillsTheStoreWithTheInitialStateAndSetsTheOutputs) {
  TestDeck deck;
  // This entry must come back as output 1, checked below.
  deck.set(deck.n() + 30, 12.5);
  add(1, deck);
  ASSERT_TRUE(h.initialize()) << h.messages().front().text;

  const GhxParameters p = parametersOf(deck);
  const SoilGrid g = std::get<SoilGrid>(buildSoilGrid(p));
  // The expected store is built by the same grid, layout and profile functions that the other
  // tests check on their own, so equality to the last bit shows that the model calls them with the
  // right parameters and time. It says nothing about the profile itself, which the closed form
  // below covers.
  const StoreLayout layout = storeLayout(p, g);
  VectorStore expected(layout.NSTORED());
  writeInitialState(p, g, GetParam(), expected);
  EXPECT_EQ(h.unit(1).staticStore, expected.values);

  // The top row at its centre depth, by the closed form with pi to ten digits.
  const double pi = 3.141592654, day = GetParam() == 0.0 ? 0.0 : 10.0, z = g.DZ[0] / 2;
  // The factor 24 turns the diffusivity from per hour to per day, since the yearly wave counts in
  // days.
  const double alpha = 7.2 / (2000.0 * 0.84) * 24;
  // A yearly wave with mean 10 and amplitude 8, coldest at the surface on day 30; depth damps it
  // by the exponential and delays it by the last term.
  const double top = 10.0 - 8.0 * std::exp(-z * std::sqrt(pi / (365 * alpha))) *
                                std::cos(2 * pi / 365 * (day - 30.0 - z / 2 * std::sqrt(365 / (pi * alpha))));
  // The profile depends on depth alone, so one column of the top row stands for the others.
  EXPECT_NEAR(h.stored(1, layout.soilInitial(7, 9, 1)), top, 1e-12);

  EXPECT_EQ(h.output(1, 1), 12.5);
  const double surface = 10.0 - 8.0 * std::cos(2 * pi / 365 * (day - 30.0));
  // Apart from the first, the outputs start at zero; 15 to 17 are temperatures and start at the
  // undisturbed surface value, the same wave at depth 0.
  for (int o = 2; o <= 25; ++o) EXPECT_NEAR(h.output(1, o), o >= 15 && o <= 17 ? surface : 0.0, 1e-12) << o;
}

// 9000 hours are 375 days, 10 days into the second year. The second value therefore also checks
// that the day of the year starts again after 365.
INSTANTIATE_TEST_SUITE_P(AtTheStartOfTheYearAndAtDay10, Type997StartTime, ::testing::Values(0.0, 9000.0));

// Later entry positions depend on the counts, so nothing past them can be read once a count is
// refused. The deck has no fifth entry, and the single report shows that the start ended at the
// fourth.
TEST_F(Type997Calls, AFaultInTheCountsStopsBeforeEntry5IsRead) {
  add(1, std::vector<double>{2, 2, 2, 0});  // a deck of the four counts only
  startWithoutChecks();
  EXPECT_EQ(parameterReports(), (std::vector<std::pair<int, std::string>>{
                                    {4, "The number of nodes along the pipe axis must be greater than 0."}}));
  EXPECT_TRUE(h.unit(1).staticStore.empty());
}

TEST_F(Type997Calls, FaultsOfTheMainEntriesAreAllReportedBeforeAnyPipeEntryIsRead) {
  TestDeck deck;
  deck.set(5, 0.0).set(deck.n() + 20, -1.0).set(deck.B() + 45, 0.0);
  std::vector<double> values = deck.values();
  // Each pipe has two entries at the end of the deck; cutting them off leaves the main entries
  // whole. Had the model gone on to the pipes, there would be more than the three reports expected
  // below, which must come in the order of the entries.
  values.resize(values.size() - 2 * deck.NPT());  // no pipe entries at all
  add(1, values);
  startWithoutChecks();
  EXPECT_EQ(parameterReports(), (std::vector<std::pair<int, std::string>>{
                                    {5, "The pipe length must be greater than 0."},
                                    {deck.n() + 20, "The left surface far-field distance must be greater than 0."},
                                    {deck.B() + 45, "The convergence tolerance must be greater than 0."}}));
  EXPECT_TRUE(h.unit(1).staticStore.empty());
}

TEST_F(Type997Calls, AFaultInThePipeEntriesStopsBeforeTheCircuits) {
  TestDeck deck;
  // Pipe p has its feeding pipe at B + 50 + 2(p - 1) and its direction one entry later. Pipes 2
  // and 3 both name pipe 1, which alone would be an illegal layout, and B + 57 is the direction of
  // pipe 4.
  deck.set(deck.B() + 50, 0.0).set(deck.B() + 52, 1.0).set(deck.B() + 54, 1.0).set(deck.B() + 57, 3.0);
  add(1, deck);
  EXPECT_FALSE(h.initialize());
  // Only the direction is reported: the circuits (pipe 1 feeding two pipes) are never looked at.
  EXPECT_EQ(parameterReports(), (std::vector<std::pair<int, std::string>>{
                                    {deck.B() + 57, "The pipe direction parameter cannot be greater than 2."}}));
  EXPECT_TRUE(h.unit(1).staticStore.empty());
}

TEST_F(Type997Calls, RefusedLayoutsAndGridsEndTheStartTimeWithNothingStored) {
  struct Case {
    const char* what;
    DeckShape shape;
    std::vector<std::pair<int, double>> changes;  // (entry index, value)
    std::string message;
  };
  // The pair has only one pipe layer, so its entries lie at other indices than those of the base
  // deck and are taken from its own. The shape {1, 2, 2, 4} keeps the base deck's pipe and soil
  // layers, and with them its indices.
  const TestDeck base, pair({2, 1, 2, 4});
  const int n = base.n(), B = base.B();
  const Case cases[] = {
      {"one pipe feeding two", {}, {{B + 52, 1.0}, {B + 54, 1.0}}, kIllegalLayoutMessage},
      {"two pipes feeding each other", {2, 1, 2, 4}, {{pair.B() + 50, 2.0}, {pair.B() + 52, 1.0}}, kIllegalLayoutMessage},
      {"pipes closer than their cells", {}, {{10, 0.5}}, std::string(gridErrorMessage(GridError::PipeSpacingTooSmall))},
      {"a back far field filling every y slot", {1, 2, 2, 4}, {{B + 39, 1.0}, {n + 23, 43.75}, {n + 14, 0.0}},
       std::string(gridErrorMessage(GridError::TooManyYNodes))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zoq::testkit::Harness harness(0.0, 1.0, 1.0);
    TestDeck deck(c.shape);
    for (auto [index, value] : c.changes) deck.set(index, value);
    auto& unit = harness.addQueryUnit(1, 997, TYPE997, deck.values(), std::vector<double>(kInputCount, 0.0));
    EXPECT_FALSE(harness.initialize());
    // Fatal, because the checks after it read the first message. Exactly one is expected: a
    // refusal ends the start time at once.
    ASSERT_EQ(harness.messages().size(), 1u);
    EXPECT_EQ(harness.messages()[0].text, c.message);
    EXPECT_EQ(harness.messages()[0].severityWord, "Fatal");
    EXPECT_EQ(harness.messages()[0].unit, 1);
    EXPECT_EQ(harness.messages()[0].type, 997);
    EXPECT_TRUE(unit.staticStore.empty());
  }
}

TEST_F(Type997Calls, EndOfStepCopiesTheFinalBlocksOntoTheInitialOnes) {
  const TestDeck deck;
  add(1, deck);
  ASSERT_TRUE(h.initialize());
  const GhxParameters p = parametersOf(deck);
  const StoreLayout layout = storeLayout(p, std::get<SoilGrid>(buildSoilGrid(p)));
  // A reference, so the changes below reach the unit's own store; the copy taken after them is
  // what the result is compared with.
  auto& store = h.unit(1).staticStore;
  // As an ordinary call leaves them: final values apart from the initial ones.
  for (int index = layout.OFS_SOIL() + 1; index <= layout.NSTORED(); ++index) store[index - 1] += 0.001 * index;
  const std::vector<double> before = store;

  // Only the end-of-step call is made, with no iteration in between, so whatever differs from the
  // copy was changed by that call.
  h.endOfStep(1);

  // Counts, pipe and soil rows and node sizes lie up to this offset and must survive the step, as
  // the later calls find the grid by them.
  for (int index = 1; index <= layout.OFS_SOIL(); ++index) ASSERT_EQ(store[index - 1], before[index - 1]) << index;
  for (int k = 1; k <= layout.NZ; ++k) {
    for (int j = 1; j <= layout.NY; ++j)
      for (int i = 1; i <= layout.NX; ++i) {
        ASSERT_EQ(store[layout.soilInitial(i, j, k) - 1], before[layout.soilFinal(i, j, k) - 1]);
        ASSERT_EQ(store[layout.soilFinal(i, j, k) - 1], before[layout.soilFinal(i, j, k) - 1]);
      }
    EXPECT_EQ(store[layout.vertInitial(k) - 1], before[layout.vertFinal(k) - 1]);
  }
  for (int pipe = 1; pipe <= layout.NPT; ++pipe)
    for (int a = 1; a <= layout.NAX; ++a)
      EXPECT_EQ(store[layout.fluidInitial(pipe, a) - 1], before[layout.fluidFinal(pipe, a) - 1]);
  EXPECT_TRUE(h.messages().empty());
}

TEST_F(Type997Calls, AReReadLoadsTheCallingUnitsParameters) {
  TestDeck one({1, 1, 1, 4}), two({3, 2, 1, 5});
  one.set(one.B() + 45, 0.5);
  add(1, one);
  add(2, two);
  ASSERT_TRUE(h.initialize());
  // The parameters are held once for the type and not per unit. Start calls run in the order of
  // the units, so the second unit's values are left in place, and the first unit's iteration has
  // to load its own before it computes.
  EXPECT_EQ(ghxStatics().parameters.NPL, 3);  // unit 2 was read last
  h.iterate(1);
  EXPECT_EQ(ghxStatics().parameters.NPL, 1);
  EXPECT_EQ(ghxStatics().parameters.TOL_CONV, 0.5);
  // One layer of one pipe gives a single pipe in the circuit order; three pipes in two layers give
  // 6. The order is rebuilt with the parameters, or the first unit would follow the second's
  // circuits.
  EXPECT_EQ(ghxStatics().circuits.ordered, 1);
  h.iterate(2);
  EXPECT_EQ(ghxStatics().parameters.NPL, 3);
  EXPECT_EQ(ghxStatics().circuits.ordered, 6);
}

TEST_F(Type997Calls, TheLastCallWritesTheSoilFile) {
  const auto file = soilFile("soil.out");
  TestDeck deck;
  deck.set(deck.B() + 44, 30);
  add(1, deck);
  h.assign(30, file);
  ASSERT_TRUE(h.initialize());
  EXPECT_TRUE(std::filesystem::exists(file));  // opened at the start time
  // Opening at the start reports a bad path before the run, while the records wait for the last
  // call.
  EXPECT_EQ(fileBytes(file), "");
  auto& store = h.unit(1).staticStore;
  const GhxParameters p = parametersOf(deck);
  const SoilGrid g = std::get<SoilGrid>(buildSoilGrid(p));
  const StoreLayout layout = storeLayout(p, g);
  store[layout.soilFinal(1, g.NY, 1) - 1] = -3.125;  // the front edge's first cell
  store[layout.soilInitial(2, g.NY, 1) - 1] = 99.0;  // initial values are not written

  h.lastCall();

  const auto lines = fileLines(file);
  // Four header lines, then for each of 16 layers a title and 26 rows: 4 + 16 x 27 = 436.
  ASSERT_EQ(lines.size(), 4u + g.NZ * (1u + g.NY));
  EXPECT_EQ(lines[0], "           24          26          16");
  EXPECT_EQ(lines[4], " Vertical Layer =           1");
  EXPECT_EQ(lines[5].substr(0, 8), "  -3.125");
  VectorStore copy(layout.NSTORED());
  // The reader works on the store interface, so the unit's values are put into a test store first.
  // Comparing the complete list then covers the cells not looked at one by one.
  copy.values = store;
  EXPECT_EQ(lines, soilFileLines(g, readFinalSoil(layout, copy)));
  EXPECT_TRUE(h.messages().empty());
}

TEST_F(Type997Calls, TwoUnitsOnOneLogicalUnitWriteInTheOrderOfTheirLastCalls) {
  const auto file = soilFile("shared.out");
  TestDeck one({1, 1, 1, 4}), two({2, 1, 1, 2});
  one.set(one.B() + 44, 30);
  two.set(two.B() + 44, 30);
  add(1, one);
  add(2, two);
  h.assign(30, file);
  ASSERT_TRUE(h.initialize());
  h.lastCall();
  const auto lines = fileLines(file);
  const SoilGrid g1 = std::get<SoilGrid>(buildSoilGrid(parametersOf(one)));
  const SoilGrid g2 = std::get<SoilGrid>(buildSoilGrid(parametersOf(two)));
  // The second unit's header must follow straight after the first unit's last row, so the second
  // last call goes on in the open file and does not start it again. The order of the last calls is
  // the order of the units.
  const std::size_t first = 4 + g1.NZ * (1 + g1.NY);
  ASSERT_EQ(lines.size(), first + 4 + g2.NZ * (1 + g2.NY));
  // Cells of zero are enough here, since only the first line with the grid's counts is compared;
  // the two shapes differ, so their headers do too.
  EXPECT_EQ(lines[0], soilFileLines(g1, std::vector<double>(g1.NX * g1.NY * g1.NZ))[0]);
  EXPECT_EQ(lines[first], soilFileLines(g2, std::vector<double>(g2.NX * g2.NY * g2.NZ))[0]);
}

TEST_F(Type997Calls, TheFileIsOpenedBetweenTheLogicalUnitAndTheEntriesAfterIt) {
  TestDeck deck;
  // One fault lies before the logical unit's entry and one after it. With the open failure
  // reported between them, the list shows that the file is opened as soon as its entry is read,
  // and that neither the fault before nor the failed opening stops the later entries from being
  // examined.
  deck.set(5, 0.0).set(deck.B() + 44, 30).set(deck.B() + 45, 0.0);
  add(1, deck);
  h.assign(30, std::filesystem::path(ZOQ_BINARY_DIR) / "no-such-folder" / "soil.out");
  EXPECT_FALSE(h.initialize());
  const auto reports = parameterReports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], (std::pair<int, std::string>{5, "The pipe length must be greater than 0."}));
  EXPECT_EQ(reports[1].first, 0);
  // Only the fixed beginning of the message is compared; what follows the colon is left open.
  EXPECT_TRUE(reports[1].second.starts_with("The output file for the soil temperatures could not be opened: "))
      << reports[1].second;
  EXPECT_EQ(reports[2], (std::pair<int, std::string>{deck.B() + 45, "The convergence tolerance must be greater than 0."}));
}

TEST_F(Type997Calls, SoilFileCases) {
  struct Case {
    const char* what;
    int lu;
    bool unopenable;   // the assigned file lies in a folder that does not exist
    bool startFails;   // a bad pipe direction stops the start time
    bool closedBefore; // the unit is closed under the model before the last call
    std::vector<std::string> messages;
  };
  const std::string cannotOpen = "The output file for the soil temperatures could not be opened: ";
  // Expected messages cover the whole run, start time and last call together. After a failed
  // opening or a failed start, the last call must therefore stay silent: one message, not two.
  const Case cases[] = {
      {"a logical unit of 0 writes no file", 0, false, false, false, {}},
      {"a negative logical unit writes no file", -4, false, false, false, {}},
      {"a file that cannot be opened", 30, true, false, false, {cannotOpen}},
      {"the last call after a failed start time", 30, false, true, false,
       {"The pipe direction parameter cannot be greater than 2."}},
      {"a unit that cannot be written any more", 30, false, false, true, {kSoilFileWriteMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zoq::testkit::Harness harness(0.0, 1.0, 1.0);
    const auto file = c.unopenable ? std::filesystem::path(ZOQ_BINARY_DIR) / "no-such-folder" / "soil.out"
                                   : soilFile("cases.out");
    TestDeck deck;
    deck.set(deck.B() + 44, c.lu);
    if (c.startFails) deck.set(deck.B() + 51, 3.0);
    harness.addQueryUnit(1, 997, TYPE997, deck.values(), std::vector<double>(kInputCount, 0.0));
    harness.assign(30, file);
    harness.initialize();
    // The close has to fall between the start time, which opens the file, and the last call, which
    // then finds the unit gone and reports the failed write.
    if (c.closedBefore) zoq::rt::LogicalUnits::instance().close(30);
    harness.lastCall();
    std::vector<std::string> texts;
    for (const Message& m : harness.messages()) {
      // Cut to the fixed part, so that the reason after it does not enter the comparison; other
      // messages are compared whole.
      texts.push_back(m.text.starts_with(cannotOpen) ? cannotOpen : m.text);
      EXPECT_EQ(m.severityWord, "Fatal");
    }
    EXPECT_EQ(texts, c.messages);
    if (!c.unopenable) {
      // No record may reach the file in any of these cases, whether the model never wanted one,
      // stopped early or could not write.
      EXPECT_EQ(fileBytes(file), "");
    }
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
