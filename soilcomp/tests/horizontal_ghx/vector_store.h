// A unit's store held in a vector, refusing every index outside 1..n as the kernel does.
#pragma once

#include <stdexcept>
#include <vector>

#include "horizontal_ghx/stored_state.h"

namespace soilcomp::ghx::testing {

class VectorStore : public Store {
 public:
  explicit VectorStore(int n) : values(static_cast<std::size_t>(n), 0.0) {}
  double get(int index) const override { return values.at(checked(index)); }
  void set(int index, double value) override { values.at(checked(index)) = value; }
  std::vector<double> values;

 private:
  static std::size_t checked(int index) {
    if (index < 1) throw std::out_of_range("store index below 1");
    return static_cast<std::size_t>(index - 1);
  }
};

}  // namespace soilcomp::ghx::testing
