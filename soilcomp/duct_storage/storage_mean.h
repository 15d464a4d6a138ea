// The mean storage temperature TMSTOR: the global mean over the storage plus the capacity-weighted
// mean of the local fields.
#pragma once

namespace soilcomp::dst {

void STMEAN();

}  // namespace soilcomp::dst
