/*
 * Runs one time step of the fluid through small pipe networks and checks the result by energy
 * balance, by the closed solution without flow and by the definitions of the reported heats and
 * outlet temperature. Each test builds a Fixture from one of the shared layouts and a flow, calls
 * sweep() once and then reads the state. The layouts cover both flow directions, pipes in series,
 * several layers and parallel circuits.
 */
#include "horizontal_ghx/fluid_circuits.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

// All vectors have one entry per pipe, counted from 0. A feeder of -1 means the inlet, direction 1
// runs from node 0 upwards and 2 from the last node down, and x_outlet is 1 where a circuit ends.
struct Layout {
  const char* name;
  int npl;
  std::vector<int> order, feeder, direction;
  std::vector<double> x_outlet;
};

// Node a of pipe p sits on soil cell p · nax + a; the soil field is uneven so that every hand-off
// between nodes and pipes shows in the balance.
struct Fixture {
  static constexpr int kNax = 4;
  FluidNetwork net;
  FluidCallConstants call;
  std::vector<double> soil;
  std::vector<int> cell_of_node;
  FluidState state;

  Fixture(const Layout& layout, double flow) {
    net.nax = kNax;
    net.npl = layout.npl;
    net.order = layout.order, net.feeder = layout.feeder, net.direction = layout.direction;
    net.x_outlet = layout.x_outlet;
    // Compares with exactly 1.0, so x_outlet must hold plain zeros and ones.
    net.noutlet = static_cast<int>(std::count(layout.x_outlet.begin(), layout.x_outlet.end(), 1.0));
    const int pipes = net.pipes();
    call.flow_circuit = flow, call.cp_fluid = 3.8, call.mass_node = 2.5, call.dt = 1.0, call.t_inlet = 30.0;
    // One value per layer, rounded up: 3 pipes at 3 per layer give 1, 4 pipes at 2 per layer give
    // 2.
    call.ua_radial.assign((pipes + layout.npl - 1) / layout.npl, 0.0);
    for (size_t l = 0; l < call.ua_radial.size(); ++l) call.ua_radial[l] = 6.0 + 2.0 * l;
    for (int n = 0; n < pipes * kNax; ++n) {
      soil.push_back(8.0 + 3.0 * std::sin(0.7 * n));
      cell_of_node.push_back(n);
    }
    std::vector<double> initial(pipes * kNax);
    for (size_t n = 0; n < initial.size(); ++n) initial[n] = 12.0 + std::cos(1.3 * n);
    state.startFrom(initial, pipes);
  }
  bool sweep() { return sweepFluid(net, call, fluidDecay(call), soil, cell_of_node, state); }
};

// order must name a feeder before the pipe it feeds. In the series layout pipe 0 feeds 2 and 2
// feeds 1, hence 0, 2, 1.
const Layout kLayouts[] = {
    {"one pipe", 1, {0}, {-1}, {1}, {1.0}},
    {"one pipe flowing backwards", 1, {0}, {-1}, {2}, {1.0}},
    {"three pipes in series, alternating", 3, {0, 2, 1}, {-1, 2, 0}, {1, 2, 1}, {0.0, 1.0, 0.0}},
    {"two circuits in two layers", 2, {1, 0, 3, 2}, {1, -1, 3, -1}, {2, 1, 1, 2}, {1.0, 0.0, 1.0, 0.0}},
    {"four parallel pipes", 2, {0, 1, 2, 3}, {-1, -1, -1, -1}, {1, 2, 1, 2}, {1.0, 1.0, 1.0, 1.0}},
};

// The stored energy of the fluid changes by what the stream brings in less what goes to the soil.
TEST(FluidCircuits, EnergyBalanceClosesForEveryLayout) {
  for (const Layout& layout : kLayouts) {
    for (double flow : {0.0, 40.0, 900.0}) {
      Fixture f(layout, flow);
      ASSERT_TRUE(f.sweep());
      double stored = 0, to_soil = 0;
      for (size_t n = 0; n < f.state.ti.size(); ++n)
        stored += f.call.mass_node * f.call.cp_fluid * (f.state.tf[n] - f.state.ti[n]) / f.call.dt;
      for (double q : f.state.q_env) to_soil += q;
      const double circuits = f.net.noutlet;
      // Each circuit carries the full flow_circuit, and t_outlet is the mean over the circuits, so
      // the product with their number gives the total.
      const double from_stream =
          f.call.flow_circuit * circuits * f.call.cp_fluid * (f.call.t_inlet - f.state.t_outlet);
      // The added 1.0 keeps the tolerance above zero when both heats vanish.
      EXPECT_NEAR(stored, from_stream - to_soil, 1e-9 * (std::abs(from_stream) + std::abs(to_soil) + 1.0))
          << layout.name << " at flow " << flow;
    }
  }
}

TEST(FluidCircuits, WithoutFlowEveryNodeRelaxesTowardsItsPipeCell) {
  Fixture f(kLayouts[2], 0.0);
  ASSERT_TRUE(f.sweep());
  for (size_t n = 0; n < f.state.ti.size(); ++n) {
    // ua_radial[0] serves every node because this layout has a single layer. The rate is 6 / (2.5
    // · 3.8) = 0.632, which leaves 53 % of the difference after the step.
    const double rate = f.call.ua_radial[0] / (f.call.mass_node * f.call.cp_fluid);
    const double expected = f.soil[n] + (f.state.ti[n] - f.soil[n]) * std::exp(-rate * f.call.dt);
    EXPECT_NEAR(f.state.tf[n], expected, 1e-12) << "node " << n;
  }
}

TEST(FluidCircuits, HeatToTheSoilIsPerNodeAndPerPipe) {
  Fixture f(kLayouts[3], 120.0);
  ASSERT_TRUE(f.sweep());
  for (int p = 0; p < f.net.pipes(); ++p) {
    double sum = 0;
    for (int a = 0; a < Fixture::kNax; ++a) {
      const int n = p * Fixture::kNax + a;
      // The heat follows from tave, not from the final temperature tf; the energy balance closes
      // on that basis.
      EXPECT_DOUBLE_EQ(f.state.q_pipe_to_soil[n],
                       f.call.ua_radial[f.net.layer_of(p)] * (f.state.tave[n] - f.soil[n]));
      sum += f.state.q_pipe_to_soil[n];
    }
    EXPECT_DOUBLE_EQ(f.state.q_env[p], sum);
  }
}

TEST(FluidCircuits, OutletIsTheMeanOfTheCircuitsLastNodes) {
  Fixture f(kLayouts[4], 300.0);
  ASSERT_TRUE(f.sweep());
  const auto& t = f.state.tave;
  // With four nodes per pipe, pipes 0 and 2 end at nodes 3 and 11, and pipes 1 and 3, flowing
  // backwards, at 4 and 12.
  const double mean = (t[3] + t[4] + t[11] + t[12]) / 4.0;  // directions 1, 2, 1, 2
  EXPECT_DOUBLE_EQ(f.state.t_outlet, mean);
}

TEST(FluidCircuits, IllegalDirectionIsReportedAndWalkedBackwards) {
  Layout bad = kLayouts[1];
  bad.direction = {3};
  Fixture f(bad, 50.0);
  Fixture reference(kLayouts[1], 50.0);
  // The false return only reports the direction; the sweep still runs to its end, which the
  // comparison below relies on.
  EXPECT_FALSE(f.sweep());
  ASSERT_TRUE(reference.sweep());
  EXPECT_EQ(f.state.tf, reference.state.tf);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
