// The start-up records of the print-out: the storage summary, the banner and input echo, and the
// time-scale record.
#pragma once

namespace soilcomp::dst {

// " D U C T   S T O R A G E": total volume and heat capacity, borehole radius, spacing and length.
void writeStorageSummary();

// The banner and the echo of the input as the model will use it, with the initial fields. Returns
// early when the kernel reports an error after one of its tables.
void DSTECH();

// " *DOR* ": the time scale of the local transients and the global and local time steps.
void writeTimeScaleRecord();

}  // namespace soilcomp::dst
