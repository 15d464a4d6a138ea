// RIDI155: every unit hands its computation to an m-file, run in one engine shared by all units of
// the type. The entry tells the kind of call apart: version, first call, change of unit, last call,
// and every other call, which makes one exchange.
#include "ridi155.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "coupler_messages.h"
#include "engine_exchange.h"
#include "mfile_path.h"
#include "zoq_component.h"

namespace mcoupler {

namespace {

constexpr zoq_int kParameters = 5, kDerivatives = 0, kAnyInputs = -1;

// The state of the unit whose parameters are loaded, and what all units share.
struct Coupler {
  MFileLocation mfile;
  zoq_int currentUnit = 0;
  int mode = 0, inputs = 0, outputs = 0, callingMode = 0;
  int ignoreClose = 0;  // running total of parameter 5
  int units = 0, lastCalls = 0, mostInputs = 0;
  Engine* engine = nullptr;
  EngineArrays arrays;
  double infoCopy[15] = {};
};

Coupler& coupler() {
  static Coupler c;
  return c;
}

int rounded(double value) {
  constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::round(value), lowest, highest));
}

std::string kernelFolder(void (*routine)(char*, zoq_strlen)) {
  char text[ZOQ_KERNEL_TEXT_LENGTH];
  routine(text, ZOQ_KERNEL_TEXT_LENGTH);
  return trimmed(std::string(text, ZOQ_KERNEL_TEXT_LENGTH));
}

void loadUnit(Coupler& c, const double* parameters, const zoq_int* info) {
  c.mode = rounded(parameters[0]);
  c.inputs = rounded(parameters[1]);
  c.outputs = rounded(parameters[2]);
  c.callingMode = rounded(parameters[3]);
  c.ignoreClose += rounded(parameters[4]);
  char label[ZOQ_KERNEL_TEXT_LENGTH];
  const zoq_int first = 1;
  ZOQMIXFUNCTIONS_mp_GETLABEL(label, ZOQ_KERNEL_TEXT_LENGTH, &info[ZOQ_INFO_UNIT - 1], &first);
  c.mfile = locateMFile(std::string(label, ZOQ_KERNEL_TEXT_LENGTH), kernelFolder(ZOQMIXFUNCTIONS_mp_GETZOQMIXROOTDIR),
                        kernelFolder(ZOQMIXFUNCTIONS_mp_GETZOQMIXINPUTFILEDIR));
}

bool changeFolder(Coupler& c, const zoq_int* info) {
  if (engEvalString(c.engine, changeFolderStatement(c.mfile.folder).c_str()) == 0) return true;
  reportFatal("Error(s) in changing Matlab's current directory to: \"" + c.mfile.folder + "\"", info);
  return false;
}

void firstCall(Coupler& c, double* outputs, const double* parameters, zoq_int* info) {
  ++c.units;
  const zoq_int code = 1, inputs = kAnyInputs, count = kParameters, derivatives = kDerivatives;
  TYPECK(&code, info, &inputs, &count, &derivatives);
  loadUnit(c, parameters, info);
  if (c.mode != 0) {
    reportFatal("Mode (Parameter(1)) should be set to 0 to allow compatibility with future versions", info);
    return;
  }
  if (c.callingMode != 0 && c.callingMode != 10) {
    reportFatal("The specified calling mode (parameter(4)) has not been implemented. Acceptable modes are 0, 10. You "
                "specified: " + defaultInteger(c.callingMode),
                info);
    return;
  }
  info[ZOQ_INFO_ITERMODE - 1] = c.callingMode == 0 ? 1 : 2;
  // A name that is not an identifier would be evaluated as a statement of its own: it is no m-file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(c.mfile.file, ec) || !isIdentifier(c.mfile.name)) {
    reportFatal("Could not find the specified m-file. Searched for: \"" + c.mfile.file + "\"", info);
    return;
  }
  info[ZOQ_INFO_NOUT - 1] = c.outputs;
  c.mostInputs = std::max(c.mostInputs, c.inputs);
  if (!c.engine) {
    c.engine = engOpen("matlab ");
    if (!c.engine) {
      reportFatal("Unable to start the Matlab Engine", info);
      return;
    }
  }
  if (!changeFolder(c, info)) return;
  c.currentUnit = info[ZOQ_INFO_UNIT - 1];
  std::fill(outputs, outputs + std::max(c.outputs, 0), 0.0);
}

// After the last unit's last call the engine arrays go, the engine closes unless a unit asked to keep
// it, and the shared state starts over, so that another simulation in this process begins afresh.
void lastCallOfUnit(Coupler& c, const zoq_int* info) {
  if (++c.lastCalls < c.units) return;
  releaseArrays(c.arrays);
  if (c.ignoreClose == 0 && c.engine) {
    if (engClose(c.engine) != 0) reportFatal("Unable to close Matlab Engine", info);
    c.engine = nullptr;
  }
  c.units = c.lastCalls = c.mostInputs = c.ignoreClose = 0;
  c.currentUnit = 0;
}

}  // namespace

}  // namespace mcoupler

extern "C" zoq_int RIDI155(double* time, double* inputs, double* outputs, double* /*unused1*/, double* /*unused2*/,
                           double* parameters, zoq_int* info) {
  using namespace mcoupler;
  Coupler& c = coupler();
  for (int k = 0; k < 15; ++k) c.infoCopy[k] = info[k];
  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_VERSION) {
    info[ZOQ_INFO_VERSION - 1] = ZOQ_INFO_INTERFACE_VERSION;
    return 1;
  }
  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_FIRST) {
    firstCall(c, outputs, parameters, info);
    return 1;
  }
  if (!c.arrays.created && createArrays(c.arrays, c.mostInputs) != 0) {
    reportFatal("Error(s) in creating Matlab objects", info);
    return 1;
  }
  const bool switched = info[ZOQ_INFO_UNIT - 1] != c.currentUnit;
  if (switched) {
    loadUnit(c, parameters, info);
    c.currentUnit = info[ZOQ_INFO_UNIT - 1];
  }
  const ExchangeUnit unit{c.inputs, c.outputs, c.mfile.name};
  if (info[ZOQ_INFO_LAST - 1] == ZOQ_LAST_CALL) {
    // The engine moves to the unit's folder only for an exchange, so that a failure there never keeps
    // the engine from being closed.
    if ((ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) == 0 && (!switched || changeFolder(c, info)))
      exchange(c.engine, c.arrays, unit, *time, inputs, outputs, c.infoCopy, info);
    lastCallOfUnit(c, info);
    return 1;
  }
  if (switched && !changeFolder(c, info)) return 1;
  exchange(c.engine, c.arrays, unit, *time, inputs, outputs, c.infoCopy, info);
  return 1;
}
