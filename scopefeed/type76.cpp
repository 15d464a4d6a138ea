// TYPE76: at the end of every time step, hands the unit's inputs and the simulation times to the
// outside display window "HiddenScopeDialog42#9". It has no outputs and keeps nothing between calls.
#include "type76.h"

#include <string>

#include "display_window/win32_window.h"
#include "send_block.h"
#include "zoq_component.h"

namespace scopefeed {

namespace {

constexpr zoq_int kParameters = 5, kDerivatives = 0;
constexpr const char* kWindowTitle = "HiddenScopeDialog42#9";

// Shared by every unit of the type and rewritten in place, so a send allocates nothing.
SendBlock block{};
COPYDATASTRUCT copyData{1, sizeof(SendBlock), &block};

void reportFatal(const std::string& text, zoq_int* info) {
  std::string message = text;
  message.resize(ZOQ_MESSAGE_LENGTH, ' ');
  const zoq_int code = -1;
  MESSAGES(&code, message.data(), "Fatal", &info[ZOQ_INFO_UNIT - 1], &info[ZOQ_INFO_TYPE - 1], ZOQ_MESSAGE_LENGTH, 5);
}

void firstCall(zoq_int count, zoq_int* info) {
  info[ZOQ_INFO_NOUT - 1] = 0;
  info[ZOQ_INFO_ITERMODE - 1] = 1;
  info[ZOQ_INFO_NSTORE - 1] = 0;
  const zoq_int code = 1, parameters = kParameters, derivatives = kDerivatives;
  TYPECK(&code, info, &count, &parameters, &derivatives);
  if (count > kMostInputs) {
    reportFatal("The display window takes at most " + std::to_string(kMostInputs) +
                    " inputs; parameter 1 asks for " + std::to_string(count) + ".",
                info);
  }
}

// The window is looked up at every send: the display may be opened or closed during the run.
void send(const double* inputs, zoq_int count, zoq_int unit) {
  putInputs(block, inputs, count, unit);
  if (HWND window = FindWindowA(nullptr, kWindowTitle))
    SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
}

}  // namespace

}  // namespace scopefeed

extern "C" zoq_int TYPE76(double* time, double* inputs, double* /*outputs*/, double* /*unused1*/,
                          double* /*unused2*/, double* parameters, zoq_int* info) {
  using namespace scopefeed;
  block.startTime = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME();
  block.stopTime = ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTOPTIME();
  block.timeStep = ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP();
  block.time = *time;
  info[ZOQ_INFO_NOUT - 1] = 0;
  info[ZOQ_INFO_ITERMODE - 1] = 0;
  info[ZOQ_INFO_NSTORE - 1] = 0;
  const zoq_int count = inputCount(parameters[0]);

  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_VERSION) {
    info[ZOQ_INFO_VERSION - 1] = ZOQ_INFO_INTERFACE_VERSION;
    return 1;
  }
  if (info[ZOQ_INFO_LAST - 1] == ZOQ_LAST_CALL) return 1;
  if (info[ZOQ_INFO_ENDSTEP - 1] > 0) {
    send(inputs, count, info[ZOQ_INFO_UNIT - 1]);
    return 1;
  }
  if (info[ZOQ_INFO_CALL - 1] == ZOQ_CALL_FIRST) firstCall(count, info);
  return 1;
}
