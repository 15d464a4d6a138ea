/*
 * Advances the local radial temperatures over DTSUB in equal explicit steps, each made of a fluid
 * pass, a radial sweep and new storage means. TR is a deviation from the global mean TGM, so the
 * fluid meets their sum. BETA and the flow direction persist between calls and are renewed on a
 * change of flow or resistance, for which GFRR(2, l) must already be current.
 */
#include "duct_storage/local_process.h"

#include <cmath>

#include "duct_storage/dst_state.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {

// What the local process keeps of its own between calls.
struct LocalProcessState {
  int direction = 0;  // 0 forward, 1 reversed
  Array1<float, NSTLAY> B2{};
};
LocalProcessState own;

}  // namespace

// The outlet of one solution is the inlet of the next. With BETA = 0.8, TF = 50 and ground at 20,
// TF leaves at 44 and q is 6 times CFLOW.
void FLUPAS(float& TF, int IDIR, float& QSUM) {
  DstState& s = dstState();
  QSUM = 0.0f;
  for (int n = 1; n <= s.NLOC; ++n) {
    const int i = IDIR == 0 ? n : s.NLOC1 - n;
    const float E = 1.0f - s.BETA(i);
    const float TG = s.TR(i, 2) + s.TGM(i);
    const float q = s.CFLOW * E * (TF - TG);
    TF = TF + E * (TG - TF);
    QSUM += q;
    s.FRR(i, 2) = q / s.PLSTL(i);
  }
}

void LOCPRO() {
  DstState& s = dstState();
  Array1<float, MAXSER + 1, 0> TUTME2{};
  // The added 1 keeps DTL below the limit: 3600 s with DTLMAX = 1000 s gives four steps of 900 s.
  const int NSUB = static_cast<int>(s.DTSUB / s.DTLMAX) + 1;
  const float DTL = s.DTSUB / static_cast<float>(NSUB);
  const float T0 = s.TDEM;

  if (s.QWDEM != s.QWOLD || std::fabs(s.RMPIPE - s.RMPREV) > 0.01f * s.RMPIPE) {
    s.CFLOW = std::fabs(s.CFLUID * s.QWDEM);
    if (s.QWDEM != 0.0f) {
      for (int l = 1; l <= s.NSTL; ++l) own.B2(l) = s.GFRR(2, l) / s.CFLOW;
      for (int i = 1; i <= s.NLOC; ++i) s.BETA(i) = std::exp(-s.PLSTL(i) * own.B2(s.ILAYST((i - 1) % s.NZLOC + 1)));
    }
    own.direction = s.QWDEM >= 0.0f ? 0 : 1;
  }

  const int IMAXR = s.IMAXR;
  for (int sub = 1; sub <= NSUB; ++sub) {
    if (s.QWDEM == 0.0f) {
      for (int i = 1; i <= s.NLOC; ++i) s.FRR(i, 2) = 0.0f;
      s.TIN = s.TOUT = T0;
      s.Q = 0.0f;
    } else {
      s.TIN = T0;
      float TF = T0;
      FLUPAS(TF, own.direction, s.Q);
      if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
      s.TOUT = TF;
    }

    for (int i = 1; i <= s.NLOC; ++i) {
      const int l = s.ILAYST((i - 1) % s.NZLOC + 1);
      // All fluxes are taken from the old temperatures before any of them changes, as the explicit
      // step requires.
      for (int j = 3; j <= IMAXR; ++j) s.FRR(i, j) = s.GFRR(j, l) * (s.TR(i, j - 1) - s.TR(i, j));
      s.FRR(i, IMAXR + 1) = 0.0f;
      s.ESUMR(i) += s.FRR(i, 2) * DTL;
      for (int j = 2; j <= IMAXR; ++j) s.TR(i, j) += s.CINR(j, l) * (s.FRR(i, j) - s.FRR(i, j + 1)) * DTL;
    }

    float S1all = 0.0f, S2all = 0.0f;
    for (int k = 1; k <= s.NRLOC; ++k) {
      float S1 = 0.0f, S2 = 0.0f;
      for (int i = (k - 1) * s.NZLOC + 1; i <= k * s.NZLOC; ++i) {
        const float w = s.CR(s.ILAYST((i - 1) % s.NZLOC + 1)) * s.PLSTL(i);
        S1 += w * (s.TR(i, 2) + s.TGM(i));
        S2 += w;
      }
      s.TUTMED(k) = S1 / S2;
      S1all += S1;
      S2all += S2;
    }
    s.TUTMED(0) = S1all / S2all;
    // Without flow there is no outlet, so the storage mean stands in for it.
    if (s.QWDEM == 0.0f) s.TOUT = s.TUTMED(0);
    for (int k = 0; k <= s.NRLOC; ++k) TUTME2(k) += s.TUTMED(k) * DTL;
    if (s.Q > 0.0f) s.EPLUS1 += s.Q * DTL;
    if (s.Q < 0.0f) s.EMINS1 -= s.Q * DTL;
  }
  s.QWOLD = s.QWDEM;
  // For a zero DTSUB the division is skipped and TUTMED keeps its momentary values.
  if (s.DTSUB > 0.0f)
    for (int k = 0; k <= s.NRLOC; ++k) s.TUTMED(k) = TUTME2(k) / s.DTSUB;
}

}  // namespace soilcomp::dst
