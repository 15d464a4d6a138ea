// A request to end the run early, made by SIGTERM or SIGINT (the shell's Stop, Ctrl+C). The run
// looks at it between time steps, so the step being computed and the rows it prints stay whole.
#pragma once

namespace zoq::zoqexe {

// Makes SIGTERM and SIGINT request a stop instead of ending the program on the spot.
void installStopSignals();
bool stopRequested();
// What the signals do; also for tests.
void requestStop();
void clearStopRequest();

}  // namespace zoq::zoqexe
