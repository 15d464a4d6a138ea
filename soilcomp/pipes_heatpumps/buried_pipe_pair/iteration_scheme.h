// The iteration of one call of the buried pipe pair: outer iterations until the casing wall
// temperatures settle, each with fluid passes, the slice means and soil sweeps, under one shared
// pass counter whose limits end the loops silently.
#pragma once

#include "pipes_heatpumps/buried_pipe_pair/soil_sweeps.h"

namespace soilcomp::buried_pipe_pair {

inline constexpr int kMaxFluidPasses = 1000;  // limit of the pass counter for more fluid passes
inline constexpr int kMaxSoilSweeps = 100;    // and for more soil sweeps
inline constexpr int kMaxOuterIterations = 100;

struct IterationResult {
  SweepFlows flows;  // of the last sweep
  int passes = 0;    // the pass counter at the end
  int outer = 0;     // the outer-iteration counter at the end
  int fluidPasses = 0, soilSweeps = 0, outerIterations = 0;  // made, for the tests
};

// From the restored start temperatures in `w`; leaves the end temperatures in TF_FLUID and TF_SOIL,
// the means in TAVE_FLUID and TNEW, and the wall temperatures in T_WALL_AVE.
IterationResult iterate(const FluidTerms& fluid, const SoilTerms& soil, double T_in1, Workspace& w);

}  // namespace soilcomp::buried_pipe_pair
