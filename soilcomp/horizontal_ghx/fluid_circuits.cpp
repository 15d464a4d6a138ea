/*
 * Advances the fluid temperatures of all pipes by the closed solution of dT/dt = alpha · T + beta.
 * The factors from fluidDecay go into sweepFluid, which walks the pipes in net.order and refills
 * tf, tave and the heat flows of a FluidState. It reads ti but leaves it alone, so repeated sweeps
 * with newer soil temperatures start from the same state that startFrom set.
 */
#include "horizontal_ghx/fluid_circuits.h"

#include <algorithm>
#include <cmath>

#include "pipes_heatpumps/common/soil_rows.h"

namespace soilcomp::ghx {

namespace {

// Index of the node where the fluid leaves the pipe; a direction other than 1 counts as 2 here,
// just as in the sweep.
int lastNode(const FluidNetwork& net, int pipe) { return net.direction[pipe] == 1 ? net.nax - 1 : 0; }

}  // namespace

std::vector<FluidDecay> fluidDecay(const FluidCallConstants& call) {
  const double m = call.mass_node, c = call.cp_fluid, flow = call.flow_circuit;
  std::vector<FluidDecay> decay;
  for (double ua : call.ua_radial) {
    // With flow · c = 400, ua = 40, m = 2 and c = 4 this is -50 - 5 = -55; it is 0 only without
    // both flow and coupling.
    const double alpha = (0 - flow * c) / m / c - ua / m / c;
    decay.push_back({alpha, std::exp(alpha * call.dt)});
  }
  return decay;
}

void FluidState::startFrom(std::span<const double> initial, int pipes) {
  ti.assign(initial.begin(), initial.end());
  tf = ti;
  tave = ti;
  q_pipe_to_soil.assign(ti.size(), 0.0);
  q_env.assign(pipes, 0.0);
  t_outlet = 0;
}

bool sweepFluid(const FluidNetwork& net, const FluidCallConstants& call, std::span<const FluidDecay> decay,
                 std::span<const double> soil, std::span<const int> cell_of_node, FluidState& s) {
  const int nax = net.nax;
  const double m = call.mass_node, c = call.cp_fluid, flow = call.flow_circuit, dt = call.dt;
  // Each node waits on the one before; a step that is a power of two spares it a division.
  const Divisor over_dt = divisor(dt);
  bool directions_legal = true;
  // The pipe sums are built with += below, so they must restart from zero in each sweep.
  std::fill(s.q_env.begin(), s.q_env.end(), 0.0);

  for (int p : net.order) {
    const int layer = net.layer_of(p);
    const double ua = call.ua_radial[layer];
    const FluidDecay d = decay[layer];
    const bool forward = net.direction[p] == 1;
    if (!forward && net.direction[p] != 2) directions_legal = false;
    const int first = forward ? 0 : nax - 1;
    const int step = forward ? 1 : -1;
    const double* pipe_tave = &s.tave[static_cast<size_t>(p) * nax];

    for (int n = 0, a = first; n < nax; ++n, a += step) {
      const size_t node = static_cast<size_t>(p) * nax + a;
      const double t_soil = soil[cell_of_node[node]];
      double t_in;
      if (a != first) {
        t_in = pipe_tave[a - step];
      } else if (net.feeder[p] < 0) {
        t_in = call.t_inlet;
      } else {
        const int u = net.feeder[p];
        // The feeder has to stand earlier in net.order; otherwise this reads its mean from before
        // this sweep.
        t_in = s.tave[static_cast<size_t>(u) * nax + lastNode(net, u)];
      }
      const double beta = flow * c * t_in / m / c + ua * t_soil / m / c;
      const double t0 = s.ti[node];
      // Without decay the division by alpha is impossible; the temperature then runs linearly and
      // its mean lies at half the step.
      if (d.alpha == 0) {
        s.tf[node] = t0 + beta * dt;
        s.tave[node] = t0 + beta * dt * 0.5;
      } else {
        const double shift = beta / d.alpha;
        s.tf[node] = (t0 + shift) * d.e - shift;
        // Integral of the exponential part over the step, before division by dt. For t0 = 20,
        // alpha = -1, beta = 10, dt = 1: shift = -10, tf = 13.68, tave = 6.32 + 10 = 16.32.
        const double scaled = (t0 + shift) * (d.e - 1) / d.alpha;
        s.tave[node] = (over_dt.exact ? scaled * over_dt.reciprocal : scaled / dt) - shift;
      }
      const double q = ua * (s.tave[node] - t_soil);
      s.q_pipe_to_soil[node] = q;
      s.q_env[p] += q;
    }
  }

  double sum = 0;
  for (int p = 0; p < net.pipes(); ++p)
    sum += net.x_outlet[p] * s.tave[static_cast<size_t>(p) * nax + lastNode(net, p)];
  // x_outlet is 1 or 0, so this is the plain mean over the outlet pipes and needs noutlet above 0.
  s.t_outlet = sum / net.noutlet;
  return directions_legal;
}

}  // namespace soilcomp::ghx
