/*
 * Advances the storage by one time step, which the kernel may call several times. A new kernel
 * time banks the last step's boundary energies and saves the starting state; a repeated time puts
 * that state back, so every call of a step begins alike. LOCPRO then runs in sub-steps, and
 * endGlobalStep runs between them whenever DTG has been filled. The saved start lives in this file
 * beside the shared state record, and an error leaves the step at once.
 */
#include "duct_storage/time_step.h"

#include <cmath>

#include "duct_storage/borehole_resistance.h"
#include "duct_storage/dst_state.h"
#include "duct_storage/global_process.h"
#include "duct_storage/initialisation.h"
#include "duct_storage/layer_means.h"
#include "duct_storage/local_process.h"
#include "duct_storage/network_coefficients.h"
#include "duct_storage/print_channel.h"
#include "duct_storage/steady_flux.h"
#include "duct_storage/storage_mean.h"

namespace soilcomp::dst {

namespace {

bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

// The start of the current time step, beyond what the state record keeps in its OLD fields: every
// value that a repeated call of the step must find as the first call found it.
struct StepStart {
  float TELAPS, VOLACC, TAIRHS, TAIRS, TOUT;
  float TGMEAN, FLOWMEAN, CFLOWMEAN;
  LocalSolutionValues TGM, SFBETA;
  GlobalField TSF;  // changes only at global-step ends, so it is saved with T
};
StepStart start;
Array1<float, MAXSER + 1, 0> TUTME1;

void saveStart(DstState& s) {
  start.TELAPS = s.TELAPS;
  start.VOLACC = s.VOLACC;
  start.TAIRHS = s.TAIRHS;
  start.TAIRS = s.TAIRS;
  start.TOUT = s.TOUT;
  start.TGMEAN = s.TGMEAN;
  start.FLOWMEAN = s.FLOWMEAN;
  start.CFLOWMEAN = s.CFLOWMEAN;
  for (int i = 1; i <= s.NLOC; ++i) {
    s.OLDER(i) = s.ESUMR(i);
    start.TGM(i) = s.TGM(i);
    start.SFBETA(i) = s.SFBETA(i);
    for (int j = 1; j <= s.IMAXR; ++j) s.TROLD(i, j) = s.TR(i, j);
  }
  // GSTEND still tells what the previous step did. Only a global-step end changes these larger
  // fields, so when it is 0 the copies from an earlier save still hold and need no renewal.
  if (s.GSTEND == 1) {
    for (int k = 1; k <= s.ITR1; ++k)
      for (int i = 1; i <= s.NLOC; ++i) s.OLDE(i, k) = s.ESUM(i, k);
    for (int J = 1; J <= s.JMAX; ++J)
      for (int I = 1; I <= s.IMAX; ++I) {
        s.TOLD(I, J) = s.T(I, J);
        start.TSF(I, J) = s.TSF(I, J);
      }
  }
}

void restoreStart(DstState& s) {
  s.TELAPS = start.TELAPS;
  s.VOLACC = start.VOLACC;
  s.TAIRHS = start.TAIRHS;
  s.TAIRS = start.TAIRS;
  s.TOUT = start.TOUT;
  s.TGMEAN = start.TGMEAN;
  s.FLOWMEAN = start.FLOWMEAN;
  s.CFLOWMEAN = start.CFLOWMEAN;
  for (int i = 1; i <= s.NLOC; ++i) {
    s.ESUMR(i) = s.OLDER(i);
    s.TGM(i) = start.TGM(i);
    s.SFBETA(i) = start.SFBETA(i);
    for (int j = 1; j <= s.IMAXR; ++j) s.TR(i, j) = s.TROLD(i, j);
  }
  // Here GSTEND belongs to the previous call of this same step: if that call ended no global step,
  // these fields were not touched.
  if (s.GSTEND == 1) {
    for (int k = 1; k <= s.ITR1; ++k)
      for (int i = 1; i <= s.NLOC; ++i) s.ESUM(i, k) = s.OLDE(i, k);
    for (int J = 1; J <= s.JMAX; ++J)
      for (int I = 1; I <= s.IMAX; ++I) {
        s.T(I, J) = s.TOLD(I, J);
        s.TSF(I, J) = start.TSF(I, J);
      }
  }
}

// The borehole resistance of the call's flow; false after a report.
bool updateResistance(DstState& s, zoq_int* INFO) {
  s.RMPREV = s.RMPIPE;
  // Flow through one borehole: with NSER 2 and NBORE 100 there are 50 parallel branches, so each
  // borehole carries a fiftieth of the flow.
  s.DDX(1) = std::fabs(s.QWDEM) * static_cast<float>(s.NSER) / s.NBORE;
  if (s.DDLU >= 1) {
    s.DDX(2) = 0.5f * (s.TDEM + s.TOUT);
    const zoq_int nind = 2, ny = 5;
    if (DYNAMICDATA(&s.DDLU, &nind, s.DDNX.data(), &ny, s.DDX.data(), s.DDY.data(), INFO) != 1) {
      const zoq_int one = 1, type = 557;
      LINKCK("Type 557", "DynamicData", &one, &type, 8, 11);
    }
    if (errorFound()) return false;
    if (s.DDY(5) < 2300.0f) {
      s.RMPIPE = s.DDY(3);
      s.RAPIPE = s.DDY(4);
    } else {
      s.RMPIPE = s.DDY(1);
      s.RAPIPE = s.DDY(2);
    }
  } else {
    // RMPIPE must start afresh on each call, because the correction below overwrites it and would
    // otherwise compound from call to call.
    s.RMPIPE = s.RMPAR;
  }
  if (s.RAFLAG == 1) {
    if (s.RMPIPE <= 0.0f) {
      reportLimit();
      listRecord(kPipeResistanceWarning);
      return false;
    }
    if (s.RAPIPE <= 0.0f) {
      reportLimit();
      listRecord(kUpDownResistanceWarning);
      return false;
    }
    // The division relies on DSTSTP skipping this function when the flow is zero.
    const float A = s.HBORE / (s.CFLUID * s.DDX(1));
    if (s.RAMODE == 1) {
      const float ETA = s.HBORE / (s.CFLUID * s.DDX(1) * std::sqrt(s.RAPIPE * s.RMPIPE));
      if (ETA != 0.0f) s.RMPIPE = s.RMPIPE * ETA * COTH(ETA);
    } else {
      const float ETA = s.HBORE / (s.CFLUID * s.DDX(1) * 2.0f * s.RMPIPE) * std::sqrt(4.0f * s.RMPIPE / s.RAPIPE + 1.0f);
      const float R1 = ETA != 0.0f ? s.RMPIPE * ETA * COTH(ETA) : s.RMPIPE;
      const float R2 = s.RMPIPE + A * A / (3.0f * s.RAPIPE);
      // The smaller estimate wins. With RMPIPE 0.1, RAPIPE 0.4 and A 0.3, ETA is about 2.12, R1
      // about 0.218 and R2 0.175, so R2 is taken. R2 grows with the square of A and R1 in the end
      // only linearly, so at low flow R1 takes over.
      s.RMPIPE = R2 > R1 ? R1 : R2;
    }
  }
  // The limit is derived from initialDTLMAX and not from the last DTLMAX, so the step can lengthen
  // again when the resistance rises.
  if (s.RMPIPE != s.RMPREV) {
    fluidConductances();
    // A lower resistance stiffens the first local cell: its stable step may only get shorter.
    s.DTLMAX = std::fmin(s.initialDTLMAX, localStepLimit());
  }
  return true;
}

// Steps 15 to 19: the heat of the oldest global step leaves the local fields, then the global
// process, the steady flux and the layer means; false after an error.
bool endGlobalStep(DstState& s, zoq_int* /*INFO*/) {
  for (int i = 1; i <= s.NLOC; ++i) {
    const int l = s.ILAYST((i - 1) % s.NZLOC + 1);
    // The oldest heat has to be read before the shift overwrites it. With ITR 2 and ITR1 3, sums
    // 5, 7, 9 and a current ESUMR of 4 become 7, 9, 4, and the local field drops by 5 / CRTOT.
    s.DTEMP(i) = s.ESUM(i, 1) / s.CRTOT(l);
    for (int k = 1; k <= s.ITR; ++k) s.ESUM(i, k) = s.ESUM(i, k + 1);
    s.ESUM(i, s.ITR1) = s.ESUMR(i);
    s.ESUMR(i) = 0.0f;
    for (int j = 1; j <= s.IMAXR; ++j) s.TR(i, j) -= s.DTEMP(i);
  }
  // VOLACC is signed, so opposite flows within one global step cancel; if they cancel fully,
  // STFLUX takes its no-flow branch.
  s.FLOWMEAN = s.VOLACC / s.DTG;
  s.CFLOWMEAN = std::fabs(s.CFLUID * s.FLOWMEAN);
  s.TAIRH = s.TAIRHS / s.DTG;
  s.TAIR = s.TAIRS / s.DTG;
  s.TAIRHS = s.TAIRS = 0.0f;
  // The order matters: STFLUX, for one, needs the CFLOWMEAN set just above, and no stage runs
  // after one that failed.
  for (void (*stage)() : {GLOFLO, STFLUX, LOCGLO, GLOTEM, LAYMEA}) {
    stage();
    if (errorFound()) return false;
  }
  if (std::fabs(s.T(s.IMAX - 1, s.JBND) - s.T(s.IMAX, s.JBND)) / s.DRBND > s.GRADMAX ||
      std::fabs(s.T(2, s.JMAX - 1) - s.T(2, s.JMAX)) / s.DZBND > s.GRADMAX) {
    reportLimit();
    listRecord(kMeshBoundaryWarning);
    return false;
  }
  s.VOLACC = 0.0f;
  s.TELAPS = 0.0f;
  return true;
}

}  // namespace

void DSTSTP(float TIME, float DELT, float QDEM, float TDEM, float TAIRH, float TAIR, float QWDEM, int LOMODE,
            float& TMOLD, zoq_int* INFO, double kernelTime) {
  DstState& s = dstState();
  s.callInfo = INFO;
  s.LOMODE = LOMODE;
  if (kernelTime == s.previousKernelTime) {
    restoreStart(s);
  } else {
    s.TPREV = TIME;
    s.previousKernelTime = kernelTime;
    STMEAN();
    if (errorFound()) return;
    TMOLD = s.TMSTOR;
    // The energies of the last call of the previous step are added only now, when a new time shows
    // that step to be final; repeated calls therefore never count twice.
    s.ELTOP += s.ETOP1;
    s.ELSIDE += s.ESIDE1;
    s.ELBOT += s.EBOT1;
    s.EPLUS += s.EPLUS1;
    s.EMINUS += s.EMINS1;
    saveStart(s);
  }
  for (int k = 0; k <= s.NRLOC; ++k) TUTME1(k) = 0.0f;
  // Cleared only after the save or restore above, since both read the old value.
  s.GSTEND = 0;
  s.ETOP1 = s.ESIDE1 = s.EBOT1 = s.EPLUS1 = s.EMINS1 = 0.0f;
  s.TAIRH = TAIRH;
  s.TAIR = TAIR;
  s.TDEM = TDEM;
  s.QWDEM = QWDEM;
  s.QDEM = QDEM;
  s.DTSUB = DELT;
  float REM = DELT;

  if (s.QWDEM != 0.0f && !updateResistance(s, INFO)) return;

  for (;;) {
    bool globalStepEnds = false;
    // With DTG 3600, TELAPS 3000 and DELT 1500, the first pass runs 600 s and ends the global
    // step, and the second runs the other 900 s. If DELT were 600, the second pass would have zero
    // length, but it is still needed to reach the normal exit below.
    if (s.TELAPS + s.DTSUB >= s.DTG) {
      s.DTSUB = s.DTG - s.TELAPS;
      globalStepEnds = true;
      s.GSTEND = 1;
    }
    s.VOLACC += s.QWDEM * s.DTSUB;
    LOCPRO();
    if (errorFound()) return;
    for (int k = 0; k <= s.NRLOC; ++k) TUTME1(k) += s.TUTMED(k) * s.DTSUB;
    s.TAIRHS += s.TAIRH * s.DTSUB;
    s.TAIRS += s.TAIR * s.DTSUB;
    if (!globalStepEnds) {
      STMEAN();
      if (errorFound()) return;
      s.TELAPS += s.DTSUB;
      // The sub-step values were weighted by their lengths, so dividing by the full DELT gives the
      // mean over the call.
      for (int k = 0; k <= s.NRLOC; ++k) s.TUTMED(k) = TUTME1(k) / DELT;
      return;
    }
    REM = REM - s.DTSUB;
    s.DTSUB = REM;
    if (!endGlobalStep(s, INFO)) return;
  }
}

}  // namespace soilcomp::dst
