// The start-time work of the duct storage, done at every call that falls on the start time.
#pragma once

#include "zoq_kernel.h"

namespace soilcomp::dst {

// Reads and checks the parameters, opens the print-out, takes the first value of the resistance
// data file, initialises the model and sets OUTPUTS 1 to 3. Every report ends the work at once.
void startTimeWork(const double* PARAMETERS, double* OUTPUTS, zoq_int* INFO);

}  // namespace soilcomp::dst
