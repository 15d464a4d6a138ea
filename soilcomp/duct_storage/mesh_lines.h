// The builders of mesh lines (cell boundaries) along one coordinate, in 4-byte reals: MESH1D with
// its four modes, and MESHST, which cuts the storage cylinder into rings of equal area.
//
// A(1) is the first line; both builders set A(1) = A(2) = 0. Neither writes past A(NDIM): a mesh
// that needs more lines than NDIM comes back with a count above NDIM (the true count where it is
// known before any line is placed, at least NDIM + 1 otherwise) and the lines beyond NDIM unset.
#pragma once

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

// MODE 1: X0 (line N) to X1, finest at both ends; 2: from line N at X0 outward beyond X0 + DFAR,
// then one cell of 100 m; 3: from the surface down to X0, finest at X0; 4: local radial mesh from
// X0 to X1 with widths DXL, DXL, then times GL. Any other MODE acts as 1.
void MESH1D(int MODE, int NDIM, float* A, int N, int& NOUT, float X0, float X1, float DXL, float DX, float DFAR,
            float G, float GL);

// The NSEC rings of equal area between X0 (line N0) and X1, refined towards X1, and the line
// indices IRLOC(1..NRL+1) that bound the NRL radial subregions; the first NIRL entries of IRLOC are
// cleared first.
void MESHST(int NIRL, int NDIM, float* A, int N0, int& NOUT, float X0, float X1, float DX, float G, int NRL, int NSEC,
            SubregionIndexes& IRLOC);

}  // namespace soilcomp::dst
