/*
 * Carries one unit's values through the engine's workspace: shared arrays are filled and put as
 * variables, the unit's command is evaluated, and the error code is judged before the outputs are
 * fetched. The arrays must have been created first, since the exchange writes through most of them
 * without a check. Only the error-code array changes hands on the way, from the one created for
 * the puts to the one fetched after the run.
 */
#include "engine_exchange.h"

#include <algorithm>
#include <cmath>

#include "coupler_messages.h"
#include "zoq_component.h"

namespace mcoupler {

namespace {

// The code was put as 1 before the run, so it is absent only if the m-file cleared it; -1 then
// gives the fetch something to find.
constexpr const char* kMissingCodeStatement = "if(exist('mFileErrorCode')==0) mFileErrorCode=-1;end;";
// With three outputs wanted and [1 2] left by the m-file, the engine ends up holding [1 2 -99999].
constexpr const char* kPadOutputsStatement =
    "if(exist('zoqOutputs')==0) zoqOutputs=-99999*ones(1,zoqInfo(6)); elseif(length(zoqOutputs)<zoqInfo(6));"
    "zoqOutputs(length(zoqOutputs)+1:zoqInfo(6))=-99999;end;";

void setScalar(mxArray* array, double value) { mxCopyReal8ToPtr(&value, mxGetPr(array), 1); }

// An array fetched from the engine is read only when it holds at least `count` real doubles.
bool readable(const mxArray* array, std::size_t count) {
  return array && mxIsDouble(array) && !mxIsComplex(array) && mxGetPr(array) && mxGetNumberOfElements(array) >= count;
}

// The null left behind makes a second call harmless and tells createArrays to make the array
// again.
void destroy(mxArray*& array) {
  if (array) mxDestroyArray(array);
  array = nullptr;
}

std::string whereItOccurred(const double (&infoCopy)[15]) {
  return " info(7) = " + defaultInteger(std::lround(infoCopy[ZOQ_INFO_CALL - 1])) +
         " , info(13) = " + defaultInteger(std::lround(infoCopy[ZOQ_INFO_ENDSTEP - 1]));
}

void reportErrorCode(double value, const double (&infoCopy)[15], const zoq_int* info) {
  // Keeps NaN, infinities and huge values away from lround; they take the branch of the other
  // codes, which prints the value itself. A code of 0.5 rounds to 1.
  const bool integral = std::isfinite(value) && std::fabs(value) < 2e9;
  const long code = integral ? std::lround(value) : 2;
  if (code == 1) {
    reportFatal("The M-File did not properly set 'mFileErrorCode' to 0 when it was called. This may indicate that an "
                "error occurred in Matlab while running the M-File. 'mFileErrorCode' was left to 1 by the M-File. You "
                "can set ignoreEngineClose to 1 and run the 'lasterr' command in Matlab to help diagnose the  problem. "
                "The error occurred at" + whereItOccurred(infoCopy),
                info);
  } else if (code == -1) {
    reportFatal("The M-File returned -1 as 'mFileErrorCode', which indicates that the error code was missing. You can "
                "set ignoreEngineClose to 1 and run the 'lasterr' command in Matlab to help diagnose the problem. The "
                "error occurred at" + whereItOccurred(infoCopy),
                info);
  } else {
    reportFatal("The M-File has flagged an error. Returned value for 'mFileErrorCode':" + defaultReal(value) +
                    " . The error occurred at" + whereItOccurred(infoCopy),
                info);
  }
}

void reportCallFailed(const zoq_int* info) { reportFatal("Error(s) in calling the M-File", info); }

}  // namespace

// Arrays made before a failure are kept and `created` stays false, so a later call makes just the
// ones still absent.
int createArrays(EngineArrays& a, int mostInputs) {
  struct {
    mxArray*& array;
    std::size_t rows;
  } order[] = {{a.time, 1},      {a.inputs, static_cast<std::size_t>(std::max(mostInputs, 0))},
               {a.info, 15},     {a.startTime, 1},
               {a.stopTime, 1},  {a.timeStep, 1},
               {a.errorCode, 1}};
  for (auto& o : order) {
    if (!o.array) o.array = mxCreateDoubleMatrix(o.rows, 1, mxREAL);
    if (!o.array) return 1;
  }
  a.created = true;
  return 0;
}

void releaseArrays(EngineArrays& a) {
  for (mxArray** array : {&a.time, &a.info, &a.inputs, &a.startTime, &a.stopTime, &a.timeStep, &a.errorCode})
    destroy(*array);
  a.created = false;
}

void exchange(Engine* engine, EngineArrays& a, const ExchangeUnit& unit, double time, const double* inputs,
              double* outputs, const double (&infoCopy)[15], const zoq_int* info) {
  const double start = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME();
  const double stop = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTOPTIME();
  const double step = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP();
  // After a failed exchange no error-code array is held: the run ahead needs a fresh one.
  if (!a.errorCode) a.errorCode = mxCreateDoubleMatrix(1, 1, mxREAL);
  if (!a.errorCode) {
    reportFatal("Error(s) in creating Matlab objects", info);
    return;
  }
  setScalar(a.time, time);
  mxCopyReal8ToPtr(infoCopy, mxGetPr(a.info), 15);
  // Never more rows than the array has: a unit that failed its first call did not count in MAXNI.
  const auto rows = std::min<std::size_t>(static_cast<std::size_t>(std::max(unit.inputs, 0)), mxGetM(a.inputs));
  // The array may have more rows than this unit has inputs; the rows beyond keep what another unit
  // put there.
  mxCopyReal8ToPtr(inputs, mxGetPr(a.inputs), rows);
  setScalar(a.startTime, start);
  setScalar(a.stopTime, stop);
  setScalar(a.timeStep, step);
  // An m-file that stops on an error before it sets the code leaves this 1 in place, which is how
  // the error is noticed.
  setScalar(a.errorCode, 1);

  const struct {
    const char* name;
    const mxArray* array;
  } puts[] = {{"zoqTime", a.time},           {"zoqInfo", a.info},         {"zoqInputs", a.inputs},
              {"zoqStartTime", a.startTime}, {"zoqStopTime", a.stopTime}, {"zoqTimeStep", a.timeStep},
              {"mFileErrorCode", a.errorCode}};
  int status = 0;
  for (const auto& p : puts) status += engPutVariable(engine, p.name, p.array);
  // The engine holds its own copy by now, and the fetch below returns a new array that would
  // otherwise overwrite this pointer and leak it.
  destroy(a.errorCode);
  if (status != 0) {
    reportFatal("Error(s) in passing the variables to Matlab", info);
    return;
  }
  if (engEvalString(engine, unit.command.c_str()) != 0) {
    reportCallFailed(info);
    return;
  }
  engEvalString(engine, kMissingCodeStatement);
  a.errorCode = engGetVariable(engine, "mFileErrorCode");
  if (!readable(a.errorCode, 1)) {
    destroy(a.errorCode);
    reportCallFailed(info);
    return;
  }
  const double value = mxGetPr(a.errorCode)[0];
  // The negated comparison also catches NaN; 0.4 passes as zero, 0.5 does not.
  if (!(std::fabs(value) < 0.5)) {
    reportErrorCode(value, infoCopy, info);
    return;
  }
  engEvalString(engine, kPadOutputsStatement);
  mxArray* fetched = engGetVariable(engine, "zoqOutputs");
  const auto count = static_cast<std::size_t>(std::max(unit.outputs, 0));
  // The length is checked against the unit's own count, because the padding relied on zoqInfo(6),
  // which the m-file can change. Surplus elements are ignored.
  if (readable(fetched, count))
    mxCopyPtrToReal8(mxGetPr(fetched), outputs, count);
  else
    reportCallFailed(info);
  destroy(fetched);
}

}  // namespace mcoupler
