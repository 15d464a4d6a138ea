// What a call of the buried pipe pair gives: the energy rates of the two fluids and of the soil,
// the end-of-step store and the outputs.
#pragma once

#include "pipes_heatpumps/buried_pipe_pair/iteration_scheme.h"

namespace soilcomp::buried_pipe_pair {

// Outputs 1 to 16 by meaning (index from 1 as the kernel counts); 16 + n is fluid node n.
enum Output {
  kOutlet1 = 1, kFlow1, kOutlet2, kFlow2, kMean1, kMean2, kGain1, kGain2, kFluidStorage1, kFluidStorage2,
  kToWall1, kToWall2, kPipe1ToPipe2, kIntoSoil, kToFarField, kSoilStorage
};

// Heat rates in kJ/h, positive when heat leaves the soil or the fluid.
struct PairResult {
  double E_soil = 0;
  double T_avg1 = 0, T_avg2 = 0;
  double T_out1 = 0, T_out2 = 0;
  double Q_gain1 = 0, Q_gain2 = 0;
  double Q_w1 = 0, Q_w2 = 0;
  double Q_12 = 0;
  double E_f1 = 0, E_f2 = 0;
  double Q_in = 0, Q_far = 0;
};

PairResult pairResult(const Parameters& p, const Geometry& g, const PipeNetwork& n, const SoilRings& rings,
                      const FluidInputs& in, double dt, const SweepFlows& flows, const Workspace& w);

// The end-of-step store, then outputs 1 to 16 and 17 to 16 + 2 NF.
void storeAndSetOutputs(const StoreLayout& layout, const FluidInputs& in, const PairResult& r, const Workspace& w);

}  // namespace soilcomp::buried_pipe_pair
