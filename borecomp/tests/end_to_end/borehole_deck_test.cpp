// The example deck of the borehole field run by ZOQEXE as its own process, a month at 1 h steps.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BoreholeDeckTest, ExampleDeckRunsAMonth) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "tests" / "example_runs" / "borehole";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* name : {"borehole.dck", "borehole_g.txt"}) {
    fs::copy_file(fs::path(ZOQ_EXAMPLES_DIR) / name, folder / name);
  }
  ASSERT_EQ(runProgram({ZOQEXE_PROGRAM, (folder / "borehole.dck").string(), "/N"}), 0)
      << readFile(folder / "borehole.LST");
  const std::string listing = readFile(folder / "borehole.LST");
  EXPECT_NE(listing.find("720 of 720 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  std::ifstream columns(folder / "borehole.out");
  std::string names;
  std::getline(columns, names);
  EXPECT_EQ(names, "TIME outlet_1 outlet_2 ground_heat wall transit_1 inlet_1");
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(columns, line);) {
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v; fields >> v;) row.push_back(v);
    rows.push_back(row);
  }
  // The start and the end of every day.
  ASSERT_EQ(rows.size(), 31u);
  for (std::size_t day = 1; day < rows.size(); ++day) {
    SCOPED_TRACE(day);
    const auto& r = rows[day];
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], 24.0 * day);
    EXPECT_GT(r[1], r[6]);    // circuit 1 takes heat out of the ground
    EXPECT_LT(r[2], 16.0);    // circuit 2 brings heat back
    EXPECT_LT(r[3], 0.0);     // on balance the field cools the ground
    EXPECT_GT(r[4], r[1]);    // the wall is warmer than the fluid leaving circuit 1
    EXPECT_LT(r[4], 10.0);    // and below the initial ground temperature,
    if (day > 1) {
      EXPECT_LT(r[4], rows[day - 1][4]);  // cooling from day to day
    }
  }
}

}  // namespace
