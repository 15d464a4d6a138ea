/*
 * Drives a real octave-cli process through the engine calls and checks what comes back. Values go
 * in with engPutVariable, are worked on by engEvalString and return through engGetVariable as
 * copies that the test must destroy. The fixture's private HOME and TMPDIR let the tests see
 * whether an engine leaves files behind. Further tests end the engine from within or keep it from
 * starting, and expect failure results without a hang.
 */
#include "matlab_engine/engine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;

// The environment must be set before open(), because engOpen reads TMPDIR and ZOQ_OCTAVE when it
// is called. A fatal assertion cannot be used in a function that returns a value, so each test
// checks the handle again itself.
class OctaveEngine : public zoq::matlab_engine::testing::PrivateHomeTest {
 protected:
  Engine* open() {
    Engine* e = engOpen("matlab ");
    EXPECT_NE(e, nullptr) << "octave-cli did not start";
    return e;
  }
};

// The values are in column order and there must be no more than m * n of them, as all are copied.
// The caller destroys the array.
mxArray* matrix(std::size_t m, std::size_t n, const std::vector<double>& values) {
  mxArray* a = mxCreateDoubleMatrix(m, n, mxREAL);
  mxCopyReal8ToPtr(values.data(), mxGetPr(a), values.size());
  return a;
}

// Comparing bits instead of doubles lets a NaN equal itself and tells -0.0 from 0.0.
std::vector<std::uint64_t> bitsOf(const double* values, std::size_t n) {
  std::vector<std::uint64_t> bits(n);
  std::memcpy(bits.data(), values, n * sizeof(double));
  return bits;
}

// Text cannot be read through mxGetPr, so the engine first converts it to character codes as
// doubles, which are turned back into characters here. The helper variable stays in the engine's
// workspace.
std::string textOf(Engine* e, const std::string& expression) {
  if (engEvalString(e, ("zoq_text_ = double(" + expression + ");").c_str()) != 0) return "<engine gone>";
  mxArray* a = engGetVariable(e, "zoq_text_");
  if (!a) return "<none>";
  std::string text;
  for (std::size_t k = 0; k < mxGetNumberOfElements(a); ++k) text += static_cast<char>(mxGetPr(a)[k]);
  mxDestroyArray(a);
  return text;
}

TEST_F(OctaveEngine, ValuesCrossBitForBitBothWays) {
  Engine* e = open();
  ASSERT_TRUE(e);
  const double inf = std::numeric_limits<double>::infinity();
  // Includes values that a passage through decimal text or a flush to zero could spoil: a negative
  // zero, the denormals 5e-324 and 1e-310, the largest double, both infinities and a NaN.
  const std::vector<double> values = {0.1,  -0.0, 5e-324, std::numeric_limits<double>::max(), inf, -inf,
                                      1.0 / 3, M_PI, -123456789.123456789, std::nan(""),     1e-310, 2.0};
  mxArray* x = matrix(3, 4, values);
  ASSERT_EQ(engPutVariable(e, "x", x), 0);
  ASSERT_EQ(engEvalString(e, "y = x(:, 2:3) * 3;"), 0);
  mxArray* back = engGetVariable(e, "x");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(mxGetM(back), 3u);
  EXPECT_EQ(mxGetN(back), 4u);
  EXPECT_EQ(bitsOf(mxGetPr(back), 12), bitsOf(values.data(), 12));
  mxArray* y = engGetVariable(e, "y");
  ASSERT_NE(y, nullptr);
  ASSERT_EQ(mxGetNumberOfElements(y), 6u);
  // Columns 2 and 3 of the 3 x 4 matrix are the elements 3 to 8 counted from 0, hence the offset
  // of 3. The first of them, the largest double, overflows to infinity on both sides.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(bitsOf(mxGetPr(y) + k, 1), bitsOf(std::vector{values[3 + k] * 3}.data(), 1));
  std::vector<double> copied(12);
  mxCopyPtrToReal8(mxGetPr(back), copied.data(), 12);
  EXPECT_EQ(bitsOf(copied.data(), 12), bitsOf(values.data(), 12));
  for (mxArray* a : {x, back, y}) mxDestroyArray(a);
  EXPECT_EQ(engClose(e), 0);
}

// What the coupling must check before it reads a fetched array.
TEST_F(OctaveEngine, FetchedArraysTellTheirClassAndShape) {
  Engine* e = open();
  ASSERT_TRUE(e);
  ASSERT_EQ(engEvalString(e, "i = int32([1 2]); c = [1+2i 3]; s = 'abc'; a = ones(2, 3, 2); z = zeros(1, 0);"), 0);
  // Dimensions after the second are folded into the columns: ones(2, 3, 2) is reported as 2 x 6.
  // An invalid name is answered like a missing variable.
  struct {
    const char* name;
    bool exists, isDouble, isComplex;
    std::size_t m, n;
  } cases[] = {{"i", true, false, false, 1, 2}, {"c", true, true, true, 1, 2},  {"s", true, false, false, 1, 3},
               {"a", true, true, false, 2, 6},  {"z", true, true, false, 1, 0}, {"missing", false, false, false, 0, 0},
               {"not a name", false, false, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mxArray* a = engGetVariable(e, c.name);
    ASSERT_EQ(a != nullptr, c.exists);
    if (!a) continue;
    EXPECT_EQ(mxIsDouble(a) != 0, c.isDouble);
    EXPECT_EQ(mxIsComplex(a) != 0, c.isComplex);
    EXPECT_EQ(mxGetM(a), c.m);
    EXPECT_EQ(mxGetN(a), c.n);
    // An empty array may have a null data pointer even when it holds real doubles, so the pointer
    // tells nothing about the class of z.
    if (c.m * c.n > 0) {
      EXPECT_EQ(mxGetPr(a) != nullptr, c.isDouble && !c.isComplex);
    }
    mxDestroyArray(a);
  }
  mxArray* one = matrix(1, 1, {1});
  EXPECT_EQ(engPutVariable(e, "not a name", one), 1);
  // Succeeds right after the refused name, which shows that the refusal left requests and answers
  // in step.
  EXPECT_EQ(engPutVariable(e, "ok", one), 0);
  mxDestroyArray(one);
  EXPECT_EQ(engClose(e), 0);
}

// As the engine API does: a statement that fails was still taken; its error is kept as lasterr.
TEST_F(OctaveEngine, AFailingStatementIsTakenAndItsErrorKept) {
  ::testing::internal::CaptureStderr();
  // Started after the capture begins, because the engine inherits standard error when it is
  // spawned and its standard output is joined to it.
  Engine* e = open();
  ASSERT_TRUE(e);
  EXPECT_EQ(engEvalString(e, "error('the m-file broke here');"), 0);
  EXPECT_EQ(textOf(e, "lasterr"), "the m-file broke here");
  // A statement that does not even parse counts as taken too, and the engine goes on to the next
  // one.
  EXPECT_EQ(engEvalString(e, "this is not octave("), 0);
  EXPECT_EQ(engEvalString(e, "disp('some output of the m-file')"), 0);
  EXPECT_EQ(engEvalString(e, "ok = 1;"), 0);
  // engClose waits for the process to end, so its output is complete before the captured text is
  // read.
  EXPECT_EQ(engClose(e), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the m-file broke here"), std::string::npos) << err;
  EXPECT_NE(err.find("some output of the m-file"), std::string::npos) << err;
}

struct Ending {
  const char* name;
  const char* statement;  // PIDFILE stands for a file that receives the pid of a process left behind
};

// googletest finds this by argument-dependent lookup and shows the name instead of the raw bytes
// of the struct.
void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }

class EngineThatGoes : public OctaveEngine, public ::testing::WithParamInterface<Ending> {};

// An m-file that ends the engine: that call and every later one fail, at once; this process carries on.
TEST_P(EngineThatGoes, FailsEveryLaterCall) {
  // With the default action a SIGPIPE would kill the test program, so a write to the dead engine
  // that raised it could not go unnoticed.
  signal(SIGPIPE, SIG_DFL);
  const fs::path pidFile = base_ / "left.pid";
  std::string statement = GetParam().statement;
  // Only the case that leaves a process behind contains the marker; 7 is the marker's length.
  if (const auto at = statement.find("PIDFILE"); at != std::string::npos) statement.replace(at, 7, pidFile.string());
  Engine* e = open();
  ASSERT_TRUE(e);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_NE(engEvalString(e, statement.c_str()), 0);
  // The sleeping process keeps the pipes open for 60 seconds, so an engine call that waited for
  // the end of the pipe would miss this limit of 10.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  EXPECT_NE(engEvalString(e, "x = 1;"), 0);
  mxArray* one = matrix(1, 1, {1});
  EXPECT_NE(engPutVariable(e, "x", one), 0);
  mxDestroyArray(one);
  EXPECT_EQ(engGetVariable(e, "x"), nullptr);
  EXPECT_NE(zoqEnginePing(e), 0);
  // The result 1 reports that the engine had already gone; the handle is freed all the same and
  // must not be used again.
  EXPECT_EQ(engClose(e), 1);
  // Exit and Crash write no pid file, so reading fails and nothing is killed.
  if (pid_t left = 0; std::ifstream(pidFile) >> left) kill(left, SIGKILL);
}

// The process left behind holds the engine's pipes open long after the engine has gone.
INSTANTIATE_TEST_SUITE_P(
    Endings, EngineThatGoes,
    ::testing::Values(Ending{"Exit", "exit(3)"}, Ending{"Crash", "kill(getpid(), 9)"},
                      Ending{"ExitLeavingAProcess",
                             "system('sleep 60 </dev/null >/dev/null 2>&1 & echo $! > PIDFILE'); exit(0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second engine must not know "kept": the workspace ends with its process. The temporary
// folder is checked while the engine is still running, the home folder after both have closed.
TEST_F(OctaveEngine, ASecondEngineStartsAfreshAndNothingIsLeftBehind) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("engine " + std::to_string(run + 1));
    Engine* e = open();
    ASSERT_TRUE(e);
    EXPECT_EQ(engGetVariable(e, "kept"), nullptr);
    ASSERT_EQ(engEvalString(e, "kept = 5; plot = 1;"), 0);
    mxArray* kept = engGetVariable(e, "kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(mxGetPr(kept)[0], 5.0);
    mxDestroyArray(kept);
    EXPECT_TRUE(fs::is_empty(base_ / "tmp")) << "the start folder is removed once the engine runs";
    EXPECT_EQ(engClose(e), 0);
  }
  EXPECT_TRUE(fs::is_empty(base_ / "home")) << "no history or settings written";
}

// The failed start must also remove its start folder, and a null handle gives 1 from both calls
// instead of being dereferenced.
TEST_F(OctaveEngine, NoOctaveNoEngine) {
  setenv("ZOQ_OCTAVE", (base_ / "no-such-octave").c_str(), 1);
  EXPECT_EQ(engOpen("matlab "), nullptr);
  EXPECT_EQ(engEvalString(nullptr, "x = 1;"), 1);
  EXPECT_EQ(engClose(nullptr), 1);
  EXPECT_TRUE(fs::is_empty(base_ / "tmp"));
}

}  // namespace ZOQ_UNITY_ID
