// A duct storage unit as a deck gives it: its parameter list built from named values, and a harness
// that runs it in a folder of the running test's own (where "DST.DAT" lands) with a listing file.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "duct_storage/devu557.h"
#include "duct_storage/dst_state.h"
#include "dst_fixture.h"
#include "zoqkernel/kernel.h"
#include "zoqrt/units.h"
#include "zoqtestkit/harness.h"
#include "zoqtestkit/test_folder.h"

namespace soilcomp::dst::testing {

// The parameters in the deck's own units; the defaults are 50 boreholes of 40 m in one ground.
struct StorageDeck {
  double volume = 27000, length = 40, top = 2, boreholes = 50, radius = 0.055;
  double series = 5, radial = 3, vertical = 2;
  double conductivity = 7.2, capacity = 2200;  // kJ/(h m K), kJ/(m3 K); conductivity < 0: layered
  double selector = 0.03, internal = 0;        // parameter 11 and 12 (or the pipe parameters below)
  std::vector<double> pipe;                    // parameters 12 to 20 when the selector asks for them
  double specificHeat = 4.19, density = 1000;
  double insulation = 0, insulatedFraction = 0, insulationThickness = 0, insulationConductivity = 0;
  double years = 1, maxStorageTemperature = 90, surface = 8, gradient = 0.03;
  double preheatYears = 0, preheatMax = 0, preheatMin = 0, preheatPhase = 0;
  double airMean = 8, airAmplitude = 10, airPhase = 0;
  std::vector<std::array<double, 3>> layers = {{7.2, 2200, 50}};  // conductivity, capacity, thickness
  double echo = 0, print = 0, printUnit = 20;
  std::array<double, 8> records{};  // switch and interval (h) of DST1 to DST4
  double heatLosses = 0;
  std::vector<std::array<double, 3>> points;  // radial and vertical global cell, local cell

  std::vector<double> list() const {
    std::vector<double> p = {volume, length, top, boreholes, radius, series, radial, vertical, conductivity, capacity,
                             selector};
    p.insert(p.end(), pipe.begin(), pipe.end());
    p.push_back(internal);
    for (double v : {specificHeat, density, insulation, insulatedFraction, insulationThickness, insulationConductivity,
                     years, maxStorageTemperature, surface, gradient, preheatYears, preheatMax, preheatMin,
                     preheatPhase, airMean, airAmplitude, airPhase})
      p.push_back(v);
    p.push_back(static_cast<double>(layers.size()));
    for (const auto& l : layers) p.insert(p.end(), l.begin(), l.end());
    p.push_back(echo);
    p.push_back(print);
    if (echo != 0 || print != 0) {
      p.push_back(printUnit);
      p.insert(p.end(), records.begin(), records.end());
      p.push_back(heatLosses);
      p.push_back(static_cast<double>(points.size()));
      for (const auto& pt : points) p.insert(p.end(), pt.begin(), pt.end());
    }
    return p;
  }
};

// 400 boreholes of 100 m in twenty series, with a near far field that leaves the radial mesh room
// for many radial subregions.
inline StorageDeck manySubregions(int radial, int vertical) {
  StorageDeck deck;
  deck.boreholes = 400;
  deck.volume = 400000;
  deck.length = 100;
  deck.layers = {{7.2, 2200, 200}};
  deck.series = 20;
  deck.radial = radial;
  deck.vertical = vertical;
  deck.years = 0.05;
  return deck;
}

// Inputs of the unit: inlet temperature, mass flow (kg/h), the two surface temperatures, direction.
struct StorageInputs {
  double inlet = 10, flow = 0, surfaceAbove = 8, surfaceOutside = 8, direction = 1;
  std::vector<double> list() const { return {inlet, flow, surfaceAbove, surfaceOutside, direction}; }
};

class StorageRunTest : public ::testing::Test {
 protected:
  std::filesystem::path folder =
      zoq::testkit::folderOfThisTest(std::filesystem::path(ZOQ_BINARY_DIR) / "duct_storage_tests");
  std::filesystem::path listing = folder / "run.lst";
  std::filesystem::path savedFolder = std::filesystem::current_path();
  std::unique_ptr<zoq::testkit::Harness> h;
  DstState& s = dstState();
  // Files that the deck assigns to logical units.
  std::vector<std::pair<int, std::filesystem::path>> assigned;

  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    h.reset();
    zoq::rt::LogicalUnits::instance().reset();
    std::filesystem::current_path(savedFolder);
  }

  // A fresh kernel with the unit as number 1, started; false when the start reported an error.
  bool start(const StorageDeck& deck, double stop = 8760, double step = 1, const StorageInputs& in = {}) {
    h.reset();
    h = std::make_unique<zoq::testkit::Harness>(0.0, stop, step);
    auto& units = zoq::rt::LogicalUnits::instance();
    units.reset();
    units.assign(zoq::kernel::Kernel::kListingUnit, listing);
    units.open(zoq::kernel::Kernel::kListingUnit, zoq::rt::Access::Write, zoq::rt::OpenStatus::Replace);
    for (const auto& [lu, file] : assigned) h->assign(lu, file);
    h->addInfoUnit(1, 557, DEVU557, deck.list(), in.list());
    return h->initialize();
  }
  void setInputs(const StorageInputs& in) { h->setInputs(1, in.list()); }
  double out(int k) { return h->output(1, k); }
  std::vector<std::string> listingLines() {
    zoq::rt::LogicalUnits::instance().flush(zoq::kernel::Kernel::kListingUnit);
    return fileLines(listing);
  }
};

}  // namespace soilcomp::dst::testing
