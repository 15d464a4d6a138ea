// A buried pipe deck for the tests: a 50 m insulated water pipe 1.5 m deep in soil, with five given
// rings, or sized automatically.
#pragma once

#include <vector>

#include "pipes_heatpumps/buried_pipe/type952.h"
#include "zoqtestkit/harness.h"

namespace buried_pipe_test {

constexpr int kType = 952;

struct Deck {
  std::vector<double> values = {
      50,    // 1 length, m
      0.1,   // 2 inside diameter
      0.11,  // 3 outer diameter
      1.5,   // 4 pipe wall conductivity, kJ/h m K
      1.5,   // 5 depth of the axis
      0.02,  // 6 insulation thickness
      0.14,  // 7 insulation conductivity
      1000,  // 8 fluid density
      2.14,  // 9 fluid conductivity
      4.19,  // 10 fluid specific heat
      3.6,   // 11 fluid viscosity, kg/m h
      20,    // 12 initial fluid temperature
      4.0,   // 13 soil conductivity
      2000,  // 14 soil density
      0.9,   // 15 soil specific heat
      10,    // 16 mean surface temperature
      8,     // 17 amplitude
      30,    // 18 day of the minimum
      10,    // 19 NF
      5,     // 20 NR
      5,     // 21 NA
      4,     // 22 NC
      0.05, 0.1, 0.15, 0.25, 0.4,  // ring thicknesses
  };
  double& operator[](int index) { return values[index - 1]; }

  // Switches to the automatic radial sizing: first ring, multiplier, distance to the far field.
  Deck& automatic(double firstRing = 0.02, double multiplier = 1.5, double farField = 2.0) {
    values.resize(22);
    values[19] = 0;
    values.insert(values.end(), {firstRing, multiplier, farField});
    return *this;
  }
  Deck& counts(double NF, double NR, double NA, double NC) {
    values[18] = NF;
    values[19] = NR;
    values[20] = NA;
    values[21] = NC;
    return *this;
  }
  Deck& rings(std::vector<double> thickness) {
    values.resize(22);
    values[19] = static_cast<double>(thickness.size());
    values.insert(values.end(), thickness.begin(), thickness.end());
    return *this;
  }
};

inline zoq::kernel::Unit& addPipe(zoq::testkit::Harness& h, int unit, const Deck& deck, double inlet = 30,
                                  double flow = 500) {
  return h.addQueryUnit(unit, kType, TYPE952, deck.values, {inlet, flow});
}

// Outputs by meaning (index from 1 as the kernel counts).
enum Output {
  kOutlet = 1, kFlow, kMeanFluid, kFluidGain, kFluidStorage, kFluidLoss, kPipeToSoil, kSoilToFarField, kSoilStorage
};

}  // namespace buried_pipe_test
