/*
 * Numbers the storage cells by local solution, then derives volumes, borehole lengths, the
 * steady-flux length D1 and the first mean temperatures. GVOHS has two uses in turn: it first
 * carries the solution number of a cell as a real, from which INVOL and NLOC are taken, and is
 * then overwritten with a conductance. The order of the steps matters, since the layer lookup
 * needs ILAYST, the conductances need D1, and LAYMEA needs VOLOC as fractions. An early return
 * leaves the later quantities unset.
 */
#include "duct_storage/local_problems.h"

#include <algorithm>
#include <cmath>

#include "duct_storage/borehole_resistance.h"
#include "duct_storage/dst_state.h"
#include "duct_storage/layer_means.h"
#include "duct_storage/print_channel.h"
#include "duct_storage/startup_records.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {
bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }
// Solutions come in blocks of NZLOC per radial subregion, so the remainder is the vertical
// position: with NZLOC = 3, L = 5 reads ILAYST(2).
int layerOf(const DstState& s, int L) { return s.ILAYST((L - 1) % s.NZLOC + 1); }
}  // namespace

void LOCPRB() {
  DstState& s = dstState();
  s.GVOHS.fill(0.0f);

  // Local solutions by radial subregion, the vertical ones within it counted from the last.
  int L = 0;
  for (int IR = 1; IR <= s.NRLOC; ++IR)
    for (int JZ = s.NZLOC; JZ >= 1; --JZ) {
      ++L;
      for (int I = s.IRLOC(IR); I <= s.IRLOC(IR + 1) - 1; ++I)
        for (int J = s.JZLOC(JZ); J <= s.JZLOC(JZ + 1) - 1; ++J) s.GVOHS(I, J) = static_cast<float>(L);
    }

  for (int I = 2; I <= s.ISTR; ++I)
    for (int K = 1; K <= s.NSTL; ++K)
      for (int J = s.JTZS(K); J <= s.JBZS(K); ++J) {
        s.RLAM(I, J) = s.RLAMR(K);
        s.CIN(I, J) = s.CR(K);
      }

  // Filled from the last layer upwards to match the numbering of the solutions: NZLOCS of 2 and 1
  // give ILAYST = 2, 1, 1.
  int m = 0;
  for (int K = s.NSTL; K >= 1; --K)
    for (int n = 1; n <= s.NZLOCS(K); ++n) s.ILAYST(++m) = K;

  s.NLOC = 0;
  for (int I = 1; I <= s.IMAX1; ++I)
    for (int J = 1; J <= s.JMAX1; ++J) {
      s.INVOL(I, J) = static_cast<std::int32_t>(s.GVOHS(I, J));
      s.NLOC = std::max(s.NLOC, s.INVOL(I, J));
    }
  s.NLOC1 = s.NLOC + 1;
  s.IMAXR1 = s.IMAXR + 1;
  if (s.NLOC >= IDIMLO) {
    reportLimit();
    listRecord(kLocalSolutionLimit, {s.NLOC, IDIMLO, s.NRLOC, s.NZLOC});
    return;
  }

  if (s.bore.NUPIPE > 0) {
    float rm = s.RMPIPE, ra = s.RAPIPE;
    BHRES(s.HBORE, s.bore, rm, ra);
    if (errorFound()) return;
    s.RMPIPE = s.RMPAR = rm;
    s.RAPIPE = ra;
  }
  // With both equal, the resistance test in LOCPRO stays quiet until RMPIPE moves by more than 1
  // %.
  s.RMPREV = s.RMPIPE;
  s.RBORE = s.RR(2);
  s.RLOC1 = s.RR(s.IMAXR1);

  for (int K = 1; K <= s.NSTL; ++K) {
    // For RLOC1 = 2 RBORE the first two terms give 0.693 - 0.75 = -0.057, so the resistance term
    // must exceed 0.057.
    const float shape = std::log(s.RLOC1 / s.RBORE) - 0.75f + 2.0f * PI * s.RLAMR(K) * s.RMPIPE;
    // Boreholes too wide for their spacing leave no steady-flux radius: the borehole radius is bad.
    if (!(shape > 0.0f)) {
      const zoq_int code = -4, zero = 0, radius = 5;
      TYPECK(&code, s.callInfo, &zero, &radius, &zero);
      return;
    }
    s.D1(K) = std::sqrt(0.5f * s.RLOC1 * s.RLOC1 * shape);
  }

  // The bounds start inverted so that the first storage cell found sets all four.
  s.I1ST = s.IMAX;
  s.I2ST = 2;
  s.J1ST = s.JMAX;
  s.J2ST = 2;
  s.GVOTOT = 0.0f;
  s.VOLTOT = 0.0f;
  for (int n = 1; n <= s.NLOC; ++n) s.VOLOC(n) = 0.0f;
  for (int I = 2; I <= s.IMAX; ++I)
    for (int J = 2; J <= s.JMAX; ++J) {
      if (s.GVOHS(I, J) < 1e-6f) continue;
      s.I1ST = std::min(s.I1ST, I);
      s.I2ST = std::max(s.I2ST, I);
      s.J1ST = std::min(s.J1ST, J);
      s.J2ST = std::max(s.J2ST, J);
      const float dV = PI * (s.R(I + 1) * s.R(I + 1) - s.R(I) * s.R(I)) * (s.Z(J + 1) - s.Z(J));
      s.VOL(I, J) = dV;
      const int n = s.INVOL(I, J);
      s.VOLOC(n) += dV;
      s.VOLTOT += dV;
      const int K = layerOf(s, n);
      // From here on GVOHS no longer tells the solution of this cell; INVOL does.
      s.GVOHS(I, J) = s.RLAM(I, J) * dV / (s.D1(K) * s.D1(K));
      s.GVOTOT += s.GVOHS(I, J);
    }
  for (int K = 1; K <= s.NSTL; ++K) s.TSF1(K) = s.RLOC1 * s.RLOC1 / (2.0f * s.D1(K) * s.D1(K));
  s.PIPLEN = s.VOLTOT / (PI * s.RLOC1 * s.RLOC1);
  for (int n = 1; n <= s.NLOC; ++n)
    for (int i = 1; i <= s.IMAXR; ++i) s.TR(n, i) = 0.0f;
  for (int I = 1; I <= s.IMAX; ++I)
    for (int J = 1; J <= s.JMAX; ++J) s.TSF(I, J) = 0.0f;
  s.TSFH(1) = 0.0f;
  for (int i = 2; i <= s.IMAXR; ++i) {
    const float x = s.RMR(i) / s.RLOC1;
    // The constant 0.75 makes the area-weighted mean of this profile over the full circle of
    // radius RLOC1 zero.
    s.TSFH(i) = 0.5f * x * x - std::log(x) - 0.75f;
  }
  for (int n = 1; n <= s.NLOC; ++n) {
    // VOLOC changes from a volume to a fraction of VOLTOT, the form LAYMEA divides by.
    s.VOLOC(n) = s.VOLOC(n) / s.VOLTOT;
    s.PLSTL(n) = s.VOLOC(n) * s.PIPLEN;
  }
  // The borehole volume carries no heat capacity.
  Array1<float, NSTLAY> CRIN{};
  for (int K = 1; K <= s.NSTL; ++K) CRIN(K) = s.CR(K) * (1.0f - s.RBORE * s.RBORE / (s.RLOC1 * s.RLOC1));
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J)
      if (s.INVOL(I, J) != 0) s.CIN(I, J) = CRIN(layerOf(s, s.INVOL(I, J)));
  float sum = 0.0f;
  for (int K = 1; K <= s.NSTL; ++K) sum += s.CR(K) * s.THLST(K);
  s.CAPM = sum / s.HBORE;

  LAYMEA();
  if (errorFound()) return;
  if (s.IECHO != 0) writeStorageSummary();
}

}  // namespace soilcomp::dst
