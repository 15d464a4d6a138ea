// The heat pump bank example deck run by ZOQEXE as its own process: every hour's capacity and power
// follow the deck's data files, and both loops' balances close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

using Row = std::map<std::string, double>;

// The example's data files hold these affine ratios at their grid points, so that the kernel's
// interpolation returns them exactly within the grid and at its edges beyond it.
struct Ratios {
  double capacity, power;
};
Ratios heatingRatios(double Ts, double Tl, double Fs, double Fl) {
  Ts = std::clamp(Ts, -5.0, 15.0), Tl = std::clamp(Tl, 30.0, 50.0);
  Fs = std::clamp(Fs, 0.5, 1.5), Fl = std::clamp(Fl, 0.5, 1.5);
  return {1.0 + 0.025 * (Ts - 5) - 0.006 * (Tl - 40) + 0.06 * (Fs - 1) + 0.04 * (Fl - 1),
          1.0 + 0.004 * (Ts - 5) + 0.018 * (Tl - 40) + 0.01 * (Fs - 1) - 0.02 * (Fl - 1)};
}
Ratios coolingRatios(double Ts, double Tl, double Fs, double Fl) {
  Ts = std::clamp(Ts, 15.0, 35.0), Tl = std::clamp(Tl, 5.0, 15.0);
  Fs = std::clamp(Fs, 0.5, 1.5), Fl = std::clamp(Fl, 0.5, 1.5);
  return {1.0 - 0.01 * (Ts - 25) + 0.03 * (Tl - 10) + 0.05 * (Fs - 1) + 0.04 * (Fl - 1),
          1.0 + 0.02 * (Ts - 25) - 0.005 * (Tl - 10) - 0.02 * (Fs - 1) + 0.01 * (Fl - 1)};
}

TEST(HeatPumpBankDeck, TwoDaysOfHeatingAndCooling) {
  const fs::path folder =
      freshRunFolder("heat_pump_bank", {"heat_pump_bank.dck", "heat_pump_bank_cooling.dat", "heat_pump_bank_heating.dat"});
  ASSERT_EQ(runDeck(folder / "heat_pump_bank.dck"), 0) << readFile(folder / "heat_pump_bank.LST");
  const std::string listing = readFile(folder / "heat_pump_bank.LST");
  EXPECT_NE(listing.find("192 of 192 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  const auto rows = readColumns(folder / "heat_pump_bank.out").rows;
  ASSERT_EQ(rows.size(), 49u);
  int heatingHours = 0, coolingHours = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << "hour " << r.at("TIME"));
    const double n = r.at("running"), ms = r.at("msrc"), ml = r.at("mload");
    const double toLoad = r.at("to_load"), power = r.at("power");
    if (r.at("heat") == 0 && r.at("cool") == 0) {
      EXPECT_EQ(toLoad, 0.0);
      EXPECT_EQ(power, 0.0);
      EXPECT_EQ(r.at("Tsrc_out"), r.at("Tsrc"));
      EXPECT_EQ(r.at("Tload_out"), r.at("Tload"));
      continue;
    }
    const bool heating = r.at("heat") == 1;
    (heating ? heatingHours : coolingHours)++;
    const double Fs = ms / 3.6 / 1000 / n / 0.5, Fl = ml / 3.6 / 1000 / n / 0.42;
    const Ratios y = heating ? heatingRatios(r.at("Tsrc"), r.at("Tload"), Fs, Fl)
                             : coolingRatios(r.at("Tsrc"), r.at("Tload"), Fs, Fl);
    const double capacity = y.capacity * (heating ? 30000 : 25000) * n;
    EXPECT_NEAR(std::abs(toLoad), capacity, 1e-9 * capacity);
    EXPECT_NEAR(power, y.power * (heating ? 7500 : 6000) * n, 1e-9 * capacity);
    EXPECT_NEAR(r.at("COP"), capacity / power, 1e-9);
    // Heat to the load is heat from the source plus the power, in both modes.
    EXPECT_NEAR(toLoad, r.at("from_source") + power, 1e-9 * capacity);
    EXPECT_NEAR(ml * 4.19 * (r.at("Tload_out") - r.at("Tload")), toLoad, 1e-9 * capacity);
    EXPECT_NEAR(ms * 4.19 * (r.at("Tsrc") - r.at("Tsrc_out")), r.at("from_source"), 1e-9 * capacity);
  }
  EXPECT_EQ(heatingHours, 15);
  EXPECT_EQ(coolingHours, 15);
}

}  // namespace ZOQ_UNITY_ID
