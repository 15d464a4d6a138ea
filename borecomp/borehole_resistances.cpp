/*
 * Turns the borehole's geometry, materials and two circuit flows into the resistances and heat
 * capacities per metre of its node network. BHRESIST drives it: pipeFlow gives each circuit's
 * Reynolds number, convection and pressure drop, while groutLineSource feeds deltaHalves for the
 * grout that both circuits share. No state is kept between calls, so changed flows or fluid
 * properties need a new call.
 */
#include "borehole_resistances.h"

#include <cmath>

#include "model_constants.h"

namespace borecomp {
namespace {

// Single-precision roots, widened: the fits were made with them.
constexpr double kSqrt2 = 1.4142135381698608;
constexpr double kTwoSqrt2 = 2.8284270763397217;

double sixteenthPower(double x) {
  // Four squarings give the 16th power, which is even, so the sign of the logarithm passed in does
  // not matter.
  for (int i = 0; i < 4; ++i) x = x * x;
  return x;
}

double convectionCoefficient(double reynolds, const CircuitFlow& circuit, double innerRadius,
                             double groundConductivity) {
  const FluidProperties& f = circuit.fluid;
  // A still circuit uses the ground's conductivity instead of the fluid's, and the result stays
  // above zero because BHRESIST divides by it.
  if (reynolds == 0.0) return groundConductivity / (0.2928932188134524 * innerRadius);
  if (reynolds < 2300.0) return 4.36 * f.conductivity / (2.0 * innerRadius);
  const double prandtl = f.viscosity * f.specificHeat / f.conductivity;
  // This is the smooth-pipe Fanning friction factor, a quarter of the Darcy factor in
  // pressureDrop, so the two are not interchangeable.
  const double logRe = 1.58 * std::log(reynolds) - 3.28;
  const double friction = 1.0 / (logRe * logRe);
  const double nusselt = (reynolds - 1000.0) * (friction / 2.0) * prandtl /
                         (12.7 * std::sqrt(friction / 2.0) * (std::pow(prandtl, 0.6666666666666666) - 1.0) + 1.0);
  return nusselt * f.conductivity / (2.0 * innerRadius);
}

// Churchill's friction factor over the whole U-tube.
double pressureDrop(double reynolds, const CircuitFlow& circuit, const BoreholeGeometry& g) {
  // At zero flow the friction factor would be infinite and the velocity zero, and their product is
  // not a number.
  if (reynolds <= 1.0) return 0.0;
  const double relativeRoughness = g.roughness / (2.0 * g.pipeInnerRadius);
  const double a = sixteenthPower(2.457 * std::log(1.0 / (std::pow(7.0 / reynolds, 0.9) + 0.27 * relativeRoughness)));
  const double b = sixteenthPower(37530.0 / reynolds);
  // In laminar flow b is huge and its term vanishes: at Re = 1000 this gives 8 * 8 / 1000 = 0.064,
  // which is 64 / Re.
  const double friction =
      8.0 * std::pow(std::pow(8.0 / reynolds, 12) + std::pow(a + b, -1.5), 0.08333333333333333);
  const double velocity =
      circuit.massFlow / (circuit.fluid.density * kPi * (g.pipeInnerRadius * g.pipeInnerRadius));
  // The flow runs down and up, 2 * length in all, which cancels the half in the velocity pressure;
  // 1000 turns Pa into kPa.
  return friction * circuit.fluid.density * g.length * (velocity * velocity) / (2.0 * g.pipeInnerRadius * 1000.0);
}

}  // namespace

PipeFlow pipeFlow(const CircuitFlow& circuit, const BoreholeGeometry& geometry, double groundConductivity) {
  PipeFlow p;
  p.reynolds = 2.0 * circuit.massFlow / (circuit.fluid.viscosity * kPi * geometry.pipeInnerRadius);
  p.convection = convectionCoefficient(p.reynolds, circuit, geometry.pipeInnerRadius, groundConductivity);
  p.pressureDrop = pressureDrop(p.reynolds, circuit, geometry);
  return p;
}

GroutLineSource groutLineSource(const BoreholeGeometry& g, const BoreholeMaterials& m) {
  // Equal grout and ground conductivities give 0, and the correction terms below drop out.
  const double sigma = (m.groutConductivity - m.groundConductivity) / (m.groutConductivity + m.groundConductivity);
  const double rb2 = g.boreholeRadius * g.boreholeRadius;
  const double x2 = g.halfShankSpacing * g.halfShankSpacing;
  const double scale = kTwoPi * m.groutConductivity;
  GroutLineSource r;
  r.r11 = (std::log(g.boreholeRadius / g.pipeOuterRadius) - sigma * std::log((rb2 - x2) / rb2)) / scale;
  // Adjacent pipe axes lie sqrt(2) * halfShankSpacing apart and opposite ones twice that: 0.0707 m
  // and 0.1 m for a spacing of 0.05 m.
  r.r12 = (std::log(g.boreholeRadius / (kSqrt2 * g.halfShankSpacing)) -
           (sigma / 2.0) * std::log((rb2 * rb2 + x2 * x2) / (rb2 * rb2))) / scale;
  r.r13 = (std::log(g.boreholeRadius / (2.0 * g.halfShankSpacing)) - sigma * std::log((rb2 + x2) / rb2)) / scale;
  return r;
}

DeltaHalves deltaHalves(const GroutLineSource& r) {
  DeltaHalves h;
  h.wall = (r.r12 + (r.r11 + r.r13) + r.r12) * 0.5;
  // Equals (r11 + r13)^2 - 4 r12^2, shared by the next two results.
  const double s = (2.0 * r.r11 + r.r13) * r.r13 + (r.r11 * r.r11 - 4.0 * (r.r12 * r.r12));
  h.adjacent = s / r.r12 * 0.5;
  // The divisor can be negative: r11 = 0.3, r12 = 0.1, r13 = 0.05 give 0.0175 - 0.02 = -0.0025 and
  // a result of -4.125.
  h.opposite = (r.r11 - r.r13) * s / (r.r13 * (r.r11 + r.r13) - 2.0 * (r.r12 * r.r12)) * 0.5;
  return h;
}

BoreholeCoefficients BHRESIST(const BoreholeGeometry& g, const BoreholeMaterials& m,
                              const std::array<CircuitFlow, 2>& circuits, int fluidCapacityMultiplier) {
  BoreholeCoefficients out;
  const double wall = std::log(g.pipeOuterRadius / g.pipeInnerRadius) / (kTwoPi * m.pipeConductivity);
  const double rpi2 = g.pipeInnerRadius * g.pipeInnerRadius;
  for (int c = 0; c < 2; ++c) {
    out.flow[c] = pipeFlow(circuits[c], g, m.groundConductivity);
    const double convection = 1.0 / (out.flow[c].convection * kTwoPi * g.pipeInnerRadius);
    out.pipeResistance[c] = convection + wall;
    // The multiplier scales only the stored heat of one pipe leg; resistance and flow are left
    // alone.
    out.fluidCapacity[c] =
        fluidCapacityMultiplier * circuits[c].fluid.density * circuits[c].fluid.specificHeat * kPi * rpi2;
  }
  out.halves = deltaHalves(groutLineSource(g, m));

  // Grout round the pipes: the sector between two adjacent pipes, and a quarter of what is left
  // toward the wall for each of the four wall-side nodes, so that the eight nodes hold the grout
  // there is (the given form left each wall-side node nearly the whole cross-section).
  const double adjacentWidth = kTwoSqrt2 * g.halfShankSpacing - kPi * g.pipeOuterRadius;
  // Grout between two adjacent pipes: a rectangle sqrt(2) * halfShankSpacing by two outer radii,
  // less two half circles. Spacing 0.05 and radius 0.016 give 0.00146 m2.
  const double adjacentArea = adjacentWidth * g.pipeOuterRadius;
  out.groutAdjacentCapacity = adjacentArea * m.groutCapacity;
  out.groutWallCapacity = (kPi * (g.boreholeRadius * g.boreholeRadius - 4.0 * (g.pipeOuterRadius * g.pipeOuterRadius)) -
                           4.0 * adjacentArea) * m.groutCapacity / 4.0;
  // The eight nodes above already hold all the grout, so any capacity here would count some twice.
  out.groutOppositeCapacity = 0.0;
  return out;
}

}  // namespace borecomp
