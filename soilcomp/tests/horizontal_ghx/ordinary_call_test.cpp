// The ordinary call of TYPE997 through the kernel's call sequence: its balances, its steady states,
// its independence of other units and of repeated calls, its limits and its faults.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ghx_test_decks.h"
#include "horizontal_ghx/ghx_model.h"
#include "horizontal_ghx/initial_state.h"
#include "horizontal_ghx/ordinary_call.h"
#include "vector_store.h"
#include "zoqtestkit/harness.h"

extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::DeckShape;
using testing::TestDeck;

// Inputs 1 to 14.
struct Weather {
  double T_INLET = 10, FLOW_INLET = 0, TAIR_ZONE = 20, H_ZONE = 10, TRAD_ZONE = 20, SW_ZONE = 0, TSURF_ZONE = 20;
  double TAIR_AMB = 5, H_AMB = 30, TSKY = -5, SOLAR_AMB = 0, TSURF_AMB = 5, VEL_GWAXIAL = 0, VEL_GWTRANS = 0;
  std::vector<double> values() const {
    return {T_INLET, FLOW_INLET, TAIR_ZONE, H_ZONE, TRAD_ZONE, SW_ZONE, TSURF_ZONE,
            TAIR_AMB, H_AMB, TSKY, SOLAR_AMB, TSURF_AMB, VEL_GWAXIAL, VEL_GWTRANS};
  }
};

// Entry indices of a deck's named values.
struct Entries {
  int n, B;
  explicit Entries(const TestDeck& d) : n(d.n()), B(d.B()) {}
  int MODE_LEFT() const { return n + 25; }
  int MODE_RIGHT() const { return n + 26; }
  int MODE_FRONT() const { return n + 27; }
  int MODE_BACK() const { return n + 28; }
  int MODE_BOTTOM() const { return n + 29; }
  int TINIT_FLUID() const { return n + 30; }
  int K_SOIL(int S) const { return n + 31 + 4 * S; }
  int TMEAN_SURF() const { return B + 35; }
  int TAMP_SURF() const { return B + 36; }
  int SIZE_MINNODE() const { return B + 38; }
  int MODE_SURFPIPE() const { return B + 42; }
  int MODE_SURFSOIL() const { return B + 43; }
  int TOL_CONV() const { return B + 45; }
  int IDIRECTION(int p) const { return B + 49 + 2 * p; }
};

struct Simulation {
  zoq::testkit::Harness h;
  explicit Simulation(double step = 1.0) : h(0.0, 8760.0, step) {}
  zoq::kernel::Unit& add(int number, const TestDeck& deck, const Weather& w) {
    return h.addQueryUnit(number, 997, TYPE997, deck.values(), w.values());
  }
};

TEST(Type997OrdinaryCall, OneTemperatureEverywhereWithoutFlowStaysAndMovesNoHeat) {
  TestDeck deck;
  const Entries e(deck);
  deck.set(e.TMEAN_SURF(), 12.0).set(e.TAMP_SURF(), 0.0).set(e.TINIT_FLUID(), 12.0);
  Weather w;
  w.T_INLET = 12.0;
  Simulation run;
  auto& unit = run.add(1, deck, w);
  ASSERT_TRUE(run.h.initialize());
  run.h.run(3);
  EXPECT_TRUE(run.h.messages().empty());
  EXPECT_NEAR(run.h.output(1, 1), 12.0, 1e-12);
  for (int o = 4; o <= 12; ++o) EXPECT_NEAR(run.h.output(1, o), 0.0, 1e-9) << "output " << o;
  for (int o = 15; o <= 17; ++o) EXPECT_NEAR(run.h.output(1, o), 12.0, 1e-12) << "output " << o;
  const GhxParameters p = readAllParameters([&](int i) { return deck(i); });
  const StoreLayout layout = storeLayout(p, std::get<SoilGrid>(buildSoilGrid(p)));
  for (int index = layout.OFS_SOIL() + 1; index <= layout.NSTORED(); ++index)
    ASSERT_NEAR(unit.staticStore[index - 1], 12.0, 1e-10) << index;
}

// A warm stream through two circuits in soil with mixed edges, insulation, groundwater and a second
// soil layer below the grid with another conductivity: both balances close at every call.
TEST(Type997OrdinaryCall, FluidAndSoilBalancesCloseAtEveryCall) {
  struct Case {
    const char* name;
    int surface_mode;
    double gw_depth, gw_thickness;
    int right_back_mode, bottom_mode;
  };
  for (const Case c : {Case{"energy-balance surfaces, groundwater", 1, 2.5, 1.0, 1, 1},
                       Case{"imposed surfaces, adiabatic bottom", 3, 0.0, 0.0, 1, 2},
                       Case{"undisturbed surfaces, groundwater to the bottom", 2, 3.0, 8.0, 1, 1},
                       Case{"every edge adiabatic", 1, 0.0, 0.0, 2, 2}}) {
    TestDeck deck;
    const Entries e(deck);
    deck.set(e.MODE_LEFT(), 2).set(e.MODE_FRONT(), 2).set(e.MODE_BOTTOM(), c.bottom_mode);
    deck.set(e.MODE_RIGHT(), c.right_back_mode).set(e.MODE_BACK(), c.right_back_mode);
    deck.set(e.MODE_SURFPIPE(), c.surface_mode).set(e.MODE_SURFSOIL(), c.surface_mode);
    deck.set(e.n + 15, 0.4).set(e.n + 16, 1.0).set(e.n + 17, 0.8);  // surface and perimeter insulation
    deck.set(e.n + 18, c.gw_depth).set(e.n + 19, c.gw_thickness);
    deck.set(e.K_SOIL(2), 3.0).set(e.TOL_CONV(), 1e-7);
    deck.set(e.B + 52, 1.0).set(e.IDIRECTION(2), 2).set(e.B + 56, 3.0).set(e.IDIRECTION(4), 2);  // 1 → 2, 3 → 4
    Weather w;
    w.T_INLET = 30.0, w.FLOW_INLET = 800.0, w.SW_ZONE = 300.0, w.SOLAR_AMB = 1500.0;
    w.VEL_GWAXIAL = 2e-6, w.VEL_GWTRANS = 1e-6;
    Simulation run;
    run.add(1, deck, w);
    ASSERT_TRUE(run.h.initialize()) << c.name;
    for (int step = 0; step < 12; ++step) {
      run.h.step();
      EXPECT_LT(run.h.output(1, 14), 1e-9) << c.name << " step " << step;
      EXPECT_LT(run.h.output(1, 13), 0.5) << c.name << " step " << step;
      EXPECT_GT(run.h.output(1, 4), 100.0) << c.name;  // the stream heats the soil
      EXPECT_EQ(run.h.output(1, 2), 800.0);             // the whole flow, over both circuits
      if (c.bottom_mode == 2) {
        EXPECT_EQ(run.h.output(1, 10), 0.0) << c.name;
      }
      if (c.right_back_mode == 2) {
        EXPECT_EQ(run.h.output(1, 11), 0.0) << c.name;
      }
      if (c.gw_thickness == 0) {
        EXPECT_EQ(run.h.output(1, 12), 0.0) << c.name;
      }
    }
    EXPECT_TRUE(run.h.messages().empty()) << c.name;
  }
}

TEST(Type997OrdinaryCall, SecondIterationOfAStepGivesIdenticalOutputs) {
  const TestDeck deck;
  Weather w;
  w.T_INLET = 25.0, w.FLOW_INLET = 500.0;
  Simulation run;
  auto& unit = run.add(1, deck, w);
  ASSERT_TRUE(run.h.initialize());
  run.h.step();
  run.h.setTime(run.h.time() + 1.0);
  run.h.iterate(1, 0);
  const std::vector<double> first = run.h.outputs(1), stored = unit.staticStore;
  run.h.iterate(1, 1);
  EXPECT_EQ(run.h.outputs(1), first);
  EXPECT_EQ(unit.staticStore, stored);
}

// What a call keeps for the next (the cell faces of a grid, the pipe and groundwater terms, the
// exponentials) must never carry one unit's state into another's: neither across grids nor when both
// units share a grid but not their flows.
TEST(Type997OrdinaryCall, UnitsCalledInTurnGiveWhatEachGivesAlone) {
  TestDeck groundwater;
  groundwater.set(groundwater.n() + 18, 2.5).set(groundwater.n() + 19, 1.0);
  Weather cool, warm, warm_turbulent, warm_groundwater;
  cool.T_INLET = 4.0, cool.FLOW_INLET = 200.0;
  warm.T_INLET = 28.0, warm.FLOW_INLET = 900.0;
  warm_turbulent = warm, warm_turbulent.FLOW_INLET = 9000.0;
  warm_groundwater = warm, warm_groundwater.VEL_GWAXIAL = 2e-6, warm_groundwater.VEL_GWTRANS = 1e-6;
  struct Case {
    const char* name;
    TestDeck first, second;
    Weather first_weather, second_weather;
  };
  for (const Case& c : {Case{"two grids", TestDeck({1, 1, 1, 3}), TestDeck({3, 2, 2, 6}), cool, warm},
                        Case{"one grid, other pipe flows", TestDeck(), TestDeck(), warm, warm_turbulent},
                        Case{"one grid, other groundwater", groundwater, groundwater, warm, warm_groundwater}}) {
    // The model keeps what it built for a grid from call to call, across the simulations of one
    // process: each reference run follows a call on another grid, so that it starts from nothing kept.
    auto alone = [](const TestDeck& deck, const Weather& w) {
      Simulation other;
      other.add(1, TestDeck({1, 1, 1, 2}), Weather{});
      EXPECT_TRUE(other.h.initialize());
      other.h.step();
      Simulation run;
      run.add(1, deck, w);
      EXPECT_TRUE(run.h.initialize());
      run.h.run(4);
      return run.h.outputs(1);
    };
    const std::vector<double> first_alone = alone(c.first, c.first_weather);
    const std::vector<double> second_alone = alone(c.second, c.second_weather);
    Simulation both;
    both.add(1, c.first, c.first_weather);
    both.add(2, c.second, c.second_weather);
    ASSERT_TRUE(both.h.initialize()) << c.name;
    both.h.run(4);
    EXPECT_EQ(both.h.outputs(1), first_alone) << c.name;
    EXPECT_EQ(both.h.outputs(2), second_alone) << c.name;
  }
}

// A year-long step makes every cell lean on its neighbours, so the passes settle slowly; with a
// tolerance far below the rounding of the means the call runs to its limit.
TEST(Type997OrdinaryCall, UnreachableToleranceRunsToThePassLimitAndWarnsOnce) {
  TestDeck deck({1, 1, 1, 2});
  const Entries e(deck);
  deck.set(e.TOL_CONV(), 1e-300);
  Weather w;
  w.T_INLET = 20.0, w.FLOW_INLET = 100.0;

  const GhxParameters p = readAllParameters([&](int i) { return deck(i); });
  const CircuitPlan circuits = planCircuits(p.INLET, p.NPT);
  const SoilGrid grid = std::get<SoilGrid>(buildSoilGrid(p));
  const StoreLayout layout = storeLayout(p, grid);
  testing::VectorStore store(layout.NSTORED());
  writeInitialState(p, grid, 0.0, store);
  CellFlags flags;
  CallWorkspace workspace;
  const GhxInputs inputs = readInputs([&](int i) { return w.values()[i - 1]; });
  const CallOutcome outcome =
      computeCall(p, circuits, grid, flags, inputs, readStartOfStep(layout, store), 8760.0, 8760.0, workspace);
  EXPECT_TRUE(outcome.limit_reached);
  EXPECT_EQ(workspace.state.passes, MAXITER + 1);

  Simulation run(8760.0);
  run.add(1, deck, w);
  ASSERT_TRUE(run.h.initialize());
  run.h.step();
  const auto warnings = run.h.messagesContaining("maximum number of internal iterations");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].severityWord, "Warning");
  EXPECT_EQ(warnings[0].text, kIterationLimitMessage);
  EXPECT_FALSE(run.h.errorFound());
  EXPECT_EQ(run.h.outputs(1), std::vector<double>(outcome.outputs.begin(), outcome.outputs.end()));
}

TEST(Type997OrdinaryCall, NegativeInputsAreAllReportedAndNothingIsStored) {
  const TestDeck deck;
  Weather w;
  w.FLOW_INLET = -1, w.H_ZONE = -1, w.SW_ZONE = -1, w.H_AMB = -1, w.SOLAR_AMB = -1;
  w.VEL_GWAXIAL = -1, w.VEL_GWTRANS = -1;
  Simulation run;
  auto& unit = run.add(1, deck, w);
  ASSERT_TRUE(run.h.initialize());
  const std::vector<double> stored = unit.staticStore, outputs = unit.outputs;
  run.h.iterate(1);
  std::vector<std::pair<int, std::string>> reports;
  for (const auto& m : run.h.messages()) reports.emplace_back(m.index, m.text);
  const std::vector<std::pair<int, std::string>> expected = {
      {2, "The flow rate is negative."},
      {4, "The zone convection coefficient is negative."},
      {6, "The zone incident short-wave radiation is negative."},
      {9, "The ambient convection coefficient is negative."},
      {11, "The incident solar radiation is negative."},
      {13, "The axial groundwater flow velocity is negative."},
      {14, "The transverse groundwater flow velocity is negative."}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(unit.staticStore, stored);
  EXPECT_EQ(unit.outputs, outputs);
}

// A temperature or an output that is not a number must not be stored and carried into the
// following steps: an inlet that is not a number spoils the temperatures; one far beyond any fluid
// leaves them finite (at the pass limit) but overflows the heat flows.
TEST(Type997OrdinaryCall, NonFiniteTemperaturesOrOutputsAreOneFatalAndNothingIsStored) {
  struct Case {
    const char* name;
    double T_INLET, FLOW_INLET;
    const char* message;
  };
  for (const Case& c : {Case{"inlet not a number", std::numeric_limits<double>::quiet_NaN(), 300.0, kNotFiniteMessage},
                        Case{"inlet far beyond any fluid", 2e305, 300.0, kNotFiniteOutputsMessage}}) {
    SCOPED_TRACE(c.name);
    const TestDeck deck;
    Weather w;
    w.T_INLET = c.T_INLET, w.FLOW_INLET = c.FLOW_INLET;
    Simulation run;
    auto& unit = run.add(1, deck, w);
    ASSERT_TRUE(run.h.initialize());
    const std::vector<double> stored = unit.staticStore, outputs = unit.outputs;
    run.h.iterate(1);
    std::vector<std::string> fatals;
    for (const auto& m : run.h.messages())
      if (m.severityWord == "Fatal") fatals.push_back(m.text);
    EXPECT_EQ(fatals, std::vector<std::string>{c.message});
    EXPECT_TRUE(run.h.errorFound());
    EXPECT_EQ(unit.outputs, outputs);
    for (size_t i = 0; i < stored.size(); ++i) ASSERT_EQ(unit.staticStore[i], stored[i]) << i;
  }
}

// Directions are checked at the start time only; a re-read that brings an illegal one is reported
// once, not once per node.
TEST(Type997OrdinaryCall, IllegalDirectionAfterAReReadIsOneMessage) {
  TestDeck deck;
  Simulation run;
  run.add(1, deck, Weather{});
  ASSERT_TRUE(run.h.initialize());
  deck.set(Entries(deck).IDIRECTION(3), 5.0);
  run.h.setParameters(1, deck.values());
  zoq::kernel::CallFlags reread;
  reread.reReadParameters = true;
  run.h.setTime(1.0);
  run.h.callWithFlags(1, reread);
  const auto reports = run.h.messagesContaining("illegal pipe layout");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].severityWord, "Fatal");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
