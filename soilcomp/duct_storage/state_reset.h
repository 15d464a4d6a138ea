// Clears the fields of the model state that every initialisation fills anew.
#pragma once

namespace soilcomp::dst {

// The global cell fields, mesh lines, local arrays, heat histories, TUTMED and the accumulated
// energy sums; GFRR and CINR only for the current storage layers.
void DSTCLR();

}  // namespace soilcomp::dst
