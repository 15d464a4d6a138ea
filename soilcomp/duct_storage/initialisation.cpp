/*
 * Takes the model from its parameters to a state from which the first time step can start. STORE
 * runs the stages in a fixed order, since later ones read what earlier ones left in the shared
 * record, and stops at the first reported error. Stability limits are turned into a whole number
 * of global steps per TSCALE, then sums and histories are zeroed. An optional preheating run warms
 * the surrounding ground before the storage mean is handed back.
 */
#include "duct_storage/initialisation.h"

#include <cmath>

#include "duct_storage/dst_state.h"
#include "duct_storage/global_setup.h"
#include "duct_storage/local_problems.h"
#include "duct_storage/network_coefficients.h"
#include "duct_storage/print_channel.h"
#include "duct_storage/startup_records.h"
#include "duct_storage/state_reset.h"
#include "duct_storage/storage_mean.h"

namespace soilcomp::dst {

namespace {

bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

constexpr float kYear = 31536000.0f;
constexpr float kPreheatPi = 3.14159274f;

void outerRingAt(DstState& s, float temperature) {
  for (int I = 2; I <= s.ISTR; ++I) {
    s.T(I, s.JSTT) = temperature;
    s.T(I, s.JSTB) = temperature;
  }
  for (int J = s.JSTT; J <= s.JSTB; ++J) s.T(s.ISTR, J) = temperature;
}

// Flows and update of the ground above, below and beside the storage in one region.
struct Region {
  int i0, i1, j0, j1;
};

// Compares the temperature gradient between the last two cells, sideways in row JBND and downward
// in column 2, with GRADMAX. At 0.1 per metre and nodes 5 m apart, a difference of 0.4 passes and
// 0.6 fails.
bool farBoundaryTooSteep(const DstState& s) {
  return std::fabs(s.T(s.IMAX - 1, s.JBND) - s.T(s.IMAX, s.JBND)) / s.DRBND > s.GRADMAX ||
         std::fabs(s.T(2, s.JMAX - 1) - s.T(2, s.JMAX)) / s.DZBND > s.GRADMAX;
}

// The global process alone, over whole years, driven by a sinusoidal storage temperature on the
// outer ring of the storage cells and a sinusoidal air temperature. False after a failed far-
// boundary test (reported).
bool preheat(DstState& s, float DTP) {
  const float TMID = 0.5f * (s.TPMAX + s.TPMIN);
  const float TAMP = s.TPMAX - TMID;
  const float TPRE = static_cast<float>(s.NPREH) * kYear;
  const float OMEGA = (kPreheatPi + kPreheatPi) / kYear;
  float TIME = 0.0f;
  const float TS0 = TMID + TAMP * std::sin(OMEGA * (TIME + s.PHSTO));
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J)
      if (s.INVOL(I, J) != 0) s.T(I, J) = s.TOLD(I, J) = TS0;

  // The storage cells lie in none of these regions, so the update never changes them: the ring set
  // at the start of each step acts as a boundary temperature, and the cells inside it keep TS0.
  const Region above{2, s.IMAX, 2, s.JSTT - 1}, below{2, s.IMAX, s.JSTB1, s.JMAX}, beside{s.ISTR1, s.IMAX, s.JSTT, s.JSTB};
  do {
    // Shortens the last step so that it ends at TPRE.
    DTP = std::fmin(DTP, TPRE - TIME);
    outerRingAt(s, TMID + TAMP * std::sin(OMEGA * (TIME + s.PHSTO)));
    s.TAIR = s.TAIRM + s.TAIRA * std::sin(OMEGA * (TIME + s.PHAIR));
    for (int I = 1; I <= s.IMAX; ++I) s.T(I, 1) = s.TAIR;

    for (int J = 2; J <= s.JSTT; ++J)
      for (int I = 2; I <= s.IMAX; ++I) s.FZ(I, J) = s.GFZ(I, J) * (s.T(I, J - 1) - s.T(I, J));
    for (int J = 2; J <= s.JSTT - 1; ++J)
      for (int I = 2; I <= s.IMAX1; ++I) s.FR(I, J) = s.GFR(I, J) * (s.T(I - 1, J) - s.T(I, J));
    for (int J = s.JSTB1; J <= s.JMAX1; ++J)
      for (int I = 2; I <= s.IMAX; ++I) s.FZ(I, J) = s.GFZ(I, J) * (s.T(I, J - 1) - s.T(I, J));
    for (int J = s.JSTB1; J <= s.JMAX; ++J)
      for (int I = 2; I <= s.IMAX1; ++I) s.FR(I, J) = s.GFR(I, J) * (s.T(I - 1, J) - s.T(I, J));
    for (int J = s.JSTT; J <= s.JSTB1; ++J)
      for (int I = s.ISTR1; I <= s.IMAX; ++I) s.FZ(I, J) = s.GFZ(I, J) * (s.T(I, J - 1) - s.T(I, J));
    for (int J = s.JSTT; J <= s.JSTB; ++J)
      for (int I = s.ISTR1; I <= s.IMAX1; ++I) s.FR(I, J) = s.GFR(I, J) * (s.T(I - 1, J) - s.T(I, J));

    for (const Region& r : {above, below, beside})
      for (int J = r.j0; J <= r.j1; ++J)
        for (int I = r.i0; I <= r.i1; ++I)
          s.T(I, J) = s.T(I, J) + s.CIN(I, J) * ((s.FZ(I, J) - s.FZ(I, J + 1)) + s.FR(I, J) - s.FR(I + 1, J)) * DTP;

    if (farBoundaryTooSteep(s)) {
      reportLimit();
      listRecord(kMeshBoundaryWarning);
      return false;
    }
    TIME = TIME + DTP;
  } while (TIME < TPRE);

  outerRingAt(s, s.TPMIN);
  for (int I = 2; I <= s.IMAX; ++I)
    for (int J = 2; J <= s.JMAX; ++J) s.TOLD(I, J) = s.T(I, J);
  return true;
}

}  // namespace

// The explicit update multiplies a cell's own temperature by 1 - V * step, which must not turn
// negative or the solution can oscillate. The cell with the largest V therefore sets the limit: V
// = 0.00001 per second allows 100000 s.
void GLODTM() {
  DstState& s = dstState();
  float S = 0.0f;
  for (int I = 2; I <= s.IMAX; ++I)
    for (int J = 2; J <= s.JMAX; ++J) {
      const float V = s.CIN(I, J) * (s.GFZ(I, J) + s.GFZ(I, J + 1) + s.GFR(I, J) + s.GFR(I + 1, J));
      if (V > S) S = V;
    }
  s.DTG = 1.0f / S;
}

float localStepLimit() {
  const DstState& s = dstState();
  float S = 0.0f;
  for (int J = 2; J <= s.IMAXR; ++J)
    for (int L = 1; L <= s.NSTL; ++L) {
      const float V = s.CINR(J, L) * (s.GFRR(J, L) + s.GFRR(J + 1, L));
      if (V > S) S = V;
    }
  return 0.99f / S;
}

void LOCDTM() {
  DstState& s = dstState();
  s.DTLMAX = localStepLimit();
  s.initialDTLMAX = s.DTLMAX;
}

bool chooseGlobalStep(float& DTP) {
  DstState& s = dstState();
  float SV = 0.0f;
  for (int I = s.I1ST; I <= s.I2ST; ++I)
    for (int J = s.J1ST; J <= s.J2ST; ++J) SV = std::fmax(SV, s.GVOHS(I, J) * s.CIN(I, J));
  // Adds the rate of the GVOHS coupling to the conduction rate by way of reciprocals, which can
  // only shorten the step.
  s.DTG = 1.0f / (1.0f / s.DTG + SV);
  DTP = 0.99f * s.DTG;
  const float DTLIM = std::fmin(0.99f * s.DTG, s.DTGMAX);
  // Rounds up to whole steps: TSCALE = 100 with DTLIM = 30 gives 4 steps of 25. An exact multiple
  // also gets one more, so 90 gives 4 steps of 22.5.
  s.ITR1 = static_cast<int>(s.TSCALE / DTLIM) + 1;
  s.ITR = s.ITR1 - 1;
  s.DTG = s.TSCALE / static_cast<float>(s.ITR1);
  if (s.IECHO != 0) writeTimeScaleRecord();
  if (s.ITR1 > MAXTR1) {
    reportLimit();
    listRecord(kGlobalStepLimit, {s.ITR1, MAXTR1});
    return false;
  }
  return true;
}

void STORE(float& TMS, float& CAPOUT, zoq_int* INFO) {
  DstState& s = dstState();
  s.callInfo = INFO;
  DSTCLR();
  GSETUP();
  if (errorFound()) return;
  LOCPRB();
  if (errorFound()) return;
  CAPOUT = s.CAPM;
  if (s.IECHO != 0) DSTECH();
  if (errorFound()) return;
  for (void (*stage)() : {LOCCON, GLOCON, GLODTM, LOCDTM}) {
    stage();
    if (errorFound()) return;
  }

  float DTP = 0.0f;
  if (!chooseGlobalStep(DTP)) return;

  s.GSTEND = 1;
  s.TELAPS = 0.0f;
  s.TPREV = -1.0f;
  // Lies far below real kernel times, so the first step cannot be mistaken for a repeat.
  s.previousKernelTime = -1.0e300;
  s.VOLACC = s.TAIRHS = s.TAIRS = 0.0f;
  s.QWOLD = 0.0f;
  s.EPLUS = s.EPLUS1 = 0.0f;
  s.EMINUS = s.EMINS1 = 0.0f;
  s.ELTOP = s.ELSIDE = s.ELBOT = 0.0f;
  s.ETOP1 = s.ESIDE1 = s.EBOT1 = 0.0f;
  s.TOUT = 0.0f;
  s.Q = 0.0f;
  for (int I = 1; I <= s.NLOC; ++I) {
    s.ESUMR(I) = 0.0f;
    // ITR1 was checked against MAXTR1 above, so this stays within the columns of ESUM.
    for (int K = 1; K <= s.ITR1; ++K) s.ESUM(I, K) = 0.0f;
  }

  s.GRADMAX = 0.1f;
  s.DRBND = s.RM(s.IMAX) - s.RM(s.IMAX - 1);
  s.DZBND = s.ZM(s.JMAX) - s.ZM(s.JMAX - 1);
  s.JBND = s.JSTB < s.JSTT ? s.JSTT : s.JSTB + 1;
  // The first storage row deeper than twice DANN replaces the default row just below the storage.
  for (int J = s.JSTT; J <= s.JSTB; ++J)
    if (s.ZM(J) > s.DANN + s.DANN) {
      s.JBND = J;
      break;
    }

  if (s.NPREH != 0 && !preheat(s, DTP)) return;

  STMEAN();
  if (errorFound()) return;
  TMS = s.TMSTOR;
}

}  // namespace soilcomp::dst
