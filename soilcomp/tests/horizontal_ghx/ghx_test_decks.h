// Parameter lists of small, valid horizontal ground heat exchanger units for the tests, laid out
// entry by entry as a deck gives them.
#pragma once

#include <vector>

#include "horizontal_ghx/parameters.h"

namespace soilcomp::ghx::testing {

struct DeckShape {
  int NPL = 2;  // pipes per layer
  int NLP = 2;  // pipe layers
  int NSL = 2;  // soil layers
  int NAX = 4;  // axial nodes
};

// A deck whose every value passes its check. Exactly representable values, so that a test can
// set a value onto a limit exactly: DO_PIPE 0.25, DI_PIPE 0.125, pipe layers 1 m apart from 1 m
// down, soil layers 20 m thick, far fields of 4 m, deep earth 4 m below the lowest pipe cell.
class TestDeck {
 public:
  explicit TestDeck(DeckShape shape = {});

  int NPT() const { return shape_.NPL * shape_.NLP; }
  int n() const { return shape_.NLP; }                    // offset of the entries after the pipe depths
  int B() const { return shape_.NLP + 4 * shape_.NSL; }  // base of the entries after the soil layers

  TestDeck& set(int index, double value);  // index from 1
  double operator()(int index) const { return values_.at(index - 1); }
  const std::vector<double>& values() const { return values_; }

 private:
  DeckShape shape_;
  std::vector<double> values_;
};

inline TestDeck::TestDeck(DeckShape shape) : shape_(shape) {
  const int npt = shape.NPL * shape.NLP;
  values_ = {double(shape.NPL), double(shape.NLP), double(shape.NSL), double(shape.NAX),
             20.0 /*LENGTH_PIPE*/, 0.125 /*DI*/, 0.25 /*DO*/, 1.5 /*K_PIPE*/, 0.0 /*R_CONTACT*/, 1.0 /*SPACING*/};
  for (int L = 1; L <= shape.NLP; ++L) values_.push_back(double(L));  // DEPTH_PIPE
  const std::vector<double> surroundings = {
      0.5, 0.5, 0.5, 0.5,  // extensions left, right, front, back
      0.0, 0.0, 0.0,       // R_SURFINSUL, DEPTH_PERIMINSUL, R_PERIMINSUL
      0.0, 0.0,            // groundwater depth, thickness
      4.0, 4.0, 4.0, 4.0,  // far fields left, right, front, back
      4.0,                 // DIST_DEEPEARTH
      1, 1, 1, 1, 1,       // modes left, right, front, back, bottom
      10.0,                // TINIT_FLUID
      4.19, 1000.0, 2.16, 3.6};
  values_.insert(values_.end(), surroundings.begin(), surroundings.end());
  for (int S = 1; S <= shape.NSL; ++S) {
    const std::vector<double> layer = {7.2, 2000.0, 0.84, 20.0};
    values_.insert(values_.end(), layer.begin(), layer.end());
  }
  const std::vector<double> surface = {
      10.0, 8.0, 30.0,       // TMEAN_SURF, TAMP_SURF, DAY_MINSURF
      0.125, 2.0, 1.0, 2.0,  // SIZE_MINNODE, MULT_NODE, FACTOR_PIPELENGTH, MULT_PIPENODE
      2, 2,                  // surface modes
      0,                     // LU_OUT: no file
      0.001,                 // TOL_CONV
      0.9, 0.7, 0.9, 0.7};
  values_.insert(values_.end(), surface.begin(), surface.end());
  for (int p = 1; p <= npt; ++p) {
    values_.push_back(0.0);  // INLET: every pipe fed from the inlet
    values_.push_back(1.0);  // IDIRECTION
  }
}

inline TestDeck& TestDeck::set(int index, double value) {
  values_.at(index - 1) = value;
  return *this;
}

// The deck as the model reads it, without checks.
inline GhxParameters parametersOf(const TestDeck& deck) {
  return readAllParameters([&deck](int index) { return deck(index); });
}

}  // namespace soilcomp::ghx::testing
