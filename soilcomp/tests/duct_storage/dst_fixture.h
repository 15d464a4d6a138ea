// The example storage of the duct storage tests, set into the model's state as the start-time work
// leaves it, and a listing file in a folder of the running test's own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "duct_storage/dst_state.h"
#include "zoqkernel/kernel.h"
#include "zoqrt/units.h"
#include "zoqtestkit/test_folder.h"

namespace soilcomp::dst::testing {

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(fileBytes(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// 25000 m3 from 2 m to 27 m depth in one ground of 2 W/(m K) and 2.2 MJ/(m3 K), a year long:
// storage radius 17.841 m and smallest global width 0.97085 m; 100 boreholes in 6 rings of three
// radial subregions.
inline void setExampleStorage(DstState& s) {
  s = DstState{};
  s.VSTOR = 25000.0f;
  s.DTOP = 2.0f;
  s.DBOT = 27.0f;
  s.NBORE = 100.0f;
  s.RBORE = 0.055f;
  s.NSER = 6;
  s.NRLOC = 3;
  s.NZLOC = 2;
  s.NSTL = 1;
  s.THLST(1) = 25.0f;
  s.RLAMR(1) = 2.0f;
  s.CR(1) = 2.2e6f;
  s.NL = 1;
  s.RLAML(1) = 2.0f;
  s.CL(1) = 2.2e6f;
  s.THL(1) = 1000.0f + 50.0f;
  s.SY = 1.0f;
  s.TSURF = 8.0f;
  s.TGRAD = 0.03f;
  s.LULIST = zoq::kernel::Kernel::kListingUnit;
}

// A fresh kernel, the example storage in the state and the listing unit open on a file of the test.
class DstTest : public ::testing::Test {
 protected:
  std::filesystem::path folder =
      zoq::testkit::folderOfThisTest(std::filesystem::path(ZOQ_BINARY_DIR) / "duct_storage_tests");
  std::filesystem::path listing = folder / "run.lst";
  DstState& s = dstState();

  void SetUp() override {
    zoq::kernel::Kernel::instance().reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto& units = zoq::rt::LogicalUnits::instance();
    units.assign(zoq::kernel::Kernel::kListingUnit, listing);
    units.open(zoq::kernel::Kernel::kListingUnit, zoq::rt::Access::Write, zoq::rt::OpenStatus::Replace);
    setExampleStorage(s);
  }
  void TearDown() override {
    zoq::rt::LogicalUnits::instance().reset();
    zoq::kernel::Kernel::instance().reset();
  }
  std::vector<std::string> listingLines() {
    zoq::rt::LogicalUnits::instance().flush(zoq::kernel::Kernel::kListingUnit);
    return fileLines(listing);
  }
  // The listing's lines after its first `count`.
  std::vector<std::string> linesAfter(std::size_t count) {
    std::vector<std::string> lines = listingLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
    return lines;
  }
  bool errorFound() const { return zoq::kernel::Kernel::instance().errorFound(); }
};

}  // namespace soilcomp::dst::testing
