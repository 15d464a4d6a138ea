// The bare reference beside the buried pipe benchmarks: nodes that each take one closed-form step
// with their own exponential and nothing else, the cheapest possible pass over a model's nodes.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace soilcomp_bench {

class BareNodes {
 public:
  // Coefficients spread a little from node to node, so that no two steps are the same.
  BareNodes(int count, double spreadA, double spreadB) : T_(count, 10.0), A_(count), B_(count) {
    for (int k = 0; k < count; ++k) {
      A_[k] = -0.5 - spreadA * k;
      B_[k] = 5.0 + spreadB * k;
    }
  }

  void sweep(double dt) {
    for (std::size_t k = 0; k < T_.size(); ++k) {
      const double shift = B_[k] / A_[k];
      const double growth = std::exp(A_[k] * dt);
      T_[k] = (T_[k] + shift) * growth - shift;
    }
    benchmark::ClobberMemory();
  }

  const double* temperatures() const { return T_.data(); }

 private:
  std::vector<double> T_, A_, B_;
};

}  // namespace soilcomp_bench
