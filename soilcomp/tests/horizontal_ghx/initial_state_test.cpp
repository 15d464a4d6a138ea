/*
 * Checks what the model writes to its store and to its outputs at the start time. Decks are turned
 * into parameters and a grid, writeInitialState() fills a store in memory, and the values are read
 * back through the same StoreLayout. Soil temperatures are compared with a separately written
 * closed formula, evaluated at the centre of each row with the properties of that row's layer.
 */
#include "horizontal_ghx/initial_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ghx_test_decks.h"
#include "vector_store.h"

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::parametersOf;
using testing::TestDeck;
using testing::VectorStore;


// U(z) written out for a check independent of the model's code: pi to ten digits.
double closedForm(const GhxParameters& p, int S, double day, double z) {
  const double pi = 3.141592654;
  // The factor 24 turns a diffusivity per hour into one per day, to match day and the 365 below. S
  // counts from 1.
  const double alpha = p.K_SOIL[S - 1] / (p.RHO_SOIL[S - 1] * p.CP_SOIL[S - 1]) * 24;
  return p.TMEAN_SURF - p.TAMP_SURF * std::exp(-z * std::sqrt(pi / (365 * alpha))) *
                            std::cos(2 * pi / 365 * (day - p.DAY_MINSURF - z / 2 * std::sqrt(365 / (pi * alpha))));
}

// Two soil layers of different diffusivity, the first 1.5 m thick, ending between the pipe rows.
TestDeck twoLayerDeck() {
  TestDeck deck;
  const int n = deck.n();
  // These four entries are the conductivity, density, specific heat and thickness of layer 1. Its
  // diffusivity becomes 0.0436 m2/day against 0.103 in layer 2, so a row given the wrong layer
  // shows.
  deck.set(n + 35, 3.6).set(n + 36, 1800.0).set(n + 37, 1.1).set(n + 38, 1.5);
  return deck;
}

TEST(GhxInitialState, SoilAndColumnStartAtTheUndisturbedTemperatureOfTheirRows) {
  for (double TIME : {0.0, 9000.0}) {
    SCOPED_TRACE(::testing::Message() << "TIME " << TIME);
    // 9000 h is 375 days, which is day 10 of the second year.
    const double day = TIME == 0.0 ? 0.0 : 10.0;
    const GhxParameters p = parametersOf(twoLayerDeck());
    const SoilGrid g = std::get<SoilGrid>(buildSoilGrid(p));
    const StoreLayout layout = storeLayout(p, g);
    VectorStore store(layout.NSTORED());
    writeInitialState(p, g, TIME, store);

    ASSERT_EQ(g.NZ_SOIL[0], 7);  // 0.75 m above the pipe row, the pipe row, 0.25 m below it in two rows
    double top = 0;
    for (int k = 1; k <= g.NZ; ++k) {
      // NZ_SOIL[0] is the last row of layer 1, so row 7 still belongs to it and row 8 is the first
      // of layer 2.
      const int S = k <= g.NZ_SOIL[0] ? 1 : 2;
      const double expected = closedForm(p, S, day, top + g.DZ[k - 1] / 2);
      // Must follow the line above, which needs the top of the row and not its bottom.
      top += g.DZ[k - 1];
      EXPECT_NEAR(store.get(layout.vertInitial(k)), expected, 1e-12) << "row " << k;
      EXPECT_EQ(store.get(layout.vertFinal(k)), store.get(layout.vertInitial(k)));
      for (int j = 1; j <= g.NY; ++j) {
        for (int i = 1; i <= g.NX; ++i) {
          // ASSERT stops at the first wrong cell instead of reporting every cell of the grid.
          ASSERT_EQ(store.get(layout.soilInitial(i, j, k)), store.get(layout.vertInitial(k)));
          ASSERT_EQ(store.get(layout.soilFinal(i, j, k)), store.get(layout.vertInitial(k)));
        }
      }
    }
    for (int pipe = 1; pipe <= p.NPT; ++pipe) {
      for (int a = 1; a <= p.NAX; ++a) {
        EXPECT_EQ(store.get(layout.fluidInitial(pipe, a)), 10.0);
        EXPECT_EQ(store.get(layout.fluidFinal(pipe, a)), 10.0);
      }
    }
    // The store must also hold the grid itself, complete enough to rebuild an equal one.
    EXPECT_EQ(readGrid(p, store), g);
  }
}

TEST(GhxInitialState, TheTopRowIsSetAtItsCentreNotAtTheSurface) {
  const GhxParameters p = parametersOf(TestDeck{});
  const SoilGrid g = std::get<SoilGrid>(buildSoilGrid(p));
  const auto rows = undisturbedRowTemperatures(p, g, 0.0);
  EXPECT_NEAR(rows[0], closedForm(p, 1, 0.0, g.DZ[0] / 2), 1e-12);
  EXPECT_NE(rows[0], closedForm(p, 1, 0.0, 0.0));
}

TEST(GhxInitialState, NoSurfaceSwingStartsEverythingAtTheMean) {
  TestDeck deck;
  // Entry B + 36 is TAMP_SURF. With a zero swing the periodic term vanishes exactly, so the
  // comparisons below need no tolerance.
  deck.set(deck.B() + 36, 0.0);
  const GhxParameters p = parametersOf(deck);
  const SoilGrid g = std::get<SoilGrid>(buildSoilGrid(p));
  for (double t : undisturbedRowTemperatures(p, g, 123.0)) EXPECT_EQ(t, 10.0);
  const auto outputs = initialOutputs(p, 2000.0);
  EXPECT_EQ(outputs[14], 10.0);
}

TEST(GhxInitialState, OutputsOfTheStartTime) {
  TestDeck deck;
  // Entry n + 30 is TINIT_FLUID; 12.5 differs from the mean surface temperature of 10, so the two
  // cannot be confused.
  deck.set(deck.n() + 30, 12.5);
  const GhxParameters p = parametersOf(deck);
  const auto outputs = initialOutputs(p, 9000.0);
  // Day 10 lies 20 days before the coldest day, which gives about 2.47.
  const double surface = 10.0 - 8.0 * std::cos(2 * 3.141592654 / 365 * (10.0 - 30.0));
  EXPECT_EQ(outputs[0], 12.5);
  // Outputs count from 1 and the array from 0. Outputs 15 to 17 carry the surface temperature, the
  // others from 2 on start at zero.
  for (int o = 2; o <= 25; ++o) {
    const double expected = (o >= 15 && o <= 17) ? surface : 0.0;
    EXPECT_NEAR(outputs[o - 1], expected, 1e-12) << "output " << o;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
