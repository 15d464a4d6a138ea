// A buried pipe pair deck for the tests: two 100 m water pipes 0.2 m apart in a 0.4 m casing 2 m
// deep, with four given soil rings.
#pragma once

#include <numbers>
#include <vector>

#include "pipes_heatpumps/buried_pipe_pair/pair_outputs.h"
#include "pipes_heatpumps/buried_pipe_pair/type951.h"
#include "zoqtestkit/harness.h"

namespace pair_test {

constexpr int kType = 951;
// The closed forms the model is checked against use the exact π.
constexpr double kExactPi = std::numbers::pi;

struct Deck {
  std::vector<double> values = {
      100,    // 1 length, m
      0.05,   // 2 inside diameter
      0.06,   // 3 outside diameter
      1.5,    // 4 pipe wall conductivity, kJ/h m K
      2.0,    // 5 depth of the casing axis
      1,      // 6 direction of pipe 2: the same way
      0.4,    // 7 casing diameter
      0.15,   // 8 fill conductivity
      0.2,    // 9 centre-to-centre spacing
      1.0,    // 10 gap conductivity
      0.005,  // 11 gap thickness
      1000,   // 12 fluid density
      2.14,   // 13 fluid conductivity
      4.19,   // 14 fluid specific heat
      3.6,    // 15 fluid viscosity, kg/m h
      20,     // 16 initial temperature of pipe 1
      15,     // 17 initial temperature of pipe 2
      5.0,    // 18 soil conductivity
      2000,   // 19 soil density
      0.9,    // 20 soil specific heat
      10,     // 21 mean surface temperature
      8,      // 22 amplitude
      30,     // 23 day of the minimum
      10,     // 24 NF
      4,      // 25 NR
      5,      // 26 NA
      4,      // 27 NC
      0.1, 0.2, 0.3, 0.5,  // ring thicknesses from the casing outward
  };
  double& operator[](int index) { return values[index - 1]; }

  Deck& counts(double NF, double NA, double NC) {
    values[23] = NF;
    values[25] = NA;
    values[26] = NC;
    return *this;
  }
  Deck& rings(std::vector<double> thickness) {
    values.resize(27);
    values[24] = static_cast<double>(thickness.size());
    values.insert(values.end(), thickness.begin(), thickness.end());
    return *this;
  }
  // The ground at one temperature all year, and both fluids starting at it.
  Deck& steadyGround(double T) {
    (*this)[16] = (*this)[17] = (*this)[21] = T;
    (*this)[22] = 0;
    return *this;
  }
  int NF() const { return static_cast<int>(values[23] + 0.1); }
};

struct Inlets {
  double T1 = 30, m1 = 600, T2 = 10, m2 = 600;
};

inline zoq::kernel::Unit& addPair(zoq::testkit::Harness& h, int unit, const Deck& deck, Inlets in = {}) {
  return h.addQueryUnit(unit, kType, TYPE951, deck.values, {in.T1, in.m1, in.T2, in.m2});
}

inline void setInlets(zoq::testkit::Harness& h, int unit, const Inlets& in) {
  h.setInputs(unit, {in.T1, in.m1, in.T2, in.m2});
}

using namespace soilcomp::buried_pipe_pair;  // the Output names

}  // namespace pair_test
