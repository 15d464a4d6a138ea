// The fluid side of one pass: every axial node of every pipe over the whole time step, in flow order,
// with the soil temperatures of the latest pass held fixed.
//
// Each node is a mixed volume fed by its upstream node (or the model inlet, or the last node of the
// pipe that feeds its pipe) and coupled to its pipe cell; it is integrated exactly over the step and
// hands its mean temperature on downstream. The decay rate of a node depends only on the flow and on
// its pipe layer, so its exponential factor is found once per call.
#pragma once

#include <span>
#include <vector>

namespace soilcomp::ghx {

// How the pipes are joined and walked. Pipes are numbered from 0 here; `feeder` and `order` use
// those numbers, a feeder of -1 being the model's inlet.
struct FluidNetwork {
  int nax = 0;                 // axial nodes per pipe
  int npl = 0;                 // pipes per layer
  std::vector<int> order;      // pipes in solution order
  std::vector<int> feeder;     // per pipe: the pipe whose outlet feeds it, -1 for the model inlet
  std::vector<int> direction;  // per pipe: 1 from node 1 to NAX, any other value from NAX to 1
  std::vector<double> x_outlet;  // per pipe: 1 when its outlet leaves the model, else 0
  int noutlet = 0;
  int pipes() const { return static_cast<int>(feeder.size()); }
  int layer_of(int pipe) const { return pipe / npl; }
};

// What holds for the whole call.
struct FluidCallConstants {
  double flow_circuit = 0;  // kg/h in every circuit
  double cp_fluid = 0;
  double mass_node = 0;     // fluid mass of one axial node, kg
  double dt = 0;            // h
  double t_inlet = 0;
  std::vector<double> ua_radial;  // per pipe layer, kJ/h K
};

// Per pipe layer: dT/dt = alpha · T + beta with alpha fixed, and its exponential over the step.
struct FluidDecay {
  double alpha = 0;
  double e = 0;  // exp(alpha · dt)
};
std::vector<FluidDecay> fluidDecay(const FluidCallConstants& call);

// Node temperatures and heat flows, node a of pipe p at p · nax + a.
struct FluidState {
  std::vector<double> ti, tf, tave;
  std::vector<double> q_pipe_to_soil;  // fluid to its pipe cell, kJ/h
  std::vector<double> q_env;           // per pipe, the sum over its nodes
  double t_outlet = 0;
  void startFrom(std::span<const double> initial, int pipes);
};

// One sweep. `soil` holds the soil temperatures and `cell_of_node` the index in it of every node's
// pipe cell. Returns false when a pipe has a direction other than 1 or 2 (it is then walked from NAX
// down to 1, like direction 2).
bool sweepFluid(const FluidNetwork& net, const FluidCallConstants& call, std::span<const FluidDecay> decay,
                 std::span<const double> soil, std::span<const int> cell_of_node, FluidState& state);

}  // namespace soilcomp::ghx
