/*
 * Sums volume times temperature over the storage cells in one pass and divides the sums two ways,
 * which needs INVOL, VOL, VOLOC, CAPM and VOLTOT from LOCPRB.
 */
#include "duct_storage/layer_means.h"

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

void LAYMEA() {
  DstState& s = dstState();
  Array1<float, NSTLAY> SL{};
  for (int i = 1; i <= s.NLOC; ++i) s.TGM(i) = 0.0f;
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J) {
      const int n = s.INVOL(I, J);
      if (n <= 0) continue;
      const int l = s.ILAYST((n - 1) % s.NZLOC + 1);
      const float W = s.VOL(I, J) * s.T(I, J);
      SL(l) += W;
      s.TGM(n) += W;
    }
  float sum = 0.0f;
  for (int l = 1; l <= s.NSTL; ++l) sum += s.CR(l) * SL(l);
  s.TGMEAN = sum / (s.CAPM * s.VOLTOT);
  // VOLOC is already a fraction of VOLTOT here, so the product is the region's volume.
  for (int i = 1; i <= s.NLOC; ++i) s.TGM(i) = s.TGM(i) / (s.VOLTOT * s.VOLOC(i));
}

}  // namespace soilcomp::dst
