// MOISTAIRPROPERTIES against psychrometric values of handbook tables and worked examples at 1 atm.
// Slots: 1 pressure (atm), 2 dry bulb, 3 wet bulb, 4 relative humidity, 5 dew point, 6 humidity
// ratio, 7 enthalpy, 8 specific volume, 9 density. Mode 2 takes the relative humidity, mode 4 the
// humidity ratio.
#include <array>
#include <cmath>

#include "kernel_test_support.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

using Psy = std::array<double, 9>;

// The fields follow slots 2 to 9 in order; the pressure is left out because expectState requires 1
// atm for each state.
struct Known {
  double dryBulb, wetBulb, relativeHumidity, dewPoint, humidityRatio, enthalpy, specificVolume, density;
};

// 40 C dry bulb and 20 C wet bulb (a handbook example); 20 C at 50 %; 25 C and -10 C saturated.
const Known kStates[] = {
    {40.0, 20.0, 0.140, 7.45, 0.00640, 56.7, 0.8962, 1.1230},
    {20.0, 13.8, 0.500, 9.3, 0.00726, 38.55, 0.8402, 1.1989},
    {25.0, 25.0, 1.000, 25.0, 0.02008, 76.3, 0.8710, 1.1711},
    {-10.0, -10.0, 1.000, -10.0, 0.00160, -6.09, 0.7469, 1.3410},
};

// The array is both input and output: the caller fills the slots its mode reads, and the routine
// completes the rest. The status starts at -7, so a call that left it unwritten would fail the
// exact checks for 0, 1 or 2.
zoq_int moistAir(zoq_int mode, Psy& psy) {
  const zoq_int unit = 1, type = 901, units = 1, option = 0, option2 = 0;
  zoq_int status = -7;
  MOISTAIRPROPERTIES(&unit, &type, &units, &mode, &option, psy.data(), &option2, &status);
  return status;
}

// Indexes here count from 0, so psy[5] is slot 6, the humidity ratio. The tolerances are absolute
// and allow for the rounding of the table values.
void expectState(const Psy& psy, const Known& k, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_NEAR(psy[0], 1.0, 1e-12);
  EXPECT_NEAR(psy[1], k.dryBulb, 0.05);
  EXPECT_NEAR(psy[2], k.wetBulb, 0.1);
  EXPECT_NEAR(psy[3], k.relativeHumidity, 0.002);
  EXPECT_NEAR(psy[4], k.dewPoint, 0.15);
  EXPECT_NEAR(psy[5], k.humidityRatio, 0.00004);
  EXPECT_NEAR(psy[6], k.enthalpy, 0.15);
  EXPECT_NEAR(psy[7], k.specificVolume, 0.001);
  EXPECT_NEAR(psy[8], k.density, 0.002);
}

// Four states times five pairs of given values make 20 calls. Each starts from a zeroed array
// holding just the pressure and its two inputs, so a slot that is not computed stays 0 instead of
// keeping an earlier result.
TEST(MoistAir, EveryModeReachesTheKnownState) {
  testkit::Harness h(0, 1, 1);
  for (const Known& k : kStates) {
    const std::string state = std::to_string(k.dryBulb) + " C";
    struct Given {
      zoq_int mode;
      std::vector<std::pair<int, double>> slots;
    };
    // The slot numbers in these pairs count from 0 as well: {3, ...} is the relative humidity.
    // Besides modes 2 and 4, mode 5 takes dry bulb and enthalpy, 7 humidity ratio and enthalpy,
    // and 8 relative humidity and enthalpy.
    for (const Given& g : {Given{2, {{1, k.dryBulb}, {3, k.relativeHumidity}}},
                           Given{4, {{1, k.dryBulb}, {5, k.humidityRatio}}},
                           Given{5, {{1, k.dryBulb}, {6, k.enthalpy}}},
                           Given{7, {{5, k.humidityRatio}, {6, k.enthalpy}}},
                           Given{8, {{3, k.relativeHumidity}, {6, k.enthalpy}}}}) {
      Psy psy{};
      psy[0] = 1.0;
      for (auto [slot, value] : g.slots) psy[slot] = value;
      const zoq_int status = moistAir(g.mode, psy);
      // A status of 1 is accepted, since the rounded inputs of a saturated state can lie just
      // beyond saturation.
      EXPECT_LE(status, 1);
      expectState(psy, k, state + ", mode " + std::to_string(g.mode));
    }
  }
  EXPECT_FALSE(h.errorFound());
}

// A relative humidity of 1.3 at 25 C is cut to 1, which gives the humidity ratio 0.02008 of the
// saturated 25 C row above. The ordinary call after it returns 0: the status belongs to the single
// call.
TEST(MoistAir, BeyondSaturationIsBroughtToSaturation) {
  testkit::Harness h(0, 1, 1);
  Psy psy{1.0, 25.0, 0, 1.3};
  EXPECT_EQ(moistAir(2, psy), 1);
  EXPECT_NEAR(psy[3], 1.0, 1e-9);
  EXPECT_NEAR(psy[5], 0.02008, 0.00004);
  psy = {1.0, 20.0, 0, 0.5};
  EXPECT_EQ(moistAir(2, psy), 0);
}

TEST(MoistAir, AnUnknownModeOrNoPressureIsFatal) {
  testkit::Harness h(0, 1, 1);
  Psy psy{1.0, 20.0, 0, 0.5};
  EXPECT_EQ(moistAir(3, psy), 2);
  psy = {0.0, 20.0, 0, 0.5};
  EXPECT_EQ(moistAir(2, psy), 2);
  // NaN compares false with everything, so a plain test for a pressure at or below 0 would let it
  // through.
  psy = {std::nan(""), 20.0, 0, 0.5};
  EXPECT_EQ(moistAir(2, psy), 2);
  ASSERT_EQ(h.messages().size(), 3u);
  EXPECT_NE(h.messages()[0].text.find("mode 3 is not known"), std::string::npos);
  EXPECT_NE(h.messages()[1].text.find("is not above 0"), std::string::npos);
  // No unit is being called here; the unit and type are the ones moistAir passes.
  EXPECT_EQ(h.messages()[0].unit, 1);
  EXPECT_EQ(h.messages()[0].type, 901);
  EXPECT_TRUE(ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
