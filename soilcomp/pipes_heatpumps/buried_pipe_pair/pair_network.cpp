#include "pipes_heatpumps/buried_pipe_pair/pair_network.h"

#include <cmath>
#include <limits>

#include "pipes_heatpumps/common/pipe_film.h"
#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace soilcomp::buried_pipe_pair {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A fluid that does not conduct has no film coefficient; said here, not left to 0 x infinity.
double filmCoefficient(const Parameters& p, double massFlow) {
  if (p.FLUID_K <= 0) return 0;
  const double Re = 4 * massFlow / (kPi * p.PIPE_DI * p.FLUID_MU);
  const double Pr = p.FLUID_CP * p.FLUID_MU / p.FLUID_K;
  return nusselt(Re, Pr, p.PIPE_LENGTH, p.PIPE_DI) * p.FLUID_K / p.PIPE_DI;
}

// ln(ratio) / (2π L k) over the whole length; a layer that does not conduct passes nothing.
double cylinderResistance(double ratio, double length, double conductivity) {
  return conductivity > 0 ? std::log(ratio) / (2 * kPi * length * conductivity) : kInfinite;
}

// The first-order multipole resistance between the two pipes per metre, with the outer radius of
// the soil region; R_p is the mean pipe resistance per metre.
double multipoleResistance(const Parameters& p, const Geometry& g, double R_p) {
  const double k_fill = p.FILL_K, k_s = p.SOIL_K;
  const double r_o = p.PIPE_DO / 2, r_c = p.CASING_D / 2, D = p.PIPE_SPACING / 2, r_far = g.R_FAR;
  const double r_o2 = r_o * r_o, r_c2 = r_c * r_c, D2 = D * D, r_far2 = r_far * r_far;
  const double r_c4 = r_c2 * r_c2, D4 = D2 * D2;
  const double beta = 2 * kPi * k_fill * R_p;
  const double sigma = (k_fill - k_s) / (k_fill + k_s);
  const double X = 2 * r_far2 * (1 - sigma * sigma) / (r_far2 - sigma * r_o2);
  const double U = 1 + 4 * sigma * r_c4 * D2 / (r_c4 - D4) - 2 * X * D2 / r_far2;
  // At β = 1 the first term of V is infinite and the quotient U²/V vanishes, its limit from both
  // sides; taken so rather than divided by zero.
  double quotient = 0;
  if (beta != 1) {
    const double V = (1 + beta) / (1 - beta) - r_o2 / (4 * D2) +
                     2 * sigma * r_o2 * r_c2 * (r_c4 + D4) / ((r_c4 - D4) * (r_c4 - D4)) - X * r_o2 / r_far2;
    quotient = V != 0 ? (r_o2 / (4 * D2)) * U * U / V : kInfinite;
  }
  return (1 / (kPi * k_fill)) * (beta + std::log(2 * D / r_o) + sigma * std::log((r_c2 + D2) / (r_c2 - D2)) -
                                 quotient - X * D2 / r_far2);
}

}  // namespace

PipeNetwork pipeNetwork(const Parameters& p, const Geometry& g, double m_1, double m_2) {
  const double L = p.PIPE_LENGTH, Di = p.PIPE_DI, Do = p.PIPE_DO;
  const int NF = p.counts.NF;
  PipeNetwork n;
  n.h_1 = filmCoefficient(p, m_1);
  n.h_2 = filmCoefficient(p, m_2);
  n.R_conv1 = n.h_1 > 0 ? 1 / (n.h_1 * kPi * Di * L) : kInfinite;
  n.R_conv2 = n.h_2 > 0 ? 1 / (n.h_2 * kPi * Di * L) : kInfinite;
  const double r_i = Di / 2, r_o = Do / 2;
  n.R_pipe = cylinderResistance(r_o / r_i, L, p.PIPE_K);
  n.R_gap = cylinderResistance((r_o + p.GAP_THICKNESS) / r_o, L, p.GAP_K);
  n.R_fill = cylinderResistance(p.CASING_D / std::sqrt(2 * Do * p.PIPE_SPACING), L, p.FILL_K);
  n.R_tot1 = 2 * n.R_fill + n.R_pipe + n.R_conv1 + n.R_gap;
  n.R_tot2 = 2 * n.R_fill + n.R_pipe + n.R_conv2 + n.R_gap;
  n.exchange = std::isfinite(n.R_tot1) && std::isfinite(n.R_tot2);
  if (n.exchange) {
    n.UA_w1 = 1 / (n.R_tot1 * NF);
    n.UA_w2 = 1 / (n.R_tot2 * NF);
    const double R_p = L * (n.R_conv1 / 2 + n.R_conv2 / 2 + n.R_pipe + n.R_gap);
    n.R_a = multipoleResistance(p, g, R_p);
    n.UA_12 = L / (n.R_a * NF);
    n.coupling = std::isfinite(n.UA_12) && n.UA_12 > 0 ? Coupling::Direct : Coupling::Invalid;
    if (n.coupling == Coupling::Invalid) n.UA_12 = 0;
  }
  n.A_x = kPi * (Di * Di) / 4;
  n.M_f = p.FLUID_RHO * n.A_x * L / NF;
  n.G_ax = p.FLUID_K * n.A_x / (L / NF);
  return n;
}

void soilRings(const Parameters& p, const Geometry& g, SoilRings& rings) {
  const Counts& c = p.counts;
  const double slice = p.PIPE_LENGTH / c.NA;
  const double G = (2 * kPi / c.NC) * p.SOIL_K * slice;
  for (int i = 1; i <= c.NR; ++i) {
    SoilRing& ring = rings[i - 1];
    const double annulus = g.R[i] * g.R[i] - g.R[i - 1] * g.R[i - 1];
    ring.CAP = kPi * slice * annulus * p.SOIL_RHO * p.SOIL_CP / c.NC;
    ring.inward = std::log(g.RAD[i] / g.RAD[i - 1]) / G;
    ring.outward = std::log(g.RAD[i + 1] / g.RAD[i]) / G;
    ring.axial = slice / (p.SOIL_K * (kPi * annulus / c.NC));
    ring.circumferential = (2 * kPi * g.RAD[i] / c.NC) / (p.SOIL_K * (g.R[i] - g.R[i - 1]) * slice);
  }
}

}  // namespace soilcomp::buried_pipe_pair
