// The water-to-air heat pump's computation: its states at rest, the energy identity of each mode,
// the performance that the data files give, the outlet air's limits and the failures that end a
// call without outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "water_air_fixture.h"

namespace ZOQ_UNITY_ID {

using namespace water_air_test;

// These repeat entries 17 to 20 of the fixture's default Deck, in kJ/h. A change to the deck's
// defaults must be made here too, or the power and heat sums below no longer hold.
constexpr double kBlower = 1000, kController = 200, kStage1 = 5000, kStage2 = 8000;

// out12 is always out10 - out11, and no output is anything but a number.
void expectConsistent(const std::vector<double>& o) {
  EXPECT_DOUBLE_EQ(out(o, kLatentToAir), out(o, kTotalToAir) - out(o, kSensibleToAir));
  for (double v : o) EXPECT_TRUE(std::isfinite(v));
  // EER is COP in other units, tied to it by the fixed factor 3.414, so a COP of 4 gives 13.656.
  EXPECT_DOUBLE_EQ(out(o, kEER), 3.414 * out(o, kCOP));
  EXPECT_EQ(out(o, kMoistureTemperature), out(o, kAirOut));
}

TEST(WaterAirHeatPumpModel, AtRestTheReturnAirPassesAndEveryRateIsZero) {
  struct Case {
    const char* what;
    // Pairs of 1-based input index and value, laid over the defaults of Inputs. An empty list
    // leaves the control signals at 0.
    std::vector<std::pair<int, double>> set;
  };
  const std::vector<Case> cases = {
      {"all off", {}},
      {"signals below their thresholds", {{15, 0.1}, {16, 0.2}, {19, 0.1}, {17, 0.2}, {18, 0.2}}},
      {"cooling without liquid flow", {{15, 1}, {2, 0}}},
      {"heating without liquid flow", {{16, 1}, {2, 0}}},
  };
  for (const Case& c : cases) {
    Unit u;
    ASSERT_TRUE(u.h.initialize());
    Inputs in;
    // A damper drop and a dhw flow that differ from their defaults of 0, so that passing them
    // through can be told from leaving the outputs at zero. The case's own settings are applied
    // afterwards and would win over both.
    in[7] = 0.03;
    in[14] = 200;
    for (auto [index, value] : c.set) in[index] = value;
    const auto& o = u.run(in);
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(u.h.messages().empty());
    EXPECT_EQ(out(o, kLiquidOut), in[1]);
    EXPECT_EQ(out(o, kAirPressure), 1.0 - 0.03);
    EXPECT_NEAR(out(o, kAirOut), in[3], 1e-9);
    EXPECT_NEAR(out(o, kAirHumidity), in[4], 1e-12);
    EXPECT_EQ(out(o, kAirFlow), 0.0);
    EXPECT_EQ(out(o, kDhwOut), in[13]);
    EXPECT_EQ(out(o, kDhwFlow), in[14]);
    for (Output k : {kTotalToAir, kSensibleToAir, kLatentToAir, kToLiquid, kToDhw, kCompressor, kTotalPower, kCOP,
                     kEER, kAuxiliary, kMoistureRemoved, kPowerHeating, kPowerOther, kHeatHeating, kHeatOther}) {
      EXPECT_EQ(out(o, k), 0.0) << k;
    }
  }
}

struct ModeCase {
  const char* what;
  std::vector<std::pair<int, double>> set;
  // Selects which energy balance the case is checked against. FanOnly also covers the heater
  // stages running without the compressor.
  enum Mode { Cooling, Heating, FanOnly } mode;
  double auxiliary;  // heater power expected
};

// The balances are taken from the outputs themselves, so they hold whatever the capacity, the
// fresh air fraction or the desuperheater's share. Only the blower, controller and heater powers
// come in as known numbers.
TEST(WaterAirHeatPumpModel, EnergyIdentityOfEachMode) {
  // The stage signals show two separate thresholds. At 0.3 each neither heater comes on, but their
  // sum of 0.6 starts the blower; at 0.2 each, in the test at rest, the sum of 0.4 starts nothing.
  // A signal of exactly 0.5 switches its heater on.
  const std::vector<ModeCase> cases = {
      {"cooling", {{15, 1}}, ModeCase::Cooling, 0},
      {"cooling with the desuperheater", {{15, 1}, {14, 300}}, ModeCase::Cooling, 0},
      {"cooling wins over heating, heaters ignored", {{15, 1}, {16, 1}, {17, 1}, {18, 1}, {14, 300}},
       ModeCase::Cooling, 0},
      {"cooling at part capacity", {{15, 1}, {26, 0.6}, {25, 0.7}, {20, 0.5}}, ModeCase::Cooling, 0},
      {"heating", {{16, 1}, {3, 18}}, ModeCase::Heating, 0},
      {"heating with the desuperheater", {{16, 1}, {14, 250}, {3, 18}}, ModeCase::Heating, 0},
      {"heating with stage 1", {{16, 1}, {17, 1}, {14, 100}}, ModeCase::Heating, kStage1},
      {"heating with both stages", {{16, 1}, {17, 0.5}, {18, 0.5}}, ModeCase::Heating, kStage1 + kStage2},
      {"blower only", {{19, 1}}, ModeCase::FanOnly, 0},
      {"stage signals adding up to 0.5: blower and controller heat only", {{17, 0.3}, {18, 0.3}}, ModeCase::FanOnly, 0},
      {"stage 2 without the compressor", {{18, 1}}, ModeCase::FanOnly, kStage2},
      {"all fresh air", {{19, 1}, {20, 1}, {11, 0.95}}, ModeCase::FanOnly, 0},
  };
  for (const ModeCase& c : cases) {
    Unit u;
    ASSERT_TRUE(u.h.initialize());
    Inputs in;
    for (auto [index, value] : c.set) in[index] = value;
    const auto& o = u.run(in);
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(u.h.messages().empty());
    expectConsistent(o);
    // One millionth of the rated heating capacity, 0.04 kJ/h. The balances add rates of tens of
    // thousands, so an exact comparison would fail on rounding.
    const double tolerance = 1e-6 * 40000;
    EXPECT_GT(out(o, kAirFlow), 0);
    EXPECT_EQ(out(o, kAuxiliary), c.auxiliary);
    // The liquid's and the dhw's rates are what their flows carry.
    EXPECT_NEAR(out(o, kToLiquid), in[2] * 4.19 * (out(o, kLiquidOut) - in[1]), 1e-9);
    // The dhw balance divides by its flow when solved for the outlet temperature. With no flow
    // there is nothing to heat, so the rate must be exactly zero and the inlet temperature must
    // pass unchanged.
    if (in[14] > 0) {
      EXPECT_NEAR(out(o, kToDhw), in[14] * 4.19 * (out(o, kDhwOut) - in[13]), 1e-9);
    } else {
      EXPECT_EQ(out(o, kToDhw), 0.0);
      EXPECT_EQ(out(o, kDhwOut), in[13]);
    }
    const double total = out(o, kTotalPower);
    // The compressor is what remains of the file's power after blower and controller. In the plain
    // cooling case that is 9000 - 1000 - 200 = 7800, and the total comes back to 9000.
    EXPECT_DOUBLE_EQ(total, out(o, kCompressor) + kBlower + kController + c.auxiliary);
    switch (c.mode) {
      case ModeCase::Cooling:
        EXPECT_LT(out(o, kTotalToAir), 0);
        EXPECT_LT(out(o, kAirOut), 24);
        // Heat out of the air, into the liquid and the dhw: compressor and blower power added.
        EXPECT_NEAR(out(o, kTotalToAir) + out(o, kToLiquid) + out(o, kToDhw), out(o, kCompressor) + kBlower, tolerance);
        // The controller's power counts in the coefficient but not in the heat balance above.
        // Plain cooling gives 36000 / (7800 + 1000 + 200) = 4, while the liquid receives 36000 +
        // 7800 + 1000 = 44800.
        EXPECT_NEAR(out(o, kCOP), -out(o, kTotalToAir) / (out(o, kCompressor) + kBlower + kController), 1e-9);
        EXPECT_EQ(out(o, kPowerOther), total);
        EXPECT_EQ(out(o, kHeatOther), out(o, kTotalToAir));
        break;
      // Heat now comes out of the liquid, so its rate is negative. In the plain case 40000 to the
      // air less 30200 from the liquid leaves 9800, the compressor's 8800 and the blower's 1000.
      case ModeCase::Heating:
        EXPECT_GT(out(o, kTotalToAir), 0);
        EXPECT_LT(out(o, kToLiquid), 0);
        EXPECT_NEAR(out(o, kTotalToAir) + out(o, kToLiquid) + out(o, kToDhw),
                    out(o, kCompressor) + kBlower + c.auxiliary, tolerance);
        EXPECT_NEAR(out(o, kCOP), out(o, kTotalToAir) / total, 1e-9);
        break;
      case ModeCase::FanOnly:
        EXPECT_EQ(out(o, kCompressor), 0.0);
        EXPECT_EQ(out(o, kLiquidOut), in[1]);
        // Without the compressor the controller's power also ends up in the air, unlike in the
        // other two modes: 1000 + 200 = 1200 for the blower alone, 9200 with stage 2.
        EXPECT_NEAR(out(o, kTotalToAir), kBlower + kController + c.auxiliary, tolerance);
        break;
    }
    // Blower operation is booked with heating, so the outputs for other operation stay zero.
    // Neither mode removes moisture: the humidity is the plain mix, by default 0.8 * 0.009 + 0.2 *
    // 0.012 = 0.0096.
    if (c.mode != ModeCase::Cooling) {
      EXPECT_EQ(out(o, kPowerHeating), total);
      EXPECT_EQ(out(o, kHeatHeating), out(o, kTotalToAir));
      EXPECT_EQ(out(o, kPowerOther) + out(o, kHeatOther), 0.0);
      EXPECT_NEAR(out(o, kAirHumidity), (1 - in[20]) * in[4] + in[20] * in[9], 1e-12);
      EXPECT_NEAR(out(o, kMoistureRemoved), 0, 1e-9);
    }
  }
}

// The return air stands at 1.0 and the fresh air at 0.97 - 0.01 = 0.96 after its damper. The
// smaller one counts even though input 29 then takes off another 0.02, giving 0.94.
TEST(WaterAirHeatPumpModel, AllFreshAirMixesAtTheSmallerPressure) {
  Unit u;
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[19] = 1;
  in[20] = 1;
  in[11] = 0.97;
  in[12] = 0.01;
  in[29] = -0.02;
  const auto& o = u.run(in);
  EXPECT_NEAR(out(o, kAirPressure), 0.96 - 0.02, 1e-12);
  EXPECT_NEAR(out(o, kAirHumidity), in[9], 1e-12);
  // The blower's and controller's heat lifts the outlet above the fresh air's temperature.
  EXPECT_GT(out(o, kAirOut), in[8]);
}

TEST(WaterAirHeatPumpModel, RatedPerformanceWithIdentityFiles) {
  // Unit ratios everywhere: the rated values scaled by the fractions.
  Unit u;
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[15] = 1;
  // Power and capacity get different fractions so that exchanging them would show: 9000 * 0.8 -
  // 1200 = 6000 for the compressor, 36000 * 0.9 = 32400 for the total.
  in[25] = 0.8;
  in[26] = 0.9;
  const auto& cooling = u.run(in);
  EXPECT_NEAR(out(cooling, kTotalToAir), -36000 * 0.9, 1e-6);
  EXPECT_NEAR(out(cooling, kSensibleToAir), -27000 * 0.9, 1e-6);
  EXPECT_NEAR(out(cooling, kLatentToAir), -9000 * 0.9, 1e-6);
  EXPECT_NEAR(out(cooling, kCompressor), 9000 * 0.8 - kBlower - kController, 1e-9);
  Inputs heat;
  heat[16] = 1;
  heat[27] = 0.5;
  heat[28] = 0.75;
  // run returns a reference and not a copy, so the cooling figures are all checked before the unit
  // runs again.
  const auto& heating = u.run(heat);
  EXPECT_NEAR(out(heating, kTotalToAir), 40000 * 0.75, 1e-6);
  EXPECT_NEAR(out(heating, kCompressor), 10000 * 0.5 - kBlower - kController, 1e-9);
}

// The return air's wet bulb as the kernel's moist-air routine gives it from its humidity ratio.
double returnAirWetBulb(Inputs in) {
  std::array<double, 9> psy{};
  psy[0] = in[6] - in[7];
  psy[1] = in[3];
  psy[5] = in[4];
  const zoq_int unit = 1, type = kType, units = 1, mode = 4, option = 0, option2 = 2;
  zoq_int status = 0;
  MOISTAIRPROPERTIES(&unit, &type, &units, &mode, &option, psy.data(), &option2, &status);
  return psy[2];
}

// Capacity ratios stay at 1 and only the power ratio varies, so the compressor power alone tells
// which arguments arrived. The weights differ per argument, so swapped flow ratios would change
// the result.
TEST(WaterAirHeatPumpModel, LookupsAreAskedAtTheirArguments) {
  // Linear files whose power ratio reveals the arguments the lookup was given.
  const auto linear3 = [](const std::vector<double>& x) {
    return std::vector<double>{1, 1, 0.5 + 0.01 * x[0] + 0.2 * x[1] + 0.1 * x[2]};
  };
  const auto linear2 = [](const std::vector<double>& x) {
    return std::vector<double>{1, 0.5 + 0.01 * x[0] + 0.2 * x[1] + 0.1 * x[2]};
  };
  Deck deck;
  deck[21] = 400;  // air flow ratio 0.8
  // 1500 kg/h at 1000 kg/m3 is 0.4167 l/s, and over the rated 0.5 l/s that is 0.8333. At 22
  // degrees the cooling power ratio is 0.5 + 0.22 + 0.1667 + 0.08 = 0.9667, so the compressor
  // takes 8700 - 1200 = 7500.
  const double liquidRatio = 1500 / 3.6 / 1000 / 0.5, airRatio = 0.8;
  Inputs in;
  in[1] = 22;
  in[2] = 1500;
  in[20] = 0;  // the mixed air is the return air
  {
    DataFiles files;
    files.coolingPerformance = linear3;
    Unit u(deck, files);
    ASSERT_TRUE(u.h.initialize());
    in[15] = 1;
    const auto& o = u.run(in);
    EXPECT_NEAR(out(o, kCompressor), 9000 * linear3({22, liquidRatio, airRatio})[2] - kBlower - kController, 1e-9);
  }
  {
    DataFiles files;
    files.heatingPerformance = linear2;
    Unit u(deck, files);
    ASSERT_TRUE(u.h.initialize());
    in[15] = 0;
    in[16] = 1;
    // The heating file's temperature axis ends at 20, so the 22 degrees used for cooling would
    // fall outside the grid.
    in[1] = 5;
    const auto& o = u.run(in);
    EXPECT_NEAR(out(o, kCompressor), 10000 * linear2({5, liquidRatio, airRatio})[1] - kBlower - kController, 1e-9);
  }
  {
    // The corrections against the mixed air's wet and dry bulb: here the return air's.
    DataFiles files;
    files.coolingCorrection = [](const std::vector<double>& x) {
      return std::vector<double>{1, 1, 0.5 + 0.01 * x[0] + 0.02 * x[1]};
    };
    files.heatingCorrection = [](const std::vector<double>& x) { return std::vector<double>{1, 0.5 + 0.03 * x[0]}; };
    // The liquid temperature is still 5 from the block before, below the cooling file's axis. That
    // does not matter here, because both performance files are constant.
    Unit u(deck, files);
    ASSERT_TRUE(u.h.initialize());
    const double wetBulb = returnAirWetBulb(in);
    ASSERT_LT(wetBulb, 20);  // well apart from the dry bulb, so that a swap would show
    in[15] = 1;
    in[16] = 0;
    EXPECT_NEAR(out(u.run(in), kCompressor), 9000 * (0.5 + 0.01 * wetBulb + 0.02 * 24) - kBlower - kController, 1e-4);
    in[15] = 0;
    in[16] = 1;
    EXPECT_NEAR(out(u.run(in), kCompressor), 10000 * (0.5 + 0.03 * 24) - kBlower - kController, 1e-6);
  }
}

TEST(WaterAirHeatPumpModel, CoolingBelowSaturationFollowsTheSaturationLine) {
  Deck deck;
  // Together with the more humid return air set below, this sensible rate would carry the outlet
  // past its dew point, although the total of 36000 still exceeds it.
  deck[23] = 34000;  // so much sensible cooling that the outlet would lie beyond saturation
  Unit u(deck);
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[15] = 1;
  in[4] = 0.012;
  const auto& o = u.run(in);
  ASSERT_TRUE(u.h.messages().empty());
  expectConsistent(o);
  EXPECT_GE(out(o, kAirRH), 99.9);
  // The total is kept; the sensible follows from the saturated outlet.
  EXPECT_NEAR(out(o, kTotalToAir), -36000, 1e-6);
  // The sensible rate is negative in cooling, so a greater value means less sensible cooling than
  // the 34000 asked for. The rest of the unchanged total becomes latent.
  EXPECT_GT(out(o, kSensibleToAir), -34000);
  EXPECT_GT(out(o, kMoistureRemoved), 0);
}

TEST(WaterAirHeatPumpModel, SensibleAboveTotalIsLoweredAndTheOutletKeepsTheMixedHumidity) {
  // A small total, all of it sensible after the lowering, leaves the outlet above its dew point.
  DataFiles files;
  // The total falls to 0.2 * 36000 = 7200 while the sensible rate doubles to 54000, so the
  // sensible rate has to be lowered to the total.
  files.coolingCorrection = [](const std::vector<double>&) { return std::vector<double>{0.2, 2, 1}; };
  Unit u({}, files);
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[15] = 1;
  // Without fresh air the mixed humidity is exactly input 4, which lets the outlet be compared for
  // equality.
  in[20] = 0;
  const auto& o = u.run(in);
  ASSERT_TRUE(u.h.messages().empty());
  expectConsistent(o);
  // All the cooling is sensible: the outlet would come out wetter than the mixed air without the limit.
  EXPECT_EQ(out(o, kAirHumidity), in[4]);
  EXPECT_EQ(out(o, kMoistureRemoved), 0.0);
  EXPECT_NEAR(out(o, kTotalToAir), -0.2 * 36000, 1e-6);
  // The coefficient takes the total raised to the sensible rate where it fell below it.
  const double power = out(o, kCompressor) + kBlower + kController;
  EXPECT_NEAR(out(o, kCOP) * power, std::max(-out(o, kTotalToAir), -out(o, kSensibleToAir)), 1e-6);
}

// The heat to the dhw is UA times the difference between source and dhw inlet, 100 * (70 - 45) =
// 2500 in the first case. A source at 30 gives -1500: the dhw is cooled, and the rate is not cut
// off at zero.
TEST(WaterAirHeatPumpModel, Desuperheater) {
  struct Case {
    const char* what;
    double source, ua, dhwFlow;
    bool heating;
  };
  const std::vector<Case> cases = {
      {"cooling", 70, 100, 300, false},
      {"heating", 60, 100, 300, true},
      {"source below the dhw inlet", 30, 100, 300, false},
      {"limited to the heat rejected", 70, 1e6, 300, false},
      {"limited to the condenser heat", 60, 1e6, 300, true},
  };
  for (const Case& c : cases) {
    Unit u;
    ASSERT_TRUE(u.h.initialize());
    Inputs in;
    in[c.heating ? 16 : 15] = 1;
    in[c.heating ? 22 : 21] = c.source;
    in[c.heating ? 24 : 23] = c.ua;
    in[14] = c.dhwFlow;
    const auto& o = u.run(in);
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(u.h.messages().empty());
    const double unlimited = c.ua * (c.source - in[13]);
    const double Qd = out(o, kToDhw);
    if (c.ua < 1e3) {
      EXPECT_NEAR(Qd, unlimited, 1e-9);
    } else {
      // A UA of 1e6 asks for 25 million in cooling and 15 million in heating. The limits are the
      // 44800 rejected and the 39000 of the condenser, which is the 40000 to the air without the
      // blower's 1000.
      EXPECT_LT(Qd, unlimited);
      if (c.heating) {
        // All the condenser's heat goes to the dhw: the air gets the blower's alone.
        EXPECT_NEAR(out(o, kTotalToAir), kBlower, 1e-6);
      } else {
        // All the heat rejected goes to the dhw: the liquid leaves at its inlet.
        EXPECT_NEAR(out(o, kLiquidOut), in[1], 1e-12);
      }
    }
    EXPECT_NEAR(out(o, kDhwOut), in[13] + Qd / c.dhwFlow / 4.19, 1e-12);
  }
}

TEST(WaterAirHeatPumpModel, NoPowerDividesTheCoefficientByTheSmallestPower) {
  Deck deck;
  // The blower, the controller and the rated power's fraction must all be zero for the total power
  // to vanish. The coefficient then comes out finite, as 36000 / 0.0001.
  deck[17] = 0;
  deck[18] = 0;
  Unit u(deck);
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[15] = 1;
  in[25] = 0;
  const auto& o = u.run(in);
  EXPECT_EQ(out(o, kCompressor), 0.0);
  EXPECT_NEAR(out(o, kCOP), -out(o, kTotalToAir) / 0.0001, 1e-3);
}

TEST(WaterAirHeatPumpModel, AnOutletPressureOfZeroIsReportedAgainstInput29) {
  // The signals for cooling, heating and blower in turn, so the pressure check is shown to act in
  // each running mode.
  for (int mode : {15, 16, 19}) {
    Unit u;
    ASSERT_TRUE(u.h.initialize());
    const std::vector<double> before = u.h.outputs(1);
    Inputs in;
    in[mode] = 1;
    // Takes the pressure from 1.0 to exactly 0, so zero itself is refused and not only values
    // below it.
    in[29] = -1;
    u.run(in);
    ASSERT_EQ(u.h.messages().size(), 1u) << mode;
    const auto& m = u.h.messages()[0];
    EXPECT_EQ(m.subject, zoq::kernel::Message::Subject::Input);
    EXPECT_EQ(m.index, 29);
    EXPECT_EQ(m.text, "The pressure drop through the unit results in a negative outlet pressure.");
    EXPECT_EQ(u.h.outputs(1), before);
  }
}

TEST(WaterAirHeatPumpModel, ADataFileThatCannotBeReadIsFatalAndSetsNoOutput) {
  const std::string message =
      "The heat pump model was unable to correctly read from the supplied heat pump data files.  Please check the "
      "location and format of the required data files and re-run the simulation.";
  struct Case {
    const char* what;
    int control;
    int lu;  // the file spoilt
  };
  const std::vector<Case> cases = {
      {"cooling performance", 15, kCoolingLu},
      {"cooling correction", 15, kCoolingCorrectionLu},
      {"heating performance", 16, kHeatingLu},
      {"heating correction", 16, kHeatingCorrectionLu},
  };
  for (const Case& c : cases) {
    Unit u;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is assigned. Assigning it replaces the good file that the constructor gave this logical
    // unit; the other three stay readable.
    std::ofstream(u.folder / "spoilt.dat") << "1 2 x";
    u.h.assign(c.lu, u.folder / "spoilt.dat");
    // Initialization still succeeds with the spoilt file. The failure appears in the run, whose
    // control signal selects the mode that needs this file.
    ASSERT_TRUE(u.h.initialize());
    const std::vector<double> before = u.h.outputs(1);
    Inputs in;
    in[c.control] = 1;
    u.run(in);
    SCOPED_TRACE(c.what);
    ASSERT_EQ(u.h.messages().size(), 2u);  // the kernel's, then the model's
    EXPECT_EQ(u.h.messages()[1].text, message);
    EXPECT_EQ(u.h.messages()[1].severityWord, "FATAL");
    EXPECT_EQ(u.h.messages()[1].unit, 1);
    EXPECT_EQ(u.h.messages()[1].type, kType);
    EXPECT_EQ(u.h.outputs(1), before);
  }
}

// No control signal is set, so the unit is at rest and the return air's state reaches the outputs
// unaltered.
TEST(WaterAirHeatPumpModel, HumidityModeTwoTakesTheRelativeHumidity) {
  Deck deck;
  deck[1] = 2;
  Unit u(deck);
  ASSERT_TRUE(u.h.initialize());
  Inputs in;
  in[4] = 0.5;  // a humidity ratio the mode does not use
  in[5] = 40;
  const auto& o = u.run(in);
  ASSERT_TRUE(u.h.messages().empty());
  EXPECT_NEAR(out(o, kAirRH), 40, 1e-6);
  // At 24 degrees and 40 % the humidity ratio lies well under 0.02, whereas the unused 0.5 would
  // be far above it.
  EXPECT_LT(out(o, kAirHumidity), 0.02);
}

}  // namespace ZOQ_UNITY_ID
