// In-place inversion of a small dense matrix by Gauss-Jordan elimination with full pivoting, in
// 8-byte reals; the borehole resistances invert their line-source matrix with it.
#pragma once

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

inline constexpr int kSolverOrder = 20;

// Stored column by column with a leading dimension of 20, indexed from 1.
using SolverMatrix = Array2<double, kSolverOrder, kSolverOrder>;

// Inverts the leading N x N block of A in place (MODE 2, the only mode the model uses; X is the
// right-hand side slot and is not touched). IERR = 1 when a pivot's magnitude does not exceed EPS:
// A is then partly transformed and must not be used.
void GJSOLV(SolverMatrix& A, double* X, int N, double EPS, int MODE, int& IERR);

}  // namespace soilcomp::dst
