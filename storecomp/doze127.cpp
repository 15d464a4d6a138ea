// DOZE127: the running mean of an input over a daily window of hours, the mean held from the
// window's end hour, and a weighted mean of the last seven daily values.
//
// Every unit's samples and daily values live in the kernel's storage; the static mirror holds those
// of the unit being called. The entry routine only tells the kind of call apart, in this order:
// version, last call, first call, start-time fill, change of unit, end of step, first iteration.
#include <string>

#include "doze127.h"

#include "daily_history.h"
#include "unit_mirror.h"
#include "window_sampling.h"
#include "zoq_component.h"

namespace storecomp {

namespace {

constexpr zoq_int kParameters = 3, kInputs = 1, kOutputs = 3, kDerivatives = 0;

void checkDeckCounts(zoq_int* info) {
  const zoq_int code = 1, inputs = kInputs, parameters = kParameters, derivatives = kDerivatives;
  TYPECK(&code, info, &inputs, &parameters, &derivatives);
}

void clearOutputs(double* outputs) {
  for (int k = 0; k < kOutputs; ++k) outputs[k] = 0;
}

void reportFatal(const std::string& text, zoq_int* info) {
  std::string message = text;
  message.resize(ZOQ_MESSAGE_LENGTH, ' ');
  const zoq_int code = -1;
  MESSAGES(&code, message.data(), "Fatal", &info[ZOQ_INFO_UNIT - 1], &info[ZOQ_INFO_TYPE - 1], ZOQ_MESSAGE_LENGTH, 5);
}

// Sizes and storage of the unit. A window the storage cannot hold is reported here, once, and the
// unit then keeps its outputs at 0.
void firstCall(UnitMirror& m, double* outputs, const double* parameters, zoq_int* info, double timeStep) {
  info[ZOQ_INFO_NOUT - 1] = kOutputs;
  info[ZOQ_INFO_ITERMODE - 1] = 1;
  info[ZOQ_INFO_NSTORE - 1] = 0;
  checkDeckCounts(info);
  const DerivedWindow derived = takeWindow(m, parameters, timeStep);
  if (m.usable) {
    SETSTORAGESIZE(&m.counts.stored, info);
  } else {
    reportFatal(describeWindowFault(derived, m.hours, timeStep), info);
  }
  checkDeckCounts(info);
  clearOutputs(outputs);
  m.unit = info[ZOQ_INFO_UNIT - 1];
}

// Every call at the start time fills the unit's whole storage with parameter 3.
void fillAtStart(UnitMirror& m, double* outputs, const double* parameters, zoq_int* info, double timeStep) {
  m.unit = info[ZOQ_INFO_UNIT - 1];
  takeWindow(m, parameters, timeStep);
  clearOutputs(outputs);
  if (!m.usable) return;
  for (double& value : m.buffer) value = parameters[2];
  store(m, m.counts.stored, info);
}

void switchUnit(UnitMirror& m, const double* parameters, zoq_int* info, double timeStep) {
  m.unit = info[ZOQ_INFO_UNIT - 1];
  takeWindow(m, parameters, timeStep);
  if (m.usable) fetch(m, info);
}

// Samples the input while the hour is in the window and takes the held mean at the end hour.
void sampleWindow(UnitMirror& m, double time, const double* inputs, double* outputs, zoq_int* info) {
  m.hour = hourOfDay(time);
  const HourInWindow place = placeHour(m.hours, m.counts.raw, m.hour);
  if (place.sampled) {
    if (info[ZOQ_INFO_CALL - 1] >= 0) m.samples()[0] = inputs[0];
    outputs[0] = windowMean(m.samples(), m.counts.samples);
    store(m, m.counts.samples, info);
  }
  if (place.holdsMean) outputs[1] = outputs[0];
}

// At midnight the day's window mean becomes the newest daily value. The history moves on at the
// first iteration of the step only; later iterations of that step replace the newest value.
void closeDay(UnitMirror& m, double* outputs, zoq_int* info) {
  fetch(m, info);
  const zoq_int call = info[ZOQ_INFO_CALL - 1];
  if (call >= 0) enterDailyValue(m.history(), outputs[0], /*newDay=*/call == 0);
  outputs[2] = weightedWeekMean(m.history());
  store(m, m.counts.stored, info);
}

}  // namespace

}  // namespace storecomp

extern "C" zoq_int DOZE127(double* time, double* inputs, double* outputs, double* /*unused1*/, double* /*unused2*/,
                           double* parameters, zoq_int* info) {
  using namespace storecomp;
  UnitMirror& m = mirror();
  const zoq_int call = info[ZOQ_INFO_CALL - 1];
  if (call == ZOQ_CALL_VERSION) {
    info[ZOQ_INFO_VERSION - 1] = ZOQ_INFO_INTERFACE_VERSION;
    return 1;
  }
  if (info[ZOQ_INFO_LAST - 1] == ZOQ_LAST_CALL) return 1;

  const double timeStep = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP();
  const double startTime = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME();
  if (call == ZOQ_CALL_FIRST) {
    firstCall(m, outputs, parameters, info, timeStep);
    return 1;
  }
  if (*time < startTime + 0.5 * timeStep) fillAtStart(m, outputs, parameters, info, timeStep);
  if (info[ZOQ_INFO_UNIT - 1] != m.unit) switchUnit(m, parameters, info, timeStep);
  if (!m.usable) return 1;

  if (info[ZOQ_INFO_ENDSTEP - 1] > 0) {
    shiftSamples(m.samples(), m.counts.samples);
    store(m, m.counts.samples, info);
    return 1;
  }
  if (call == 0) fetch(m, info);
  sampleWindow(m, *time, inputs, outputs, info);
  if (isMidnight(m.hour)) closeDay(m, outputs, info);
  return 1;
}
