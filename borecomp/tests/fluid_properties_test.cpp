#include "fluid_properties.h"

#include <cmath>

#include <gtest/gtest.h>

namespace borecomp {
namespace ZOQ_UNITY_ID {

struct CentreCase {
  int set;
  double density, specificHeat, conductivity, lnViscosity;
};

// At its fit centre each set gives its first coefficients.
TEST(FluidPropertiesTest, FitCentreGivesTheLeadingCoefficients) {
  const CentreCase cases[] = {
      {1, 1056.0, 3501.0, 0.4211, 1.453},
      {2, 1042.0, 3679.0, 0.3806, 2.274},
      {3, 954.4, 3925.0, 0.3545, 2.214},
      {4, 959.2, 3787.0, 0.4017, 1.548},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    const FitCentre centre = BRINEMEAN(c.set);
    const FluidProperties p = BRINEPROP(c.set, centre.temperature, centre.concentration);
    EXPECT_DOUBLE_EQ(p.density, c.density);
    EXPECT_DOUBLE_EQ(p.specificHeat, c.specificHeat);
    EXPECT_DOUBLE_EQ(p.conductivity, c.conductivity);
    EXPECT_DOUBLE_EQ(p.viscosity, std::exp(c.lnViscosity) / 1000.0);
  }
}

TEST(FluidPropertiesTest, WaterAtTenDegrees) {
  const FluidProperties water = BRINEPROP(1, 10.0, 0.0);
  EXPECT_NEAR(water.density, 999.9, 0.5);
  EXPECT_NEAR(water.specificHeat, 4193.0, 2.0);
  EXPECT_NEAR(water.conductivity, 0.580, 0.002);
  EXPECT_NEAR(water.viscosity, 0.001312, 0.000005);
}

// Rows run 18 per set and columns from 2; corners of every set's block.
TEST(FluidPropertiesTest, CoefficientTableIsIndexedBySetRowAndColumn) {
  struct Entry {
    int row, column;
    double value;
  };
  const Entry entries[] = {{1, 2, 1056.0},   {18, 5, -3.655e-9}, {19, 3, 3679.0},  {36, 4, 1.29e-9},
                           {37, 5, 2.214},   {54, 2, -6.412e-7}, {55, 4, 0.4017},  {72, 3, -4.758e-6}};
  for (const auto& e : entries) EXPECT_EQ(BRINECOEF(e.row, e.column), e.value) << e.row << "," << e.column;
}

// A move away from the centre in temperature alone follows the pure temperature terms.
TEST(FluidPropertiesTest, TemperatureTermsAtTheCentreConcentration) {
  const FitCentre centre = BRINEMEAN(2);
  const double t = 3.0;
  const FluidProperties p = BRINEPROP(2, centre.temperature + t, centre.concentration);
  EXPECT_NEAR(p.density, 1042.0 - 0.4907 * t - 0.002819 * t * t - 5.895e-7 * t * t * t, 1e-10);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
