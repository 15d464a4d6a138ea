// A year of hourly steps with nothing but the yearly surface swing: the soil must follow the
// undisturbed ground temperature that the model's own boundaries impose, and follow it better on a
// finer grid.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ghx_test_decks.h"
#include "horizontal_ghx/ghx_model.h"
#include "horizontal_ghx/ground_temperature.h"
#include "horizontal_ghx/initial_state.h"
#include "zoqtestkit/harness.h"

extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::TestDeck;

struct Deviation {
  double largest = 0;  // K, of any cell
  double mean = 0;     // K, weighted by cell volume
};

// How far the cells are from U(z_k) at the end of a year, on a grid whose smallest node is
// `size_minnode`, growing by 1.5.
Deviation deviationAfterAYear(double size_minnode) {
  TestDeck deck({1, 1, 1, 2});
  const int n = deck.n(), B = deck.B();
  deck.set(B + 38, size_minnode).set(B + 39, 1.5);
  GhxParameters p = readAllParameters([&](int i) { return deck(i); });
  const SoilGrid grid = std::get<SoilGrid>(buildSoilGrid(p));
  // The fluid starts at the undisturbed temperature of its pipe row.
  const double t_pipe = undisturbedRowTemperatures(p, grid, 0.0)[grid.NZ_PIPE[0] - 1];
  deck.set(n + 30, t_pipe);

  zoq::testkit::Harness h(0.0, 8760.0, 1.0);
  const std::vector<double> inputs = {t_pipe, 0, 20, 10, 20, 0, 20, 5, 30, -5, 0, 5, 0, 0};
  auto& unit = h.addQueryUnit(1, 997, TYPE997, deck.values(), inputs);
  EXPECT_TRUE(h.initialize());
  h.run(8760);
  EXPECT_TRUE(h.messages().empty());

  const StoreLayout layout = storeLayout(p, grid);
  const std::vector<double> undisturbed = undisturbedRowTemperatures(p, grid, dayOfYear(h.time()));
  Deviation d;
  double volume = 0;
  for (int k = 1; k <= grid.NZ; ++k)
    for (int j = 1; j <= grid.NY; ++j)
      for (int i = 1; i <= grid.NX; ++i) {
        const double off = std::fabs(unit.staticStore[layout.soilFinal(i, j, k) - 1] - undisturbed[k - 1]);
        const double v = grid.DX[i - 1] * grid.DY[j - 1] * grid.DZ[k - 1];
        d.largest = std::max(d.largest, off);
        d.mean += off * v;
        volume += v;
      }
  d.mean /= volume;
  return d;
}

// The largest deviation sits next to the pipe, whose fluid holds heat that the undisturbed ground
// does not have, and whose cell does not shrink with the smallest node; the field as a whole comes
// closer on the finer grid. Below about 0.25 m the cells' diffusion time falls under the hour of a
// step, and the error of the step, not of the grid, takes over.
TEST(Type997UndisturbedYear, CellsFollowTheUndisturbedGroundAndBetterOnAFinerGrid) {
  const Deviation coarse = deviationAfterAYear(0.5);
  const Deviation fine = deviationAfterAYear(0.25);
  EXPECT_LT(coarse.largest, 0.3);
  EXPECT_LT(fine.largest, 0.3);
  EXPECT_LT(fine.mean, 0.75 * coarse.mean);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
