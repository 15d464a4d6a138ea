// The steady-flux part: while fluid flows, each storage cell is drawn toward the mean global
// temperature of its local solution, and the amplitude of the steady radial pattern is recorded.
#pragma once

namespace soilcomp::dst {

void STFLUX();
void STFCOF();

}  // namespace soilcomp::dst
