// Mean global temperatures: of the region of each local solution (TGM) and, weighted by heat
// capacity, of the whole storage volume (TGMEAN).
#pragma once

namespace soilcomp::dst {

void LAYMEA();

}  // namespace soilcomp::dst
