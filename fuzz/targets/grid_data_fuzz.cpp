// A data file through the kernel's grid reader and, when it reads, the interpolation. The first bytes
// choose the grid's shape as a call would give it: one to three variables of one to five values, one
// to three dependent values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data_files.h"

using namespace zoq::kernel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const int variables = 1 + data[0] % 3;
  std::vector<int> counts;
  for (int k = 0; k < variables; ++k) counts.push_back(1 + data[1 + k] % 5);
  const int dependents = 1 + data[4] % 3;
  const std::string text(reinterpret_cast<const char*>(data) + 5, size - 5);
  GridData grid;
  std::string error;
  if (!parseGrid(text, counts, dependents, "fuzz.dat", grid, error)) return 0;
  std::vector<double> x(counts.size()), y(dependents);
  for (int corner = 0; corner < 3; ++corner) {
    for (std::size_t k = 0; k < x.size(); ++k) {
      const auto& axis = grid.axes[k];
      x[k] = corner == 0 ? axis.front() - 1 : corner == 1 ? 0.5 * (axis.front() + axis.back()) : axis.back() + 1;
    }
    interpolate(grid, x.data(), y.data());
  }
  return 0;
}
