#include "lapack.h"

// Present only when the system LAPACK is a threaded OpenBLAS; null otherwise.
extern "C" void openblas_set_num_threads(int threads) __attribute__((weak));

namespace borecomp {

void useOneLapackThread() {
  if (openblas_set_num_threads) openblas_set_num_threads(1);
}

}  // namespace borecomp
