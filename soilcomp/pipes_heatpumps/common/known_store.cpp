#include "pipes_heatpumps/common/known_store.h"

#include "zoq_kernel.h"

namespace soilcomp::frame {

// The kernel is handed a copy of each index: a counter whose address it was given would have to be
// stored and read back around every call, which puts a trip through memory in the loop's own chain.
void readStoredRun(int first, std::span<double> values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    const zoq_int index = first + static_cast<zoq_int>(k);
    values[k] = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&index);
  }
}

void writeStoredRun(int first, std::span<const double> values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    const zoq_int index = first + static_cast<zoq_int>(k);
    SETSTATICARRAYVALUE(&index, &values[k]);
  }
}

}  // namespace soilcomp::frame
