// The buried pipe's parameters: its four node counts, the values as read, and the checks with their
// messages. Reading and checking only; the network and the solution are built from these elsewhere.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::buried_pipe {

inline constexpr int kMaxFluidNodes = 1000;
inline constexpr int kMaxRings = 100;
inline constexpr int kMaxAxialSegments = 100;
inline constexpr int kMaxSectors = 20;
inline constexpr int kFixedParameters = 22;
inline constexpr int kAutomaticSizingParameters = 25;
inline constexpr int kMaxParameters = kFixedParameters + kMaxRings;
inline constexpr int kInputs = 2;
inline constexpr int kFixedOutputs = 11;  // outputs besides one per fluid node

// Parameter indexes of the counts.
inline constexpr int kFluidNodesIndex = 19;
inline constexpr int kRingsIndex = 20;
inline constexpr int kAxialIndex = 21;
inline constexpr int kSectorsIndex = 22;

// NF, NR, NA and NC as every phase takes them from the parameters. NR of 0 or less asks for the
// automatic radial sizing.
struct Counts {
  int NF = 0;
  int NR = 0;
  int NA = 0;
  int NC = 0;

  bool automaticRings() const { return NR <= 0; }
  // Rings the declarations are made for: automatic sizing may give up to the largest count.
  int declaredRings() const { return automaticRings() ? kMaxRings : NR; }
  int parameterCount() const { return automaticRings() ? kAutomaticSizingParameters : kFixedParameters + NR; }
  // Declared even when the counts are bad (their checks have reported them), never below 0.
  int outputCount() const { return std::max(0, NF + kFixedOutputs); }
  // Fluid start and end, soil start, a reserved block of NF and soil end.
  int storedCount() const { return std::max(0, 3 * NF + 2 * declaredRings() * NA * NC); }
  // The counts as the first call declares them. A count far beyond its limit, which its check has
  // reported, is taken as one beyond the limit, so that the sizes cannot overflow and stay ones the
  // kernel can hold; counts up to one beyond their limits are declared as they are.
  Counts forDeclarations() const {
    const auto bound = [](int count, int limit) { return std::clamp(count, -(limit + 1), limit + 1); };
    return {bound(NF, kMaxFluidNodes), bound(NR, kMaxRings), bound(NA, kMaxAxialSegments), bound(NC, kMaxSectors)};
  }
  // Within the limits of the static arrays: the first-call checks have reported anything else.
  bool withinLimits() const {
    return NF >= 1 && NF <= kMaxFluidNodes && NR <= kMaxRings && NA >= 1 && NA <= kMaxAxialSegments &&
           NA <= NF && NC >= 1 && NC <= kMaxSectors;
  }
};

// One rounding rule for every phase: the count parameter plus 0.1, truncated. (Taking NF with 0.5 in
// some phases would let them use more outputs and stored values than the first call declared.)
Counts countsFrom(std::span<const double> parameters);

// The counts' limits, checked at the first call (no error query follows them).
std::vector<frame::Check> countChecks(const Counts& counts);

// Parameters 1 to 18 and the radial parameters, as read.
struct Parameters {
  double length = 0;                  // 1, m
  double insideDiameter = 0;          // 2, m
  double outerDiameter = 0;           // 3, m
  double pipeConductivity = 0;        // 4, kJ/h m K
  double depth = 0;                   // 5, m, of the pipe axis
  double insulationThickness = 0;     // 6, m
  double insulationConductivity = 0;  // 7, kJ/h m K
  double fluidDensity = 0;            // 8, kg/m3
  double fluidConductivity = 0;       // 9, kJ/h m K
  double fluidSpecificHeat = 0;       // 10, kJ/kg K
  double fluidViscosity = 0;          // 11, kg/m h
  double initialFluidTemperature = 0; // 12, °C
  double soilConductivity = 0;        // 13, kJ/h m K
  double soilDensity = 0;             // 14, kg/m3
  double soilSpecificHeat = 0;        // 15, kJ/kg K
  double meanSurfaceTemperature = 0;  // 16, °C
  double surfaceAmplitude = 0;        // 17, K
  double dayOfMinimum = 0;            // 18, day of the year of the lowest surface temperature
  Counts counts;

  // Given ring thicknesses (parameters 23 on, NR > 0), from the insulation outward.
  std::array<double, kMaxRings> ringThickness{};
  // Automatic sizing (NR <= 0): parameters 23, 24 and 25.
  double firstRingSize = 0;
  double ringMultiplier = 0;
  double farFieldDistance = 0;
};

// `values[i - 1]` is parameter i; the caller has read `counts.parameterCount()` of them.
Parameters parametersFrom(std::span<const double> values);

// Start time, first group: parameters 1 to 18 in index order.
std::vector<frame::Check> valueChecks(const Parameters& p);
// Start time, second group.
std::vector<frame::Check> multipleCheck(const Counts& counts);
// Start time, third group: the given ring thicknesses and their total, or the automatic sizing's
// three parameters.
std::vector<frame::Check> radialChecks(const Parameters& p);

// Messages of the input check and of the automatic sizing that cannot fit.
inline constexpr std::string_view kNegativeFlow = "The flow rate is negative.";
inline constexpr std::string_view kRingsDoNotFit =
    "The automatic radial sizing cannot place the soil rings: the space between the insulation and the "
    "far field is 0 or less, or it needs more than 100 rings.";

}  // namespace soilcomp::buried_pipe
