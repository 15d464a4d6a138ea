/*
 * Solves the temperatures of the ground surface and of a one-dimensional soil column, and checks
 * them by heat balances instead of recorded numbers. The surface tests share a small field of top
 * cells in which a middle region sees the zone and the rest the ambient air; solving it fills the
 * two temperature fields and returns the summed flows. The column tests build the nodes once for a
 * time step and then solve for the average and end temperatures. In both, mode 1 balances the
 * surface, mode 2 takes undisturbed temperatures and mode 3 imposed ones.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "horizontal_ghx/deep_earth.h"
#include "horizontal_ghx/surface_nodes.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

SurfaceExposure ambient() { return {.t_air = -4.0, .h_conv = 60.0, .t_partner = -20.0, .radiation = 900.0,
                                    .t_imposed = 2.5, .emissivity = 0.9, .absorptance = 0.7}; }
SurfaceExposure zone() { return {.t_air = 21.0, .h_conv = 25.0, .t_partner = 19.0, .radiation = 150.0,
                                 .t_imposed = 18.0, .emissivity = 0.85, .absorptance = 0.6}; }

// Four columns by three, the region above the pipes being the middle two columns of the middle row.
struct Surface {
  std::vector<double> dx = {1.0, 0.5, 0.5, 2.0}, dy = {1.5, 0.25, 3.0};
  std::vector<double> top = std::vector<double>(12);
  std::vector<double> t_o = std::vector<double>(12), t_i = std::vector<double>(12);
  SurfaceWork work;
  // Column and row bounds count from 0 and include both ends, so with four columns to a row the
  // region is cells 5 and 6.
  SurfaceRegion region{1, 2, 1, 1};
  SurfaceSettings settings{.mode_soil = 1, .mode_pipe = 1, .r_surfinsul = 0.0, .k1 = 5.4, .dz1 = 0.1,
                           .tolerance = 1e-12, .t_undisturbed = 6.0};
  Surface() {
    for (int n = 0; n < 12; ++n) top[n] = 8.0 + n;
  }
  SurfaceSums solve() {
    return solveSurface(settings, ambient(), zone(), region, dx, dy, {top.data(), 4}, t_o, t_i, work);
  }
};

// What the sun puts into a balanced surface leaves it by convection, radiation and conduction.
TEST(SurfaceNodes, EnergyBalanceOfEachRegionCloses) {
  for (double r_insul : {0.0, 0.3}) {
    Surface s;
    s.settings.r_surfinsul = r_insul;
    const SurfaceSums q = s.solve();
    // The flows count as positive when they leave the surface, into the air, to the radiating
    // partner or down into the soil. The tolerance scales with the solar gain, which is positive
    // here.
    EXPECT_NEAR(q.solar_soil, q.conv_soil + q.rad_soil + q.cond_soil, 1e-8 * q.solar_soil);
    EXPECT_NEAR(q.solar_above, q.conv_above + q.rad_above + q.cond_above, 1e-8 * q.solar_above) << r_insul;
  }
}

TEST(SurfaceNodes, InsulationPassesTheHeatThatReachesTheTopCell) {
  Surface s;
  s.settings.r_surfinsul = 0.3;
  for (int mode : {1, 3}) {
    s.settings.mode_pipe = mode;
    s.solve();
    for (int n : {5, 6}) {
      const double through_insulation = (s.t_i[n] - s.t_o[n]) / 0.3;
      // The resistance from the top face to the cell's centre is half the cell's thickness over
      // its conductivity, 0.05 / 5.4 = 0.00926, in series with 0.3 of insulation. With 18 degrees
      // on the outside and 13 in cell 5, the face under the insulation comes to 13.15.
      const double into_cell = (s.t_o[n] - s.top[n]) / (0.5 * 0.1 / 5.4);
      EXPECT_NEAR(through_insulation, into_cell, 1e-9 * std::abs(into_cell)) << "mode " << mode;
    }
  }
  // Without insulation the quotient above would divide by zero; the two faces are then one and
  // must agree exactly.
  s.settings.r_surfinsul = 0.0;
  for (int mode : {1, 3}) {
    s.settings.mode_pipe = mode;
    s.solve();
    EXPECT_EQ(s.t_o[5], s.t_i[5]);
  }
}

TEST(SurfaceNodes, GivenTemperatureModesSumOnlyTheConduction) {
  struct Case {
    int mode;
    double soil_temperature, zone_temperature;
  };
  // In mode 2 both regions take the one undisturbed temperature of 6; in mode 3 the soil takes the
  // ambient's 2.5 and the region above the pipes the zone's 18.
  for (const Case c : {Case{2, 6.0, 6.0}, Case{3, 2.5, 18.0}}) {
    Surface s;
    s.settings.mode_soil = s.settings.mode_pipe = c.mode;
    const SurfaceSums q = s.solve();
    EXPECT_EQ(q.conv_soil + q.solar_soil + q.rad_soil + q.conv_above + q.solar_above + q.rad_above, 0.0);
    EXPECT_EQ(s.t_o[0], c.soil_temperature);
    EXPECT_EQ(s.t_i[6], c.zone_temperature);
    // The factor 2 stands for the half cell between face and centre. In mode 2 cell 0 gives 2 x
    // 5.4 x (6 - 8) / 0.1 x 1.0 x 1.5 = -324: the soil is warmer, so its heat flows up.
    double cond_soil = 0;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i)
        if (!s.region.contains(i, j))
          cond_soil += 2 * 5.4 * (s.t_o[j * 4 + i] - s.top[j * 4 + i]) / 0.1 * s.dx[i] * s.dy[j];
    EXPECT_NEAR(q.cond_soil, cond_soil, 1e-9 * std::abs(cond_soil));
  }
}

// Rows of 0.2 m growing by 1.25 m, one soil layer.
struct Column {
  // Each row is 1.25 times as thick as the one above it, about 2.25 m in all.
  std::vector<double> dz = {0.2, 0.25, 0.3125, 0.390625, 0.48828125, 0.6103515625};
  // Gives for each row the index of its soil layer in the three property lists below.
  std::vector<int> layer = std::vector<int>(6, 0);
  std::vector<double> k = {4.0}, rho = {1900.0}, cp = {0.85};
  double depth() const {
    double d = 0;
    for (double z : dz) d += z;
    return d;
  }
};

TEST(DeepEarthColumn, ImposedSurfaceGivesTheStraightLineProfileInTime) {
  Column c;
  const DeepColumn column = buildDeepColumn(c.dz, c.layer, c.k, c.rho, c.cp, 500.0);
  ColumnSurface surface{.mode = 3, .ambient = ambient(), .k1 = 4.0, .dz1 = 0.2};
  const double t_surface = surface.ambient.t_imposed, t_deep = 10.0;
  std::vector<double> ti(6, 10.0), tave = ti, tf(6);
  // 400 steps of 500 let the start at 10 degrees die away, which leaves the steady profile. At the
  // first centre, 0.1 m deep, that is 2.5 + 7.5 x 0.1 / 2.25 = 2.83. The end temperatures of one
  // step must be handed on as the start of the next.
  for (int step = 0; step < 400; ++step) {
    solveDeepColumn(column, surface, t_deep, {}, 1e-10, 1000, ti, tave, tf);
    ti = tf;
  }
  double z = 0;
  for (int k = 0; k < 6; ++k) {
    const double centre = z + c.dz[k] / 2;
    EXPECT_NEAR(tf[k], t_surface + (t_deep - t_surface) * centre / c.depth(), 1e-6) << "node " << k;
    z += c.dz[k];
  }
}

// Once the column's passes have settled, the step's stored heat is what enters at the top less what
// leaves at the bottom: the column exchanges nothing else.
TEST(DeepEarthColumn, StoredHeatEqualsTheFlowsAtItsEnds) {
  for (int mode : {1, 3}) {
    Column c;
    c.layer = {0, 0, 0, 1, 1, 1};
    c.k = {4.0, 1.5}, c.rho = {1900.0, 2100.0}, c.cp = {0.85, 0.8};
    const DeepColumn column = buildDeepColumn(c.dz, c.layer, c.k, c.rho, c.cp, 24.0);
    ColumnSurface surface{.mode = mode, .ambient = ambient(), .k1 = 4.0, .dz1 = 0.2};
    std::vector<double> ti = {3, 5, 7, 9, 10, 11}, tave = ti, tf(6);
    solveDeepColumn(column, surface, 12.0, {}, 1e-13, 1000, ti, tave, tf);
    double stored = 0, flows = 0;
    for (int k = 0; k < 6; ++k) {
      const auto& n = column.nodes[k];
      stored += n.capacity * (tf[k] - ti[k]) / 24.0;
      // Flows are taken at the step's average temperatures, the stored heat from its start and
      // end. In mode 1 the surface temperature is not returned by the column, so it is solved
      // again from the top node's average with the same tolerance.
      const double t_up = k == 0 ? (mode == 1 ? soilSurfaceBalance(surface.ambient, tave[0], 4.0, 0.2, 1e-13).t_surface
                                              : surface.ambient.t_imposed)
                                 : tave[k - 1];
      const double t_down = k == 5 ? 12.0 : tave[k + 1];
      // Where two neighbours share one conductance, their flows cancel in the sum and only the two
      // ends remain.
      flows += n.g_up * (t_up - tave[k]) + n.g_down * (t_down - tave[k]);
    }
    EXPECT_NEAR(stored, flows, 1e-6 * std::abs(stored)) << "mode " << mode;
  }
}

TEST(DeepEarthColumn, UndisturbedModeTakesTheProfileAndKeepsTheEndTemperatures) {
  Column c;
  const DeepColumn column = buildDeepColumn(c.dz, c.layer, c.k, c.rho, c.cp, 1.0);
  const std::vector<double> profile = {1, 2, 3, 4, 5, 6};
  // Start and end temperatures begin at the same 9, so the check holds whether the end values are
  // copied from the start or left alone.
  std::vector<double> ti(6, 9.0), tave = ti, tf(6, 9.0);
  ColumnSurface undisturbed;
  undisturbed.mode = 2;
  solveDeepColumn(column, undisturbed, 12.0, profile, 1e-6, 1000, ti, tave, tf);
  EXPECT_EQ(tave, profile);
  EXPECT_EQ(tf, ti);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
