// Conductivity and volumetric heat capacity of every global cell from the ground layers it cuts,
// and the insulation resistances on the cell faces that the storage insulation covers.
#pragma once

namespace soilcomp::dst {

void CELLPR();

}  // namespace soilcomp::dst
