#include "pipes_heatpumps/common/known_store.h"

#include "zoq_kernel.h"

namespace soilcomp::frame {

void readStoredRun(int first, std::span<double> values) {
  zoq_int index = first;
  for (double& value : values) {
    value = ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&index);
    ++index;
  }
}

void writeStoredRun(int first, std::span<const double> values) {
  zoq_int index = first;
  for (const double& value : values) {
    SETSTATICARRAYVALUE(&index, &value);
    ++index;
  }
}

}  // namespace soilcomp::frame
