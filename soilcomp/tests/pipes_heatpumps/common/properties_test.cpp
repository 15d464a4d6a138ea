// Property, radiation, latent-heat and pressure-drop routines against values from outside the fits.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "pipes_heatpumps/common/air_properties.h"
#include "pipes_heatpumps/common/fluid_properties.h"
#include "pipes_heatpumps/common/latent_heat.h"
#include "pipes_heatpumps/common/pipe_pressure_drop.h"
#include "pipes_heatpumps/common/radiation.h"

namespace ZOQ_UNITY_ID {

using namespace soilcomp;

void expectWithin(double value, double reference, double fraction, const char* what) {
  EXPECT_NEAR(value, reference, fraction * std::abs(reference)) << what;
}

TEST(AirProperties, DryAirAt300KelvinAndOneAtmosphere) {
  const AirProperties air = AIR_PROPERTIES(300, 101.325);
  const double idealGasVolume = 287.05 * 300 / 101325;  // R T / P
  expectWithin(air.specificVolume, idealGasVolume, 0.03, "specific volume");
  expectWithin(air.viscosity, 1.85e-5, 0.03, "viscosity");
  expectWithin(air.prandtl, 0.715, 0.03, "Prandtl number");
  expectWithin(air.conductivity, 0.0261, 0.03, "conductivity");
  expectWithin(air.specificHeat, 1.007, 0.03, "specific heat");
}

TEST(AirProperties, SpecificHeatSwitchesFitsAbove400Kelvin) {
  const auto lower = [](double T) { return 0.81764 + 0.0017855 * T - 5.6517e-06 * T * T + 6.0054e-09 * T * T * T; };
  const auto upper = [](double T) { return 1.0027 - 0.00017196 * T + 5.8549e-07 * T * T - 2.7594e-10 * T * T * T; };
  EXPECT_NEAR(AIR_PROPERTIES(400, 101.325).specificHeat, lower(400), 1e-12);
  EXPECT_NEAR(AIR_PROPERTIES(400.001, 101.325).specificHeat, upper(400.001), 1e-12);
  // The two fits nearly meet there, so the switch is no jump a model would notice.
  EXPECT_NEAR(lower(400), upper(400), 0.01);
}

TEST(FluidProperties, WaterAt20Celsius) {
  const auto water = FLUID_PROPERTIES(kFluidWater, 20, 0);
  ASSERT_TRUE(water);
  expectWithin(water->specificHeat, 4.182, 0.02, "specific heat");
  expectWithin(water->density, 998.2, 0.01, "density");
  expectWithin(water->viscosity, 1.002e-3 * 3600, 0.05, "viscosity in kg/m h");
  expectWithin(water->conductivity, 0.598 * 3.6, 0.03, "conductivity in kJ/h m K");
}

TEST(FluidProperties, MixturesAtNoConcentrationAreNearWaterAndThickenWithIt) {
  const auto water = *FLUID_PROPERTIES(kFluidWater, 20, 0);
  for (int kind : {kFluidFirstMixture, kFluidSecondMixture}) {
    const auto pure = FLUID_PROPERTIES(kind, 20, 0);
    const auto mixed = FLUID_PROPERTIES(kind, 20, 30);
    ASSERT_TRUE(pure && mixed);
    expectWithin(pure->specificHeat, water.specificHeat, 0.05, "specific heat");
    expectWithin(pure->density, water.density, 0.02, "density");
    expectWithin(pure->conductivity, water.conductivity, 0.1, "conductivity");
    EXPECT_LT(mixed->specificHeat, pure->specificHeat) << kind;
    EXPECT_GT(mixed->density, pure->density) << kind;
    EXPECT_GT(mixed->viscosity, pure->viscosity) << kind;
  }
}

TEST(FluidProperties, AnUnknownKindGivesNothing) {
  EXPECT_FALSE(FLUID_PROPERTIES(4, 20, 0));
  EXPECT_FALSE(FLUID_PROPERTIES(0, 20, 0));
  EXPECT_FALSE(FLUID_PROPERTIES_SP(4, 20, 0));
}

TEST(FluidProperties, SinglePrecisionAgreesToFloatAccuracy) {
  for (int kind : {kFluidWater, kFluidFirstMixture, kFluidSecondMixture}) {
    for (double t : {-10.0, 5.0, 40.0}) {
      const auto d = *FLUID_PROPERTIES(kind, t, 25);
      const auto f = *FLUID_PROPERTIES_SP(kind, static_cast<float>(t), 25.0f);
      expectWithin(f.specificHeat, d.specificHeat, 1e-4, "specific heat");
      expectWithin(f.density, d.density, 1e-5, "density");
      expectWithin(f.conductivity, d.conductivity, 1e-3, "conductivity");
      // ln(viscosity) is a difference of large terms for the second mixture: float keeps less of it.
      expectWithin(f.viscosity, d.viscosity, 2e-2, "viscosity");
    }
  }
}

TEST(LatentHeat, KnownValuesAndTheRangeClamp) {
  struct Case {
    double celsius;
    double expected;
    int clamped;
    double celsiusAfter;
  };
  const double at300 = 2505.03 - 2.63922 * 300 + 0.00394873 * 300 * 300 - 2.42865e-05 * 300 * 300 * 300;
  const double atMinus164 = 2834.27 - 0.240108 * -164 - 0.00354147 * 164 * 164;
  const std::vector<Case> cases = {
      {100, 2256.0, 0, 100},  {0, 2505.03, 0, 0},        {-200, atMinus164, 1, -164},
      {-164, atMinus164, 0, -164}, {300, at300, 0, 300}, {350, at300, 1, 300},
  };
  for (const Case& c : cases) {
    double t = c.celsius;
    int flag = -1;
    const double hfg = HFG_WATER(t, flag);
    EXPECT_NEAR(hfg, c.expected, c.celsius == 100 ? 2.0 : 1e-9) << c.celsius;
    EXPECT_EQ(flag, c.clamped) << c.celsius;
    EXPECT_EQ(t, c.celsiusAfter) << c.celsius;
  }
}

TEST(Radiation, LinearisedCoefficientMatchesTheFourthPowerLaw) {
  // q = e sigma (T1^4 - T2^4) = h (T1 - T2) exactly for the linearised coefficient.
  const double t1 = 60, t2 = -5, e = 0.9;
  const double T1 = t1 + 273.15, T2 = t2 + 273.15;
  const double q = e * kRadiationConstant * (std::pow(T1, 4) - std::pow(T2, 4));
  EXPECT_NEAR(H_RADIATION(t1, t2, e) * (t1 - t2), q, 1e-9 * q);
  EXPECT_DOUBLE_EQ(H_RADIATION(t1, t2, e), H_RADIATION(t2, t1, e));
  // 5.670e-8 W/m2 K4 is 2.0412e-7 kJ/h m2 K4.
  EXPECT_NEAR(kRadiationConstant, 5.670e-8 * 3.6, 1e-11);
  EXPECT_NEAR(H_RADIATE(60.0f, -5.0f, 0.9f), H_RADIATION(t1, t2, e), 1e-5 * H_RADIATION(t1, t2, e));
}

// The coefficient is the product emissivity x constant x (T1 + T2) x (T1^2 + T2^2), taken from
// left to right: grouped otherwise it differs in the last bit for about half of all temperatures,
// and the surface balances that iterate on it follow those bits.
TEST(Radiation, CoefficientIsTheProductInItsOwnOrder) {
  struct Case {
    double t1, t2, e;
  };
  for (const Case& c : {Case{-30, -30, 0.9}, Case{20, -10, 0.85}, Case{-5, 10, 0.9}, Case{15, 25, 0.7}}) {
    const double T1 = c.t1 + 273.15, T2 = c.t2 + 273.15;
    const double product = c.e * 2.0412e-07 * (T1 + T2) * (T1 * T1 + T2 * T2);
    EXPECT_EQ(H_RADIATION(c.t1, c.t2, c.e), product) << c.t1 << " " << c.t2 << " " << c.e;
  }
}

TEST(Radiation, GreySurfaces) {
  const double black = H_RADIATION(30, 10, 1);
  struct Case {
    double e1, e2, expected;
  };
  const std::vector<Case> cases = {
      {1, 1, black},       {0, 0, 0},           {0.8, 0, 0.8 * black},
      {0, 0.6, 0.6 * black}, {-1, 0.6, 0.6 * black}, {0.8, 0.6, black / (1 / 0.8 + 1 / 0.6 - 1)},
  };
  for (const Case& c : cases) EXPECT_NEAR(H_RAD_GRAY(30, 10, c.e1, c.e2), c.expected, 1e-12) << c.e1 << " " << c.e2;
}

TEST(PipePressureDrop, LaminarFlowIsHagenPoiseuille) {
  const PipeFlow flow{.density = 1000, .viscosity = 3.6, .massFlow = 20, .insideDiameter = 0.02, .length = 50};
  const double mu = flow.viscosity / 3600;                  // Pa s
  const double q = flow.massFlow / 3600 / flow.density;     // m3/s
  const double pascal = 128 * mu * flow.length * q / (std::numbers::pi * std::pow(flow.insideDiameter, 4));
  ASSERT_LT(4 * flow.massFlow / (std::numbers::pi * flow.insideDiameter * flow.viscosity), 2300);
  EXPECT_NEAR(PIPE_PRESSURE_DROP(flow), pascal / 1000, 1e-9 * pascal);
}

TEST(PipePressureDrop, FrictionFactorByRegime) {
  const double d = 0.05, mu = 3.6;
  const auto flowAt = [&](double reynolds, double roughness) {
    return PipeFlow{.density = 1000, .viscosity = mu, .massFlow = reynolds * std::numbers::pi * d * mu / 4,
                    .insideDiameter = d, .length = 10, .roughness = roughness};
  };
  EXPECT_EQ(frictionFactor(flowAt(0, 0)), 0);
  EXPECT_EQ(PIPE_PRESSURE_DROP(flowAt(0, 0)), 0);
  EXPECT_NEAR(frictionFactor(flowAt(2299.9, 0)), 64 / 2299.9, 1e-9);
  // Smooth pipe at Re 1e5: the Colebrook factor is 0.01799; the search stops at the first step past it.
  const double smooth = frictionFactor(flowAt(1e5, 0));
  EXPECT_GE(smooth, 0.01799);
  EXPECT_LE(smooth, 0.01799 + 0.0001 + 1e-9);
  // A roughness far beyond the diameter keeps the residual positive: the search ends just above 1.
  const double rough = frictionFactor(flowAt(1e5, 10 * d));
  EXPECT_GT(rough, 1.0);
  EXPECT_LT(rough, 1.0 + 0.0002);
}

}  // namespace ZOQ_UNITY_ID
