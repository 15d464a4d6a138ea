#include "horizontal_ghx/inputs_restore.h"

#include <cmath>

#include <gtest/gtest.h>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// One pipe layer in soil layer 1 and one in soil layer 2, whose row is the last row of layer 2's
// predecessor plus three. Fluid with a Prandtl number of 1.
struct PipeCase {
  GhxParameters p;
  SoilGrid g;
  PipeCase() {
    p.NPL = 1, p.NLP = 2, p.NSL = 2, p.NAX = 4, p.NPT = 2;
    p.LENGTH_PIPE = 8.0, p.DI_PIPE = 0.1, p.DO_PIPE = 0.125, p.K_PIPE = 1.5, p.R_CONTACT = 0.01;
    p.CP_FLUID = 4.0, p.MU_FLUID = 5.0, p.K_FLUID = 20.0, p.RHO_FLUID = 1000.0;
    p.K_SOIL = {7.2, 3.6}, p.FACTOR_PIPELENGTH = 1.0, p.MULT_PIPENODE = 2.0;
    g.NZ_PIPE = {3, 6}, g.NZ_SOIL = {3, 10};
  }
  PipeQuantities at(double flow) const { return pipeQuantities(p, g, flow); }
  double flowForReynolds(double re) const { return re * kPi * p.DI_PIPE * p.MU_FLUID / 4; }
};

TEST(PipeQuantities, NusseltNumberByFlowRegime) {
  const PipeCase c;
  struct Case {
    const char* name;
    double flow;
    double nusselt;
  };
  for (const Case& k : {Case{"no flow", 0.0, 1.0}, Case{"laminar", c.flowForReynolds(1000.0), 3.66},
                        Case{"just laminar", c.flowForReynolds(2299.9), 3.66},
                        Case{"just turbulent", c.flowForReynolds(2300.1), 0.023 * std::pow(2300.1, 0.8)}}) {
    EXPECT_NEAR(c.at(k.flow).NU_FLUID, k.nusselt, 1e-6 * k.nusselt) << k.name;
  }
  EXPECT_DOUBLE_EQ(c.at(0.0).H_FLUID, 20.0 / 0.1);  // still a finite conductance without flow
}

// Fluid to pipe cell: inside film, wall plus contact, and soil from the pipe out to the cell's
// node, in series; the cell's soil ring has the area of the square cell less the pipe.
TEST(PipeQuantities, RadialConductanceIsTheSeriesOfFilmWallAndSoil) {
  const PipeCase c;
  const PipeQuantities q = c.at(0.0);
  const double node = 8.0 / 4, side = 2.0 * 0.125;
  EXPECT_NEAR(q.R_EQ, side / std::sqrt(kPi), 1e-12);
  EXPECT_NEAR(q.R_MID, (0.0625 + q.R_EQ) / 2, 1e-12);
  const double film = 1 / (200.0 * kPi * 0.1 * node);
  const double wall = std::log(0.125 / 0.1) / (2 * kPi * node * 1.5) + 0.01;
  for (int layer = 0; layer < 2; ++layer) {
    const double k_soil = layer == 0 ? 7.2 : 3.6;  // row 3 is layer 1's last, row 6 lies in layer 2
    const double soil = std::log(q.R_MID / 0.0625) / (2 * kPi * node * k_soil);
    EXPECT_NEAR(q.UA_RADIAL[layer], 1 / (film + wall + soil), 1e-9) << "layer " << layer + 1;
  }
  EXPECT_NEAR(q.MASS_NODE, kPi * 0.01 / 4 * node * 1000.0, 1e-9);
}

TEST(InputChecks, EveryNegativeInputIsReportedAndZeroPasses) {
  GhxInputs zero;
  EXPECT_TRUE(inputFaults(zero, 0.0).empty());
  GhxInputs bad;
  bad.T_INLET = bad.TAIR_ZONE = bad.TRAD_ZONE = bad.TSURF_ZONE = bad.TAIR_AMB = bad.TSKY = bad.TSURF_AMB = -40.0;
  bad.H_ZONE = -1e-300, bad.VEL_GWTRANS = -2.0;
  EXPECT_EQ(inputFaults(bad, -1.0),
            (std::vector<InputFault>{{2, "The flow rate is negative."},
                                     {4, "The zone convection coefficient is negative."},
                                     {14, "The transverse groundwater flow velocity is negative."}}));
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
