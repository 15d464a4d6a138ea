/*
 * Turns the current model state into up to four kinds of text record, each when its own interval
 * has run out. DSTPRT tests the four in fixed order, stamps the time and hands the work to dst1,
 * dst3, dst4 or a field printer, which read the shared state and write through the print-out
 * channel. The times of the last records live here between calls, so resetPrintTimes has to run
 * before a new run starts. Without a channel the text is dropped, but these times still move on.
 */
#include "duct_storage/periodic_printout.h"

#include <cmath>
#include <vector>

#include "duct_storage/dst_state.h"
#include "duct_storage/print_channel.h"
#include "duct_storage/printers.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {

// Time of the last record of each kind, in seconds; index 0 belongs to DST1 and index 3 to DST4,
// as in PrintIntervals.
float TLAST[4];
GlobalField flowDensity;  // scratch field of the DST3 tables

// Only the lowest bit of the kernel's answer counts as the logical value.
bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

// Splits seconds into 365-day years, days, hours and the seconds left in the hour: 31626000 s
// gives 1 Y, 1 D, 1 H and 0 S.
void timeStamp(float TIME) {
  const int NYEAR = static_cast<int>(TIME / 31536000.0f);
  const int NDAY = static_cast<int>(TIME / 86400.0f) % 365;
  const int NHOUR = static_cast<int>(TIME / 3600.0f) % 24;
  const float SECS = std::fmod(TIME, 3600.0f);
  printRecord("\" *DST*\", 20(\"*\"), 1X, I3, \"Y \", I3, \"D \", I2, \"H \", F5.0, \"S \", 28(\"*\")",
              {NYEAR, NDAY, NHOUR, SECS});
}

const char* kClosing = "1X, 75(\"*\")";

void dst1(const DstState& s) {
  printRecord("\" *DST1* TAIRH=\", F6.2, \" TAIR=\", F6.2, \" TMSTOR=\", F6.2, \" TIN=\", F6.2, \" TOUT=\", F6.2, "
              "\" TDEM=\", F6.2, /, \" *DST1* E+=\", G10.5, \"    E-=\", G10.5, \"   Q=\", G11.5, \"  QDEM=\", G11.5, /, "
              "\" *DST1* LOMODE=\", I2, 8X, \"QWDEM=\", G11.5",
              {s.TAIRH, s.TAIR, s.TMSTOR, s.TIN, s.TOUT, s.TDEM, s.EPLUS, s.EMINUS, s.Q, s.QDEM, s.LOMODE, s.QWDEM});
  for (int k = 1; k <= s.NSPEC; ++k) {
    const int IG = s.IGSPEC(k), JG = s.JGSPEC(k), IL = s.ILSPEC(k);
    const int LOC = s.INVOL(IG, JG);
    float radius, temp;
    // A point beyond the last local node takes the global temperature alone, and 1.0e10 stands in
    // for its local radius.
    if (IL > s.IMAXR) {
      temp = s.T(IG, JG);
      radius = 1.0e10f;
    } else {
      radius = s.RMR(IL);
      // INVOL is 0 where no local solution belongs to the cell, and TR must not be read with that
      // index. Elsewhere the global, local and steady-flux parts add up.
      temp = LOC == 0 ? s.T(IG, JG) : s.T(IG, JG) + s.TR(LOC, IL) + s.TSF(IG, JG) * s.TSFH(IL);
    }
    printRecord("\" *DST1* POINT \", I2, \" RADIUS=\", F6.2, \" DEPTH=\", F6.2, \" LOCAL RADIUS=\", F6.3, \" TEMP=\", F7.2",
                {k, s.RM(IG), s.ZM(JG), radius, temp});
  }
  if (s.IHLOSS != 0)
    printRecord("\" *DST1* ACCUMULATED HEAT LOSS THROUGH : TOP=\", G11.5, \" SIDE= \", G11.5, /, \" *DST1* BOTTOM=\", G11.5",
                {s.ELTOP, s.ELSIDE, s.ELBOT});
  printRecord(kClosing);
}

bool dst3(const DstState& s) {
  printRecord("\" *DST3* GLOBAL HEAT FLOW FIELD\"");
  printRecord("/, \" *DST3* HEAT FLOW IN POSITIVE R-DIRECTION  (W/M2)\"");
  // The first column and row are never formed: they show the field's zeros.
  flowDensity.fill(0.0f);
  for (int J = 2; J <= s.JMAX; ++J)
    for (int I = 2; I <= s.IMAX; ++I) flowDensity(I, J) = s.FR(I, J) / s.AREAR(I, J);
  // Radial flow belongs to the lines R, so the columns use R and the rows ZM; the vertical flow
  // below uses RM and Z instead.
  PRFLD(flowDensity, s.IMAX, s.JMAX, values(s.R), values(s.ZM), s.LUPR);
  if (errorFound()) return false;
  printRecord("/, \" *DST3* HEAT FLOW IN POSITIVE Z-DIRECTION  (W/M2)\"");
  flowDensity.fill(0.0f);
  for (int J = 2; J <= s.JMAX; ++J)
    for (int I = 2; I <= s.IMAX; ++I) flowDensity(I, J) = s.FZ(I, J) / s.AREAZ(I, J);
  PRFLD(flowDensity, s.IMAX, s.JMAX, values(s.RM), values(s.Z), s.LUPR);
  if (errorFound()) return false;
  printRecord(kClosing);
  return true;
}

bool dst4(const DstState& s) {
  printRecord("/, \" *DST4* LOCAL TEMPERATURE FIELD\", /, \"        THE TEMPERATURE AROUND A PIPE IS GIVEN BY :\", /, "
              "\"        T(GLOBAL)+TR(LOCAL)+TSF(AMPLITUDE)*TSFH\"");
  PRTRL();
  if (errorFound()) return false;
  printRecord("\" *DST4* STEADY FLUX SOLUTION - FUNCTION H\"");
  PRSFH(s.TSFH, s.RMR, s.IMAXR, s.LUPR);
  if (errorFound()) return false;
  printRecord("/, \" *DST4* STEADY FLUX SOLUTION - AMPLITUDES\"");
  PRFLD(s.TSF, s.I2ST, s.J2ST, values(s.RM), values(s.ZM), s.LUPR);
  if (errorFound()) return false;
  printRecord(kClosing);
  return true;
}

}  // namespace

void resetPrintTimes() {
  for (float& t : TLAST) t = 0.0f;
}

void DSTPRT(float TIME, const PrintIntervals& p) {
  const DstState& s = dstState();
  auto due = [&](int k) {
    // The interval runs from the last record, not from multiples of DT. With DT = 3600 and calls
    // every 1000 s, records come at 4000 and 8000.
    if (p.IP[k] == 0 || TIME - TLAST[k] < p.DT[k]) return false;
    TLAST[k] = TIME;
    return true;
  };
  if (due(0)) {
    timeStamp(TIME);
    dst1(s);
  }
  if (due(1)) {
    timeStamp(TIME);
    printRecord("/, \" *DST2* GLOBAL TEMPERATURE FIELD\"");
    PRFLD(s.T, s.IMAX1, s.JMAX1, values(s.RM), values(s.ZM), s.LUPR);
    // Leaving here keeps the later kinds untested, so their last times stay as they were.
    if (errorFound()) return;
  }
  if (due(2)) {
    timeStamp(TIME);
    if (!dst3(s)) return;
  }
  if (due(3)) {
    timeStamp(TIME);
    if (!dst4(s)) return;
  }
}

}  // namespace soilcomp::dst
