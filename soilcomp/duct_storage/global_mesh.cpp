#include "duct_storage/global_mesh.h"

#include <algorithm>
#include <array>

#include "duct_storage/dst_state.h"
#include "duct_storage/mesh_lines.h"
#include "duct_storage/print_channel.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {

// The builders work on arrays this long, so that a mesh beyond its limit is reported with its true
// line count; only the lines within the limit reach the state.
constexpr int kWorkLines = 4096;

template <class Lines>
void keepLines(Lines& lines, const std::array<float, kWorkLines>& work, int count) {
  const int n = std::clamp(count, 0, Lines::size);
  std::copy(work.begin(), work.begin() + n, lines.data());
}

void limitFailure(const char* layout, int count, int limit) {
  reportLimit();
  listRecord(layout, {count, limit});
}

bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

template <class Lines>
void nodePositions(const Lines& lines, Lines& nodes, int last) {
  nodes(1) = lines(1);
  for (int i = 2; i <= last - 1; ++i) nodes(i) = (lines(i) + lines(i + 1)) * 0.5f;
  nodes(last) = lines(last);
}

// Extra vertical subregions go to the storage layers in turn, skipping layers that already have
// one subregion per cell.
void shareVerticalSubregions(DstState& s) {
  for (int k = 1; k <= s.NSTL; ++k) s.NZLOCS(k) = 1;
  int REM = s.NZLOC - s.NSTL;
  bool added = true;
  while (added) {
    added = false;
    for (int k = 1; k <= s.NSTL; ++k) {
      if (s.NZLOCS(k) < s.JBZS(k) - s.JTZS(k) + 1 && REM > 0) {
        s.NZLOCS(k) += 1;
        REM -= 1;
        added = true;
      }
    }
    if (REM <= 0) break;
  }
}

// Bounds of the vertical subregions of each layer, placed in pairs from the layer's top and bottom.
void placeVerticalSubregions(DstState& s) {
  int C = 1;
  for (int k = 1; k <= s.NSTL; ++k) {
    const int n = s.NZLOCS(k), JT = s.JTZS(k), JB = s.JBZS(k);
    const float DZ = s.THLST(k) / static_cast<float>(n);
    int REM = (JB - JT + 1) - n;
    s.JZLOC(C) = JT;
    s.JZLOC(C + n) = JB + 1;
    int J = JT, S = 1, ODD = 0;
    float ERR = 0.0f;
    for (int i = 1; i <= n / 2; ++i) {
      while (s.Z(J + S) - s.Z(J) < DZ + ERR && REM >= 2) {
        S += 1;
        REM -= 2;  // a cell added at the top costs its mirror cell at the bottom
      }
      const float SHORT = (DZ + ERR) - (s.Z(J + S - 1) - s.Z(J));
      const float LASTW = s.Z(J + S) - s.Z(J + S - 1);
      if (S > 1 && SHORT < 0.75f * LASTW) {
        S -= 1;
        REM += 2;
      }
      if (REM == 1 && s.Z(J + S + 1) - s.Z(J) < 1.25f * (DZ + ERR)) {
        ODD = 1;
        REM = 0;
      }
      s.JZLOC(C + n - i) = JT + JB + 1 - (J + S) - ODD;
      s.JZLOC(C + i) = J + S;
      ERR = static_cast<float>(i) * DZ - (s.Z(J + S) - s.Z(JT));
      J += S;
      S = 1;
    }
    C += n;
  }
}

}  // namespace

void GMESH() {
  DstState& s = dstState();
  static std::array<float, kWorkLines> work;
  int N = 0;

  // Radial: the storage rings, then the far field.
  work.fill(0.0f);
  MESHST(MAXZLO, kWorkLines, work.data(), 2, N, 0.0f, s.RSTOR, s.DXMIN, s.GROW, s.NRLOC, s.NSER, s.IRLOC);
  if (errorFound()) return;
  s.ISTR = N - 1;
  MESH1D(2, kWorkLines, work.data(), N, N, s.RSTOR, 0.0f, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
  if (errorFound()) return;
  s.IMAX = N - 1;
  s.IMAX1 = N;
  keepLines(s.R, work, N);
  if (s.IMAX1 > IDIM) return limitFailure(kRadialGlobalMeshLimit, s.IMAX1, IDIM);

  // Vertical: above the storage, each storage layer on its own, the far field below.
  s.DBOT = s.DTOP + s.HBORE;
  work.fill(0.0f);
  N = 2;
  if (s.DTOP != 0.0f) {
    if (s.DTOP > s.DANN)
      MESH1D(3, kWorkLines, work.data(), 2, N, s.DTOP, 0.0f, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
    else
      MESH1D(1, kWorkLines, work.data(), 2, N, 0.0f, s.DTOP, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
    if (errorFound()) return;
  }
  s.JSTT = N;
  float ZA = s.DTOP;
  for (int k = 1; k <= s.NSTL; ++k) {
    const float ZB = ZA + s.THLST(k);
    s.JTZS(k) = N;
    MESH1D(1, kWorkLines, work.data(), N, N, ZA, ZB, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
    if (errorFound()) return;
    s.JBZS(k) = N - 1;
    ZA = ZB;
  }
  s.JSTB = N - 1;
  MESH1D(2, kWorkLines, work.data(), N, N, s.DBOT, 0.0f, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
  if (errorFound()) return;
  s.JMAX = N - 1;
  s.JMAX1 = N;
  keepLines(s.Z, work, N);
  if (s.JMAX1 > JDIM) return limitFailure(kVerticalGlobalMeshLimit, s.JMAX1, JDIM);

  // The local radial mesh from the borehole wall to the outer radius of its region.
  work.fill(0.0f);
  MESH1D(4, kWorkLines, work.data(), 2, N, s.RBORE, s.RLOC1, s.DXLOC, s.DXMIN, s.DXFAR, s.GROW, s.GROWL);
  if (errorFound()) return;
  s.IMAXR = N - 1;
  s.IMAXR1 = N;
  keepLines(s.RR, work, N);
  if (s.IMAXR1 > IDIMR) return limitFailure(kRadialLocalMeshLimit, s.IMAXR1, IDIMR);

  nodePositions(s.R, s.RM, s.IMAX1);
  nodePositions(s.Z, s.ZM, s.JMAX1);
  nodePositions(s.RR, s.RMR, s.IMAXR1);

  s.ISTR1 = s.ISTR + 1;
  s.JSTB1 = s.JSTB + 1;
  for (int k = 1; k <= MAXZLO; ++k) s.JZLOC(k) = 0;
  s.NZLOC = std::min(s.NZLOC, s.JSTB - s.JSTT + 1);
  if (s.NZLOC > MZLOM1) return limitFailure(kVerticalSubregionLimit, s.NZLOC, MZLOM1);

  shareVerticalSubregions(s);
  placeVerticalSubregions(s);
}

}  // namespace soilcomp::dst
