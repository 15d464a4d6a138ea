/*
 * Drives RIDI155 through the kernel harness with an engine in a process of its own, and checks
 * outputs, messages and whether that process lives or ends. Each test writes its m-files into
 * private folders, adds units and takes them through first calls, start time, steps and last call.
 * Many m-files return getpid(), which lets a test recognise and watch the engine. RIDI155 keeps
 * its state for the life of the test process, so a test that makes first calls must also reach
 * lastCall(), or its unit counts carry over into the next test.
 */
#include "ridi155.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine_test_support.h"
#include "zoq_component.h"
#include "zoqtestkit/harness.h"

namespace mcoupler {
namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;
using zoq::kernel::Kernel;
using zoq::testkit::Harness;

// A root folder and a deck folder in the test's own folder.
class Ridi155 : public zoq::matlab_engine::testing::PrivateHomeTest {
 protected:
  // The base class goes first because both folders lie under base_.
  void SetUp() override {
    PrivateHomeTest::SetUp();
    root_ = base_ / "zoqmix";
    deck_ = base_ / "deck";
    fs::create_directories(root_ / "models");
    fs::create_directories(deck_);
  }

  Harness& harness(double start = 0, double stop = 24, double step = 1) {
    // Replaces any earlier harness, so a test can run two simulations in one process. Whatever it
    // needs from the first must be copied out before the second call; RIDI155's own state is not
    // touched here.
    h_.emplace(start, stop, step);
    Kernel::instance().setRootFolder(root_);
    Kernel::instance().setInputFileFolder(deck_);
    return *h_;
  }

  // Makes the folders on the way to the file and overwrites a file that is already there.
  static void writeMFile(const fs::path& file, const std::string& body) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << body << "\n";
  }

  // mode, NI, NO, calling mode, ignoreEngineClose
  static std::vector<double> parameters(double ni, double no, double callingMode = 0, double keep = 0,
                                        double mode = 0) {
    // Mode is the last argument but the first element, as RIDI155 reads it from parameters[0].
    return {mode, ni, no, callingMode, keep};
  }

  std::optional<Harness> h_;
  fs::path root_, deck_;
};

// Signal 0 delivers nothing and just tests that the process exists. A child that has ended but has
// not been waited for still counts as running.
bool processRuns(double pid) { return kill(static_cast<pid_t>(pid), 0) == 0; }

// The unit's first n outputs (the kernel keeps room for more).
std::vector<double> outputsOf(Harness& h, int unit, std::size_t n) {
  const auto& all = h.outputs(unit);
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}
// The start of a run as ZOQEXE makes it: no start-time call after a first call that failed.
bool startRun(Harness& h) {
  h.signVersions();
  h.firstCalls();
  if (!h.checkDeclarations() || h.errorFound()) return false;
  h.startTime();
  return !h.errorFound();
}

// RIDI155 sets this entry in the first call: 1 for calling mode 0, 2 for calling mode 10.
zoq_int iterationMode(Harness& h, int unit) { return h.unit(unit).info[ZOQ_INFO_ITERMODE - 1]; }

// Two units with their own counts and m-files, one beside the deck and one under the root folder,
// 24 steps of three iterations each: every call is one exchange with the same engine.
TEST_F(Ridi155, TwoUnitsExchangeAtEveryCallWithOneEngine) {
  // The global counter survives from run to run in the shared engine, so it counts this unit's
  // exchanges. The unit has two inputs but reads zoqInputs(3) on purpose: the shared array has
  // three rows, and the third holds what the other unit put there last.
  writeMFile(deck_ / "supply.m",
             "global calls_a\n"
             "if isempty(calls_a), calls_a = 0; end\n"
             "calls_a = calls_a + 1;\n"
             "zoqOutputs = [zoqInputs(1) + zoqInputs(2), zoqInputs(1) * zoqInputs(2) * zoqTime, calls_a, ...\n"
             "              numel(zoqInputs), getpid(), zoqInputs(3)];\n"
             "mFileErrorCode = 0;");
  // Returns five values for a unit with six outputs, so the sixth has to come back as the filler
  // -99999.
  writeMFile(root_ / "models" / "demand.m",
             "global calls_b\n"
             "if isempty(calls_b), calls_b = 0; end\n"
             "calls_b = calls_b + 1;\n"
             "zoqOutputs = [sum(zoqInputs) + 100 * zoqStartTime + 10 * zoqStopTime + zoqTimeStep, calls_b, ...\n"
             "              getpid(), zoqInfo(9), zoqInfo(7)];\n"
             "mFileErrorCode = 0;");
  Harness& h = harness(0, 24, 1);
  h.addInfoUnit(3, 155, RIDI155, parameters(2, 6), {1, 2}, {"supply.m"});
  h.addInfoUnit(5, 155, RIDI155, parameters(3, 6, 10), {0, 0, 0}, {".\\models\\demand.m"});
  ASSERT_TRUE(h.initialize()) << (h.messages().empty() ? "" : h.messages()[0].text);
  EXPECT_EQ(iterationMode(h, 3), 1);
  EXPECT_EQ(iterationMode(h, 5), 2);

  int exchanges = 1;  // the start-time call
  const double pid = h.output(3, 5);
  ASSERT_GT(pid, 0);
  for (int n = 1; n <= 24; ++n) {
    // Whole and half numbers are exact in binary, which allows the comparisons below to be made
    // without a tolerance.
    const double a = n, b = 0.5 * n, c = -n;
    h.setInputs(3, {a, b});
    h.setInputs(5, {c, 2 * c, 3 * c});
    h.step(3);
    // Three iterations and the call that ends the step; after step 1 the counters stand at 5.
    exchanges += 4;
    SCOPED_TRACE("step " + std::to_string(n));
    // In step 1, with a = 1, b = 0.5 and c = -1, this is 1.5, 0.5, 5, 3, the process id and -3.
    ASSERT_EQ(outputsOf(h, 3, 6), (std::vector<double>{a + b, a * b * n, double(exchanges), 3, pid, 3 * c}));
    // The first value in step 1 is -6 + 100 * 0 + 10 * 24 + 1 = 235, made of the inputs' sum and
    // the start time, stop time and time step.
    ASSERT_EQ(outputsOf(h, 5, 6), (std::vector<double>{6 * c + 0 + 240 + 1, double(exchanges), pid, 2, 3, -99999}));
  }
  EXPECT_TRUE(h.messages().empty());
  h.lastCall();
  // The last call makes one more exchange, as no error was found before it.
  EXPECT_EQ(h.output(3, 3), exchanges + 1.0);
  EXPECT_TRUE(h.messages().empty());
  // The process may need a moment to go, so the test looks up to 500 times at 10 ms, about 5 s in
  // all.
  for (int k = 0; k < 500 && processRuns(pid); ++k) usleep(10000);
  EXPECT_FALSE(processRuns(pid)) << "the engine is closed after the last unit's last call";
}

TEST_F(Ridi155, TheVersionQuestionSignsSixteen) {
  Harness& h = harness();
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 1), {0}, {"x.m"});
  // The array is compared as a whole, so a write to any entry besides the version fails the test.
  // The version call returns before units are counted or an engine is opened, hence no lastCall()
  // here.
  auto info = zoq::testkit::markedInfo(ZOQ_CALL_VERSION);
  EXPECT_EQ(h.callInfo(1, info), 1);
  auto expected = zoq::testkit::markedInfo(ZOQ_CALL_VERSION);
  expected[ZOQ_INFO_VERSION - 1] = 16;
  EXPECT_EQ(info, expected);
}

// The parameters stand in the order RIDI155 reads them. An empty outputs list means that the
// outputs are not checked, as in the cases that fail in the first call.
struct ErrorCase {
  const char* name;
  std::vector<double> parameters;
  std::string label;
  std::string failingBody;  // what the m-file does from its second run on
  std::string message;      // the whole text reported, or "" for none
  std::vector<double> outputs;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class Ridi155Cases : public Ridi155, public ::testing::WithParamInterface<ErrorCase> {};

// The m-file succeeds at the start time (outputs 7 8 9), then does what the case says at the first step.
TEST_P(Ridi155Cases, ReportWhatWentWrong) {
  const ErrorCase& c = GetParam();
  // The run counter is global so that it outlasts each run. So does zoqOutputs, which is why a
  // later run that does not set it still yields 7 8 9.
  writeMFile(deck_ / "unit.m",
             "global runs\nif isempty(runs), runs = 0; end\nruns = runs + 1;\n"
             "if runs == 1\n  zoqOutputs = [7 8 9];\n  mFileErrorCode = 0;\nelse\n" +
                 c.failingBody + "\nend");
  // This file exists and would run without error, so its case can fail only because of the name.
  writeMFile(deck_ / "bad-name.m", "zoqOutputs = [1 2 3]; mFileErrorCode = 0;");
  Harness& h = harness();
  h.addInfoUnit(2, 155, RIDI155, c.parameters, {4.5}, {c.label});
  // The failing body is reached only in the step; a case refused in the first call goes straight
  // to the last call.
  if (startRun(h)) h.step();
  const auto& messages = h.messages();
  if (c.message.empty()) {
    for (const auto& m : messages) ADD_FAILURE() << m.text;
  } else {
    std::string expected = c.message;
    // The cases are written before the deck folder is known, so "/DECK" stands for it until here.
    if (const auto at = expected.find("/DECK"); at != std::string::npos) expected.replace(at, 5, deck_.string());
    // Only the first: the harness, unlike the runner, goes on calling after a fatal message.
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, expected);
    EXPECT_EQ(messages[0].severityWord, "Fatal");
    EXPECT_EQ(messages[0].unit, 2);
    EXPECT_EQ(messages[0].type, 155);
  }
  if (!c.outputs.empty()) {
    EXPECT_EQ(outputsOf(h, 2, 3), c.outputs);
  }
  // Made after failures too: it brings RIDI155's unit count back to zero and gives up the engine
  // before the next case.
  h.lastCall();
}

// Each zero fills a field of 12, right-aligned after the blank that follows the equals sign. This
// text must be defined ahead of the messages built from it, as initialization follows the order in
// the file.
const std::string kAt = "info(7) =            0 , info(13) =            0";
// Whole texts are compared, so the two blanks before "problem" have to match the reported message.
const std::string kM9 =
    "The M-File did not properly set 'mFileErrorCode' to 0 when it was called. This may indicate that an error "
    "occurred in Matlab while running the M-File. 'mFileErrorCode' was left to 1 by the M-File. You can set "
    "ignoreEngineClose to 1 and run the 'lasterr' command in Matlab to help diagnose the  problem. The error occurred "
    "at " + kAt;
const std::string kM10 =
    "The M-File returned -1 as 'mFileErrorCode', which indicates that the error code was missing. You can set "
    "ignoreEngineClose to 1 and run the 'lasterr' command in Matlab to help diagnose the problem. The error occurred "
    "at " + kAt;
const std::string kM8 = "Error(s) in calling the M-File";
const std::string kOk = "mFileErrorCode = 0;";

// The pairs around one half pin the rounding: mode 0.4 counts as 0 and 0.5 as 1, and so do the
// error codes. With code 0.4 the outputs 1:5 are accepted and cut to the three wanted. Text as
// code or outputs is refused because it is no array of real doubles. Where zoqInfo(6) is set to 1,
// the engine pads to one element, and the fetch, which wants three, fails. Where an exchange
// fails, 7 8 9 from the start time must still stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ridi155Cases,
    ::testing::Values(
        ErrorCase{"ModeRoundsToZero", {0.4, 1, 3, 0, 0}, "unit.m", "zoqOutputs = [1 2]; " + kOk, "", {1, 2, -99999}},
        ErrorCase{"ModeNotZero",
                  {0.5, 1, 3, 0, 0},
                  "unit.m",
                  kOk,
                  "Mode (Parameter(1)) should be set to 0 to allow compatibility with future versions",
                  {}},
        ErrorCase{"CallingMode",
                  {0, 1, 3, 5, 0},
                  "unit.m",
                  kOk,
                  "The specified calling mode (parameter(4)) has not been implemented. Acceptable modes are 0, 10. You "
                  "specified:            5",
                  {}},
        ErrorCase{"MissingFile",
                  {0, 1, 3, 0, 0},
                  "sub/none.m",
                  kOk,
                  "Could not find the specified m-file. Searched for: \"/DECK/sub/none.m\"",
                  {}},
        ErrorCase{"NameThatIsNoIdentifier",
                  {0, 1, 3, 0, 0},
                  "bad-name.m",
                  kOk,
                  "Could not find the specified m-file. Searched for: \"/DECK/bad-name.m\"",
                  {}},
        ErrorCase{"MFileError", {0, 1, 3, 0, 0}, "unit.m", "error('broken');", kM9, {7, 8, 9}},
        ErrorCase{"CodeRoundsToOne", {0, 1, 3, 0, 0}, "unit.m", "mFileErrorCode = 0.5;", kM9, {7, 8, 9}},
        ErrorCase{"CodeRoundsToZero", {0, 1, 3, 0, 0}, "unit.m", "zoqOutputs = 1:5; mFileErrorCode = 0.4;", "",
                  {1, 2, 3}},
        ErrorCase{"MissingCode", {0, 1, 3, 0, 0}, "unit.m", "clear mFileErrorCode;", kM10, {7, 8, 9}},
        ErrorCase{"OtherCode",
                  {0, 1, 3, 0, 0},
                  "unit.m",
                  "mFileErrorCode = 2;",
                  "The M-File has flagged an error. Returned value for 'mFileErrorCode':    2.000000000000000 . "
                  "The error occurred at " + kAt,
                  {7, 8, 9}},
        ErrorCase{"CodeThatIsNoNumber",
                  {0, 1, 3, 0, 0},
                  "unit.m",
                  "mFileErrorCode = NaN;",
                  "The M-File has flagged an error. Returned value for 'mFileErrorCode':                      NaN . "
                  "The error occurred at " + kAt,
                  {7, 8, 9}},
        ErrorCase{"CodeThatIsText", {0, 1, 3, 0, 0}, "unit.m", "mFileErrorCode = 'x';", kM8, {7, 8, 9}},
        ErrorCase{"OutputsThatAreText", {0, 1, 3, 0, 0}, "unit.m", "zoqOutputs = 'abc'; " + kOk, kM8, {7, 8, 9}},
        ErrorCase{"TooFewOutputsForTheInfo", {0, 1, 3, 0, 0}, "unit.m", "zoqOutputs = [1]; zoqInfo(6) = 1; " + kOk,
                  kM8, {7, 8, 9}},
        ErrorCase{"NoOutputsLeft", {0, 1, 3, 0, 0}, "unit.m", "clear zoqOutputs; " + kOk, "", {-99999, -99999, -99999}},
        ErrorCase{"OutputsLeftByTheRunBefore", {0, 1, 3, 0, 0}, "unit.m", kOk, "", {7, 8, 9}},
        ErrorCase{"EngineEnded", {0, 1, 3, 0, 0}, "unit.m", "exit(2);", kM8, {7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder is spliced into a statement for the engine: its quote must not end the text early.
TEST_F(Ridi155, AFolderWithAQuoteIsEnteredAsItIs) {
  // The quote is in the folder only; in the file name it would be refused as no identifier.
  const fs::path folder = deck_ / "it's here";
  writeMFile(folder / "quoted.m", "zoqOutputs = [zoqInputs(1) * 2, length(pwd())]; mFileErrorCode = 0;");
  Harness& h = harness();
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 2), {21}, {"it's here/quoted.m"});
  ASSERT_TRUE(h.initialize()) << h.messages()[0].text;
  // The second output is the length of the engine's current folder, which matches only if the
  // quote arrived single and the folder was entered.
  EXPECT_EQ(outputsOf(h, 1, 2), (std::vector<double>{42, double(folder.string().size())}));
  h.lastCall();
  EXPECT_TRUE(h.messages().empty());
}

// One process, two simulations: the second starts its own engine and counts its own units.
TEST_F(Ridi155, ASecondSimulationInTheSameProcessWorks) {
  // The process id tells the two engines apart.
  writeMFile(deck_ / "twice.m", "zoqOutputs = [zoqInputs(1) + 1, getpid()]; mFileErrorCode = 0;");
  double firstEngine = 0;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("simulation " + std::to_string(run));
    Harness& h = harness(0, 3, 1);
    h.addInfoUnit(4, 155, RIDI155, parameters(1, 2), {10.0 * run}, {"twice.m"});
    ASSERT_TRUE(h.initialize());
    h.run(3);
    EXPECT_EQ(h.output(4, 1), 10.0 * run + 1);
    if (run == 1) {
      // Kept in a local variable because the next round replaces the harness and its outputs.
      firstEngine = h.output(4, 2);
    } else {
      EXPECT_NE(h.output(4, 2), firstEngine);
    }
    h.lastCall();
    EXPECT_TRUE(h.messages().empty());
  }
}

TEST_F(Ridi155, IgnoreEngineCloseOnOneUnitKeepsTheEngineRunning) {
  writeMFile(deck_ / "keep.m", "zoqOutputs = getpid(); mFileErrorCode = 0;");
  Harness& h = harness(0, 2, 1);
  // Parameter 5 is added up over the units, so the 1 given here is enough to keep the engine
  // although the other unit gives 0.
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 1, 0, 1), {0}, {"keep.m"});
  h.addInfoUnit(2, 155, RIDI155, parameters(1, 1), {0}, {"keep.m"});
  ASSERT_TRUE(h.initialize());
  h.run(2);
  h.lastCall();
  const double pid = h.output(2, 1);
  // Gives an engine that was closed by mistake time to end, so that the check below would notice
  // it.
  usleep(200000);
  EXPECT_TRUE(processRuns(pid));
  // The next simulation in this process takes the engine that was kept.
  Harness& next = harness(0, 1, 1);
  // The sum of parameter 5 went back to zero at the last call above, so this simulation, which
  // does not ask to keep the engine, has to close it.
  next.addInfoUnit(1, 155, RIDI155, parameters(1, 1), {0}, {"keep.m"});
  ASSERT_TRUE(next.initialize());
  // The same process id shows that the first call found the engine still open and started no
  // second one.
  EXPECT_EQ(next.output(1, 1), pid);
  next.lastCall();
  for (int k = 0; k < 500 && processRuns(pid); ++k) usleep(10000);
  EXPECT_FALSE(processRuns(pid));
}

// Without an engine there is nothing to close at the end: each unit's start failure is the only message.
TEST_F(Ridi155, NoEngineIsReportedByEachUnitAndNotClosed) {
  // Names a program that does not exist, so opening the engine fails.
  setenv("ZOQ_OCTAVE", (base_ / "no-octave").c_str(), 1);
  writeMFile(deck_ / "unit.m", "mFileErrorCode = 0;");
  Harness& h = harness();
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 1), {0}, {"unit.m"});
  h.addInfoUnit(2, 155, RIDI155, parameters(1, 1), {0}, {"unit.m"});
  EXPECT_FALSE(startRun(h));
  h.lastCall();
  // The engine pointer stays null after a failed start, so the second unit tries again and reports
  // for itself. The last calls add nothing: with an error found there is no exchange, and without
  // an engine there is no close.
  ASSERT_EQ(h.messages().size(), 2u);
  for (const auto& m : h.messages()) EXPECT_EQ(m.text, "Unable to start the Matlab Engine");
}

// An m-file whose first run succeeds with `output` and whose second run ends the engine.
std::string endsTheEngineFromItsSecondRun(const std::string& output) {
  // The first run is the start-time call, so the unit starts normally and loses the engine in its
  // first step. The text given is spliced in as an expression and may be a call such as getpid().
  return "global runs\nif isempty(runs), runs = 0; end\nruns = runs + 1;\n"
         "if runs > 1, exit(0); end\nzoqOutputs = " + output + "; mFileErrorCode = 0;";
}

// An m-file that ends the engine: its own call, the next change of folder and the close at the end
// each report it; the run goes on to its last call and no engine is left running.
TEST_F(Ridi155, AnEngineThatEndsMidRunIsReportedAndTheRunGoesOn) {
  writeMFile(deck_ / "ender.m", endsTheEngineFromItsSecondRun("getpid()"));
  writeMFile(root_ / "models" / "other.m", "zoqOutputs = 1; mFileErrorCode = 0;");
  Harness& h = harness(0, 3, 1);
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 1), {0}, {"ender.m"});
  h.addInfoUnit(2, 155, RIDI155, parameters(1, 1), {0}, {"./models/other.m"});
  // The process id must be read after this and before the steps, while the engine is still there
  // to return it.
  ASSERT_TRUE(startRun(h));
  const double pid = h.output(1, 1);
  h.run(3);
  EXPECT_EQ(h.stepsDone(), 3);
  h.lastCall();
  const auto& messages = h.messages();
  // The number of messages depends on how many calls follow the failure, so only the first two and
  // the last are checked.
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "Error(s) in calling the M-File");
  EXPECT_EQ(messages[0].unit, 1);
  // With two units in turn, each call is a change of unit; the folder statement fails first and
  // the exchange is not tried.
  EXPECT_EQ(messages[1].text, "Error(s) in changing Matlab's current directory to: \"" + (root_ / "models").string() + "\"");
  EXPECT_EQ(messages[1].unit, 2);
  // An error was found earlier, so the last calls skip the exchange, and the close by the second
  // of them is the final report.
  EXPECT_EQ(messages.back().text, "Unable to close Matlab Engine");
  for (int k = 0; k < 500 && processRuns(pid); ++k) usleep(10000);
  EXPECT_FALSE(processRuns(pid));
}

// With one unit there is no change of folder: after the call that ended the engine, every exchange
// fails at its puts.
TEST_F(Ridi155, AfterTheEngineEndedEachExchangeReportsItsPuts) {
  writeMFile(deck_ / "ender.m", endsTheEngineFromItsSecondRun("5"));
  Harness& h = harness(0, 2, 1);
  h.addInfoUnit(1, 155, RIDI155, parameters(1, 1), {0}, {"ender.m"});
  ASSERT_TRUE(startRun(h));
  h.run(2);
  h.lastCall();
  std::vector<std::string> texts;
  for (const auto& m : h.messages()) texts.push_back(m.text);
  const std::string puts = "Error(s) in passing the variables to Matlab";
  // The two steps make four exchanges: the first ends the engine and the other three fail at their
  // puts. The last call makes none, which leaves the failed close as the fifth message.
  EXPECT_EQ(texts, (std::vector<std::string>{"Error(s) in calling the M-File", puts, puts, puts,
                                             "Unable to close Matlab Engine"}));
  // Still the value from the start time, since no failed exchange wrote to the outputs.
  EXPECT_EQ(h.output(1, 1), 5.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace mcoupler
