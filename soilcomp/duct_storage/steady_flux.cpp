/*
 * Moves each storage cell's temperature toward the mean of its local solution by a share that
 * STFCOF derives from the mean flow, and stores the matching TSF amplitude.
 */
#include "duct_storage/steady_flux.h"

#include <cmath>

#include "duct_storage/dst_state.h"
#include "duct_storage/layer_means.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

void STFCOF() {
  LAYMEA();
  if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
  DstState& s = dstState();
  Array1<float, NSTLAY> X{};
  for (int l = 1; l <= s.NSTL; ++l) X(l) = s.RLAMR(l) * s.VOLTOT / (s.CFLOWMEAN * s.D1(l) * s.D1(l));
  for (int i = 1; i <= s.NLOC; ++i) {
    const int l = s.ILAYST((i - 1) % s.NZLOC + 1);
    s.SFBETA(i) = (1.0f - std::exp(-X(l) * s.VOLOC(i))) * s.CFLOWMEAN / (s.VOLOC(i) * s.GVOTOT);
  }
}

void STFLUX() {
  DstState& s = dstState();
  // Zero mean flow must leave here, before STFCOF divides by CFLOWMEAN.
  if (s.CFLOWMEAN == 0.0f) {
    for (int I = s.I1ST; I <= s.I2ST; ++I)
      for (int J = s.J1ST; J <= s.J2ST; ++J) s.TSF(I, J) = 0.0f;
    return;
  }
  STFCOF();
  if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J) {
      const int n = s.INVOL(I, J);
      if (n == 0) continue;
      // Local solutions are numbered through the NZLOC levels first: with NZLOC 3, n = 5 gives
      // level 2.
      const int l = s.ILAYST((n - 1) % s.NZLOC + 1);
      // DT is taken before T changes, so TSF records the old difference.
      const float DT = s.TGM(n) - s.T(I, J);
      s.TSF(I, J) = s.TSF1(l) * DT;
      s.T(I, J) = s.T(I, J) + DT * s.SFBETA(n) * s.GVOHS(I, J) * s.CIN(I, J) * s.DTG;
    }
}

}  // namespace soilcomp::dst
