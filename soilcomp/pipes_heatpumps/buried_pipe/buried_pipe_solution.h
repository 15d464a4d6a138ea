// One call of the buried pipe over a time step: every fluid and soil node integrated in closed form
// (dT/dt = A T + B with the neighbours' step means held), fluid passes and soil sweeps by successive
// substitution, and their coupling through the temperature at the insulation surface.
#pragma once

#include <array>

#include "pipes_heatpumps/buried_pipe/buried_pipe_network.h"
#include "pipes_heatpumps/common/node_step.h"
#include "pipes_heatpumps/common/soil_rows.h"

namespace soilcomp::buried_pipe {

inline constexpr double kTolerance = 0.001;        // K, every convergence test
inline constexpr int kMaxFluidPasses = 1000;       // limit of the shared pass counter for fluid passes
inline constexpr int kMaxSoilSweeps = 100;         // and for soil sweeps
inline constexpr int kMaxCouplingIterations = 100;
inline constexpr int kMaxSoilNodes = kMaxAxialSegments * kMaxRings * kMaxSectors;
static_assert(kMaxSectors <= kMaxRowNodes);

struct StepInputs {
  double inletTemperature = 0;  // °C
  double massFlow = 0;          // kg/h
  double timeStep = 0;          // h
  double time = 0;              // h
};

// Energy terms in kJ/h, with the signs of the outputs.
struct StepResult {
  double T_mean = 0;   // mean fluid temperature
  double Q_fluid = 0;  // gained by the flowing fluid between inlet and outlet
  double E_fluid = 0;  // change of the fluid's stored energy
  double Q_loss = 0;   // from the fluid through the wall and insulation
  double Q_pipe = 0;   // from the pipe into the soil
  double Q_far = 0;    // from the soil to the far field
  double E_soil = 0;   // change of the soil's stored energy
  double UA = 0;       // kJ/h K, fluid to the insulation surface, whole pipe (UA_node NF)
  int passes = 0;      // the shared pass counter n at the end
  int couplings = 0;   // the coupling counter m at the end
};

// The working state of one call. Fluid arrays are indexed by node from 1 (element 0 of `TAVE_FLUID`
// holds the inlet temperature); a soil node (IA, IR, IC) lies at k - 1 with
// k = (IA - 1) NR NC + (IR - 1) NC + IC, so the soil blocks match the stored values.
struct Workspace {
  std::array<double, kMaxFluidNodes + 2> TI_FLUID{}, TF_FLUID{}, TAVE_FLUID{}, TAVE_FLUID_OLD{};
  std::array<double, kMaxSoilNodes> TI_SOIL{}, TF_SOIL{}, TAVE{}, TNEW{};
  // A sweep's means over each node's axial and circumferential RC; the circumferential ones row by
  // row, between two zeros.
  std::array<double, kMaxSoilNodes> Q_AXIAL{};
  std::array<double, kMaxAxialSegments * kMaxRings * kSectorRowStride> Q_SECTOR{};
  std::array<double, kMaxAxialSegments * kMaxSectors> T_WALL{};
  std::array<double, kMaxAxialSegments + 1> T_WALL_AVE{}, T_WALL_AVE_NEW{}, T_FLUID{};
};

// What a call needs of the unit besides its temperatures.
struct Network {
  const Parameters& p;
  const RadialGeometry& geometry;
  const SoilProperties& soil;
  int NPA;
};

// Solves one call from the start temperatures in `w` (TI_*, with TAVE_FLUID and TF_SOIL and TAVE set
// to them) and leaves the end temperatures in TF_FLUID and TF_SOIL and the means in TAVE_FLUID.
StepResult solveStep(const Network& net, const StepInputs& in, Workspace& w);

}  // namespace soilcomp::buried_pipe
