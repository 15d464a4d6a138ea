// The frame that every query-style Soilcomp type routine shares: the fixed order of the kernel's
// questions, the declarations, whole-number parameters, check groups and messages.
//
// A model supplies its phases as member functions and lets `dispatchQueryCall` ask the questions:
//
//   struct Model {
//     void firstCall(const CallContext&);        // read the counts, check them, declare
//     bool startTime(const CallContext&);        // read, check, build, set initial state; true when built
//     bool rereadParameters(const CallContext&); // rebuild the shared state for this unit; false ends the call
//     void iterate(const CallContext&);          // inputs, checks, computation, outputs
//     void endOfStep(const CallContext&);        // optional: final values onto initial ones
//     void lastCall(const CallContext&);         // optional
//   };
//   extern "C" void TYPE952(void) { static Model model; soilcomp::frame::dispatchQueryCall(model); }
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "zoq_kernel.h"

namespace soilcomp::frame {

// What the kernel tells at the top of every call.
struct CallContext {
  double time = 0;      // hours
  double timeStep = 0;  // hours
  int unit = 0;
  int type = 0;
};

CallContext readCallContext();

// ---- Values of the unit being called (indexes from 1, as the kernel counts) ----------------
double parameter(int index);
double input(int index);
double output(int index);
void setOutput(int index, double value);
double stored(int index);
void setStored(int index, double value);
// True once any fatal report was made in this simulation.
bool errorFound();

// A count, mode or logical unit taken from a real parameter: the value plus the offset, truncated
// toward zero. The offset is 0.1 unless a model says 0.5. Values beyond the 32-bit range saturate
// instead of overflowing.
inline constexpr double kWholeNumberOffset = 0.1;
inline constexpr double kRoundingOffset = 0.5;
int wholeNumber(double value, double offset = kWholeNumberOffset);
int wholeParameter(int index, double offset = kWholeNumberOffset);

// ---- Checks -------------------------------------------------------------------------------
// One test of a check group: when `failed`, the value at `index` is reported with the sentence.
struct Check {
  bool failed;
  int index;
  std::string_view sentence;
};

// Only the failed checks of a group, in their order: a model lists every test of a group and
// reports what this leaves.
std::vector<Check> failedChecks(std::vector<Check> checks);

// Parameter `index` (from 1) among the values a model has read, 0 for one it has not read.
double valueAt(std::span<const double> values, int index);

// Reports every failed check of the group, in the order given, with severity "Fatal".
void reportBadParameters(std::span<const Check> group);
void reportBadInputs(std::span<const Check> group);
void reportBadParameter(int index, std::string_view sentence);
void reportBadInput(int index, std::string_view sentence);

// A check group followed by the error query: true when the call must return.
bool parameterGroupFails(std::span<const Check> group);
bool inputGroupFails(std::span<const Check> group);
inline bool parameterGroupFails(std::initializer_list<Check> group) {
  return parameterGroupFails(std::span<const Check>(group.begin(), group.size()));
}
inline bool inputGroupFails(std::initializer_list<Check> group) {
  return inputGroupFails(std::span<const Check>(group.begin(), group.size()));
}

// ---- Messages -----------------------------------------------------------------------------
inline constexpr std::string_view kFatal = "Fatal";
inline constexpr std::string_view kFatalUpper = "FATAL";
inline constexpr std::string_view kWarning = "Warning";

// A message of the unit being called, through the kernel's 800-character message buffer.
void reportMessage(const CallContext& call, std::string_view severity, std::string_view sentence);

// ---- Declarations at the first call ---------------------------------------------------------
struct Sizes {
  int parameters = 0;
  int inputs = 0;
  int outputs = 0;
  int storedStatic = 0;
};

// Parameters, inputs, derivatives (0), outputs, iteration mode (1), stored values (static, 0 dynamic).
void declareSizes(const Sizes& sizes);
// Unit codes of inputs 1.. and then of outputs 1.., in index order.
void declareUnitCodes(std::span<const std::string_view> inputCodes, std::span<const std::string_view> outputCodes);

// ---- The call dispatch --------------------------------------------------------------------
enum class Phase { VersionSigning, LastCall, EndOfStep, FirstCall, StartTime, ReRead, Iteration };

// The kind of this call, asked in the fixed order. `ReRead` is the kernel's re-read question;
// the dispatcher adds its own rebuild when the unit differs from the one the state was built for.
Phase askPhase();

inline constexpr int kNoUnit = -1;

template <class Model>
void dispatchQueryCall(Model& model) {
  // The unit whose parameters the model's shared static state holds. The kernel's re-read call is
  // the usual trigger for a rebuild; a call for any other unit triggers one too, so that a kernel
  // that skips a re-read cannot make one unit compute with another's geometry.
  static int builtForUnit = kNoUnit;

  const CallContext call = readCallContext();
  switch (askPhase()) {
    case Phase::VersionSigning: {
      const zoq_int version = 17;
      SETTYPEVERSION(&version);
      return;
    }
    case Phase::LastCall:
      if constexpr (requires { model.lastCall(call); }) model.lastCall(call);
      return;
    case Phase::EndOfStep:
      if constexpr (requires { model.endOfStep(call); }) model.endOfStep(call);
      return;
    case Phase::FirstCall:
      model.firstCall(call);
      return;
    case Phase::StartTime:
      builtForUnit = model.startTime(call) ? call.unit : kNoUnit;
      return;
    case Phase::ReRead:
      builtForUnit = kNoUnit;
      break;
    case Phase::Iteration:
      break;
  }
  if (builtForUnit != call.unit) {
    if (!model.rereadParameters(call)) {
      builtForUnit = kNoUnit;
      return;
    }
    builtForUnit = call.unit;
  }
  model.iterate(call);
}

}  // namespace soilcomp::frame
