// The buried pipe's node network: radial rings (given or sized automatically), node radii, sector
// positions, soil properties, the resistance chain from the fluid to the insulation surface, the
// soil nodes' capacities and conduction resistances, and the undisturbed ground temperature.
#pragma once

#include <array>
#include <optional>

#include "pipes_heatpumps/buried_pipe/buried_pipe_parameters.h"
#include "pipes_heatpumps/common/pipe_film.h"
#include "pipes_heatpumps/common/undisturbed_ground.h"

namespace soilcomp::buried_pipe {

struct RadialGeometry {
  int NR = 0;                                // rings in use
  std::array<double, kMaxRings + 2> R{};     // R(0) insulation surface, R(i) outer boundary of ring i
  std::array<double, kMaxRings + 2> RAD{};   // RAD(0) = R(0), RAD(i) middle of ring i, RAD(NR + 1) far field
  std::array<double, kMaxRings> TH_NODE{};   // TH_NODE[i - 1]: thickness of ring i chosen automatically
};

// The rings as given, or sized automatically; nothing when the automatic sizing cannot fit.
std::optional<RadialGeometry> radialGeometry(const Parameters& p);

struct SoilProperties {
  double rhoC = 0;   // volumetric heat capacity, kJ/m3 K
  double alpha = 0;  // thermal diffusivity, m2/day
};
SoilProperties soilProperties(const Parameters& p);

// Undisturbed temperature of the ground at `depth` m on `day`, from the yearly surface cosine.
double undisturbedGroundTemperature(const Parameters& p, double alpha, double depth, double day);

// Fluid-side values of one call, from the mass flow rate (kg/h).
struct PipeSide {
  double R_conv = 0, R_wall = 0, R_ins = 0, R_tot = 0;  // K h/kJ, whole pipe
  bool exchange = false;  // false: no heat passes between fluid and soil (a resistance is infinite)
  double UA_node = 0;     // kJ/h K, one fluid node to the insulation surface
  double R_seg = 0;       // one sector of one axial segment
  double A_x = 0;         // m2, flow cross-section
  double M_node = 0;      // kg of fluid in one node
  double K_ax = 0;        // kJ/h K, axial conduction between neighbouring fluid nodes
};
PipeSide pipeSide(const Parameters& p, double massFlow);

// Capacity and conduction resistances (K h/kJ) of the nodes of one ring; the same for every axial
// segment and sector.
struct SoilRing {
  double capacity = 0;         // kJ/K
  double inward = 0;           // to ring IR - 1, or for ring 1 to the insulation surface
  double outward = 0;          // to ring IR + 1, or for ring NR to the far field
  double axial = 0;            // to the neighbouring segment
  double circumferential = 0;  // to the neighbouring sector
};
using SoilRings = std::array<SoilRing, kMaxRings>;
void soilRings(const Parameters& p, const RadialGeometry& g, SoilRings& rings);

}  // namespace soilcomp::buried_pipe
