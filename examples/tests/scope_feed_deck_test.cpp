// The scope feed deck run by ZOQEXE, with the receiver program as the display window, and without it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cmath>
#include <thread>

#include "deck_run.h"
#include "window_test_support.h"

namespace ZOQ_UNITY_ID {

using namespace examples;
using ScopeFeedDeck = zoq::display_window::testing::WindowFolderTest;

// ScopeWindow writing into `out`; stopped and waited for when destroyed.
class ScopeWindow {
 public:
  // The child gets the program path, "-o" and the output file as arguments. The constructor
  // returns once the socket path exists, so a deck started after it finds the window already
  // there.
  ScopeWindow(const fs::path& out, const fs::path& socket) {
    const std::string program = SCOPE_WINDOW_PROGRAM, flag = "-o", file = out.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(flag.c_str()),
                               const_cast<char*>(file.c_str()), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    struct stat s {};
    // Polls at most 500 times with 10 ms between, about five seconds, so a window that never opens
    // its socket cannot hang the test.
    for (int k = 0; k < 500 && stat(socket.c_str(), &s) != 0; ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Waiting after the signal matters: the child has ended, and writes no more, before anyone reads
  // its output file.
  ~ScopeWindow() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

 private:
  pid_t pid_ = 0;
};

TEST_F(ScopeFeedDeck, BothUnitsReachTheDisplayEveryStep) {
  const fs::path folder = freshRunFolder("scope_feed", {"scope_feed.dck"});
  const fs::path blocks = folder / "blocks.txt";
  {
    // The inner block ends the window before blocks.txt is read below.
    ScopeWindow display(blocks, folder_ / "HiddenScopeDialog42#9");
    ASSERT_EQ(runDeck(folder / "scope_feed.dck"), 0) << "see " << (folder / "scope_feed.LST");
  }
  const auto lines = readColumnWords(blocks);
  ASSERT_EQ(lines.size(), 2u * 12u);
  for (int n = 1; n <= 12; ++n) {
    const double time = 0.5 * n;
    const double supply = 40 + 5 * std::sin(2 * M_PI * time / 6), flow = 100 * time;
    // Step 3 has time 1.5, so the sine is 1, supply 45 and flow 150. Unit 1 then sends 45 and 150,
    // unit 2 sends 2 * 45 - 15 = 75.
    const std::vector<double> expected[2] = {{1, time, supply, flow}, {2, time, 2 * supply - flow / 10}};
    for (int unit = 0; unit < 2; ++unit) {
      // The two units' lines alternate within a step: step 3 of unit 2 is lines[5].
      const auto& line = lines[2 * (n - 1) + unit];
      SCOPED_TRACE("step " + std::to_string(n) + ", unit " + std::to_string(unit + 1));
      ASSERT_EQ(line.size(), expected[unit].size());
      for (std::size_t k = 0; k < line.size(); ++k)
        EXPECT_NEAR(std::stod(line[k]), expected[unit][k], 1e-12 * (1 + std::fabs(expected[unit][k])));
    }
  }
}

TEST_F(ScopeFeedDeck, RunsUnchangedWithoutADisplay) {
  const fs::path folder = freshRunFolder("scope_feed_alone", {"scope_feed.dck"});
  ASSERT_EQ(runDeck(folder / "scope_feed.dck"), 0);
  EXPECT_NE(readFile(folder / "scope_feed.LST").find("12 of 12 time steps"), std::string::npos);
  EXPECT_NE(readFile(folder / "scope_feed.LST").find("0 errors, 0 warnings."), std::string::npos);
}

}  // namespace ZOQ_UNITY_ID
