// The buried pipe pair's resistance network for one call: the film coefficients from the flows, the
// chain from each fluid to the casing wall, the first-order multipole conductance between the two
// pipes, the fluid node constants, and the soil nodes' capacities and conduction resistances.
#pragma once

#include <array>

#include "pipes_heatpumps/buried_pipe_pair/pair_geometry.h"

namespace soilcomp::buried_pipe_pair {

// How the two pipes exchange heat directly.
enum class Coupling {
  Direct,   // through UA_12 > 0
  None,     // the pipes pass no heat at all (a wall or a fluid that does not conduct)
  Invalid,  // the multipole conductance is not finite and positive: dropped
};

struct PipeNetwork {
  double h_1 = 0, h_2 = 0;                // kJ/h m2 K, film coefficients
  double R_conv1 = 0, R_conv2 = 0;        // K h/kJ, whole length
  double R_pipe = 0, R_gap = 0, R_fill = 0;
  double R_tot1 = 0, R_tot2 = 0;          // fluid to the casing wall
  bool exchange = false;                  // false: a resistance of the chain is infinite
  double UA_w1 = 0, UA_w2 = 0;            // kJ/h K, one fluid node to the casing wall
  double R_a = 0;                         // K m h/kJ, between the pipes per metre
  double UA_12 = 0;                       // kJ/h K, node m of pipe 1 to node NF + m of pipe 2
  Coupling coupling = Coupling::None;
  double A_x = 0;                         // m2, flow cross-section
  double M_f = 0;                         // kg of fluid in one node
  double G_ax = 0;                        // kJ/h K, between neighbouring fluid nodes of one pipe
};

// From the flows of the two pipes (kg/h, not negative).
PipeNetwork pipeNetwork(const Parameters& p, const Geometry& g, double m_1, double m_2);

// Capacity and conduction resistances (K h/kJ) of the soil nodes of one ring; the same for every
// slice and sector.
struct SoilRing {
  double CAP = 0;    // kJ/K
  double inward = 0;   // R_in for ring 1 (to the casing surface), else R_rad(i)
  double outward = 0;  // R_rad(i + 1), or R_out for ring NR
  double axial = 0;    // R_ax
  double circumferential = 0;  // R_cir
};
using SoilRings = std::array<SoilRing, kMaxRings>;
void soilRings(const Parameters& p, const Geometry& g, SoilRings& rings);

}  // namespace soilcomp::buried_pipe_pair
