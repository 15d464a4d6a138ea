/*
 * Steps the fluid nodes of two adjacent pipes through a time step by successive substitution.
 * fluidTerms prepares the coefficients that stay fixed over the passes, fluidPass updates every
 * node from the latest means around it, fluidPassConverged compares a pass with the one before,
 * and sliceMeans averages the nodes by slice. The pipes share one array: nodes 1..NF, then NF +
 * 1..2 NF.
 */
#include "pipes_heatpumps/buried_pipe_pair/fluid_passes.h"

#include <algorithm>
#include <cmath>

#include "pipes_heatpumps/common/node_step.h"

namespace soilcomp::buried_pipe_pair {

namespace {

// With NFA = 4, nodes 1..4 give slice 1 and node 5 gives slice 2.
int sliceOf(int m, int NFA) { return (m - 1) / NFA + 1; }

// Node n of pipe `pipe` (0 or 1); `m` its position along the pipe (1..NF), `upstream` the mean it
// takes its flow from, `other` the node beside it in the other pipe.
void stepNode(const FluidTerms& f, Workspace& w, int pipe, int n, int m, double upstream, int other) {
  // Tested on the position m, not on n: nodes NF and NF + 1 are neighbours in the array but lie in
  // different pipes.
  const bool lower = m > 1, higher = m < f.NF;
  const double C = f.C;
  double b = f.m[pipe] * upstream / f.M_f;
  b += f.UA_w[pipe] * w.T_WALL_AVE[sliceOf(m, f.NFA)] / C;
  b += f.UA_12 * w.TAVE_FLUID[other] / C;
  if (lower) b += f.G_ax * w.TAVE_FLUID[n - 1] / C;
  if (higher) b += f.G_ax * w.TAVE_FLUID[n + 1] / C;
  const Coefficient& k = f.node[pipe][lower][higher];
  const NodeStep s = exponentialStep<MeanDivision::ByProduct>(w.TI_FLUID[n], k.a, b, f.dt, k.growth);
  w.TF_FLUID[n] = s.end;
  w.TAVE_FLUID[n] = s.mean;
}

}  // namespace

FluidTerms fluidTerms(const Parameters& p, const Geometry& g, const PipeNetwork& n, const FluidInputs& in,
                      double dt) {
  FluidTerms f;
  f.NF = p.counts.NF;
  f.NFA = g.NFA;
  f.dir = p.PIPE2_DIRECTION;
  f.dt = dt;
  f.T_in2 = in.T_in2;
  f.m[0] = in.m_1;
  f.m[1] = in.m_2;
  f.UA_w[0] = n.UA_w1;
  f.UA_w[1] = n.UA_w2;
  f.UA_12 = n.UA_12;
  f.G_ax = n.G_ax;
  f.M_f = n.M_f;
  f.C = n.M_f * p.FLUID_CP;
  // Each a summed term by term in the order of the node's b.
  for (int pipe = 0; pipe < 2; ++pipe) {
    for (int lower = 0; lower < 2; ++lower) {
      for (int higher = 0; higher < 2; ++higher) {
        // Each term of b has its counterpart here, so with equal temperatures all round a T + b is
        // zero and the node stays put.
        double a = -f.m[pipe] / f.M_f;
        a -= f.UA_w[pipe] / f.C;
        a -= f.UA_12 / f.C;
        if (lower) a -= f.G_ax / f.C;
        if (higher) a -= f.G_ax / f.C;
        f.node[pipe][lower][higher] = {a, a == 0 ? 1.0 : std::exp(a * dt)};
      }
    }
  }
  return f;
}

void fluidPass(const FluidTerms& f, Workspace& w) {
  const int NF = f.NF;
  // Element 0 of TAVE_FLUID must hold the inlet temperature of the first pipe.
  for (int n = 1; n <= NF; ++n) stepNode(f, w, 0, n, n, w.TAVE_FLUID[n - 1], n + NF);
  if (f.dir == 1) {
    for (int n = NF + 1; n <= 2 * NF; ++n) {
      stepNode(f, w, 1, n, n - NF, n == NF + 1 ? f.T_in2 : w.TAVE_FLUID[n - 1], n - NF);
    }
  } else {
    // Flow enters at node 2 NF, so the loop runs downwards and each node takes the upstream mean
    // already renewed in this pass.
    for (int n = 2 * NF; n >= NF + 1; --n) {
      stepNode(f, w, 1, n, n - NF, n == 2 * NF ? f.T_in2 : w.TAVE_FLUID[n + 1], n - NF);
    }
  }
}

// Call once per pass: it also stores the means for the next comparison, hence no early exit.
bool fluidPassConverged(int NF, Workspace& w) {
  bool converged = true;
  for (int n = 1; n <= 2 * NF; ++n) {
    if (std::abs(w.TAVE_FLUID[n] - w.TAVE_FLUID_OLD[n]) > kTolerance) converged = false;
    w.TAVE_FLUID_OLD[n] = w.TAVE_FLUID[n];
  }
  return converged;
}

void sliceMeans(int NF, int NFA, Workspace& w) {
  std::fill(w.T_FLUID_1.begin(), w.T_FLUID_1.end(), 0.0);
  std::fill(w.T_FLUID_2.begin(), w.T_FLUID_2.end(), 0.0);
  for (int m = 1; m <= NF; ++m) {
    const int j = sliceOf(m, NFA);
    w.T_FLUID_1[j] += w.TAVE_FLUID[m] / NFA;
    w.T_FLUID_2[j] += w.TAVE_FLUID[NF + m] / NFA;
  }
}

}  // namespace soilcomp::buried_pipe_pair
