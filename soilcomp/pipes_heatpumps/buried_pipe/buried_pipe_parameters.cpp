/*
 * Reads the flat parameter list into named values and builds the checks that guard them. The
 * counts come first, because NR decides what the parameters from 23 on mean and how many there
 * are. In each check the condition describes the failure, not the requirement, and the index names
 * the parameter to blame. The value, multiple and radial checks work on values already read and
 * change nothing.
 */
#include "pipes_heatpumps/buried_pipe/buried_pipe_parameters.h"

namespace soilcomp::buried_pipe {

using frame::failedChecks;
using frame::valueAt;

// The values fill Counts by position, so their order must stay that of its fields: NF, NR, NA, NC.
Counts countsFrom(std::span<const double> parameters) {
  return {frame::wholeNumber(valueAt(parameters, kFluidNodesIndex)),
          frame::wholeNumber(valueAt(parameters, kRingsIndex)),
          frame::wholeNumber(valueAt(parameters, kAxialIndex)),
          frame::wholeNumber(valueAt(parameters, kSectorsIndex))};
}

// NR has no lower limit here because 0 or less selects automatic sizing. One bad count can meet
// several conditions: NA = 150 with NF = 100 breaks both the limit set by NF and the maximum of
// 100.
std::vector<frame::Check> countChecks(const Counts& c) {
  return failedChecks({
      {c.NF <= 0, kFluidNodesIndex, "The number of fluid nodes must be greater than 0."},
      {c.NF > kMaxFluidNodes, kFluidNodesIndex, "The number of fluid nodes is greater than the maximum."},
      {c.NR > kMaxRings, kRingsIndex, "The number of radial soil nodes is greater than the maximum."},
      {c.NA <= 0, kAxialIndex, "The number of axial soil nodes must be greater than 0."},
      {c.NA > c.NF, kAxialIndex, "The number of axial soil cannot be greater than the number of fluid nodes."},
      {c.NA > kMaxAxialSegments, kAxialIndex, "The number of axial soil nodes is greater than the maximum."},
      {c.NC <= 0, kSectorsIndex, "The number of circumferential soil nodes must be greater than 0."},
      {c.NC > kMaxSectors, kSectorsIndex, "The number of circumferential soil nodes is greater than the maximum."},
  });
}

Parameters parametersFrom(std::span<const double> values) {
  Parameters p;
  p.length = valueAt(values, 1);
  p.insideDiameter = valueAt(values, 2);
  p.outerDiameter = valueAt(values, 3);
  p.pipeConductivity = valueAt(values, 4);
  p.depth = valueAt(values, 5);
  p.insulationThickness = valueAt(values, 6);
  p.insulationConductivity = valueAt(values, 7);
  p.fluidDensity = valueAt(values, 8);
  p.fluidConductivity = valueAt(values, 9);
  p.fluidSpecificHeat = valueAt(values, 10);
  p.fluidViscosity = valueAt(values, 11);
  p.initialFluidTemperature = valueAt(values, 12);
  p.soilConductivity = valueAt(values, 13);
  p.soilDensity = valueAt(values, 14);
  p.soilSpecificHeat = valueAt(values, 15);
  p.meanSurfaceTemperature = valueAt(values, 16);
  p.surfaceAmplitude = valueAt(values, 17);
  p.dayOfMinimum = valueAt(values, 18);
  p.counts = countsFrom(values);
  // Parameters 23 to 25 have two meanings: first ring size, multiplier and far-field distance when
  // NR is 0 or less, otherwise the thicknesses of rings 1 to 3. The fields of the branch not taken
  // stay 0.
  if (p.counts.automaticRings()) {
    p.firstRingSize = valueAt(values, 23);
    p.ringMultiplier = valueAt(values, 24);
    p.farFieldDistance = valueAt(values, 25);
  } else {
    // The second bound keeps writes inside ringThickness even if NR exceeds the maximum.
    for (int i = 1; i <= p.counts.NR && i <= kMaxRings; ++i) {
      p.ringThickness[i - 1] = valueAt(values, kFixedParameters + i);
    }
  }
  return p;
}

// Zero is accepted for the pipe's and the fluid's conductivity, since pipeSide turns either into
// an infinite resistance. The insulation's must be positive even at zero thickness, because it is
// still a divisor there. Parameters 12 and 16 are temperatures and have no limit here.
std::vector<frame::Check> valueChecks(const Parameters& p) {
  return failedChecks({
      {p.length <= 0, 1, "The length of the buried pipe must be greater than 0."},
      {p.insideDiameter <= 0, 2, "The inside diameter of the buried pipe must be greater than 0."},
      {p.outerDiameter <= p.insideDiameter, 3,
       "The outer diameter of the buried pipe must be greater than the inner diameter."},
      {p.pipeConductivity < 0, 4, "The thermal conductivity of the buried pipe cannot be negative."},
      {p.depth <= 0, 5, "The depth of the buried pipe must be greater than 0."},
      {p.insulationThickness < 0, 6, "The thickness of the insulation cannot be negative."},
      {p.insulationConductivity <= 0, 7, "The thermal conductivity of the insulation must be greater than 0."},
      {p.fluidDensity <= 0, 8, "The density of the fluid must be greater than 0."},
      {p.fluidConductivity < 0, 9, "The thermal conductivity of the fluid cannot be negative."},
      {p.fluidSpecificHeat <= 0, 10, "The specific heat of the fluid must be greater than 0."},
      {p.fluidViscosity <= 0, 11, "The viscosity of the fluid must be greater than 0."},
      {p.soilConductivity <= 0, 13, "The thermal conductivity of the soil must be greater than 0."},
      {p.soilDensity <= 0, 14, "The density of the soil must be greater than 0."},
      {p.soilSpecificHeat <= 0, 15, "The specific heat of the soil must be greater than 0."},
      {p.surfaceAmplitude < 0, 17, "The amplitude of the surface temperature cannot be negative."},
      {p.dayOfMinimum < -365 || p.dayOfMinimum > 365, 18,
       "The day of the minimum surface temperature must be between -365 and 365."},
  });
}

std::vector<frame::Check> multipleCheck(const Counts& c) {
  // Testing NA first avoids a remainder by zero. NF = 100 with NA = 25 passes, giving 4 fluid
  // nodes per segment; NA = 30 leaves a remainder of 10 and fails.
  return failedChecks({{c.NA > 0 && c.NF % c.NA != 0, kAxialIndex,
                      "The number of fluid nodes must be an integer multiple of the number of axial pipe nodes."}});
}

std::vector<frame::Check> radialChecks(const Parameters& p) {
  std::vector<frame::Check> checks;
  if (p.counts.automaticRings()) {
    checks = {
        {p.firstRingSize <= 0, 23, "The size of the node closest to the pipe must be greater than 0."},
        {p.ringMultiplier < 1, 24, "The node size multiplier cannot be less than 1."},
        {p.farFieldDistance <= 0, 25, "The distance to the farfield must be greater than 0."},
    };
    return failedChecks(std::move(checks));
  }
  double total = 0;
  // This loop is bounded by NR alone, so NR must be within kMaxRings before the call.
  for (int i = 1; i <= p.counts.NR; ++i) {
    const double thickness = p.ringThickness[i - 1];
    checks.push_back({thickness <= 0, kFixedParameters + i, "The radial distance of the node must be greater than 0."});
    total += thickness;
  }
  const double insulationRadius = p.outerDiameter * 0.5 + p.insulationThickness;
  // The outermost ring may touch the surface but not pass it, and an excess is reported against
  // the last ring's parameter. With an insulation radius of 0.1 and rings of 0.3 and 0.5 the reach
  // is 0.9, so a depth of 1 passes while 0.85 fails at parameter 24.
  checks.push_back({insulationRadius + total > p.depth, kFixedParameters + p.counts.NR,
                    "The total radial distance of the nodes is greater than the depth of the pipe."});
  return failedChecks(std::move(checks));
}

}  // namespace soilcomp::buried_pipe
