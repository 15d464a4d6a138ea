// The meshes of the duct storage model: the radial and vertical global mesh around the storage,
// its bounds and layers, the local radial mesh around one borehole and the radial and vertical
// subregions of the local solutions.
#pragma once

namespace soilcomp::dst {

// Builds every mesh from the storage geometry and the mesh widths in the state. A mesh that needs
// more lines than its array holds, or more vertical subregions than 20, is reported with TYPECK
// code -2 and its message on the listing unit, and the mesh generation stops there.
void GMESH();

}  // namespace soilcomp::dst
