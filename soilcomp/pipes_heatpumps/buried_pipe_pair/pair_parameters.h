// The buried pipe pair's parameters: its four node counts, the values as read, and the checks with
// their messages. Reading and checking only; the geometry and the network are built elsewhere.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::buried_pipe_pair {

inline constexpr int kMaxFluidNodes = 1000;  // per pipe
inline constexpr int kMaxRings = 20;
inline constexpr int kMaxSlices = 100;
inline constexpr int kMaxSectors = 20;
inline constexpr int kFixedParameters = 27;
inline constexpr int kMaxParameters = kFixedParameters + kMaxRings;
inline constexpr int kInputs = 4;
inline constexpr int kFixedOutputs = 16;  // outputs besides one per fluid node of each pipe

// Parameter indexes the phases read on their own.
inline constexpr int kDirectionIndex = 6;
inline constexpr int kFluidNodesIndex = 24;
inline constexpr int kRingsIndex = 25;
inline constexpr int kSlicesIndex = 26;
inline constexpr int kSectorsIndex = 27;

// NF, NR, NA and NC as every phase takes them: the parameter plus 0.1, truncated.
struct Counts {
  int NF = 0;
  int NR = 0;
  int NA = 0;
  int NC = 0;

  int parameterCount() const { return kFixedParameters + NR; }
  int outputCount() const { return kFixedOutputs + 2 * NF; }
  int soilNodes() const { return NR * NA * NC; }
  // Fluid start and end of both pipes, soil start, a reserved block of 2 NF, soil end.
  int storedCount() const { return 6 * NF + 2 * soilNodes(); }
  // Within the limits of the static arrays, with every slice holding the same number of fluid
  // nodes; the first-call checks and the multiple check report anything else.
  bool withinLimits() const {
    return NF >= 1 && NF <= kMaxFluidNodes && NR >= 1 && NR <= kMaxRings && NA >= 1 && NA <= kMaxSlices &&
           NA <= NF && NF % NA == 0 && NC >= 1 && NC <= kMaxSectors;
  }
};

// `values[i - 1]` is parameter i.
Counts countsFrom(std::span<const double> values);

// The counts' limits, checked at the first call.
std::vector<frame::Check> countChecks(const Counts& counts);

// Parameters 1 to 23 and the ring thicknesses, as read.
struct Parameters {
  double PIPE_LENGTH = 0;    // 1, m
  double PIPE_DI = 0;        // 2, m
  double PIPE_DO = 0;        // 3, m
  double PIPE_K = 0;         // 4, kJ/h m K
  double BURIAL_DEPTH = 0;   // 5, m, of the casing axis
  int PIPE2_DIRECTION = 1;   // 6, 1 the same way as pipe 1, 2 the opposite way
  double CASING_D = 0;       // 7, m
  double FILL_K = 0;         // 8, kJ/h m K
  double PIPE_SPACING = 0;   // 9, m, centre to centre
  double GAP_K = 0;          // 10, kJ/h m K
  double GAP_THICKNESS = 0;  // 11, m
  double FLUID_RHO = 0;      // 12, kg/m3
  double FLUID_K = 0;        // 13, kJ/h m K
  double FLUID_CP = 0;       // 14, kJ/kg K
  double FLUID_MU = 0;       // 15, kg/m h
  double PIPE1_TINIT = 0;    // 16, °C
  double PIPE2_TINIT = 0;    // 17, °C
  double SOIL_K = 0;         // 18, kJ/h m K
  double SOIL_RHO = 0;       // 19, kg/m3
  double SOIL_CP = 0;        // 20, kJ/kg K
  double SURF_TMEAN = 0;     // 21, °C
  double SURF_TAMP = 0;      // 22, K
  double SURF_DAYMIN = 0;    // 23, day of the year
  Counts counts;
  std::array<double, kMaxRings> RADIAL_STEP{};  // 27 + i, i = 1..NR, from the casing outward
};

// Reads parameters 1 to 27 and, when NR is within its limit, the ring thicknesses.
Parameters parametersFrom(std::span<const double> values);

// Start time, first group: parameters 1 to 23 in index order.
std::vector<frame::Check> valueChecks(const Parameters& p);
// Start time, second group.
std::vector<frame::Check> multipleCheck(const Counts& counts);
// Start time, third group: each ring thickness, then the outer radius of the soil region against
// the depth.
std::vector<frame::Check> ringChecks(const Parameters& p, double R_FAR);

inline constexpr std::string_view kNegativeFlow = "The flow rate is negative.";

}  // namespace soilcomp::buried_pipe_pair
