// Test components for the runner, built as a library named like a component library so that the
// runner's routine table finds them: TYPE952 stands for a query-style routine, DEVU557 for an
// INFO-array one. Their bodies are trivial and observable: each call can be written, one line per
// call, to the file of a logical unit, and the outputs are a straight line of the first input.
//
// Query probe (TYPE952), parameters: 1 mode, 2 logical unit (0: none), 3 gain, 4 offset.
//   Input 1; outputs 1 = gain * input 1 + offset, 2 = iteration number.
//   Mode 0 computes; mode 1 interpolates the data file on the logical unit at the start time;
//   mode 2 asks the file name of the logical unit at the start time; mode 3 reads input 5 at every
//   iteration (out of range unless the deck gives 5 inputs); mode 4 does not sign its version.
// Modes 0 and 3 write their call lines to the logical unit.
// INFO probe (DEVU557), parameters: 1 logical unit (0: none), 2 gain. Input 1, output 1 = gain * input 1.
#include <cmath>
#include <cstring>
#include <string>

#include "zoq_component.h"
#include "zoq_kernel.h"
#include "zoqrt/units.h"

namespace {

std::string number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

void logLine(int lu, const std::string& line) {
  if (lu <= 0) return;
  auto& units = zoq::rt::LogicalUnits::instance();
  if (!units.open(lu, zoq::rt::Access::Write, zoq::rt::OpenStatus::Replace)) return;
  units.writeLine(lu, line);
}

double parameter(int i) { return ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&i); }
double input(int i) { return ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(&i); }
void setOutput(int i, double v) { SETOUTPUTVALUE(&i, &v); }
void declare(void (*set)(const zoq_int*), int n) { set(&n); }

// Modes 1 and 2 use the logical unit for the fault they provoke, so only modes 0 and 3 log.
void queryLog(const char* kind) {
  const int mode = static_cast<int>(parameter(1));
  if (mode != 0 && mode != 3) return;
  const int lu = static_cast<int>(parameter(2));
  if (lu <= 0) return;
  logLine(lu, std::string(kind) + " unit=" + std::to_string(ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT()) +
                  " time=" + number(ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIME()) +
                  " iteration=" + std::to_string(ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION()) + " reread=" +
                  std::to_string(ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS() & 1) + " input=" + number(input(1)));
}

void startTimeWork(int mode) {
  zoq_int lu = static_cast<zoq_int>(parameter(2));
  if (mode == 1) {
    const zoq_int nind = 1, nx = 3, ny = 1;
    const double x = 0.5;
    double y = 0;
    INTERPOLATEDATA(&lu, &nind, &nx, &ny, &x, &y);
  } else if (mode == 2) {
    char name[300];
    ZOQMIXFUNCTIONS_mp_GETLUFILENAME(name, sizeof name, &lu);
  }
}

}  // namespace

extern "C" {

void TYPE952(void) {
  if (ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME() & 1) {
    queryLog("version");
    if (static_cast<int>(parameter(1)) != 4) declare(SETTYPEVERSION, 17);
    return;
  }
  if (ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION() & 1) {
    queryLog("last");
    return;
  }
  if (ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP() & 1) {
    queryLog("end");
    return;
  }
  if (ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION() & 1) {
    declare(SETNUMBEROFPARAMETERS, 4);
    declare(SETNUMBEROFINPUTS, 1);
    declare(SETNUMBEROFDERIVATIVES, 0);
    declare(SETNUMBEROFOUTPUTS, 2);
    declare(SETITERATIONMODE, 1);
    const zoq_int none = 0;
    SETNUMBERSTOREDVARIABLES(&none, &none);
    queryLog("first");
    return;
  }
  const int mode = static_cast<int>(parameter(1));
  if (ZOQMIXFUNCTIONS_mp_GETISSTARTTIME() & 1) {
    queryLog("start");
    startTimeWork(mode);
    setOutput(1, parameter(3) * input(1) + parameter(4));
    setOutput(2, 0);
    return;
  }
  queryLog("iteration");
  if (mode == 3) input(5);
  if (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) return;
  setOutput(1, parameter(3) * input(1) + parameter(4));
  setOutput(2, ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION());
}

zoq_int DEVU557(double* time, double* inputs, double* outputs, double*, double*, double* parameters, zoq_int* info) {
  const int lu = static_cast<int>(parameters[0]);
  if (lu > 0) {
    logLine(lu, "info unit=" + std::to_string(zoq_info(info, ZOQ_INFO_UNIT)) + " time=" + number(*time) +
                    " call=" + std::to_string(zoq_info(info, ZOQ_INFO_CALL)) +
                    " last=" + std::to_string(zoq_info(info, ZOQ_INFO_LAST)) +
                    " end=" + std::to_string(zoq_info(info, ZOQ_INFO_ENDSTEP)) + " input=" + number(inputs[0]));
  }
  if (zoq_info(info, ZOQ_INFO_CALL) == ZOQ_CALL_VERSION) {
    zoq_info(info, ZOQ_INFO_VERSION) = ZOQ_INFO_INTERFACE_VERSION;
    return 1;
  }
  if (zoq_info(info, ZOQ_INFO_LAST) == ZOQ_LAST_CALL) return 1;
  if (zoq_info(info, ZOQ_INFO_CALL) == ZOQ_CALL_FIRST) {
    zoq_info(info, ZOQ_INFO_NOUT) = 1;
    zoq_info(info, ZOQ_INFO_ITERMODE) = 1;
    zoq_info(info, ZOQ_INFO_NSTORE) = 0;
    const zoq_int code = 1, nin = 1, npar = 2, nder = 0;
    TYPECK(&code, info, &nin, &npar, &nder);
    return 1;
  }
  if (zoq_info(info, ZOQ_INFO_ENDSTEP) > 0) return 1;
  outputs[0] = parameters[1] * inputs[0];
  return 1;
}

}  // extern "C"
