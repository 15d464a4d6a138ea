// One exchange of RIDI155 with the engine: the unit's values into the engine's workspace, its m-file
// run, its error code checked and its outputs taken back.
#pragma once

#include <string>

#include "matlab_engine/engine.h"
#include "zoq_kernel.h"

namespace mcoupler {

// The arrays every exchange refills; created once, shared by all units.
struct EngineArrays {
  mxArray* time = nullptr;
  mxArray* inputs = nullptr;  // MAXNI rows
  mxArray* info = nullptr;
  mxArray* startTime = nullptr;
  mxArray* stopTime = nullptr;
  mxArray* timeStep = nullptr;
  mxArray* errorCode = nullptr;  // the one created, then the one fetched after each run
  bool created = false;
};

// 0 when all seven exist, 1 when one could not be made.
int createArrays(EngineArrays& arrays, int mostInputs);
void releaseArrays(EngineArrays& arrays);

// What the exchange needs of the unit being called.
struct ExchangeUnit {
  int inputs = 0, outputs = 0;
  std::string command;  // MNAME
};

// Reports its own failures (the puts, the call, an array fetched that cannot be read, the error
// code); the outputs change only when the m-file succeeded.
void exchange(Engine* engine, EngineArrays& arrays, const ExchangeUnit& unit, double time, const double* inputs,
              double* outputs, const double (&infoCopy)[15], const zoq_int* info);

}  // namespace mcoupler
