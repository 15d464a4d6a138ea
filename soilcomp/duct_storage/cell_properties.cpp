#include "duct_storage/cell_properties.h"

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

namespace {

// A cell that holds layer bottoms gets the series conductivity and the thickness-weighted capacity
// of its pieces. The layer index stops at the last layer, which reaches below any mesh.
void layeredProperties(DstState& s) {
  int L = 1;
  for (int jc = 2; jc <= s.JMAX; ++jc) {
    const float top = s.Z(jc), bottom = s.Z(jc + 1);
    float lambda, capacity;
    if (L < s.NL && s.D(L) < bottom) {
      float SR = 0.0f, SC = 0.0f, ZL = top;
      do {
        const float T = s.D(L) - ZL;
        SR = SR + T / s.RLAML(L);
        SC = SC + T * s.CL(L);
        ZL = s.D(L);
        L = L + 1;
      } while (L < s.NL && s.D(L) < bottom);
      const float T = bottom - ZL;
      SR = SR + T / s.RLAML(L);
      SC = SC + T * s.CL(L);
      const float DZ = bottom - top;
      lambda = DZ / SR;
      capacity = SC / DZ;
    } else {
      lambda = s.RLAML(L);
      capacity = s.CL(L);
    }
    for (int i = 1; i <= s.IMAX1; ++i) {
      s.RLAM(i, jc) = lambda;
      s.CIN(i, jc) = capacity;
    }
  }
}

void horizontalOverlap(DstState& s) {
  const float RLIM = s.RSTOR + s.FRINS * s.HBORE;
  float RATIO = 1.0e7f;
  for (int i = s.ISTR + 1; i <= s.IMAX; ++i) {
    if (RLIM <= s.R(i + 1)) {
      RATIO = (RLIM * RLIM - s.R(i) * s.R(i)) / (s.R(i + 1) * s.R(i + 1) - s.R(i) * s.R(i));
      s.RINSX = s.RINSX * RATIO;
    }
    s.RISOZ(i, s.JSTT) = s.RINSX;
    if (RATIO <= 1.0f) break;
  }
}

void sideCover(DstState& s) {
  const float ZLIM = s.DTOP + s.FRINS * s.HBORE;
  float RATIO = 1.0e8f;
  for (int j = s.JSTT; j <= s.JSTB; ++j) {
    if (ZLIM <= s.Z(j + 1)) {
      RATIO = (ZLIM - s.Z(j)) / (s.Z(j + 1) - s.Z(j));
      s.RINSX = s.RINSX * RATIO;
    }
    s.RISOR(s.ISTR1, j) = s.RINSX;
    if (RATIO <= 1.0f) break;
  }
}

}  // namespace

void CELLPR() {
  DstState& s = dstState();
  for (int j = 1; j <= JDIM; ++j)
    for (int i = 1; i <= IDIM; ++i) {
      s.RLAM(i, j) = s.RLAML(1);
      s.CIN(i, j) = s.CL(1);
    }
  s.D(1) = s.THL(1);
  for (int k = 2; k <= s.NL; ++k) s.D(k) = s.D(k - 1) + s.THL(k);
  layeredProperties(s);

  s.ISTR1 = s.ISTR + 1;
  s.JSTB1 = s.JSTB + 1;
  for (int j = 1; j <= s.JMAX1; ++j)
    for (int i = 1; i <= s.IMAX1; ++i) {
      s.RISOR(i, j) = 0.0f;
      s.RISOZ(i, j) = 0.0f;
    }
  if (s.INSMOD == 0) return;

  for (int i = 2; i <= s.ISTR; ++i) {
    s.RISOZ(i, s.JSTT) = s.RINST;
    s.RISOZ(i, s.JSTB1) = s.RINSB;
  }
  if (s.FRINS == 0.0f) return;
  if (s.INSMOD == 2)
    horizontalOverlap(s);
  else
    sideCover(s);
}

}  // namespace soilcomp::dst
