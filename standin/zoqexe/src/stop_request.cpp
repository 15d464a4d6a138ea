#include "stop_request.h"

#include <csignal>

namespace zoq::zoqexe {

namespace {

volatile std::sig_atomic_t stop = 0;

extern "C" void onStopSignal(int) { stop = 1; }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write that the signal interrupts goes on, so no row is cut
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool stopRequested() { return stop != 0; }
void requestStop() { stop = 1; }
void clearStopRequest() { stop = 0; }

}  // namespace zoq::zoqexe
