// ZOQEXE "<deck>" [/N] [/H]: runs a deck with the stand-in kernel; never waits for input.
#include <cstdlib>
#include <iostream>

#include "library_loader.h"
#include "runner.h"
#include "stop_request.h"

int main(int argc, char** argv) {
  zoq::zoqexe::installStopSignals();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::error_code ec;
  auto executable = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) executable = std::filesystem::absolute(argv[0]);
  zoq::zoqexe::RunnerEnvironment environment;
  environment.executable = executable;
  environment.libraryFolders = zoq::zoqexe::libraryFolders(executable, std::getenv("ZOQMIX_LIBRARY_PATH"));
  environment.console = &std::cerr;
  return zoq::zoqexe::runZoqexe(arguments, environment);
}
