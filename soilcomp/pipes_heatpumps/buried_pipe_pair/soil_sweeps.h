// The soil side of a call of the buried pipe pair: sweeps over the rings, slices and sectors around
// the casing, each node stepped in closed form from its neighbours' means of the sweep before, the
// two fluids acting on the innermost ring through the casing and the undisturbed ground bounding the
// outermost; the casing wall temperatures that the sweeps leave and their test.
#pragma once

#include <array>

#include "pipes_heatpumps/buried_pipe_pair/fluid_passes.h"
#include "pipes_heatpumps/common/soil_rows.h"

namespace soilcomp::buried_pipe_pair {

// Each link as resistance x capacity, the form in which it enters a and b.
struct RingTerms {
  double fluidRC[2]{};  // ring 1 only: to each fluid, through the ring's inner half and the casing chain
  double inwardRC = 0, outwardRC = 0, axialRC = 0, circumferentialRC = 0;
};

struct SoilTerms {
  int NA = 0, NR = 0, NC = 0;
  Divisor dt{};
  bool exchange = false;
  double fluidLink[2]{};  // R_in + R_totp NA NC
  double R_in = 0, R_out = 0;
  std::array<double, kMaxSectors> T_far{};
  std::array<double, kMaxSectors> farTerm{};  // T_far / outwardRC of the last ring, for every slice
  std::array<RingTerms, kMaxRings> ring{};
  // By ring and axial neighbours: [ring][next slice][previous slice].
  std::array<std::array<std::array<RowCoefficients, 2>, 2>, kMaxRings> row{};
};

void soilTerms(const Parameters& p, const Geometry& g, const PipeNetwork& n, const SoilRings& rings,
               double YEAR_DAY, double dt, SoilTerms& s);

// Heat of the last sweep, kJ/h.
struct SweepFlows {
  double Q_in = 0;   // from both fluids into the soil
  double Q_far = 0;  // from the soil to the undisturbed ground
};

// One sweep: every node from the means in TAVE, into TNEW and TF_SOIL; T_WALL of every slice and
// sector. The flows are summed slice by slice, sector by sector.
SweepFlows soilSweep(const SoilTerms& s, Workspace& w);
// True when some node moved by more than the tolerance; TAVE takes TNEW either way.
bool soilChanged(int nodes, Workspace& w);
// T_WALL_AVE_NEW of every slice from T_WALL; true when some slice moved by more than the
// tolerance. T_WALL_AVE takes the new values either way.
bool wallChanged(int NA, int NC, Workspace& w);

}  // namespace soilcomp::buried_pipe_pair
