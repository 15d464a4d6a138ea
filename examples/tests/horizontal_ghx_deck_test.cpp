// The example deck of the horizontal ground heat exchanger run by ZOQEXE over its simulated year.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program on the deck, as a user would (no shell between); its exit status or -1.
int runDeck(const fs::path& deck) {
  const std::string program = ZOQEXE_PROGRAM, path = deck.string(), batch = "/N";
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                             const_cast<char*>(batch.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  return w;
}

TEST(HorizontalGhxExampleDeck, RunsAYearAndWritesTheSoilTemperatureFile) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "examples" / "horizontal_ghx";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path deck = folder / "horizontal_ghx.dck";
  fs::copy_file(fs::path(ZOQ_EXAMPLES_DIR) / "horizontal_ghx.dck", deck);

  ASSERT_EQ(runDeck(deck), 0) << "see " << (folder / "horizontal_ghx.LST");
  const std::vector<std::string> log = readLines(folder / "horizontal_ghx.log");
  EXPECT_NE(std::find(log.begin(), log.end(), "Messages: 0 errors, 0 warnings"), log.end());

  // The soil file: the counts, the three size rows, then per layer its label and one row per y cell.
  const std::vector<std::string> soil = readLines(folder / "horizontal_ghx_soil.txt");
  ASSERT_FALSE(soil.empty());
  const std::vector<std::string> counts = words(soil[0]);
  ASSERT_EQ(counts.size(), 3u);
  const int nx = std::stoi(counts[0]), ny = std::stoi(counts[1]), nz = std::stoi(counts[2]);
  ASSERT_EQ(soil.size(), 4u + nz * (1u + ny));
  EXPECT_EQ(words(soil[1]).size(), size_t(nx));
  EXPECT_EQ(soil[4], " Vertical Layer =           1");
  EXPECT_EQ(words(soil[5]).size(), size_t(nx));

  // One row a day with the start; the stream gives heat to the soil in summer and takes it in
  // winter, and both balances hold all year.
  const std::vector<std::string> out = readLines(folder / "horizontal_ghx.out");
  ASSERT_EQ(out.size(), 1u + 366u);
  EXPECT_EQ(words(out[0]), (std::vector<std::string>{"TIME", "inlet", "outlet", "to_soil", "surface", "soil_error",
                                                      "fluid_error"}));
  double most_given = 0, most_taken = 0;
  for (size_t row = 2; row < out.size(); ++row) {
    const std::vector<std::string> v = words(out[row]);
    ASSERT_EQ(v.size(), 7u) << out[row];
    const double to_soil = std::stod(v[3]);
    most_given = std::max(most_given, to_soil);
    most_taken = std::min(most_taken, to_soil);
    EXPECT_LT(std::stod(v[5]), 0.5) << out[row];
    EXPECT_LT(std::stod(v[6]), 1e-9) << out[row];
  }
  EXPECT_GT(most_given, 1000.0);
  EXPECT_LT(most_taken, -1000.0);
}

}  // namespace
