/*
 * Sums the capacity-weighted means of the local solutions, once LAYMEA has run without error, and
 * adds the result to TGMEAN.
 */
#include "duct_storage/storage_mean.h"

#include "duct_storage/dst_state.h"
#include "duct_storage/layer_means.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

void STMEAN() {
  LAYMEA();
  if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
  DstState& s = dstState();
  float SUM = 0.0f;
  for (int I = 1; I <= s.NLOC; ++I) {
    const int L = s.ILAYST((I - 1) % s.NZLOC + 1);
    float S = 0.0f;
    // CINR acts as an inverse capacity, so dividing by it weights each ring.
    for (int J = 2; J <= s.IMAXR; ++J) S += s.TR(I, J) / s.CINR(J, L);
    S = S / s.CRTOT(L);
    SUM += S * s.VOLOC(I) * s.CR(L);
  }
  s.TMSTOR = SUM / s.CAPM + s.TGMEAN;
}

}  // namespace soilcomp::dst
