// The fluid side of a call of the buried pipe pair: each node of both pipes stepped in closed form
// from its upstream neighbour, the casing wall, the node of the other pipe beside it and its axial
// neighbours, in passes along the pipes; the convergence test of a pass and the slice means that
// the soil sweeps take.
#pragma once

#include "pipes_heatpumps/buried_pipe_pair/pair_network.h"

namespace soilcomp::buried_pipe_pair {

inline constexpr double kTolerance = 0.0001;  // °C, every convergence test of a call

// A node coefficient a and e^(a Δt), for every node that shares them.
struct Coefficient {
  double a = 0;
  double growth = 1;
};

struct FluidInputs {
  double T_in1 = 0, m_1 = 0, T_in2 = 0, m_2 = 0;  // °C, kg/h
};

struct FluidTerms {
  int NF = 0, NFA = 1, dir = 1;
  double dt = 0;
  double T_in2 = 0;
  double m[2]{};     // kg/h, by pipe
  double UA_w[2]{};  // kJ/h K, by pipe
  double UA_12 = 0, G_ax = 0, M_f = 0, C = 0;
  // By pipe, then [has a lower-numbered neighbour][has a higher-numbered neighbour].
  Coefficient node[2][2][2];
};

FluidTerms fluidTerms(const Parameters& p, const Geometry& g, const PipeNetwork& n, const FluidInputs& in,
                      double dt);

// One pass over both pipes, pipe 1 first; reads and writes TAVE_FLUID in place.
void fluidPass(const FluidTerms& f, Workspace& w);
// True unless some mean moved by more than the tolerance since the pass before; TAVE_FLUID_OLD
// takes the new means either way.
bool fluidPassConverged(int NF, Workspace& w);
// T_FLUID_1 and T_FLUID_2 of every slice, the means of their fluid nodes.
void sliceMeans(int NF, int NFA, Workspace& w);

}  // namespace soilcomp::buried_pipe_pair
