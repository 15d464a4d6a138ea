/*
 * Turns the temperatures left by the iteration into energy rates, then writes the end state and
 * the outputs. Flows between parts use the mean temperatures of the step, while storage uses end
 * minus start temperatures divided by dt, which therefore must not be zero. pairResult only reads
 * the workspace, and storeAndSetOutputs passes its result on.
 */
#include "pipes_heatpumps/buried_pipe_pair/pair_outputs.h"

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::buried_pipe_pair {

PairResult pairResult(const Parameters& p, const Geometry& g, const PipeNetwork& n, const SoilRings& rings,
                      const FluidInputs& in, double dt, const SweepFlows& flows, const Workspace& w) {
  const Counts& c = p.counts;
  const int NF = c.NF;
  PairResult r;
  // Node by node in their order, each ring's row of sectors with its ring's capacity.
  for (int row = 0; row < c.NA * c.NR; ++row) {
    // Rows run ring by ring within a slice: with NR = 3, row 7 is the second ring of the third
    // slice.
    const double CAP = rings[row % c.NR].CAP;
    for (int node = row * c.NC; node < (row + 1) * c.NC; ++node) {
      r.E_soil += CAP * (w.TF_SOIL[node] - w.TI_SOIL[node]) / dt;
    }
  }
  double sum1 = 0, sum2 = 0;
  for (int m = 1; m <= NF; ++m) {
    sum1 += w.TAVE_FLUID[m];
    sum2 += w.TAVE_FLUID[NF + m];
  }
  r.T_avg1 = (1.0 / NF) * sum1;
  r.T_avg2 = (1.0 / NF) * sum2;
  const double c_f = p.FLUID_CP;
  r.T_out1 = w.TAVE_FLUID[NF];
  r.Q_gain1 = in.m_1 * c_f * (r.T_out1 - in.T_in1);
  // Pipe 2 is numbered along pipe 1's direction, so in opposite flow its outlet is its lowest
  // node, NF + 1.
  r.T_out2 = p.PIPE2_DIRECTION == 1 ? w.TAVE_FLUID[2 * NF] : w.TAVE_FLUID[NF + 1];
  r.Q_gain2 = in.m_2 * c_f * (r.T_out2 - in.T_in2);
  for (int m = 1; m <= NF; ++m) {
    // With NFA = 5, nodes 1 to 5 take the wall of slice 1 and node 6 that of slice 2.
    const double T_wall = w.T_WALL_AVE[(m - 1) / g.NFA + 1];
    r.Q_w1 += n.UA_w1 * (w.TAVE_FLUID[m] - T_wall);
    r.Q_w2 += n.UA_w2 * (w.TAVE_FLUID[NF + m] - T_wall);
  }
  for (int m = 1; m <= NF; ++m) r.Q_12 += n.UA_12 * (w.TAVE_FLUID[m] - w.TAVE_FLUID[NF + m]);
  const double C = n.M_f * c_f;
  for (int m = 1; m <= NF; ++m) {
    r.E_f1 += C * (w.TF_FLUID[m] - w.TI_FLUID[m]) / dt;
    r.E_f2 += C * (w.TF_FLUID[NF + m] - w.TI_FLUID[NF + m]) / dt;
  }
  r.Q_in = flows.Q_in;
  r.Q_far = flows.Q_far;
  return r;
}

void storeAndSetOutputs(const StoreLayout& layout, const FluidInputs& in, const PairResult& r, const Workspace& w) {
  saveEndState(layout, w);
  // The order must match the Output enumeration, whose values are the kernel's indexes.
  const double outputs[kFixedOutputs] = {r.T_out1, in.m_1,   r.T_out2, in.m_2, r.T_avg1, r.T_avg2,
                                         r.Q_gain1, r.Q_gain2, r.E_f1,  r.E_f2, r.Q_w1,   r.Q_w2,
                                         r.Q_12,    r.Q_in,    r.Q_far, r.E_soil};
  for (int i = 1; i <= kFixedOutputs; ++i) frame::setOutput(i, outputs[i - 1]);
  for (int n = 1; n <= 2 * layout.NF; ++n) frame::setOutput(kFixedOutputs + n, w.TAVE_FLUID[n]);
}

}  // namespace soilcomp::buried_pipe_pair
