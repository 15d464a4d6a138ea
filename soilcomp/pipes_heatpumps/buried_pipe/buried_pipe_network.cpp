/*
 * Turns the pipe's parameters into a thermal network: ring radii, soil capacities and the
 * resistances from the fluid out to the far field. The radii come first, because the soil rings
 * are computed from them, and they may be absent when automatic sizing fails, so a caller has to
 * test for that. The fluid side changes with the mass flow, while geometry and soil values depend
 * on parameters alone. No state is kept between calls.
 */
#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pipes_heatpumps/common/node_sizing.h"

namespace soilcomp::buried_pipe {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

}  // namespace

std::optional<RadialGeometry> radialGeometry(const Parameters& p) {
  RadialGeometry g;
  g.R[0] = p.outerDiameter * 0.5 + p.insulationThickness;
  double total = 0;
  if (p.counts.automaticRings()) {
    const double span = std::min(p.farFieldDistance, p.depth - p.outerDiameter - p.insulationThickness);
    const NodeSizing sized = NODE_SMALLTOLARGE({p.firstRingSize, p.ringMultiplier, span}, g.TH_NODE, 1);
    if (sized.failed()) return std::nullopt;
    g.NR = sized.count;
    for (int i = 1; i <= g.NR; ++i) {
      g.R[i] = g.R[i - 1] + g.TH_NODE[i - 1];
      total += g.TH_NODE[i - 1];
    }
  } else {
    g.NR = p.counts.NR;
    for (int i = 1; i <= g.NR; ++i) {
      g.R[i] = g.R[i - 1] + p.ringThickness[i - 1];
      total += p.ringThickness[i - 1];
    }
  }
  // The end nodes sit on boundaries and the others mid-ring. With R(0) = 0.1 and rings of 0.1 and
  // 0.2, R is 0.1, 0.2, 0.4 and RAD is 0.1, 0.15, 0.3, 0.4.
  g.RAD[0] = g.R[0];
  for (int i = 1; i <= g.NR; ++i) g.RAD[i] = g.R[i - 1] + (g.R[i] - g.R[i - 1]) / 2;
  g.RAD[g.NR + 1] = g.R[0] + total;
  return g;
}

SoilProperties soilProperties(const Parameters& p) {
  SoilProperties s;
  s.rhoC = p.soilDensity * p.soilSpecificHeat;
  // The factor 24 turns m2/h into m2/day, the unit the ground temperature's 365-day cosine needs:
  // 7.2 / 1800 * 24 = 0.096. The floor keeps the divisor above zero.
  s.alpha = p.soilConductivity / std::max(0.0001, s.rhoC) * 24;
  return s;
}

double undisturbedGroundTemperature(const Parameters& p, double alpha, double depth, double day) {
  const double z = depth;
  return p.meanSurfaceTemperature -
         p.surfaceAmplitude * std::exp(-z * std::sqrt(kPi / 365 / alpha)) *
             std::cos((2 * kPi / 365) * (day - p.dayOfMinimum - (z / 2) * std::sqrt(365 / kPi / alpha)));
}

PipeSide pipeSide(const Parameters& p, double massFlow) {
  const Counts& c = p.counts;
  PipeSide s;
  const double innerSurface = kPi * p.insideDiameter * p.length;
  // A fluid that does not conduct has no film coefficient; said here, not left to 0 x infinity.
  double h = 0;
  if (p.fluidConductivity > 0) {
    const double Re = 4 * massFlow / (kPi * p.insideDiameter * p.fluidViscosity);
    const double Pr = p.fluidSpecificHeat * p.fluidViscosity / p.fluidConductivity;
    h = nusselt(Re, Pr, p.length, p.insideDiameter) * p.fluidConductivity / p.insideDiameter;
  }
  s.R_conv = h > 0 ? 1 / (h * innerSurface) : kInfinite;
  const double ri = p.insideDiameter / 2, ro = p.outerDiameter / 2;
  // A wall that does not conduct passes no heat at all.
  s.R_wall = p.pipeConductivity > 0 ? 0.5 * std::log(ro / ri) / kPi / p.length / p.pipeConductivity : kInfinite;
  s.R_ins = 0.5 * std::log((ro + p.insulationThickness) / ro) / kPi / p.length / p.insulationConductivity;
  s.R_tot = s.R_ins + s.R_wall + s.R_conv;
  s.exchange = std::isfinite(s.R_tot);
  // Nodes, and likewise segment sectors, are parallel paths, so each has a multiple of the whole
  // resistance. With R_tot = 0.01, NF = 100, NA = 10 and NC = 4, UA_node is 1 and R_seg 0.4; ten
  // nodes or four sectors both give 10 kJ/h K per segment.
  s.UA_node = s.exchange ? 1 / (s.R_tot * c.NF) : 0;
  s.R_seg = s.exchange ? s.R_tot * c.NA * c.NC : kInfinite;
  s.A_x = kPi * (p.insideDiameter * p.insideDiameter) / 4;
  s.M_node = s.A_x * (p.length / c.NF) * p.fluidDensity;
  s.K_ax = p.fluidConductivity * s.A_x / (p.length / c.NF);
  return s;
}

void soilRings(const Parameters& p, const RadialGeometry& g, SoilRings& rings) {
  const Counts& c = p.counts;
  const double segment = p.length / c.NA;
  const double G = (2 * kPi / c.NC) * p.soilConductivity * segment;
  for (int IR = 1; IR <= g.NR; ++IR) {
    SoilRing& ring = rings[IR - 1];
    const double annulus = g.R[IR] * g.R[IR] - g.R[IR - 1] * g.R[IR - 1];
    ring.capacity = kPi * segment * annulus * p.soilDensity * p.soilSpecificHeat / c.NC;
    // Ring IR's outward resistance is the same expression as ring IR + 1's inward one, so both
    // sides of a boundary see the same conduction path. Change them together.
    ring.inward = std::log(g.RAD[IR] / g.RAD[IR - 1]) / G;
    ring.outward = std::log(g.RAD[IR + 1] / g.RAD[IR]) / G;
    ring.axial = segment / (p.soilConductivity * kPi * annulus / c.NC);
    ring.circumferential = (2 * kPi * g.RAD[IR] / c.NC) / (p.soilConductivity * (g.R[IR] - g.R[IR - 1]) * segment);
  }
}

}  // namespace soilcomp::buried_pipe
