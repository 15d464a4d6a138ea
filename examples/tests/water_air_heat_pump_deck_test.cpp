// The water-to-air heat pump example deck run by ZOQEXE as its own process: every printed hour
// closes the energy balance of the mode the controls chose.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "deck_run.h"

namespace ZOQ_UNITY_ID {

using namespace examples;

using Row = std::map<std::string, double>;

// Both in kJ/h. The heating and cooling balances add only the blower to the compressor column,
// while a blower-only hour must give the air both, 950 in all.
constexpr double kBlower = 800, kController = 150;

TEST(WaterAirHeatPumpDeck, TwoDaysOfHeatingBlowingAndCooling) {
  const fs::path folder = freshRunFolder(
      "water_air_heat_pump", {"water_air_heat_pump.dck", "water_air_heat_pump_cooling.dat",
                              "water_air_heat_pump_heating.dat", "water_air_heat_pump_cooling_correction.dat",
                              "water_air_heat_pump_heating_correction.dat"});
  ASSERT_EQ(runDeck(folder / "water_air_heat_pump.dck"), 0) << readFile(folder / "water_air_heat_pump.LST");
  const std::string listing = readFile(folder / "water_air_heat_pump.LST");
  EXPECT_NE(listing.find("288 of 288 time steps"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0 errors, 0 warnings."), std::string::npos) << listing;

  const auto rows = readColumns(folder / "water_air_heat_pump.out").rows;
  // The start row plus 48 hourly rows; 288 steps over 48 hours make six steps an hour. The loop
  // skips the start row.
  ASSERT_EQ(rows.size(), 49u);
  std::map<std::string, int> hours;
  const double tolerance = 0.05;  // kJ/h, against rates of some 40000
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << "hour " << r.at("TIME"));
    // Heat leaving the machine is positive, so toAir is negative when cooling, and its sum with
    // the streams' heat has to equal the electric power put in.
    const double toAir = r.at("to_air"), intoStreams = r.at("to_liquid") + r.at("to_dhw");
    EXPECT_DOUBLE_EQ(r.at("latent"), toAir - r.at("sensible"));
    // The order of the branches matters: the fan is looked at only when neither cooling nor
    // heating is on, so an hour counts as blower only when nothing else runs.
    if (r.at("cool") == 1) {
      ++hours["cooling"];
      EXPECT_LT(toAir, 0);
      // The bound is a weighted mean, 0.0072 + 0.0016 = 0.0088.
      EXPECT_LT(r.at("w_out"), 0.8 * 0.009 + 0.2 * 0.008);
      EXPECT_GT(r.at("Tliq_out"), r.at("Tliq"));
      EXPECT_NEAR(toAir + intoStreams, r.at("compressor") + kBlower, tolerance);
    } else if (r.at("heat") == 1) {
      // Hours with stage 1 get a key of their own, so the final counts also check how often the
      // controls called for it. The auxiliary column must then be exactly 4000, otherwise 0.
      ++hours[r.at("aux1") == 1 ? "heating with stage 1" : "heating"];
      EXPECT_GT(toAir, 0);
      EXPECT_LT(r.at("Tliq_out"), r.at("Tliq"));
      EXPECT_EQ(r.at("auxiliary"), r.at("aux1") * 4000);
      EXPECT_NEAR(toAir + intoStreams, r.at("compressor") + kBlower + r.at("auxiliary"), tolerance);
    } else if (r.at("fan") == 1) {
      ++hours["blower only"];
      EXPECT_EQ(r.at("compressor"), 0.0);
      EXPECT_NEAR(toAir, kBlower + kController, tolerance);
      EXPECT_EQ(r.at("Tliq_out"), r.at("Tliq"));
    } else {
      // At rest the outlets must repeat the inlets bit for bit, hence exact comparisons and no
      // tolerance.
      ++hours["rest"];
      EXPECT_EQ(toAir, 0.0);
      EXPECT_EQ(r.at("total_power"), 0.0);
      EXPECT_EQ(r.at("Tliq_out"), r.at("Tliq"));
      EXPECT_EQ(r.at("Tair_out"), r.at("Tret"));
    }
  }
  // The counts add up to the 48 hours checked. Comparing whole maps also fails when a mode is
  // missing.
  EXPECT_EQ(hours, (std::map<std::string, int>{
                       {"cooling", 14}, {"heating", 14}, {"heating with stage 1", 2}, {"blower only", 2}, {"rest", 16}}));
}

}  // namespace ZOQ_UNITY_ID
