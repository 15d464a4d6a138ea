// Borehole thermal resistances per unit length: fluid to borehole wall (RMPIPE) and between the
// downward and the upward fluid (RAPIPE), for U-pipes and for a coaxial pipe.
#pragma once

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

// Computes both resistances from the pipe arrangement of `bore` (NUPIPE 1..10 U-pipes, 11 coaxial)
// and sets bore.REREF. When the line-source matrix is singular it reports TYPECK code -2 with the
// information array of the call in progress and leaves rmpipe and rapipe as they were.
void BHRES(float HBORE, BoreholeRecord& bore, float& rmpipe, float& rapipe);

// Hyperbolic cotangent in 4-byte reals, exactly 1 or -1 beyond 40 in magnitude.
float COTH(float x);

}  // namespace soilcomp::dst
