// Running an example deck as a user would: ZOQEXE as its own process on a copy of the deck in a
// fresh folder of the build tree, then its result files read back.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace examples {

namespace fs = std::filesystem;

// A fresh folder build/tests/example_runs/<name> holding copies of the named example files (paths
// below examples/ keep their folders).
inline fs::path freshRunFolder(const std::string& name, std::initializer_list<const char*> files) {
  const fs::path folder = fs::path(ZOQ_BINARY_DIR) / "tests" / "example_runs" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* file : files) {
    fs::create_directories((folder / file).parent_path());
    fs::copy_file(fs::path(ZOQ_EXAMPLES_DIR) / file, folder / file);
  }
  return folder;
}

// Runs ZOQEXE on the deck in batch mode, with no shell between; its exit status, or -1.
inline int runDeck(const fs::path& deck) {
  const std::string program = ZOQEXE_PROGRAM, path = deck.string(), batch = "/N";
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                             const_cast<char*>(batch.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

inline std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  return w;
}

// A column file of the printer: its names line and rows, each line as its words.
inline std::vector<std::vector<std::string>> readColumnWords(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : readLines(file)) rows.push_back(words(line));
  return rows;
}

// A column file of the printer by names: its names line, then one map of numbers per row.
struct Columns {
  std::vector<std::string> names;
  std::vector<std::map<std::string, double>> rows;
};

inline Columns readColumns(const fs::path& file) {
  Columns c;
  const auto lines = readColumnWords(file);
  if (lines.empty()) return c;
  c.names = lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::map<std::string, double> row;
    for (std::size_t k = 0; k < c.names.size() && k < lines[i].size(); ++k) row[c.names[k]] = std::stod(lines[i][k]);
    c.rows.push_back(row);
  }
  return c;
}

}  // namespace examples
