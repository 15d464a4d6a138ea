// A water-to-air heat pump deck for the tests, its four data files written from functions of the
// grid's arguments, and the outputs by meaning.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "pipes_heatpumps/water_air_heat_pump/type919.h"
#include "zoqtestkit/harness.h"
#include "zoqtestkit/test_folder.h"

namespace water_air_test {

namespace fs = std::filesystem;

constexpr int kType = 919;
constexpr int kCoolingLu = 31, kHeatingLu = 32, kCoolingCorrectionLu = 33, kHeatingCorrectionLu = 34;

using Values = std::function<std::vector<double>(const std::vector<double>& x)>;

// The axes, then the dependent values at every grid point with the first axis outermost.
inline void writeGrid(const fs::path& file, const std::vector<std::vector<double>>& axes, const Values& values) {
  std::ofstream out(file);
  out.precision(17);
  for (const auto& axis : axes) {
    for (double v : axis) out << v << ' ';
    out << '\n';
  }
  std::vector<double> x(axes.size());
  std::function<void(std::size_t)> visit = [&](std::size_t k) {
    if (k == axes.size()) {
      for (double y : values(x)) out << y << ' ';
      out << '\n';
      return;
    }
    for (double v : axes[k]) {
      x[k] = v;
      visit(k + 1);
    }
  };
  visit(0);
}

// The four files: performance against liquid temperature, liquid and air flow ratios; corrections
// against the mixed air's wet and dry bulb (cooling) or dry bulb (heating).
struct DataFiles {
  Values coolingPerformance = [](const std::vector<double>&) { return std::vector<double>{1, 1, 1}; };
  Values heatingPerformance = [](const std::vector<double>&) { return std::vector<double>{1, 1}; };
  Values coolingCorrection = [](const std::vector<double>&) { return std::vector<double>{1, 1, 1}; };
  Values heatingCorrection = [](const std::vector<double>&) { return std::vector<double>{1, 1}; };
};

inline const std::vector<std::vector<double>> kPerformanceAxesCooling{{10, 40}, {0.25, 2}, {0.25, 2}};
inline const std::vector<std::vector<double>> kPerformanceAxesHeating{{-10, 20}, {0.25, 2}, {0.25, 2}};
inline const std::vector<std::vector<double>> kCoolingCorrectionAxes{{5, 30}, {10, 40}};
inline const std::vector<std::vector<double>> kHeatingCorrectionAxes{{0, 40}};

struct Deck {
  std::vector<double> values = {
      1,                            // 1 humidity mode: by humidity ratio
      kCoolingLu, kHeatingLu,       // 2-3 performance files
      kCoolingCorrectionLu, kHeatingCorrectionLu,  // 4-5 correction files
      2, 2, 2,                      // 6-8 liquid flows, liquid temperatures in cooling and heating
      2, 2, 2,                      // 9-11 wet bulbs, dry bulbs in cooling, dry bulbs in heating
      2, 2,                         // 12-13 air flows in cooling and heating
      1000, 4.19, 4.19,             // 14-16 liquid density, liquid and dhw specific heats
      1000, 200,                    // 17-18 blower and controller power, kJ/h
      5000, 8000,                   // 19-20 auxiliary heater stages
      500,                          // 21 air flow, l/s
      36000, 27000, 9000,           // 22-24 rated total and sensible cooling, cooling power
      40000, 10000,                 // 25-26 rated heating capacity and power
      500, 0.5,                     // 27-28 rated air and liquid flow, l/s
  };
  double& operator[](int index) { return values[index - 1]; }
};

struct Inputs {
  std::vector<double> values = {
      20, 1800,                 // 1-2 liquid inlet and flow (0.5 l/s)
      24, 0.009, 50, 1.0, 0,    // 3-7 return air: dry bulb, humidity ratio, RH %, pressure, damper drop
      30, 0.012, 45, 1.0, 0,    // 8-12 fresh air
      45, 0,                    // 13-14 dhw inlet and flow
      0, 0, 0, 0, 0,            // 15-19 cooling, heating, stage 1, stage 2, blower
      0.2,                      // 20 fraction of fresh air
      70, 60, 100, 100,         // 21-24 desuperheater source temperatures and UA
      1, 1, 1, 1,               // 25-28 fractions of rated cooling power and capacity, heating power and capacity
      0,                        // 29 pressure change through the unit
  };
  double& operator[](int index) { return values[index - 1]; }
};

inline fs::path freshFolder() {
  const fs::path folder = zoq::testkit::folderOfThisTest(fs::path(ZOQ_BINARY_DIR) / "water_air_heat_pump_test");
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// One unit with its files written and assigned.
struct Unit {
  zoq::testkit::Harness h{0, 10, 1};
  fs::path folder = freshFolder();

  explicit Unit(const Deck& deck = {}, const DataFiles& files = {}, const Inputs& inputs = {}) {
    const std::pair<int, fs::path> lus[] = {{kCoolingLu, folder / "cooling.dat"},
                                            {kHeatingLu, folder / "heating.dat"},
                                            {kCoolingCorrectionLu, folder / "cooling_correction.dat"},
                                            {kHeatingCorrectionLu, folder / "heating_correction.dat"}};
    writeGrid(lus[0].second, kPerformanceAxesCooling, files.coolingPerformance);
    writeGrid(lus[1].second, kPerformanceAxesHeating, files.heatingPerformance);
    writeGrid(lus[2].second, kCoolingCorrectionAxes, files.coolingCorrection);
    writeGrid(lus[3].second, kHeatingCorrectionAxes, files.heatingCorrection);
    for (const auto& [lu, file] : lus) h.assign(lu, file);
    h.addQueryUnit(1, kType, TYPE919, deck.values, inputs.values);
  }
  const std::vector<double>& run(const Inputs& in) {
    h.setInputs(1, in.values);
    h.iterate(1);
    return h.outputs(1);
  }
};

enum Output {
  kLiquidOut = 1, kLiquidFlow, kAirOut, kAirHumidity, kAirRH, kAirFlow, kAirPressure, kDhwOut, kDhwFlow,
  kTotalToAir, kSensibleToAir, kLatentToAir, kToLiquid, kToDhw, kCompressor, kTotalPower, kCOP, kEER, kAuxiliary,
  kMoistureTemperature, kMoistureRemoved, kPowerHeating, kPowerOther, kHeatHeating, kHeatOther
};

inline double out(const std::vector<double>& o, Output k) { return o[k - 1]; }

}  // namespace water_air_test
