// The run-time records of the print-out: *DST1* (state, energy balance, ground points), *DST2*
// (global temperatures), *DST3* (global heat flow densities) and *DST4* (local fields and the
// steady-flux solution), each at its own interval.
#pragma once

namespace soilcomp::dst {

struct PrintIntervals {
  int IP[4];    // switches of DST1..DST4
  float DT[4];  // intervals in seconds
};

void DSTPRT(float TIME, const PrintIntervals& intervals);

// Forgets the times of the last records, so that a new run prints from its own start.
void resetPrintTimes();

}  // namespace soilcomp::dst
