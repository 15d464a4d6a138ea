#include "duct_storage/start_time.h"

#include "duct_storage/dst_state.h"
#include "duct_storage/initialisation.h"
#include "duct_storage/parameters.h"
#include "duct_storage/periodic_printout.h"
#include "duct_storage/print_channel.h"

namespace soilcomp::dst {

namespace {

bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

// The resistance of the data file at its first point; false after a report.
bool firstDataFileValue(DstState& s, zoq_int* INFO) {
  s.DDX(1) = 999.0f;
  s.DDX(2) = 999.0f;
  s.DDNX(1) = 10;
  s.DDNX(2) = 5;
  const zoq_int nind = 2, ny = 5;
  if (DYNAMICDATA(&s.DDLU, &nind, s.DDNX.data(), &ny, s.DDX.data(), s.DDY.data(), INFO) != 1) {
    const zoq_int one = 1, type = 557;
    LINKCK("TYPE 557", "DYNAMICDATA", &one, &type, 8, 11);
  }
  if (errorFound()) return false;
  s.RMPIPE = s.DDY(1);
  return true;
}

}  // namespace

void startTimeWork(const double* PARAMETERS, double* OUTPUTS, zoq_int* INFO) {
  DstState& s = dstState();
  if (!readParameters(PARAMETERS, INFO)) return;
  openPrintChannel();
  // A new run prints from its own start, whatever an earlier run in this process printed.
  resetPrintTimes();
  if (s.DDLU > 0 && !firstDataFileValue(s, INFO)) return;
  STORE(s.TMSTOR, s.CAPM, INFO);
  // The points are checked against a mesh that the initialisation has built.
  if (!errorFound() && !checkOutputPoints(INFO)) return;
  OUTPUTS[0] = s.TMSTOR;
  OUTPUTS[1] = 0.0;
  OUTPUTS[2] = s.TMSTOR;
}

}  // namespace soilcomp::dst
