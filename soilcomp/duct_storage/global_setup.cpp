#include "duct_storage/global_setup.h"

#include <cmath>

#include "duct_storage/cell_properties.h"
#include "duct_storage/dst_state.h"
#include "duct_storage/global_mesh.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {
bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }
}  // namespace

void GSETUP() {
  DstState& s = dstState();

  // Diffusivities: the smallest of the storage layers sizes the local mesh, the extremes of storage
  // layer 1 and the ground layers the global one.
  float AMIN = s.RLAMR(1) / s.CR(1);
  float AMAX = AMIN, AMINST = AMIN;
  for (int k = 2; k <= s.NSTL; ++k) AMINST = std::fmin(AMINST, s.RLAMR(k) / s.CR(k));
  for (int k = 1; k <= s.NL; ++k) {
    const float a = s.RLAML(k) / s.CL(k);
    if (a > AMAX) AMAX = a;
    if (a < AMIN) AMIN = a;
  }

  s.SY = 3.1536e7f * s.SY;
  s.HBORE = s.DBOT - s.DTOP;
  s.RSTOR = std::sqrt(s.VSTOR / (PI * s.HBORE));
  s.RINST = s.RLAMIS != 0.0f ? s.DINS / s.RLAMIS : 0.0f;
  s.RINSX = s.RINST;
  s.RINSB = 0.0f;
  s.RLOC1 = std::sqrt(s.RSTOR * s.RSTOR / s.NBORE);
  s.BSPAC = s.RLOC1 / 0.525f;
  s.DXLOC = std::sqrt(4.0f * AMINST * 2000.0f / 12.0f);
  s.DXMIN = std::sqrt(4.0f * AMIN * 259200.0f);
  s.DXFAR = std::sqrt(4.0f * AMAX * s.SY);
  s.DANN = std::sqrt(AMAX * 3.1536e7f / PI);
  s.GROW = 2.0f;
  s.GROWL = 1.4f;

  GMESH();
  if (errorFound()) return;
  s.IMAX1 = s.IMAX + 1;
  s.JMAX1 = s.JMAX + 1;
  CELLPR();
  if (errorFound()) return;
  s.DTGMAX = 259200.0f;

  // The first radial node sits at a tiny positive radius instead of on the axis.
  if (s.R(2) == 0.0f) s.R(2) = 1.0e-10f * s.R(3);
  s.RM(1) = s.R(2);

  for (int j = 1; j <= s.JMAX1; ++j)
    for (int i = 1; i <= s.IMAX1; ++i) {
      const float t = s.TSURF + s.ZM(j) * s.TGRAD;
      s.T(i, j) = t;
      s.TOLD(i, j) = t;
    }
}

}  // namespace soilcomp::dst
