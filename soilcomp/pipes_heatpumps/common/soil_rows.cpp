#include "pipes_heatpumps/common/soil_rows.h"

#include <cstdint>

namespace soilcomp {

// Lanes as wide as the means, so that the test runs across them; built for the wider vectors too.
__attribute__((target_clones("avx2", "default"))) bool takeNewMeans(const double* __restrict TNEW,
                                                                   double* __restrict TAVE, int nodes,
                                                                   double tolerance) {
  std::int64_t changed = 0;
  for (int k = 0; k < nodes; ++k) {
    changed = changed | static_cast<std::int64_t>(std::abs(TNEW[k] - TAVE[k]) > tolerance);
    TAVE[k] = TNEW[k];
  }
  return changed != 0;
}

}  // namespace soilcomp
