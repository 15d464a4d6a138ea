// The start-time initialisation of the whole model: reset, meshes, local problems, echo, network
// coefficients, time steps, optional preheating of the ground and the mean storage temperature.
#pragma once

#include "zoq_kernel.h"

namespace soilcomp::dst {

// TMS receives TMSTOR at the end, CAPOUT the mean storage heat capacity once the local problems
// stand; INFO is the kernel's array of the call, handed to TYPECK.
void STORE(float& TMS, float& CAPOUT, zoq_int* INFO);

// Stability limit of the explicit global step: DTG.
void GLODTM();
// Stability limit of the local process with a margin of 1 %, from the current GFRR.
float localStepLimit();
void LOCDTM();

// The global step from the two stability limits: ITR1 global steps of at most 99 % of the limit
// and DTGMAX make up TSCALE. DTP receives the step of the preheating. ITR1 above MAXTR1 is reported
// with TYPECK code -2 and its message on the listing unit, and false returned.
bool chooseGlobalStep(float& DTP);

}  // namespace soilcomp::dst
