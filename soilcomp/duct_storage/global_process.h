// The global process at the end of a global step: heat flows of the global field, the heat moved
// from the local fields, the explicit update and the heat losses of the storage volume.
#pragma once

namespace soilcomp::dst {

void GLOFLO();
void LOCGLO();
void GLOTEM();

}  // namespace soilcomp::dst
