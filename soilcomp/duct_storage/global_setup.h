// The global problem from the storage and ground parameters: storage radius, borehole region,
// insulation resistance and mesh widths, then the meshes, the cell properties and the undisturbed
// initial ground temperatures.
#pragma once

namespace soilcomp::dst {

// Converts SY from years to seconds in place. Returns early, with the temperature fields unset,
// when the mesh generation or the cell properties report an error.
void GSETUP();

}  // namespace soilcomp::dst
