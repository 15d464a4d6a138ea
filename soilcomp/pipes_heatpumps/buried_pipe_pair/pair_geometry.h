// The buried pipe pair's derived geometry (ring radii, soil diffusivity, fluid nodes per slice), the
// working arrays of a call, and the layout of the unit's state in the kernel's stored values.
#pragma once

#include <array>

#include "pipes_heatpumps/buried_pipe_pair/pair_parameters.h"
#include "pipes_heatpumps/common/soil_rows.h"

namespace soilcomp::buried_pipe_pair {

inline constexpr int kMaxSoilNodes = kMaxSlices * kMaxRings * kMaxSectors;
static_assert(kMaxSectors <= kMaxRowNodes);

struct Geometry {
  std::array<double, kMaxRings + 2> R{};    // R(0) casing surface, R(i) outer boundary of ring i
  std::array<double, kMaxRings + 2> RAD{};  // RAD(0) = R(0), RAD(i) middle of ring i, RAD(NR + 1) = R_FAR
  double R_FAR = 0;                         // outer radius of the soil region
  double SOIL_RHOCP = 0;                    // kJ/m3 K
  double SOIL_ALPHA = 0;                    // m2/day
  int NFA = 1;                              // fluid nodes of one pipe in one axial slice
};

// From parameters whose counts are within their limits.
Geometry geometryFrom(const Parameters& p);

// The working state of one call. Fluid arrays are indexed by node from 1, pipe 1 at 1..NF and
// pipe 2 at NF + 1..2 NF (element 0 of `TAVE_FLUID` holds pipe 1's inlet temperature). Soil node
// (j, i, k) lies at (j - 1) NR NC + (i - 1) NC + k - 1, so that the soil blocks match the store;
// the slice arrays are indexed from 1 and `T_WALL` (j, k) lies at (j - 1) NC + k - 1.
struct Workspace {
  std::array<double, 2 * kMaxFluidNodes + 2> TI_FLUID{}, TF_FLUID{}, TAVE_FLUID{}, TAVE_FLUID_OLD{};
  std::array<double, kMaxSoilNodes> TI_SOIL{}, TF_SOIL{}, TAVE{}, TNEW{};
  // A sweep's means over each node's axial and circumferential RC; the circumferential ones row by
  // row, between two zeros.
  std::array<double, kMaxSoilNodes> Q_AXIAL{};
  std::array<double, kMaxSlices * kMaxRings * kSectorRowStride> Q_SECTOR{};
  std::array<double, kMaxSlices * kMaxSectors> T_WALL{};
  std::array<double, kMaxSlices + 1> T_WALL_AVE{}, T_WALL_AVE_NEW{}, T_FLUID_1{}, T_FLUID_2{};
};

// Stored-value indexes (from 1) for NF fluid nodes per pipe and S = NR NA NC soil nodes.
struct StoreLayout {
  int NF = 0;
  int S = 0;

  int fluidStart(int n) const { return n; }           // n = 1..2 NF
  int fluidEnd(int n) const { return 2 * NF + n; }    // n = 1..2 NF
  int soilStart(int k) const { return 4 * NF + k; }   // k = 1..S
  int reserved(int j) const { return 4 * NF + S + j; }  // j = 1..2 NF: declared, never written or read
  int soilEnd(int k) const { return 6 * NF + S + k; }
};

// Start time: each pipe's fluid at its initial temperature, both soil blocks at TI_SOIL.
void storeInitialState(const StoreLayout& layout, double T1, double T2, const Workspace& w);
// Every iteration call starts from the step's start temperatures, which are also the first
// estimates of the means.
void restoreStartState(const StoreLayout& layout, Workspace& w);
void saveEndState(const StoreLayout& layout, const Workspace& w);
// End of a time step: the end temperatures of the last iteration become the next step's start.
void copyEndOntoStart(const StoreLayout& layout);

}  // namespace soilcomp::buried_pipe_pair
