// The runner end to end: decks written into a folder of their own, run in-process against the probe
// components (the library folders are the probe folder only), or run as the program itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <iterator>
#include <sstream>

#include "library_loader.h"
#include "runner.h"
#include "zoqkernel/kernel.h"
#include "zoqtestkit/test_folder.h"

// Writes small decks to disk, runs them and checks what a run leaves behind: the exit status, the
// listing, the log, the column files and the call logs of the probe components. The fixture gives
// a test its empty folder and a run() that writes the deck, calls runZoqexe and reads the result
// files back, so any data file or output folder a deck names has to be there before run() is
// called. Tests that need another console, working folder or result file set up a
// RunnerEnvironment themselves. The last group starts the built program as a child process and
// judges it by its exit status and files. A few tests call the command line, library folder and
// wording helpers directly, with no deck.
extern char** environ;

namespace zoq::zoqexe {
namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the tests that compare a whole file rely on. A
// file that is missing gives an empty string and no error, so a lost listing shows up as a failed
// search for its text.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The line ends are dropped, so a last line cut off before its newline looks the same as a whole
// one. A missing file gives no lines; tests that index the result check its size first or use
// at().
std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The -1 stands until run() puts the runner's status there.
struct RunOutput {
  int status = -1;
  std::string listing;
  std::string log;
};

class RunnerTest : public testing::Test {
 protected:
  // The folder is emptied before the test, not after it: files of an earlier run cannot satisfy a
  // check, and those of the latest run stay on disk to be looked at.
  void SetUp() override {
    folder_ = zoq::testkit::folderOfThisTest(fs::path(ZOQ_BINARY_DIR) / "tests" / "zoqexe_runs");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  fs::path path(const std::string& name) const { return folder_ / name; }

  // The name may include subfolders, which are made here. The stream is a temporary, so it is
  // flushed and closed when the statement ends and the run that follows reads the whole text.
  void write(const std::string& name, const std::string& text) const {
    fs::create_directories(path(name).parent_path());
    std::ofstream(path(name), std::ios::binary) << text;
  }

  // Runs a deck in this process with the probe folder as the only library folder. A null console
  // is passed on as it is; a test that wants to see the messages gives its own stream.
  RunOutput run(const std::string& deck, const std::string& name = "deck.dck", std::ostream* console = nullptr) const {
    write(name, deck);
    RunnerEnvironment environment;
    environment.executable = ZOQEXE_PROGRAM;
    environment.libraryFolders = {ZOQEXE_PROBE_DIR};
    environment.console = console;
    RunOutput out;
    out.status = runZoqexe({path(name).string(), "/N"}, environment);
    // The result files take the deck's name without its extension: deck.dck gives deck.LST and
    // deck.log, and daily.out gives daily.LST and daily.log.
    const fs::path base = path(name).parent_path() / path(name).stem();
    out.listing = readFile(base.string() + ".LST");
    out.log = readFile(base.string() + ".log");
    return out;
  }

  fs::path folder_;
};

bool contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

// Three units: two of the query probe (one routine), one of the INFO probe, in a chain.
const char* kChainDeck = R"(SIMULATION 0 2 1
ASSIGN q1.log 21
ASSIGN q2.log 22
ASSIGN i3.log 23
UNIT 1 TYPE 952 first probe
PARAMETERS 4
0 21 1 0
INPUTS 1
0,0
5
UNIT 2 TYPE 952
PARAMETERS 4
0 22 2 0
INPUTS 1
1,1
0
UNIT 3 TYPE 557
PARAMETERS 2
23 3
INPUTS 1
2,1
0
END
)";

TEST_F(RunnerTest, CallsEveryUnitInTheOrderOfARun) {
  // The values show which output reached which unit: unit 1 passes its initial 5 on, unit 2 reads
  // that 5 and doubles it, and unit 3 reads 10.
  const RunOutput out = run(kChainDeck);
  EXPECT_EQ(out.status, kSuccess) << out.listing;
  // A re-read call goes to each query unit at every iteration: the other unit of its routine was
  // called in between. At the start time a connected input takes the start-time output of a unit
  // before it in the deck.
  EXPECT_EQ(readLines(path("q2.log")), (std::vector<std::string>{
                                           "version unit=2 time=0 iteration=0 reread=0 input=0",
                                           "first unit=2 time=0 iteration=0 reread=0 input=0",
                                           "start unit=2 time=0 iteration=0 reread=0 input=5",
                                           "iteration unit=2 time=1 iteration=0 reread=1 input=5",
                                           "end unit=2 time=1 iteration=0 reread=0 input=5",
                                           "iteration unit=2 time=2 iteration=0 reread=1 input=5",
                                           "end unit=2 time=2 iteration=0 reread=0 input=5",
                                           "last unit=2 time=2 iteration=0 reread=0 input=5",
                                       }));
  // The INFO routine tells its calls apart by flags, not by name: call=-2 and call=-1 come before
  // any input is connected, so they see the deck's 0. Then follow the start-time call, one
  // iteration and one end=1 call for each of the two steps, and a closing last=-1 call at time 2.
  EXPECT_EQ(readLines(path("i3.log")), (std::vector<std::string>{
                                           "info unit=3 time=0 call=-2 last=0 end=0 input=0",
                                           "info unit=3 time=0 call=-1 last=0 end=0 input=0",
                                           "info unit=3 time=0 call=0 last=0 end=0 input=10",
                                           "info unit=3 time=1 call=0 last=0 end=0 input=10",
                                           "info unit=3 time=1 call=0 last=0 end=1 input=10",
                                           "info unit=3 time=2 call=0 last=0 end=0 input=10",
                                           "info unit=3 time=2 call=0 last=0 end=1 input=10",
                                           "info unit=3 time=2 call=0 last=-1 end=0 input=10",
                                       }));
  EXPECT_TRUE(contains(out.log, "TYPE952 (query, interface 17)")) << out.log;
  EXPECT_TRUE(contains(out.log, "DEVU557 (INFO-array, interface 16)")) << out.log;
  EXPECT_TRUE(contains(out.log, "Exit status: 0"));
}

// out = 0.5 in + 1 fed back to its own input: successive substitution halves the change each pass
// toward the fixed point 2.
std::string loopDeck(const std::string& extra) {
  // The extra text becomes the deck's second line, so it must bring its own newline. The probe's
  // third and fourth parameters are the factor 0.5 and the offset 1.
  return "SIMULATION 0 2 1\n" + extra +
         "ASSIGN loop.log 21\nUNIT 1 TYPE 952\nPARAMETERS 4\n0 21 0.5 1\nINPUTS 1\n1,1\n0\nEND\n";
}

// Keeps only the iteration calls and groups their inputs by time, in call order, so the size of a
// group is the number of passes of that step. The key is the time as the log spells it: "iteration
// unit=1 time=1 iteration=0 reread=1 input=1.5" adds 1.5 under "1".
std::map<std::string, std::vector<double>> iterationInputsByTime(const fs::path& log) {
  std::map<std::string, std::vector<double>> byTime;
  for (const auto& line : readLines(log)) {
    // The search is tied to the start of the line, because the other calls also hold the word, as
    // in "end unit=1 time=1 iteration=0".
    if (line.rfind("iteration ", 0) != 0) continue;
    const auto t = line.find("time="), i = line.find("input=");
    byTime[line.substr(t + 5, line.find(' ', t) - t - 5)].push_back(std::stod(line.substr(i + 6)));
  }
  return byTime;
}

TEST_F(RunnerTest, IteratesUntilNoInputChangesByMoreThanTheTolerance) {
  const RunOutput out = run(loopDeck("TOLERANCES 0.001\n"));
  EXPECT_EQ(out.status, kSuccess) << out.listing;
  const auto byTime = iterationInputsByTime(path("loop.log"));
  // Step 1 starts from the start-time output 1; the change 2^-(k+1) after pass k first falls
  // within 0.001 of the value after pass 8. Step 2 starts settled.
  ASSERT_EQ(byTime.at("1").size(), 9u);
  // Pass k reads 2 - 2^-k: 1, 1.5, 1.75 and so on. The tolerance is relative to the value: after
  // pass 7 the change is 0.0039, too much, and after pass 8 it is 0.00195, within 0.001 times
  // 1.998. An absolute 0.001 would take one pass more.
  for (std::size_t k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(byTime.at("1")[k], 2 - std::ldexp(1.0, -static_cast<int>(k)));
  // Step 2 reads the last output of step 1, and its first pass changes that by only 2^-10, about
  // 0.00098, so no second pass is due.
  EXPECT_EQ(byTime.at("2").size(), 1u);
  EXPECT_FALSE(contains(out.listing, "*** Warning"));
  // At the start time its own output is not known yet: the input is the deck's initial value.
  EXPECT_EQ(readLines(path("loop.log")).at(2), "start unit=1 time=0 iteration=0 reread=0 input=0");
}

// Three passes leave the loop at 1.875 after step 1, and step 2 goes on from there and stops at
// the limit too. That makes one warning for each step, two in all, and the run still counts as a
// success. The warning carries unit -1 and type -1 because it belongs to the whole pass, not to
// one unit.
TEST_F(RunnerTest, WarnsWhenThePassLimitIsReachedAndGoesOn) {
  const RunOutput out = run(loopDeck("LIMITS 3\n"));
  EXPECT_EQ(out.status, kSuccess) << out.listing;
  const auto byTime = iterationInputsByTime(path("loop.log"));
  EXPECT_EQ(byTime.at("1").size(), 3u);
  EXPECT_EQ(byTime.at("2").size(), 3u);
  EXPECT_TRUE(
      contains(out.listing, "*** Warning at time 1, unit -1, type -1: The iterations did not converge within 3 passes"))
      << out.listing;
  EXPECT_TRUE(contains(out.log, "Messages: 0 errors, 2 warnings"));
}

TEST_F(RunnerTest, StopsAfterTheFirstFatalWithLastCallsToEveryUnit) {
  // Unit 2 reads an input that it does not have at its first iteration.
  const RunOutput out = run(R"(SIMULATION 0 5 1
ASSIGN q1.log 21
ASSIGN i3.log 23
UNIT 1 TYPE 952
PARAMETERS 4
0 21 1 0
INPUTS 1
0,0
1
UNIT 2 TYPE 952
PARAMETERS 4
3 0 1 0
INPUTS 1
0,0
1
UNIT 3 TYPE 557
PARAMETERS 2
23 1
INPUTS 1
1,1
0
END
)");
  EXPECT_EQ(out.status, kSimulationErrors);
  EXPECT_TRUE(
      contains(out.listing, "*** Fatal at time 1, unit 2, type 952: GETINPUTVALUE: input index 5 is outside 1..1."))
      << out.listing;
  EXPECT_TRUE(contains(out.listing, "The run stopped after a Fatal message at time 1."));
  EXPECT_TRUE(contains(out.listing, "  1 error, 0 warnings.")) << out.listing;
  EXPECT_TRUE(contains(out.log, "Messages: 1 error, 0 warnings")) << out.log;
  // Unit 1 had been called in the failed pass before unit 2 went wrong. Its log therefore goes
  // straight from the iteration at time 1 to the last call, with no end call for a step that was
  // not completed.
  const auto q1 = readLines(path("q1.log"));
  // Without this check a short or missing log would make size() - 2 wrap round and index outside
  // the vector.
  ASSERT_GE(q1.size(), 2u);
  EXPECT_EQ(q1[q1.size() - 2], "iteration unit=1 time=1 iteration=0 reread=1 input=1");
  EXPECT_EQ(q1.back(), "last unit=1 time=1 iteration=0 reread=0 input=1");
  // Unit 3 was not reached in the failed pass; it still gets its last call.
  const auto i3 = readLines(path("i3.log"));
  // The call before the last one is still the start-time call at time 0, which proves that unit 3
  // had no iteration at time 1. The last call itself carries the time of the failure, not the
  // deck's stop time 5.
  ASSERT_GE(i3.size(), 2u);
  EXPECT_EQ(i3[i3.size() - 2], "info unit=3 time=0 call=0 last=0 end=0 input=1");
  EXPECT_EQ(i3.back(), "info unit=3 time=1 call=0 last=-1 end=0 input=1");
}

TEST_F(RunnerTest, PrinterWritesExactValuesAtTheStartAndEveryInterval) {
  // The deck writes into this folder by the name results\***.out. The file is then looked for at
  // results/deck.out, so the test also covers the backslash as a separator and *** as the deck's
  // name without its extension.
  fs::create_directories(path("results"));
  const RunOutput out = run(R"(CONSTANTS 1
C = 0.1
EQUATIONS 1
X = TIME/3 + C
SIMULATION 0 4 0.5
ASSIGN results\***.out 12
UNIT 7 TYPE 9001
PARAMETERS 2
12 2
INPUTS 3
X 0,0 TIME
C 2.5 0
LABELS 1
"x of t"
END
)");
  ASSERT_EQ(out.status, kSuccess) << out.listing;
  const auto lines = readLines(path("results/deck.out"));
  // One heading and the rows at 0, 2 and 4: the steps are 0.5 long but the printer's interval is
  // 2.
  ASSERT_EQ(lines.size(), 4u);
  // The blanks of the label become underscores, as a blank would split the heading into more
  // columns than the rows have. Inputs beyond the one label are named by their position.
  EXPECT_EQ(lines[0], "TIME x_of_t Col_2 Col_3");
  for (int row = 0; row < 3; ++row) {
    const double t = 2.0 * row;
    std::istringstream fields(lines[row + 1]);
    std::string time, x, c, inputTime;
    fields >> time >> x >> c >> inputTime;
    EXPECT_EQ(std::stod(time), t);
    // An exact comparison, not one within a few units of the last place: the printed digits must
    // read back as the very same double. The sum is written in the same order as in the deck, t /
    // 3 and then 0.1, so that it rounds the same way.
    EXPECT_EQ(std::strtod(x.c_str(), nullptr), t / 3 + 0.1) << lines[row + 1];
    // The second input is connected to 0,0, that is to nothing, so it keeps the deck's initial
    // value in every row.
    EXPECT_EQ(c, "2.5");
    EXPECT_EQ(inputTime, time);
  }
}

TEST_F(RunnerTest, AnEquationOfAnOutputIsFreshForTheUnitsAfterItsSource) {
  const RunOutput out = run(R"(SIMULATION 0 2 1
EQUATIONS 1
TWICE = 2*[1,1]
ASSIGN q2.log 22
UNIT 1 TYPE 952
PARAMETERS 4
0 0 1 0
INPUTS 1
0,0
4
UNIT 2 TYPE 952
PARAMETERS 4
0 22 1 0
INPUTS 1
TWICE
0
END
)");
  // The start line is the telling one. Unit 1 gives 4 at the start time and unit 2 already reads 8
  // there, so the equation has to be computed after the call of unit 1 and before that of unit 2.
  ASSERT_EQ(out.status, kSuccess) << out.listing;
  // Unit 2 sees 2 x the output that unit 1 gave earlier in the same pass, so one pass settles.
  EXPECT_EQ(readLines(path("q2.log")), (std::vector<std::string>{
                                           "version unit=2 time=0 iteration=0 reread=0 input=0",
                                           "first unit=2 time=0 iteration=0 reread=0 input=0",
                                           "start unit=2 time=0 iteration=0 reread=0 input=8",
                                           "iteration unit=2 time=1 iteration=0 reread=1 input=8",
                                           "end unit=2 time=1 iteration=0 reread=0 input=8",
                                           "iteration unit=2 time=2 iteration=0 reread=1 input=8",
                                           "end unit=2 time=2 iteration=0 reread=0 input=8",
                                           "last unit=2 time=2 iteration=0 reread=0 input=8",
                                       }));
}

// One row of the table below. The message is a fragment to be found in the listing, not a whole
// line, and the first field only labels a failed check.
struct FailingDeck {
  const char* what;
  const char* deck;
  int status;
  const char* message;
};

// Adds nothing but the parameter; the folder and run() come from RunnerTest.
class RunnerFailures : public RunnerTest, public testing::WithParamInterface<FailingDeck> {};

TEST_P(RunnerFailures, ReportTheirFaultAndStillWriteListingAndLog) {
  const FailingDeck& c = GetParam();
  const RunOutput out = run(c.deck);
  EXPECT_EQ(out.status, c.status) << c.what << "\n" << out.listing;
  EXPECT_TRUE(contains(out.listing, c.message)) << c.what << "\n" << out.listing;
  // This binds the table: each deck in it has to begin with the line SIMULATION 0 2 1, or this
  // check fails for a reason that has nothing to do with the row.
  EXPECT_TRUE(contains(out.listing, "     1  SIMULATION 0 2 1")) << "the deck is echoed with line numbers";
  EXPECT_TRUE(contains(out.log, "Exit status: " + std::to_string(c.status))) << out.log;
  EXPECT_TRUE(contains(out.log, "Command line: ZOQEXE \"")) << out.log;
}

// The status tells when a fault is found. Faults in the text, in the connected units or in loading
// a library give kDeckFailed with a deck line; faults that need a call to a unit give
// kSimulationErrors at time 0. So an input from missing unit 5 is a deck error, but one from
// output 3 of a unit with 2 outputs is not. The probe's first parameter picks its act: 1
// interpolates from a data file, 2 asks for a file name, 3 reads input 5, 4 leaves the version
// unsigned and 0 does none of these.
INSTANTIATE_TEST_SUITE_P(
    Table, RunnerFailures,
    testing::Values(
        FailingDeck{"unknown type", "SIMULATION 0 2 1\nUNIT 1 TYPE 4711\nEND\n", kDeckFailed,
                    "*** Error in line 2: type 4711 is not a type"},
        FailingDeck{"a library without the routine", "SIMULATION 0 2 1\nUNIT 1 TYPE 997\nEND\n", kDeckFailed,
                    "libSoilcomp.so does not export TYPE997"},
        FailingDeck{"a library not found", "SIMULATION 0 2 1\nUNIT 4 TYPE 246\nEND\n", kDeckFailed,
                    "*** Error in line 2: the routine ROZE246 of type 246 (library Borecomp) was not found:"},
        FailingDeck{"bad number", "SIMULATION 0 2 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 2x\nEND\n", kDeckFailed,
                    "*** Error in line 4: \"2x\" is not a number"},
        FailingDeck{"missing END", "SIMULATION 0 2 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 2\n", kDeckFailed,
                    "*** Error in line 4: the deck has no END statement."},
        FailingDeck{"connection to a unit that does not exist",
                    "SIMULATION 0 2 1\nASSIGN a.out 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nINPUTS 1\n5,1\n0\nEND\n",
                    kDeckFailed, "*** Error in line 7: an input is connected to unit 5"},
        FailingDeck{"wrong parameter count of a query routine",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 3\n0 0 1\nINPUTS 1\n0,0\n1\nEND\n",
                    kSimulationErrors,
                    "*** Fatal at time 0, unit 1, type 952: The type declares 4 parameters but the deck gives 3. "
                    "(deck line 2)"},
        FailingDeck{"wrong parameter count of an INFO routine",
                    "SIMULATION 0 2 1\nUNIT 3 TYPE 557\nPARAMETERS 1\n0\nINPUTS 1\n0,0\n1\nEND\n", kSimulationErrors,
                    "*** Fatal at time 0, unit 3, type 557: The type takes 2 parameters but the deck gives 1. "
                    "(deck line 2)"},
        FailingDeck{"connection to an output that does not exist",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n0 0 1 0\nINPUTS 1\n0,0\n1\n"
                    "ASSIGN a.out 12\nUNIT 2 TYPE 9001\nPARAMETERS 2\n12 1\nINPUTS 1\n1,3\n0\nEND\n",
                    kSimulationErrors,
                    "*** Fatal at time 0, unit 2, type 9001, input 1: It is connected to output 3 of unit 1, which "
                    "has 2 outputs. (deck line 13)"},
        FailingDeck{
            "an equation reading an output that does not exist",
            "SIMULATION 0 2 1\nEQUATIONS 1\nE = [1,9]\nUNIT 1 TYPE 952\nPARAMETERS 4\n0 0 1 0\nINPUTS 1\nE\n1\nEND\n",
            kSimulationErrors, "An equation reads output 9 of unit 1, which has 2 outputs (line 3)."},
        FailingDeck{
            "missing data file",
            "SIMULATION 0 2 1\nASSIGN short.dat 30\nUNIT 1 TYPE 952\nPARAMETERS 4\n1 30 1 0\nINPUTS 1\n0,0\n1\nEND\n",
            kSimulationErrors, "*** Fatal at time 0, unit 1, type 952: INTERPOLATEDATA: "},
        FailingDeck{"unassigned logical unit",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n2 33 1 0\nINPUTS 1\n0,0\n1\nEND\n",
                    kSimulationErrors, "GETLUFILENAME: no file is assigned to logical unit 33."},
        FailingDeck{"printer on an unassigned logical unit",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n44 1\nINPUTS 1\n0,0\n1\nEND\n",
                    kSimulationErrors,
                    "*** Fatal at time 0, unit 1, type 9001, parameter 1: The column file cannot be written: no file "
                    "is assigned to logical unit 44. (deck line 4)"},
        FailingDeck{"derivatives", "SIMULATION 0 2 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nDERIVATIVES 1\n0\nEND\n",
                    kSimulationErrors, "*** Fatal at time 0, unit 1, type 9001: DERIVATIVES must be 0 for this type."},
        FailingDeck{"a version not signed",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n4 0 1 0\nINPUTS 1\n0,0\n1\nEND\n",
                    kSimulationErrors, "The type did not sign its interface version. (deck line 2)"},
        FailingDeck{"a file that is the run's listing",
                    "SIMULATION 0 2 1\nASSIGN ***.LST 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nEND\n", kDeckFailed,
                    "*** Error in line 2: the file \"***.LST\" of logical unit 12 is the run's listing."},
        FailingDeck{"a file that is the run's log",
                    "SIMULATION 0 2 1\nASSIGN ./***.log 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nEND\n", kDeckFailed,
                    "*** Error in line 2: the file \"./***.log\" of logical unit 12 is the run's log."},
        FailingDeck{"printer on the listing's unit",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n6 1\nINPUTS 1\n0,0\n1\nEND\n", kSimulationErrors,
                    "parameter 1: The column file cannot be written on logical unit 6, the listing's."},
        FailingDeck{"index out of range",
                    "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n3 0 1 0\nINPUTS 1\n0,0\n1\nEND\n",
                    kSimulationErrors, "GETINPUTVALUE: input index 5 is outside 1..1."}));

// A component may write any assigned file: were it the deck, the deck would be gone after the run.
TEST_F(RunnerTest, AnAssignedFileThatIsTheDeckItselfIsADeckError) {
  struct Case {
    const char* deck;
    const char* file;
  };
  // The same file in several spellings: plain, by the *** pattern, in other letter case, and by
  // way of a folder x that the test does not make. The last pair gives the deck itself the
  // extension .out, so that a common output pattern lands on it.
  for (const Case& c : {Case{"self.dck", "self.dck"}, Case{"self.dck", "***.dck"}, Case{"self.dck", "SELF.DCK"},
                        Case{"self.dck", "./x/../self.dck"}, Case{"daily.out", "***.out"}}) {
    const std::string deck = std::string("SIMULATION 0 2 1\nASSIGN ") + c.file +
                             " 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nINPUTS 1\n0,0\n1\nEND\n";
    const RunOutput out = run(deck, c.deck);
    EXPECT_EQ(out.status, kDeckFailed) << c.file;
    // The refusal must come before the file is opened for writing, since opening alone would empty
    // it. The message below quotes the name as the deck spells it, not the resolved path.
    EXPECT_EQ(readFile(path(c.deck)), deck) << c.file;
    EXPECT_TRUE(contains(out.listing, "*** Error in line 2: the file \"" + std::string(c.file) +
                                          "\" of logical unit 12 is the deck itself."))
        << out.listing;
  }
}

// /dev/full takes no byte: a column file, the listing or the log there is not whole, and the run says so.
TEST_F(RunnerTest, AResultFileNotWrittenWholeFailsTheRunAndIsNamed) {
  const std::string printer = "SIMULATION 0 2 1\nASSIGN /dev/full 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\n"
                              "INPUTS 1\n0,0\n1\nEND\n";
  std::ostringstream console;
  const RunOutput out = run(printer, "deck.dck", &console);
  // The simulation itself has no fault here; the unwritten column file alone turns the status from
  // success to failure. The device can be opened, and it is the writing that fails, which a
  // buffered stream may notice only when it is flushed.
  EXPECT_EQ(out.status, kSimulationErrors) << out.listing;
  EXPECT_TRUE(contains(out.listing, "*** The file /dev/full was not written whole.")) << out.listing;
  EXPECT_TRUE(contains(console.str(), "ZOQEXE: cannot write /dev/full\n")) << console.str();
  EXPECT_TRUE(contains(out.log, "Exit status: 1")) << out.log;

  // Not read back: reading /dev/full never ends.
  write("plain.dck", "SIMULATION 0 2 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n0 0 1 0\nINPUTS 1\n0,0\n1\nEND\n");
  RunnerEnvironment environment;
  environment.executable = ZOQEXE_PROGRAM;
  environment.libraryFolders = {ZOQEXE_PROBE_DIR};
  environment.console = &console;
  for (const char* result : {"plain.LST", "plain.log"}) {
    // Both results of the turn before are removed, as a link cannot be made where a file already
    // stands. Removing a link takes away the link and leaves the device alone.
    fs::remove(path("plain.LST"));
    fs::remove(path("plain.log"));
    fs::create_symlink("/dev/full", path(result));
    // Emptied so that a message of an earlier run cannot satisfy the check of this one.
    console.str("");
    EXPECT_EQ(runZoqexe({path("plain.dck").string()}, environment), kSimulationErrors) << result;
    EXPECT_TRUE(contains(console.str(), "ZOQEXE: cannot write " + path(result).string() + "\n")) << console.str();
  }
}

TEST_F(RunnerTest, DataFileFaultNamesTheFile) {
  // The file exists but is too short, unlike the table's missing data file, which uses the same
  // deck. The test thus shows that the message gives both the name and the count: 2 values found,
  // 6 needed.
  write("short.dat", "0 1\n");
  const RunOutput out =
      run("SIMULATION 0 2 1\nASSIGN short.dat 30\nUNIT 1 TYPE 952\nPARAMETERS 4\n1 30 1 0\nINPUTS 1\n0,0\n1\nEND\n");
  EXPECT_EQ(out.status, kSimulationErrors);
  EXPECT_TRUE(contains(out.listing, "short.dat\" holds 2 values; the grid needs 6.")) << out.listing;
}

// A printer on the unit of a file the run reads would empty it: the data file stays as it was.
TEST_F(RunnerTest, APrinterOnTheUnitOfAFileTheRunReadsIsRefused) {
  // Six values are just what the grid needs, so unit 1 reads the file without a fault and the
  // error can only come from the printer, unit 2.
  const std::string data = "0 0.5 1\n1 2 3\n";
  write("grid.dat", data);
  const RunOutput out = run("SIMULATION 0 2 1\nASSIGN grid.dat 30\nUNIT 1 TYPE 952\nPARAMETERS 4\n1 30 1 0\n"
                            "INPUTS 1\n0,0\n1\nUNIT 2 TYPE 9001\nPARAMETERS 2\n30 1\nINPUTS 1\n1,1\n0\nEND\n");
  EXPECT_EQ(out.status, kSimulationErrors);
  EXPECT_TRUE(contains(out.listing, "The column file cannot be written: logical unit 30 is read by this run from"))
      << out.listing;
  EXPECT_EQ(readFile(path("grid.dat")), data);
}

TEST(LibraryFolders, AreTheLibFolderBesideTheProgramThenTheSearchPath) {
  // The program's own folder is left out: /opt/zoq/bin/ZOQEXE leads to /opt/zoq/lib. In the search
  // path the empty entry between the two colons is dropped, while a blank inside a name and a
  // slash at the end are kept.
  const auto folders = libraryFolders("/opt/zoq/bin/ZOQEXE", "/a:/b c::/d/");
  ASSERT_EQ(folders.size(), 4u);
  EXPECT_EQ(folders[0], "/opt/zoq/lib");
  EXPECT_EQ(folders[1], "/a");
  EXPECT_EQ(folders[2], "/b c");
  EXPECT_EQ(folders[3], "/d/");
  // A null search path is what getenv gives for a variable that is not set; the lib folder is then
  // the only one.
  EXPECT_EQ(libraryFolders("/opt/zoq/bin/ZOQEXE", nullptr).size(), 1u);
}

TEST_F(RunnerTest, ARelativeLibraryFolderIsTakenFromWhereTheRunStartsNotFromTheDeckFolder) {
  write("decks/deck.dck", "SIMULATION 0 1 1\nUNIT 1 TYPE 952\nPARAMETERS 4\n0 0 1 0\nINPUTS 1\n0,0\n1\nEND\n");
  // The working folder belongs to the whole process, so it is put back right after the run, before
  // any check and for the tests that follow.
  const fs::path started = fs::current_path();
  fs::current_path(folder_);
  RunnerEnvironment environment;
  environment.executable = ZOQEXE_PROGRAM;
  // Relative to folder_, the working folder during the run. The deck lies one level deeper, in
  // decks, so the same text taken from there would lead to another place and type 952 would not be
  // found.
  environment.libraryFolders = {fs::relative(ZOQEXE_PROBE_DIR, folder_)};
  const int status = runZoqexe({path("decks/deck.dck").string()}, environment);
  fs::current_path(started);
  EXPECT_EQ(status, kSuccess) << readFile(path("decks/deck.LST"));
  // The log shows the folder in full and not as it was given, so a reader can tell where the
  // libraries came from.
  EXPECT_TRUE(contains(readFile(path("decks/deck.log")), "  " + fs::path(ZOQEXE_PROBE_DIR).lexically_normal().string()))
      << readFile(path("decks/deck.log"));
}

TEST_F(RunnerTest, ADeckNamedLikeItsOwnListingOrLogIsLeftWhole) {
  const std::string deck = "SIMULATION 0 1 1\nEND\n";
  // Result names are built from the deck's name without its extension, so for these two names the
  // listing or the log would be the deck. The deck must come through byte for byte.
  for (const char* name : {"deck.LST", "deck.log"}) {
    write(name, deck);
    RunnerEnvironment environment;
    environment.executable = ZOQEXE_PROGRAM;
    EXPECT_EQ(runZoqexe({path(name).string()}, environment), kDeckFailed) << name;
    EXPECT_EQ(readFile(path(name)), deck) << name;
  }
}

// A folder would read as an empty deck, a FIFO would block for ever and /dev/zero would never end.
TEST_F(RunnerTest, OnlyARegularFileIsRunAsADeck) {
  fs::create_directories(path("folder.dck"));
  // If the FIFO could not be made, its case would report a missing file instead, so the test stops
  // here.
  ASSERT_EQ(mkfifo(path("fifo.dck").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", path("zero.dck"));
  struct Case {
    const char* name;
    const char* fault;
  };
  for (const Case& c : {Case{"folder.dck", "is not a regular file."}, Case{"fifo.dck", "is not a regular file."},
                        Case{"zero.dck", "is not a regular file."}, Case{"missing.dck", "does not exist."}}) {
    std::ostringstream console;
    RunnerEnvironment environment;
    environment.executable = ZOQEXE_PROGRAM;
    environment.console = &console;
    EXPECT_EQ(runZoqexe({path(c.name).string()}, environment), kDeckFailed) << c.name;
    // The whole console text is compared, so this one line must be all that is printed.
    EXPECT_EQ(console.str(), "ZOQEXE: the deck \"" + path(c.name).string() + "\" " + c.fault + "\n");
    const std::string base = path(c.name).replace_extension().string();
    // The deck is refused before any result file is created, which is why the console is the only
    // place for the message.
    EXPECT_FALSE(fs::exists(base + ".LST") || fs::exists(base + ".log")) << c.name;
  }
}

TEST(CommandLine, TakesTheOptionsInAnyCaseAndOrder) {
  std::string error;
  // The options stand on both sides of the deck, one in small and one in capital letters. The
  // blank in the deck's name is no separator, as the arguments arrive already split.
  auto c = parseCommandLine({"/h", "my deck.dck", "/N"}, error);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->deck, "my deck.dck");
  EXPECT_TRUE(c->hidden);
  EXPECT_TRUE(c->noPause);
  // A slash at the start does not make an option: an absolute path is still taken as the deck. The
  // flags start afresh with each call, so hidden is false again.
  c = parseCommandLine({"/runs/deck.dck"}, error);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->deck, "/runs/deck.dck");
  EXPECT_FALSE(c->hidden);
  // Exactly one deck is needed: none fails, and so do two.
  EXPECT_FALSE(parseCommandLine({"/N"}, error));
  EXPECT_FALSE(parseCommandLine({"a.dck", "b.dck"}, error));
  for (const char* option : {"/Q", "/quiet"}) {
    EXPECT_FALSE(parseCommandLine({"a.dck", option}, error)) << option;
    EXPECT_EQ(error, "unknown option \"" + std::string(option) + "\"");
  }
}

// Taken as a deck, /Q would leave /Q.LST and /Q.log at the root.
TEST(CommandLine, AnUnknownOptionRunsNothingAndWritesNoResultFiles) {
  std::ostringstream console;
  RunnerEnvironment environment;
  environment.executable = ZOQEXE_PROGRAM;
  environment.console = &console;
  EXPECT_EQ(runZoqexe({"/Q"}, environment), kDeckFailed);
  EXPECT_TRUE(contains(console.str(), "ZOQEXE: unknown option \"/Q\"")) << console.str();
  EXPECT_FALSE(fs::exists("/Q.LST") || fs::exists("/Q.log"));
}

// The program itself, from another folder, with stdin closed: it must not wait for input.
int runProgram(const std::string& arguments) {
  // The program's path is quoted here, but the arguments go to the shell as they are, so callers
  // put their own quotes round paths with blanks.
  const std::string command = std::string("'") + ZOQEXE_PROGRAM + "' " + arguments + " </dev/null >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  // system() returns a wait status, not the exit status, so it has to be unpacked. A program ended
  // by a signal comes back as -1 or as the shell's 128 plus the signal number, so a crash does not
  // pass for an ordinary result.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(RunnerTest, ProgramRunsADeckInItsOwnFolder) {
  // Nothing here hands the program the probe folder, so the deck uses only the printer, type 9001.
  // The names with blanks and the backslash in Out\Col.out are part of the test.
  write("my runs/Deck One.dck",
        "SIMULATION 0 3 1\nASSIGN Out\\Col.out 12\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nINPUTS 1\n0,0\n4\nEND\n");
  fs::create_directories(path("my runs/Out"));
  EXPECT_EQ(runProgram("'" + path("my runs/Deck One.dck").string() + "' /h /n"), kSuccess);
  EXPECT_TRUE(fs::exists(path("my runs/Deck One.LST")));
  EXPECT_TRUE(fs::exists(path("my runs/Deck One.log")));
  // One heading and the rows at times 0, 1, 2 and 3. The relative name in the deck was taken from
  // the deck's folder, not from where the program was started.
  EXPECT_EQ(readLines(path("my runs/Out/Col.out")).size(), 5u);
}

TEST_F(RunnerTest, ProgramExitStatusSaysWhatFailed) {
  write("bad.dck", "SIMULATION 0 3 1\nUNIT 1 TYPE 4711\nEND\n");
  // This deck reads without a fault and fails only once the printer is called, while type 4711
  // above is turned down with the deck.
  write("fatal.dck", "SIMULATION 0 3 1\nUNIT 1 TYPE 9001\nPARAMETERS 2\n12 1\nEND\n");
  EXPECT_EQ(runProgram("'" + path("bad.dck").string() + "'"), kDeckFailed);
  EXPECT_EQ(runProgram("'" + path("fatal.dck").string() + "' /N"), kSimulationErrors);
  // With no arguments there is no deck to run, which counts as a failed deck.
  EXPECT_EQ(runProgram(""), kDeckFailed);
  EXPECT_TRUE(fs::exists(path("bad.LST")));
  EXPECT_TRUE(fs::exists(path("fatal.log")));
}

// A stop signal (the shell's Stop, Ctrl+C) ends a long run between two steps: the rows written are
// whole, the listing and the log say where the run stopped, and the exit status is its own.
TEST_F(RunnerTest, ProgramStoppedBySignalEndsCleanlyWithItsOwnStatus) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove(path("long.out"));  // the signal goes only once the run has printed, so after start-up
    // A thousand million steps, so the run cannot reach its own end before the signal comes.
    write("long.dck",
          "SIMULATION 0 1E9 1\nEQUATIONS 2\nA = TIME*2\nB = TIME/3\nASSIGN long.out 12\nUNIT 1 TYPE 9001\n"
          "PARAMETERS 2\n12 1\nINPUTS 2\nA B\n0 0\nEND\n");
    const std::string program = ZOQEXE_PROGRAM, deck = path("long.dck").string(), batch = "/N";
    // posix_spawn takes pointers to char that are not const, and the list must end with a null
    // pointer. The three strings are named variables because the pointers must stay valid during
    // the call.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(deck.c_str()),
                               const_cast<char*>(batch.c_str()), nullptr};
    pid_t pid = 0;
    // Started without a shell in between, so that pid is the program itself and the signal reaches
    // it. The child gets this process's environment.
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Stopped once it has printed a good many rows, so the stop falls in the middle of the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Until the program has made the file, file_size fails and returns the largest value of its
    // type; taken as a size, that would end the wait at once. The error code turns it into 0.
    const auto printed = [&] {
      std::error_code ec;
      const auto size = fs::file_size(path("long.out"), ec);
      return ec ? 0 : size;
    };
    // The deadline only ends the wait. The signal is sent all the same, and the checks below
    // decide.
    while (printed() < 100000 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(kill(pid, signal), 0);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    // False if the signal itself had ended the process, so this shows that the program caught it
    // and left by its own exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), kStopped);

    const auto rows = readLines(path("long.out"));
    ASSERT_GT(rows.size(), 2u);
    const auto wordCount = [](const std::string& line) {
      std::istringstream in(line);
      return std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
    };
    EXPECT_EQ(wordCount(rows.front()), 3);  // TIME and the two inputs
    // A row cut between two columns has too few words. A row cut inside its last number still has
    // three, and only the newline check that follows finds that.
    EXPECT_EQ(wordCount(rows.back()), 3) << rows.back();
    EXPECT_EQ(readFile(path("long.out")).back(), '\n');
    const std::string log = readFile(path("long.log")), listing = readFile(path("long.LST"));
    EXPECT_TRUE(contains(log, "Stopped on request at simulated time ")) << log;
    EXPECT_TRUE(contains(log, "Exit status: 3")) << log;
    EXPECT_TRUE(contains(listing, "The run was stopped on request at time ")) << listing;
  }
}

// The noun is given in the singular and gets its s for every count here but 1, zero included.
TEST(CountOf, SaysOneInTheSingular) {
  EXPECT_EQ(countOf(0, "error"), "0 errors");
  EXPECT_EQ(countOf(1, "error"), "1 error");
  EXPECT_EQ(countOf(2, "warning"), "2 warnings");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::zoqexe
