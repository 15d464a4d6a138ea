// The local process over one sub-step: the fluid passes the local solutions in turn and exchanges
// heat with each, and the local radial fields advance by explicit local steps.
#pragma once

namespace soilcomp::dst {

void LOCPRO();

// The fluid through every local solution, forward (IDIR 0) or reversed (1): TF in as the inlet,
// out as the outlet temperature; QSUM the heat flow given to the ground (W).
void FLUPAS(float& TF, int IDIR, float& QSUM);

}  // namespace soilcomp::dst
