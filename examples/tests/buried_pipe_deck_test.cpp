// The buried pipe example deck run by ZOQEXE as its own process, and its results read back.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with one argument and returns its exit status (-1 when it could not run).
int runProgram(const fs::path& program, const fs::path& argument) {
  const std::string p = program.string(), a = argument.string();
  std::vector<char*> argv = {const_cast<char*>(p.c_str()), const_cast<char*>(a.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, p.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The column file: names line, then rows of numbers.
struct Columns {
  std::vector<std::string> names;
  std::vector<std::map<std::string, double>> rows;
};

Columns readColumns(const fs::path& file) {
  Columns c;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  std::istringstream header(line);
  for (std::string name; header >> name;) c.names.push_back(name);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::map<std::string, double> row;
    for (const auto& name : c.names) {
      std::string value;
      fields >> value;
      row[name] = std::stod(value);
    }
    c.rows.push_back(row);
  }
  return c;
}

TEST(BuriedPipeDeck, RunsAYearOfTwoPipes) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "tests" / "example_runs" / "buried_pipe";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fs::path(ZOQ_EXAMPLES_DIR) / "buried_pipe.dck", folder / "buried_pipe.dck");

  ASSERT_EQ(runProgram(ZOQEXE_PROGRAM, folder / "buried_pipe.dck"), 0) << readAll(folder / "buried_pipe.LST");
  const std::string listing = readAll(folder / "buried_pipe.LST");
  EXPECT_NE(listing.find("8760 of 8760 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  const Columns out = readColumns(folder / "buried_pipe.out");
  ASSERT_EQ(out.rows.size(), 8760u / 12 + 1);
  double heatToSoil = 0;
  for (std::size_t i = 1; i < out.rows.size(); ++i) {
    const auto& row = out.rows[i];
    if (row.at("flow") == 0) {
      EXPECT_EQ(row.at("gain_1"), 0.0) << row.at("TIME");
      continue;
    }
    // Warm water in cooler soil: both pipes give off heat, and each outlet lies between the
    // inlet and the coldest ground of the year (10 - 8 C at the surface).
    for (const char* outlet : {"outlet_1", "outlet_2"}) {
      EXPECT_LT(row.at(outlet), row.at("inlet")) << row.at("TIME");
      EXPECT_GT(row.at(outlet), 2.0) << row.at("TIME");
    }
    EXPECT_LT(row.at("gain_1"), 0.0);
    EXPECT_LT(row.at("gain_2"), 0.0);
    heatToSoil += row.at("to_soil_1");
  }
  EXPECT_GT(heatToSoil, 0.0);
  // Rings of 0.02 m growing by 1.5 over the 1.37 m between the insulation and the surface: nine.
  EXPECT_EQ(out.rows.back().at("rings_2"), 9.0);
}

}  // namespace
