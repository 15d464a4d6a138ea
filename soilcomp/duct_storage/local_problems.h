// The local solutions of the storage: their cells, volumes and borehole lengths, the borehole
// resistances, the steady-flux quantities and the storage summary.
#pragma once

namespace soilcomp::dst {

// Reports NLOC of 121 or more with TYPECK code -2 and its message on the listing unit.
void LOCPRB();

}  // namespace soilcomp::dst
