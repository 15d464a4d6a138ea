// Two exchangers of different grids called in turn through the kernel, every output of every call
// and both stores at the end, to the last bit of the results the model gave before its store
// traffic, its cell arrays and its surface balances were rearranged for speed: each unit must go on
// from its own state, whatever the other stored in between, and a second pass of a step must start
// from the same state as the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "../pipes_heatpumps/common/year_fingerprint.h"
#include "ghx_test_decks.h"
#include "zoqtestkit/harness.h"

extern "C" void TYPE997(void);

namespace soilcomp::ghx {
namespace ZOQ_UNITY_ID {

using testing::DeckShape;
using testing::TestDeck;

// The surroundings of a day in spring: the air and sky swing with the hour, the sun shines by day.
std::vector<double> springInputs(double time, double inlet) {
  const double pi = std::numbers::pi;
  const double air = 8 - 6 * std::cos(2 * pi * (time - 4) / 24);
  const double sun = std::max(0.0, 2400 * std::sin(2 * pi * (time - 6) / 24));
  return {inlet, 1500, air, 40, air - 12, sun, air, air, 40, air - 12, sun, air, 0, 0};
}

// Hourly steps for three weeks, and a day at steps that are and are not a power of two, which the
// passes divide by differently; the surfaces at the undisturbed temperature of the day, and a week
// with every surface in its energy balance, insulated above the first unit's pipes.
TEST(Type997Bits, TwoUnitsInTurnMatchTheRecordedRunToTheLastBit) {
  struct Case {
    double step;
    int steps;
    int surface_mode;
    std::uint64_t fingerprint;
  };
  for (const Case& c : {Case{1.0, 504, 2, 3093384755560420334ULL}, Case{0.25, 96, 2, 9053068668891376396ULL},
                        Case{0.3, 80, 2, 5663699348744836766ULL}, Case{1.0, 168, 1, 16053602278593891338ULL},
                        Case{0.3, 80, 1, 13338048855317576350ULL}}) {
    zoq::testkit::Harness h(0, c.step * c.steps, c.step);
    TestDeck pipes(DeckShape{2, 2, 2, 4}), groundwater(DeckShape{2, 1, 1, 4});
    groundwater.set(groundwater.n() + 18, 2.5).set(groundwater.n() + 19, 1.0);
    for (TestDeck* deck : {&pipes, &groundwater})
      deck->set(deck->B() + 42, c.surface_mode).set(deck->B() + 43, c.surface_mode);  // MODE_SURFPIPE, MODE_SURFSOIL
    pipes.set(pipes.n() + 15, 0.4);  // R_SURFINSUL
    h.addQueryUnit(1, 997, TYPE997, pipes.values(), springInputs(0, 20));
    h.addQueryUnit(2, 997, TYPE997, groundwater.values(), springInputs(0, 5));
    ASSERT_TRUE(h.initialize());
    pipes_test::Fingerprint f;
    for (int n = 1; n <= c.steps; ++n) {
      const double time = n * c.step;
      h.setInputs(1, springInputs(time, 20 + 10 * std::sin(time / 7.0)));
      h.setInputs(2, springInputs(time, 5 - 3 * std::sin(time / 5.0)));
      h.step(n % 3 == 0 ? 2 : 1);
      f.add(h.outputs(1));
      f.add(h.outputs(2));
    }
    f.add(h.unit(1).staticStore);
    f.add(h.unit(2).staticStore);
    EXPECT_TRUE(h.messages().empty()) << c.step << " " << c.surface_mode;
    EXPECT_EQ(f.value(), c.fingerprint) << c.step << " " << c.surface_mode;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::ghx
