// One run of ZOQEXE: command line, deck, checks, libraries, simulation, result files, exit status.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zoq::zoqexe {

// Exit status of a run.
enum ExitStatus : int { kSuccess = 0, kSimulationErrors = 1, kDeckFailed = 2, kStopped = 3 };

struct CommandLine {
  std::string deck;
  bool noPause = false;  // /N
  bool hidden = false;   // /H
};

// ZOQEXE "<deck>" [/N] [/H]: the options in any case and order; null with a message otherwise.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

struct RunnerEnvironment {
  std::filesystem::path executable;                   // the runner's own path (the ZOQMIX root folder)
  std::vector<std::filesystem::path> libraryFolders;  // searched in order for component libraries
  std::ostream* console = nullptr;                    // where a short verdict goes, may be null
};

// "1 error", "2 errors": a count and its noun.
std::string countOf(std::size_t count, const std::string& noun);

// Runs the deck that the arguments name and returns the exit status. Changes to the deck's folder
// for the run and back afterwards.
int runZoqexe(const std::vector<std::string>& arguments, const RunnerEnvironment& environment);

}  // namespace zoq::zoqexe
