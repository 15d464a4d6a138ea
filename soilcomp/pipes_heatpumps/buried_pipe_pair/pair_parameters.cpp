/*
 * Maps the flat parameter list onto named fields and tests them in groups, each test written as
 * the condition that is at fault, with the parameter index and the message to report. The counts
 * are read and limited on their own because they size the ring list and the working arrays.
 * ringChecks needs R_FAR, so the geometry has to be computed before it. Nothing is corrected here:
 * parametersFrom keeps out-of-range values for the checks to report.
 */
#include "pipes_heatpumps/buried_pipe_pair/pair_parameters.h"

#include <algorithm>

namespace soilcomp::buried_pipe_pair {

using frame::failedChecks;
using frame::valueAt;

Counts countsFrom(std::span<const double> values) {
  // The order follows the fields of Counts (NF, NR, NA, NC). All four are int, so swapping two
  // entries or two fields would compile and silently exchange the counts.
  return {frame::wholeNumber(valueAt(values, kFluidNodesIndex)), frame::wholeNumber(valueAt(values, kRingsIndex)),
          frame::wholeNumber(valueAt(values, kSlicesIndex)), frame::wholeNumber(valueAt(values, kSectorsIndex))};
}

// The upper limits are the sizes of the fixed arrays in Workspace and Geometry, so larger counts
// would index past their ends. NA may not exceed NF because each slice needs at least one fluid
// node of each pipe.
std::vector<frame::Check> countChecks(const Counts& c) {
  return failedChecks({
      {c.NF <= 0, kFluidNodesIndex, "The number of fluid nodes must be greater than 0."},
      {c.NF > kMaxFluidNodes, kFluidNodesIndex, "The number of fluid nodes is greater than the maximum."},
      {c.NR <= 0, kRingsIndex, "The number of radial soil nodes must be greater than 0."},
      {c.NR > kMaxRings, kRingsIndex, "The number of radial soil nodes is greater than the maximum."},
      {c.NA <= 0, kSlicesIndex, "The number of axial soil nodes must be greater than 0."},
      {c.NA > c.NF, kSlicesIndex, "The number of axial soil cannot be greater than the number of fluid nodes."},
      {c.NA > kMaxSlices, kSlicesIndex, "The number of axial soil nodes is greater than the maximum."},
      {c.NC <= 0, kSectorsIndex, "The number of circumferential soil nodes must be greater than 0."},
      {c.NC > kMaxSectors, kSectorsIndex, "The number of circumferential soil nodes is greater than the maximum."},
  });
}

Parameters parametersFrom(std::span<const double> values) {
  Parameters p;
  p.PIPE_LENGTH = valueAt(values, 1);
  p.PIPE_DI = valueAt(values, 2);
  p.PIPE_DO = valueAt(values, 3);
  p.PIPE_K = valueAt(values, 4);
  p.BURIAL_DEPTH = valueAt(values, 5);
  p.PIPE2_DIRECTION = frame::wholeNumber(valueAt(values, kDirectionIndex), frame::kRoundingOffset);
  p.CASING_D = valueAt(values, 7);
  p.FILL_K = valueAt(values, 8);
  p.PIPE_SPACING = valueAt(values, 9);
  p.GAP_K = valueAt(values, 10);
  p.GAP_THICKNESS = valueAt(values, 11);
  p.FLUID_RHO = valueAt(values, 12);
  p.FLUID_K = valueAt(values, 13);
  p.FLUID_CP = valueAt(values, 14);
  p.FLUID_MU = valueAt(values, 15);
  p.PIPE1_TINIT = valueAt(values, 16);
  p.PIPE2_TINIT = valueAt(values, 17);
  p.SOIL_K = valueAt(values, 18);
  p.SOIL_RHO = valueAt(values, 19);
  p.SOIL_CP = valueAt(values, 20);
  p.SURF_TMEAN = valueAt(values, 21);
  p.SURF_TAMP = valueAt(values, 22);
  p.SURF_DAYMIN = valueAt(values, 23);
  p.counts = countsFrom(values);
  // This runs whether or not the counts have passed their checks, so the clamp keeps the loop
  // inside RADIAL_STEP: an NR of 25 reads 20 thicknesses, a negative one reads none. Entries
  // beyond NR stay 0.
  const int rings = std::clamp(p.counts.NR, 0, kMaxRings);
  for (int i = 1; i <= rings; ++i) p.RADIAL_STEP[i - 1] = valueAt(values, kFixedParameters + i);
  return p;
}

// Several limits protect the network's formulas. An outer diameter above the inner one keeps the
// pipe's logarithm positive, and spacing plus pipe diameter within the casing keeps half the
// spacing below the casing radius, so that the multipole terms do not divide by zero. Equality
// passes there: 0.25 + 0.125 fits a casing of 0.375. PIPE_K and FLUID_K may be zero, which the
// network treats as no exchange. Parameters 16, 17 and 21 are temperatures and have no limit.
std::vector<frame::Check> valueChecks(const Parameters& p) {
  return failedChecks({
      {p.PIPE_LENGTH <= 0, 1, "The length of the buried pipe must be greater than 0."},
      {p.PIPE_DI <= 0, 2, "The inside diameter of the buried pipe must be greater than 0."},
      {p.PIPE_DO <= p.PIPE_DI, 3, "The outer diameter of the buried pipe must be greater than the inner diameter."},
      {p.PIPE_K < 0, 4, "The thermal conductivity of the buried pipe cannot be negative."},
      {p.BURIAL_DEPTH <= 0, 5, "The depth of the buried pipe must be greater than 0."},
      {p.PIPE2_DIRECTION < 1, 6, "The direction of the second pipe flow cannot be less than 1."},
      {p.PIPE2_DIRECTION > 2, 6, "The direction of the second pipe flow cannot be greater than 2."},
      {p.CASING_D <= 0, 7, "The diameter of the casing material must be greater than 0."},
      {p.CASING_D <= 2 * p.PIPE_DO, 7,
       "The diameter of the casing material must be greater than 2 times the outside diameter of the pipe."},
      {p.FILL_K <= 0, 8, "The thermal conductivity of the fill insulation must be greater than 0."},
      {p.PIPE_SPACING <= 0, 9, "The center-to-center spacing must be greater than 0."},
      {p.PIPE_SPACING + p.PIPE_DO > p.CASING_D, 9,
       "The center-to-center spacing plus the pipe outer diameter cannot be greater than the casing outer diameter."},
      {p.GAP_K <= 0, 10, "The thermal conductivity of the gap material must be greater than 0."},
      {p.GAP_THICKNESS < 0, 11, "The gap thickness cannot be negative."},
      {p.FLUID_RHO <= 0, 12, "The density of the fluid must be greater than 0."},
      {p.FLUID_K < 0, 13, "The thermal conductivity of the fluid cannot be negative."},
      {p.FLUID_CP <= 0, 14, "The specific heat of the fluid must be greater than 0."},
      {p.FLUID_MU <= 0, 15, "The viscosity of the fluid must be greater than 0."},
      {p.SOIL_K <= 0, 18, "The thermal conductivity of the soil must be greater than 0."},
      {p.SOIL_RHO <= 0, 19, "The density of the soil must be greater than 0."},
      {p.SOIL_CP <= 0, 20, "The specific heat of the soil must be greater than 0."},
      {p.SURF_TAMP < 0, 22, "The amplitude of the surface temperature cannot be negative."},
      {p.SURF_DAYMIN < -365 || p.SURF_DAYMIN > 365, 23,
       "The day of the minimum surface temperature must be between -365 and 365."},
  });
}

std::vector<frame::Check> multipleCheck(const Counts& c) {
  // NA > 0 is tested first so that the remainder never divides by zero. With NF = 10 and NA = 4
  // the remainder is 2 and the check reports it; NFA would be 2, and node 10 would fall in slice
  // (10 - 1) / 2 + 1 = 5, which does not exist.
  return failedChecks({{c.NA > 0 && c.NF % c.NA != 0, kFluidNodesIndex,
                      "The number of fluid nodes must be an integer multiple of the number of axial pipe nodes."}});
}

std::vector<frame::Check> ringChecks(const Parameters& p, double R_FAR) {
  std::vector<frame::Check> checks;
  const int NR = std::clamp(p.counts.NR, 0, kMaxRings);
  for (int i = 1; i <= NR; ++i) {
    // Ring i is parameter 27 + i, so the first thickness is reported as parameter 28.
    checks.push_back({p.RADIAL_STEP[i - 1] <= 0, kFixedParameters + i,
                      "The radial distance of the node must be greater than 0."});
  }
  // R_FAR counts from the casing axis, so it includes the casing radius: a casing of 0.4 m and
  // rings adding up to 1.5 m reach 1.7 m and need at least that depth. This keeps the far boundary
  // from rising above the ground surface. The message is attached to the last ring's parameter.
  checks.push_back({R_FAR > p.BURIAL_DEPTH, kFixedParameters + NR,
                    "The total radial distance of the nodes cannot greater than the pipe depth."});
  return failedChecks(std::move(checks));
}

}  // namespace soilcomp::buried_pipe_pair
