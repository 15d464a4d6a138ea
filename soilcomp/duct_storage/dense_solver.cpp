/*
 * Each of the N passes takes the largest remaining element as pivot and overwrites its row and
 * column with their part of the inverse, so no second matrix is needed. IR and IC record each
 * pivot's place for the closing permutations.
 */
#include "duct_storage/dense_solver.h"

#include <cmath>

namespace soilcomp::dst {

void GJSOLV(SolverMatrix& A, double* /*X*/, int N, double EPS, int /*MODE*/, int& IERR) {
  Array1<int, kSolverOrder> IR{}, IC{};
  Array1<double, kSolverOrder> S{};
  IERR = 0;
  if (N < 1 || N > kSolverOrder) {
    IERR = 1;
    return;
  }
  for (int K = 1; K <= N; ++K) {
    double PIV = 0.0;
    for (int I = 1; I <= N; ++I) {
      bool rowUsed = false;
      for (int k = 1; k < K; ++k) rowUsed = rowUsed || IR(k) == I;
      if (rowUsed) continue;
      for (int J = 1; J <= N; ++J) {
        bool columnUsed = false;
        for (int k = 1; k < K; ++k) columnUsed = columnUsed || IC(k) == J;
        if (columnUsed) continue;
        if (std::fabs(A(I, J)) - std::fabs(PIV) > 0.0) {
          PIV = A(I, J);
          IR(K) = I;
          IC(K) = J;
        }
      }
    }
    if (std::fabs(PIV) - EPS <= 0.0) {
      IERR = 1;
      return;
    }
    const int r = IR(K), c = IC(K);
    for (int j = 1; j <= N; ++j)
      if (j != c) A(r, j) = A(r, j) / PIV;
    A(r, c) = 1.0 / PIV;
    for (int i = 1; i <= N; ++i) {
      if (i == r) continue;
      // Column c still holds the multipliers here, so it is overwritten only after the rest of row
      // i.
      for (int j = 1; j <= N; ++j)
        if (j != c) A(i, j) = A(i, j) - A(i, c) * A(r, j);
      A(i, c) = -A(i, c) / PIV;
    }
  }
  // The pivots were taken out of order: put rows and columns back where they belong.
  for (int j = 1; j <= N; ++j) {
    // For rows (0, 2) and (4, 0) the passes leave 1/2 and 1/4 in place; the two permutations then
    // give (0, 1/4) and (1/2, 0).
    for (int k = 1; k <= N; ++k) S(IC(k)) = A(IR(k), j);
    for (int i = 1; i <= N; ++i) A(i, j) = S(i);
  }
  for (int i = 1; i <= N; ++i) {
    for (int k = 1; k <= N; ++k) S(IR(k)) = A(i, IC(k));
    for (int j = 1; j <= N; ++j) A(i, j) = S(j);
  }
}

}  // namespace soilcomp::dst
