// DEVU557: vertical boreholes in a cylindrical storage volume in layered ground. The entry only
// tells the kind of call apart, in this order: version, last call, first call, start time, end of
// step, iteration; the model's stages do the work.
#include "duct_storage/devu557.h"

#include <cmath>

#include "duct_storage/dst_state.h"
#include "duct_storage/parameters.h"
#include "duct_storage/periodic_printout.h"
#include "duct_storage/start_time.h"
#include "duct_storage/time_step.h"
#include "zoq_component.h"

namespace soilcomp::dst {

namespace {

// What the entry keeps for itself between calls.
struct EntryState {
  int firstCalls;
  int unit;            // the one unit that the model serves
  float timeOrigin;    // hours added to the kernel's time
  float TMOLD;         // TMSTOR at the start of the current time step
};
constinit EntryState entry{};

constexpr char kInputCodes[] = "TE1MF1TE1TE1CF1";
// Outputs 1 to 9, then "TE1" for outputs 10 to 29.
constexpr char kOutputCodes[] =
    "TE1MF1TE1PW1PW1PW1PW1PW1TE1"
    "TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1TE1";
static_assert(sizeof kOutputCodes - 1 == 29 * 3);

bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

void typeck(zoq_int code, zoq_int* INFO, zoq_int a, zoq_int b) {
  const zoq_int c = 0;
  TYPECK(&code, INFO, &a, &b, &c);
}

// Sizes and unit codes. A second unit is refused here and never drives the shared state; its
// first call still declares what its deck needs.
void firstCall(const double* PARAMETERS, zoq_int* INFO) {
  DstState& s = dstState();
  if (++entry.firstCalls == 1) entry.unit = INFO[ZOQ_INFO_UNIT - 1];
  const bool refused = INFO[ZOQ_INFO_UNIT - 1] != entry.unit;
  if (refused) typeck(-6, INFO, 0, 0);
  const SeriesCounts counts = seriesCounts(PARAMETERS);
  if (!refused) {
    s.typeNumber = INFO[ZOQ_INFO_TYPE - 1];
    s.unitNumber = entry.unit;
    s.NSER = counts.NSER;
    s.NRLOC = counts.NRLOC;
  }
  INFO[ZOQ_INFO_NOUT - 1] = counts.NRLOC + 9;
  INFO[ZOQ_INFO_ITERMODE - 1] = 1;
  INFO[ZOQ_INFO_NSTORE - 1] = 0;
  typeck(1, INFO, 5, parameterCount(PARAMETERS, INFO));
  RCHECK(INFO, kInputCodes, kOutputCodes, 3, 3);
}

void setOutputs(double* OUTPUTS, float TIN, float V, float DTS) {
  const DstState& s = dstState();
  const float net = s.EPLUS1 - s.EMINS1;
  const float flow = std::fabs(V);
  OUTPUTS[0] = V != 0.0f ? TIN - net / (flow * s.CFLUID * DTS) : s.TUTMED(0);
  OUTPUTS[1] = flow * s.RHOF * 3600.0f;
  OUTPUTS[2] = s.TMSTOR;
  OUTPUTS[3] = net / DTS * 3.6f;
  OUTPUTS[4] = s.ETOP1 / DTS * 3.6f;
  OUTPUTS[5] = s.ESIDE1 / DTS * 3.6f;
  OUTPUTS[6] = s.EBOT1 / DTS * 3.6f;
  OUTPUTS[7] = (s.TMSTOR - entry.TMOLD) * s.CAPM * (1.0f - s.RBORE * s.RBORE / (s.RLOC1 * s.RLOC1)) * s.VSTOR / DTS *
               3.6f;
  OUTPUTS[8] = s.TUTMED(0);
  OUTPUTS[9] = s.TUTMED(1);
  // Every declared output gets its value: 11 is the outermost radial subregion, the last one 2.
  for (int k = 1; k <= s.NRLOC - 1; ++k) OUTPUTS[9 + k] = s.TUTMED(s.NRLOC + 1 - k);
}

void iteration(double TIME, const double* INPUTS, double* OUTPUTS, zoq_int* INFO, float timeStep) {
  DstState& s = dstState();
  if (INFO[ZOQ_INFO_LAST - 1] == 2) entry.timeOrigin = TIME > 0.0 ? static_cast<float>(-TIME) : 0.0f;
  const float TS = static_cast<float>((TIME + static_cast<double>(entry.timeOrigin)) * 3600.0);
  const float DTS = timeStep * 3600.0f;
  float TIN = static_cast<float>(INPUTS[0]);
  float V = static_cast<float>(INPUTS[1] / static_cast<double>(s.RHOF) / 3600.0);
  const float TAIRH = static_cast<float>(INPUTS[2]);
  const float TAIR = static_cast<float>(INPUTS[3]);
  V = INPUTS[4] > 0.0 ? std::fabs(V) : -std::fabs(V);
  int mode = 3;
  if (V == 0.0f || s.TMSTOR > s.TSTMAX) {
    V = 0.0f;
    TIN = 0.0f;
    mode = 0;
  }
  DSTSTP(TS, DTS, 0.0f, TIN, TAIRH, TAIR, V, mode, entry.TMOLD, INFO, TIME);
  if (errorFound()) return;
  setOutputs(OUTPUTS, TIN, V, DTS);
  if (s.IPRINT != 0) DSTPRT(TS, {{s.IP(1), s.IP(2), s.IP(3), s.IP(4)}, {s.DT(1), s.DT(2), s.DT(3), s.DT(4)}});
}

}  // namespace

}  // namespace soilcomp::dst

extern "C" zoq_int DEVU557(double* time, double* inputs, double* outputs, double* /*unused1*/, double* /*unused2*/,
                           double* parameters, zoq_int* info) {
  using namespace soilcomp::dst;
  const float startTime = static_cast<float>(ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME());
  const float timeStep = static_cast<float>(ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP());
  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_VERSION) {
    info[ZOQ_INFO_VERSION - 1] = ZOQ_INFO_INTERFACE_VERSION;
    return 1;
  }
  if (info[ZOQ_INFO_LAST - 1] == ZOQ_LAST_CALL) return 1;
  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_FIRST) {
    firstCall(parameters, info);
    return 1;
  }
  if (info[ZOQ_INFO_UNIT - 1] != entry.unit) return 1;
  if (*time < static_cast<double>(startTime + 0.5f * timeStep)) {
    startTimeWork(parameters, outputs, info);
    return 1;
  }
  if (info[ZOQ_INFO_ENDSTEP - 1] > 0) return 1;
  iteration(*time, inputs, outputs, info, timeStep);
  errorFound();
  return 1;
}
