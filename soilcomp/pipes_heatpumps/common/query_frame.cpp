/*
 * Wraps the kernel's calls, which take their arguments by address, in functions of plain values
 * and string views. A call starts with its context and its phase; the model then reads parameters
 * or inputs, passes them through check groups that report to the kernel and ask it for errors, and
 * writes its outputs. Nothing is kept here between calls: values, stored numbers and the error
 * state live in the kernel.
 */
#include "pipes_heatpumps/common/query_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace soilcomp::frame {

namespace {

// Only the lowest bit counts: 1 and -1 are true, 0 and 2 are false.
bool isTrue(zoq_logical value) { return (value & 1) != 0; }

zoq_strlen lengthOf(std::string_view text) { return static_cast<zoq_strlen>(text.size()); }

void reportGroup(std::span<const Check> group, void (*report)(int, std::string_view)) {
  for (const Check& check : group) {
    if (check.failed) report(check.index, check.sentence);
  }
}

}  // namespace

CallContext readCallContext() {
  CallContext call;
  call.time = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIME();
  call.timeStep = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP();
  call.unit = ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT();
  call.type = ZOQMIXFUNCTIONS_mp_GETCURRENTTYPE();
  return call;
}

Phase askPhase() {
  // The first yes wins, so the order decides when several questions hold at once: a last call that
  // is also an end of step is handled as `LastCall`.
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME())) return Phase::VersionSigning;
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION())) return Phase::LastCall;
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP())) return Phase::EndOfStep;
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION())) return Phase::FirstCall;
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISSTARTTIME())) return Phase::StartTime;
  if (isTrue(ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS())) return Phase::ReRead;
  return Phase::Iteration;
}

double parameter(int index) {
  const zoq_int i = index;
  return ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(&i);
}

double input(int index) {
  const zoq_int i = index;
  return ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(&i);
}

double output(int index) {
  const zoq_int i = index;
  return ZOQMIXFUNCTIONS_mp_GETOUTPUTVALUE(&i);
}

void setOutput(int index, double value) {
  const zoq_int i = index;
  SETOUTPUTVALUE(&i, &value);
}

double stored(int index) {
  const zoq_int i = index;
  return ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(&i);
}

void setStored(int index, double value) {
  const zoq_int i = index;
  SETSTATICARRAYVALUE(&i, &value);
}

bool errorFound() { return isTrue(ZOQMIXFUNCTIONS_mp_ERRORFOUND()); }

// With the offset 0.1, a value of 2.95 becomes 3.05 and gives 3, while 2.85 becomes 2.95 and gives
// 2.
int wholeNumber(double value, double offset) {
  const double shifted = std::trunc(value + offset);
  // NaN would pass through the clamp unchanged, and converting it to int is undefined, so it
  // becomes 0 here.
  if (std::isnan(shifted)) return 0;
  // A double holds both int limits exactly, so a clamped value always fits the cast.
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(shifted, lowest, highest));
}

int wholeParameter(int index, double offset) { return wholeNumber(parameter(index), offset); }

std::vector<Check> failedChecks(std::vector<Check> checks) {
  std::erase_if(checks, [](const Check& c) { return !c.failed; });
  return checks;
}

double valueAt(std::span<const double> values, int index) {
  // With three values, index 3 gives the last one, while 0 and 4 both give 0.0 without touching
  // the array.
  return index >= 1 && static_cast<std::size_t>(index) <= values.size() ? values[index - 1] : 0.0;
}

void reportBadParameter(int index, std::string_view sentence) {
  const zoq_int i = index;
  // The text lengths follow at the end in the order of the texts, because a string view need not
  // end in a null character.
  FOUNDBADPARAMETER(&i, kFatal.data(), sentence.data(), lengthOf(kFatal), lengthOf(sentence));
}

void reportBadInput(int index, std::string_view sentence) {
  const zoq_int i = index;
  FOUNDBADINPUT(&i, kFatal.data(), sentence.data(), lengthOf(kFatal), lengthOf(sentence));
}

void reportBadParameters(std::span<const Check> group) { reportGroup(group, reportBadParameter); }
void reportBadInputs(std::span<const Check> group) { reportGroup(group, reportBadInput); }

// The result covers more than this group: a fatal report made earlier in the simulation also makes
// it true, even when every check here passes.
bool parameterGroupFails(std::span<const Check> group) {
  reportBadParameters(group);
  return errorFound();
}

bool inputGroupFails(std::span<const Check> group) {
  reportBadInputs(group);
  return errorFound();
}

void reportMessage(const CallContext& call, std::string_view severity, std::string_view sentence) {
  std::array<char, ZOQ_MESSAGE_LENGTH> buffer;
  // The kernel is given the full buffer length, so the rest must be blanks rather than
  // uninitialised characters; a sentence longer than the buffer is cut.
  buffer.fill(' ');
  std::copy_n(sentence.begin(), std::min(sentence.size(), buffer.size()), buffer.begin());
  const zoq_int code = -1;
  const zoq_int unit = call.unit;
  const zoq_int type = call.type;
  MESSAGES(&code, buffer.data(), severity.data(), &unit, &type, ZOQ_MESSAGE_LENGTH, lengthOf(severity));
}

void declareSizes(const Sizes& sizes) {
  // The setters take addresses, so even the fixed 0 and 1 need variables of their own.
  const zoq_int parameters = sizes.parameters, inputs = sizes.inputs, derivatives = 0, outputs = sizes.outputs,
                iterationMode = 1, storedStatic = sizes.storedStatic, storedDynamic = 0;
  SETNUMBEROFPARAMETERS(&parameters);
  SETNUMBEROFINPUTS(&inputs);
  SETNUMBEROFDERIVATIVES(&derivatives);
  SETNUMBEROFOUTPUTS(&outputs);
  SETITERATIONMODE(&iterationMode);
  SETNUMBERSTOREDVARIABLES(&storedStatic, &storedDynamic);
}

void declareUnitCodes(std::span<const std::string_view> inputCodes, std::span<const std::string_view> outputCodes) {
  for (std::size_t i = 0; i < inputCodes.size(); ++i) {
    // The spans count from 0 and the kernel from 1: the first code goes to index 1.
    const zoq_int index = static_cast<zoq_int>(i + 1);
    SETINPUTUNITS(&index, inputCodes[i].data(), lengthOf(inputCodes[i]));
  }
  for (std::size_t i = 0; i < outputCodes.size(); ++i) {
    const zoq_int index = static_cast<zoq_int>(i + 1);
    SETOUTPUTUNITS(&index, outputCodes[i].data(), lengthOf(outputCodes[i]));
  }
}

}  // namespace soilcomp::frame
