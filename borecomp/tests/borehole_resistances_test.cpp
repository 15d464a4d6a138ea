/*
 * Checks the borehole's grout resistances, pipe flow and combined coefficients against values
 * worked out independently in the tests. One typical geometry, one set of materials and water at a
 * chosen mass flow feed nearly all cases, and flowFor turns a wanted Reynolds number into that
 * flow. Expected values come from a numerical matrix inversion, closed line-source forms and
 * classic pipe-flow correlations. Most comparisons allow a tolerance, but the pressure drop is
 * also compared bit for bit, which ties that test to the order of the arithmetic.
 */
#include "borehole_resistances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace borecomp {
namespace ZOQ_UNITY_ID {

// Lengths in metres. The pipes fit: neighbouring centres are 0.042 m apart against a diameter of
// 0.032 m, and the outer edge of a pipe reaches 0.046 m of the 0.055 m radius.
BoreholeGeometry typicalGeometry() {
  BoreholeGeometry g;
  g.boreholeRadius = 0.055;
  g.pipeOuterRadius = 0.016;
  g.pipeInnerRadius = 0.013;
  g.halfShankSpacing = 0.03;
  g.length = 100.0;
  g.roughness = 1.5e-6;
  return g;
}

BoreholeMaterials typicalMaterials() { return {2.5, 1.5, 1.5e6, 0.4}; }

CircuitFlow waterAt(double massFlow) {
  CircuitFlow c;
  c.massFlow = massFlow;
  // Specific heat, density, conductivity and viscosity, in this order; the Prandtl number is about
  // 9.08.
  c.fluid = {4190.0, 1000.0, 0.6, 0.0013};
  return c;
}

// Mass flow through one pipe that gives a Reynolds number.
double flowFor(double reynolds, const CircuitFlow& c, const BoreholeGeometry& g) {
  // Solves Re = 2 m / (viscosity pi r) for m; Re = 2300 needs about 0.061 kg/s here.
  return reynolds * c.fluid.viscosity * 3.14159265 * g.pipeInnerRadius / 2.0;
}

// Inverts a 4 x 4 matrix by Gauss-Jordan elimination.
std::array<std::array<double, 4>, 4> inverse(std::array<std::array<double, 4>, 4> a) {
  std::array<std::array<double, 4>, 4> b{};
  for (int i = 0; i < 4; ++i) b[i][i] = 1.0;
  for (int p = 0; p < 4; ++p) {
    // Copied before the loop, which overwrites a[p][p] itself. There are no row exchanges, so the
    // pivots must not vanish; the resistance matrices used here are diagonally dominant.
    const double d = a[p][p];
    for (int j = 0; j < 4; ++j) a[p][j] /= d, b[p][j] /= d;
    for (int i = 0; i < 4; ++i) {
      if (i == p) continue;
      const double f = a[i][p];
      for (int j = 0; j < 4; ++j) a[i][j] -= f * a[p][j], b[i][j] -= f * b[p][j];
    }
  }
  return b;
}

// The halves are half the resistances of the delta network that the conductance matrix (the inverse
// of the line-source resistance matrix of four symmetric pipes) describes.
TEST(BoreholeResistancesTest, DeltaHalvesInvertTheLineSourceMatrix) {
  // Ground more conductive than grout, less conductive, and far more conductive, so that the
  // image-source term takes both signs.
  const BoreholeMaterials materials[] = {{2.5, 1.5, 1.5e6, 0.4}, {1.2, 2.0, 1.5e6, 0.4}, {3.5, 0.8, 1.5e6, 0.4}};
  for (const auto& m : materials) {
    const GroutLineSource r = groutLineSource(typicalGeometry(), m);
    const std::array<std::array<double, 4>, 4> resistance = {{{r.r11, r.r12, r.r13, r.r12},
                                                              {r.r12, r.r11, r.r12, r.r13},
                                                              {r.r13, r.r12, r.r11, r.r12},
                                                              {r.r12, r.r13, r.r12, r.r11}}};
    const auto k = inverse(resistance);
    const DeltaHalves h = deltaHalves(r);
    // In a conductance matrix the pipe-to-pipe terms cancel along a row, which leaves the
    // conductance to the borehole wall. The off-diagonal elements are the negated conductances
    // between pipes.
    const double rowSum = k[0][0] + k[0][1] + k[0][2] + k[0][3];
    EXPECT_NEAR(2.0 * h.wall, 1.0 / rowSum, 1e-12);
    EXPECT_NEAR(2.0 * h.adjacent, -1.0 / k[0][1], 1e-9 * std::abs(h.adjacent));
    // The opposite-pipe resistance of the delta network can be negative, about -0.71 m K/W for the
    // first material, so the tolerance has to use the absolute value.
    EXPECT_NEAR(2.0 * h.opposite, -1.0 / k[0][2], 1e-9 * std::abs(h.opposite));
  }
}

// Line-source grout resistances from their closed forms, with the borehole wall's image sources.
TEST(BoreholeResistancesTest, GroutResistancesFollowTheLineSourceForms) {
  const BoreholeGeometry g = typicalGeometry();
  const BoreholeMaterials m = typicalMaterials();
  // Grout 1.5 against ground 2.5 gives -0.25.
  const double sigma = (1.5 - 2.5) / (1.5 + 2.5);
  const double rb = g.boreholeRadius, x = g.halfShankSpacing;
  const double scale = 2.0 * std::numbers::pi * 1.5;
  const GroutLineSource r = groutLineSource(g, m);
  EXPECT_NEAR(r.r11, (std::log(rb / g.pipeOuterRadius) - sigma * std::log(1.0 - x * x / (rb * rb))) / scale, 1e-7);
  EXPECT_NEAR(r.r12, (std::log(rb / (std::sqrt(2.0) * x)) - sigma / 2 * std::log(1.0 + std::pow(x / rb, 4))) / scale,
              1e-7);
  EXPECT_NEAR(r.r13, (std::log(rb / (2 * x)) - sigma * std::log(1.0 + x * x / (rb * rb))) / scale, 1e-7);
}

struct RegimeCase {
  const char* name;
  double reynolds;
  bool laminar;
};

// The regime changes at 2300: below it Nu = 4.36, from it on the turbulent correlation.
TEST(BoreholeResistancesTest, ConvectionRegimes) {
  const BoreholeGeometry g = typicalGeometry();
  // 2299.9 and 2300 enclose the change of regime closely, so a limit moved by a small amount or a
  // comparison with the wrong end included would fail.
  const RegimeCase cases[] = {{"trickle", 0.5, true},   {"laminar", 1000.0, true}, {"just below", 2299.9, true},
                              {"at the limit", 2300.0, false}, {"turbulent", 2.0e4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CircuitFlow circuit = waterAt(0.0);
    circuit.massFlow = flowFor(c.reynolds, circuit, g);
    // Nudge the flow to the first one whose Reynolds number is not below the case's.
    while (pipeFlow(circuit, g, 2.5).reynolds < c.reynolds) circuit.massFlow = std::nextafter(circuit.massFlow, 1.0);
    const PipeFlow p = pipeFlow(circuit, g, 2.5);
    // Recovers the Nusselt number from the convection coefficient with the inner diameter as
    // length.
    const double nusselt = p.convection * 2.0 * g.pipeInnerRadius / circuit.fluid.conductivity;
    if (c.laminar) {
      EXPECT_DOUBLE_EQ(nusselt, 4.36);
    } else {
      const double pr = 0.0013 * 4190.0 / 0.6;
      const double f = std::pow(1.58 * std::log(p.reynolds) - 3.28, -2.0);
      // Gnielinski's correlation with the friction factor in its Fanning form, hence f / 2; at Re
      // = 20000 it gives about 164.
      const double gnielinski =
          (p.reynolds - 1000.0) * f / 2 * pr / (1.0 + 12.7 * std::sqrt(f / 2) * (std::pow(pr, 2.0 / 3.0) - 1.0));
      EXPECT_NEAR(nusselt, gnielinski, 1e-9 * gnielinski);
      // Already at Re = 2300 the correlation gives about 16.9, so this bound also separates the
      // turbulent branch from the laminar 4.36.
      EXPECT_GT(nusselt, 10.0);
    }
  }
}

TEST(BoreholeResistancesTest, NoFlowTakesTheGroundConductivityAndNoPressureDrop) {
  const BoreholeGeometry g = typicalGeometry();
  const PipeFlow p = pipeFlow(waterAt(0.0), g, 2.5);
  EXPECT_EQ(p.reynolds, 0.0);
  // Without flow the ground conductivity passed as the third argument stands in for convection.
  // The result is about 657 W/m2 K, which keeps the pipe resistance finite.
  EXPECT_DOUBLE_EQ(p.convection, 2.5 / (0.2928932188134524 * g.pipeInnerRadius));
  EXPECT_EQ(p.pressureDrop, 0.0);
  CircuitFlow trickle = waterAt(0.0);
  // A Reynolds number of 0.8 is a real flow and still has to give exactly zero pressure drop.
  trickle.massFlow = flowFor(0.8, trickle, g);
  EXPECT_EQ(pipeFlow(trickle, g, 2.5).pressureDrop, 0.0);
}

// Pressure drop over both legs: Hagen-Poiseuille when laminar, near Blasius in a smooth turbulent pipe.
TEST(BoreholeResistancesTest, PressureDropMatchesClassicFrictionLaws) {
  const BoreholeGeometry g = typicalGeometry();
  struct Case {
    double reynolds;
    double darcy;
    double tolerance;
  };
  // Darcy factors of 0.064 and about 0.0178. The turbulent case gets the wider tolerance because
  // Blasius is itself an approximation and the pipe is not perfectly smooth.
  const Case cases[] = {{1000.0, 64.0 / 1000.0, 0.01}, {1.0e5, 0.316 / std::pow(1.0e5, 0.25), 0.05}};
  for (const auto& c : cases) {
    CircuitFlow circuit = waterAt(0.0);
    circuit.massFlow = flowFor(c.reynolds, circuit, g);
    const double area = std::numbers::pi * g.pipeInnerRadius * g.pipeInnerRadius;
    const double v = circuit.massFlow / (circuit.fluid.density * area);
    // Twice the borehole length, since the fluid goes down and up: 200 m over 0.026 m.
    const double lengthOverDiameter = 2.0 * g.length / (2.0 * g.pipeInnerRadius);
    // The division by 1000 turns Pa into kPa.
    const double expected = c.darcy * lengthOverDiameter * circuit.fluid.density * v * v / 2.0 / 1000.0;
    EXPECT_NEAR(pipeFlow(circuit, g, 2.5).pressureDrop, expected, c.tolerance * expected) << c.reynolds;
  }
}

// The friction factor of the whole regime range, with the velocity squared before it multiplies:
// fD rho HBH v^2 / (2 RPI 1000), the sixteenth powers by four squarings.
TEST(BoreholeResistancesTest, PressureDropTakesTheSquaredVelocity) {
  const BoreholeGeometry g = typicalGeometry();
  auto sixteenth = [](double x) {
    const double x4 = (x * x) * (x * x), x8 = x4 * x4;
    return x8 * x8;
  };
  // Reynolds numbers from about 377 to 26400, so laminar, transitional and turbulent flow all pass
  // through the one formula.
  for (double massFlow : {0.01, 0.1, 0.25, 0.3, 0.5, 0.7}) {
    const CircuitFlow circuit = waterAt(massFlow);
    // The rounded pi is needed here: the comparison below is exact, and std::numbers::pi would
    // change the last digits.
    const double re = 2.0 * massFlow / (0.0013 * 3.14159265 * 0.013);
    const double e = 1.5e-6 / (2.0 * 0.013);
    const double a = sixteenth(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * e)));
    const double b = sixteenth(37530.0 / re);
    const double fd = 8.0 * std::pow(std::pow(8.0 / re, 12) + std::pow(a + b, -1.5), 0.08333333333333333);
    const double v = massFlow / (1000.0 * 3.14159265 * (0.013 * 0.013));
    // The two legs cancel the 1/2 of the dynamic pressure, which leaves one borehole length over
    // the diameter. EXPECT_EQ also fixes the grouping (v * v), as another order of multiplication
    // may round differently.
    EXPECT_EQ(pipeFlow(circuit, g, 2.5).pressureDrop, fd * 1000.0 * 100.0 * (v * v) / (2.0 * 0.013 * 1000.0))
        << massFlow;
  }
}

TEST(BoreholeResistancesTest, PipeResistanceAndFluidCapacity) {
  const BoreholeGeometry g = typicalGeometry();
  const BoreholeMaterials m = typicalMaterials();
  const std::array<CircuitFlow, 2> circuits = {waterAt(0.3), waterAt(0.0)};
  // The multiplier scales the heat capacity of the fluid: 0 removes it, 1 gives about 2225 J/m K
  // and 3 three times that.
  for (int multiplier : {0, 1, 3}) {
    const BoreholeCoefficients c = BHRESIST(g, m, circuits, multiplier);
    const double wall = std::log(g.pipeOuterRadius / g.pipeInnerRadius) / (2.0 * std::numbers::pi * 0.4);
    const double convection = 1.0 / (c.flow[0].convection * 2.0 * std::numbers::pi * g.pipeInnerRadius);
    EXPECT_NEAR(c.pipeResistance[0], wall + convection, 1e-8);
    const double water = multiplier * 1000.0 * 4190.0 * std::numbers::pi * g.pipeInnerRadius * g.pipeInnerRadius;
    // The added 1.0 keeps the tolerance above zero when the multiplier is 0.
    EXPECT_NEAR(c.fluidCapacity[0], water, 1e-6 * (water + 1.0));
    // Exactly zero for every multiplier, so the grout between opposite pipes conducts heat but
    // stores none.
    EXPECT_EQ(c.groutOppositeCapacity, 0.0);
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace borecomp
