// Performance data files written by the tests, from affine functions of the four arguments, what
// the banks' outputs mean, and how a parameter check of the start time is expected to report.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zoqtestkit/harness.h"
#include "zoqtestkit/test_folder.h"

namespace bank_test {

namespace fs = std::filesystem;

// The grid of a file: source inlet temperature, load inlet temperature, source and load flow ratio.
struct Axes {
  std::vector<double> sourceT, loadT, sourceFlow, loadFlow;
  std::vector<int> counts() const {
    return {int(sourceT.size()), int(loadT.size()), int(sourceFlow.size()), int(loadFlow.size())};
  }
};

// c0 + cTs Ts + cTl Tl + cFs Fs + cFl Fl: multilinear interpolation reproduces it exactly.
struct Affine {
  double c0 = 1, cTs = 0, cTl = 0, cFs = 0, cFl = 0;
  double at(double Ts, double Tl, double Fs, double Fl) const { return c0 + cTs * Ts + cTl * Tl + cFs * Fs + cFl * Fl; }
  // Evaluated where the kernel clamps the arguments: at the grid's edges.
  double clampedAt(const Axes& a, double Ts, double Tl, double Fs, double Fl) const {
    const auto clamp = [](const std::vector<double>& axis, double x) { return std::clamp(x, axis.front(), axis.back()); };
    return at(clamp(a.sourceT, Ts), clamp(a.loadT, Tl), clamp(a.sourceFlow, Fs), clamp(a.loadFlow, Fl));
  }
};

struct Performance {
  Affine capacity;  // Y_CAP
  Affine power;     // Y_POW
};

inline fs::path freshFolder() {
  const fs::path folder = zoq::testkit::folderOfThisTest(fs::path(ZOQ_BINARY_DIR) / "heat_pump_bank_test");
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The axes, then both ratios at every grid point with the source temperature outermost.
inline fs::path writePerformanceFile(const fs::path& file, const Axes& a, const Performance& p) {
  std::ofstream out(file);
  out.precision(17);
  for (const auto* axis : {&a.sourceT, &a.loadT, &a.sourceFlow, &a.loadFlow}) {
    for (double v : *axis) out << v << ' ';
    out << '\n';
  }
  for (double Ts : a.sourceT)
    for (double Tl : a.loadT)
      for (double Fs : a.sourceFlow)
        for (double Fl : a.loadFlow) out << p.capacity.at(Ts, Tl, Fs, Fl) << ' ' << p.power.at(Ts, Tl, Fs, Fl) << '\n';
  return file;
}

// Outputs by meaning.
enum Output {
  kSourceOut = 1, kSourceFlow, kLoadOut, kLoadFlow, kLoadHeat, kSourceHeat, kPower, kCOP, kAbsorbed, kRejected,
  kHeatingPower, kHeatingCapacity, kCoolingPower, kCoolingCapacity
};

inline double out(const std::vector<double>& o, Output k) { return o[k - 1]; }

inline std::vector<zoq::kernel::Message> parameterAndInputReports(const zoq::testkit::Harness& h) {
  std::vector<zoq::kernel::Message> out;
  for (const auto& m : h.messages())
    if (m.subject != zoq::kernel::Message::Subject::None) out.push_back(m);
  return out;
}

// One parameter set to a value at the start time, and the sentence it must be reported with.
struct ParameterCase {
  int index;
  double value;
  const char* message;  // nullptr: accepted
};

// The start time reported exactly the case's fault, under its own index, or accepted the deck.
inline void expectParameterReport(const zoq::testkit::Harness& h, bool started, const ParameterCase& c) {
  const auto reports = parameterAndInputReports(h);
  SCOPED_TRACE(testing::Message() << c.index << " = " << c.value);
  EXPECT_EQ(started, c.message == nullptr);
  if (!c.message) {
    EXPECT_TRUE(reports.empty());
    return;
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].subject, zoq::kernel::Message::Subject::Parameter);
  EXPECT_EQ(reports[0].index, c.index);
  EXPECT_EQ(reports[0].severityWord, "Fatal");
  EXPECT_EQ(reports[0].text, c.message);
}

}  // namespace bank_test
