// One simulation time step of the duct storage: the start state of the step saved or restored, the
// borehole resistance updated, the local process in sub-steps cut at the ends of global steps, and
// at each global-step end the global process, the steady-flux part and the layer means.
#pragma once

#include "zoq_kernel.h"

namespace soilcomp::dst {

// TIME and DELT in seconds; QWDEM the signed volumetric flow (m3/s); TMOLD receives TMSTOR at the
// first call of a step. kernelTime is the kernel's time of the call, which tells a repeated call of
// the same step.
void DSTSTP(float TIME, float DELT, float QDEM, float TDEM, float TAIRH, float TAIR, float QWDEM, int LOMODE,
            float& TMOLD, zoq_int* INFO, double kernelTime);

}  // namespace soilcomp::dst
