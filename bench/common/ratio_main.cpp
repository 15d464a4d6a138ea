// The benchmarks' main: runs them as usual, then prints each declared ratio to a bare reference.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ratios.h"

namespace zoq::bench {
namespace {

struct DeclaredRatio {
  std::string measured, bare, counter;  // counter empty: the time per iteration
};

std::vector<DeclaredRatio>& declaredRatios() {
  static std::vector<DeclaredRatio> ratios;
  return ratios;
}

// A run's name split into its benchmark and its arguments ("Get/10" -> "Get", "/10").
std::pair<std::string, std::string> splitName(const std::string& name) {
  const auto slash = name.find('/');
  if (slash == std::string::npos) return {name, ""};
  return {name.substr(0, slash), name.substr(slash)};
}

// Keeps the smallest figure of every run and counter over the repetitions, and prints the declared
// ratios once everything has run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured on a terminal only, as the library's own console output.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.str();
      keepSmallest(name, "", run.GetAdjustedRealTime());
      for (const auto& [counter, value] : run.counters) keepSmallest(name, counter, value.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool heading = false;
    for (const DeclaredRatio& ratio : declaredRatios()) {
      for (const auto& [key, figure] : smallest_) {
        const auto& [name, counter] = key;
        if (counter != ratio.counter || splitName(name).first != ratio.measured) continue;
        std::string reference = ratio.bare + splitName(name).second;
        if (!smallest_.count({reference, counter})) reference = ratio.bare;
        const auto bare = smallest_.find({reference, counter});
        if (bare == smallest_.end() || bare->second <= 0) continue;
        if (!heading) std::printf("\nratio to the bare reference (smallest of the repetitions)\n");
        heading = true;
        std::printf("  %-44s %8.3f  to %s%s%s\n", name.c_str(), figure / bare->second, reference.c_str(),
                    counter.empty() ? "" : ", by ", counter.c_str());
      }
    }
    std::fflush(stdout);
  }

 private:
  void keepSmallest(const std::string& name, const std::string& counter, double value) {
    auto [it, added] = smallest_.emplace(std::make_pair(name, counter), value);
    if (!added) it->second = std::min(it->second, value);
  }
  std::map<std::pair<std::string, std::string>, double> smallest_;
};

}  // namespace

int compareTo(const char* measured, const char* bare, const char* counter) {
  declaredRatios().push_back({measured, bare, counter ? counter : ""});
  return static_cast<int>(declaredRatios().size());
}

}  // namespace zoq::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zoq::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
