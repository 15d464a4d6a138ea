/*
 * Alternates between fluid and soil until the casing wall settles. Fluid passes run against fixed
 * wall temperatures, their slice means drive the soil sweeps, and the sweeps give the wall
 * temperatures of the next round.
 */
#include "pipes_heatpumps/buried_pipe_pair/iteration_scheme.h"

#include <algorithm>

namespace soilcomp::buried_pipe_pair {

IterationResult iterate(const FluidTerms& fluid, const SoilTerms& soil, double T_in1, Workspace& w) {
  const int NF = fluid.NF, NA = soil.NA, NR = soil.NR, NC = soil.NC;
  for (int n = 1; n <= 2 * NF; ++n) w.TAVE_FLUID_OLD[n] = w.TAVE_FLUID[n];
  // The innermost ring is the first estimate of the wall temperature.
  std::fill(w.T_WALL_AVE.begin(), w.T_WALL_AVE.end(), 0.0);
  for (int j = 1; j <= NA; ++j) {
    double sum = 0;
    for (int k = 0; k < NC; ++k) sum += w.TF_SOIL[(j - 1) * NR * NC + k];
    w.T_WALL_AVE[j] = (1.0 / NC) * sum;
  }
  w.TAVE_FLUID[0] = T_in1;

  IterationResult r;
  for (;;) {
    ++r.outerIterations;
    for (;;) {
      fluidPass(fluid, w);
      ++r.fluidPasses;
      if (fluidPassConverged(NF, w) || r.passes >= kMaxFluidPasses) break;
      ++r.passes;
    }
    sliceMeans(NF, fluid.NFA, w);
    for (;;) {
      r.flows = soilSweep(soil, w);
      ++r.soilSweeps;
      // The counter still holds the fluid passes: once it reaches 101, each outer iteration makes
      // a single sweep.
      if (!(soilChanged(NA * NR * NC, w) && r.passes <= kMaxSoilSweeps)) break;
      ++r.passes;
    }
    // wallChanged also stores the new wall means, so it stands before the limit and runs on the
    // last iteration too.
    if (!(wallChanged(NA, NC, w) && r.outer <= kMaxOuterIterations)) break;
    ++r.outer;
  }
  return r;
}

}  // namespace soilcomp::buried_pipe_pair
