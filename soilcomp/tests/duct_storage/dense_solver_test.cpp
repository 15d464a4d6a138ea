/*
 * Checks GJSOLV as an in-place matrix inverter, called without a right-hand side: the product with
 * the original must be the identity, simple matrices must invert exactly, and singular ones must
 * set ierr to 1.
 */
#include "duct_storage/dense_solver.h"

#include <gtest/gtest.h>

#include <random>

namespace soilcomp::dst {
namespace ZOQ_UNITY_ID {

// A random matrix made well conditioned by a dominant diagonal.
SolverMatrix randomMatrix(int n, std::mt19937& rng) {
  // A diagonal entry is at least 2n - 1 and the others in its row sum to at most n - 1 in size;
  // for n = 3 that is 5 against 2, so no matrix drawn is singular.
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  SolverMatrix a{};
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) a(i, j) = u(rng) + (i == j ? 2.0 * n : 0.0);
  return a;
}

TEST(GJSOLV, TheInverseOfRandomMatricesOfEveryOrder) {
  std::mt19937 rng(557);
  for (int n = 1; n <= kSolverOrder; ++n) {
    const SolverMatrix a = randomMatrix(n, rng);
    // GJSOLV overwrites its argument, so the original is kept for the product.
    SolverMatrix inv = a;
    int ierr = -1;
    GJSOLV(inv, nullptr, n, 0.0, 2, ierr);
    ASSERT_EQ(ierr, 0) << n;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double s = 0.0;
        for (int k = 1; k <= n; ++k) s += a(i, k) * inv(k, j);
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << "order " << n << " at " << i << "," << j;
      }
  }
}

TEST(GJSOLV, DiagonalAndPermutationMatrices) {
  SolverMatrix d{};
  d(1, 1) = 2.0;
  d(2, 2) = -8.0;
  d(3, 3) = 0.5;
  int ierr = -1;
  GJSOLV(d, nullptr, 3, 0.0, 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(d(1, 1), 0.5);
  EXPECT_EQ(d(2, 2), -0.125);
  EXPECT_EQ(d(3, 3), 2.0);
  EXPECT_EQ(d(1, 2), 0.0);

  // The cyclic shift 1->2->3->1: its inverse is its transpose.
  SolverMatrix p{};
  // The zero diagonal forces the solver to pivot off it.
  p(1, 2) = p(2, 3) = p(3, 1) = 1.0;
  GJSOLV(p, nullptr, 3, 0.0, 2, ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p(i, j), ((j % 3) + 1 == i) ? 1.0 : 0.0) << i << "," << j;
}

TEST(GJSOLV, ASingularMatrixSetsTheErrorFlag) {
  SolverMatrix one{};
  // Starting from 0 proves that the 1 comes from GJSOLV.
  int ierr = 0;
  GJSOLV(one, nullptr, 1, 0.0, 2, ierr);
  EXPECT_EQ(ierr, 1);

  SolverMatrix zeroColumn{};
  zeroColumn(1, 1) = 1.0;
  zeroColumn(2, 1) = 3.0;
  zeroColumn(1, 3) = 2.0;
  zeroColumn(3, 3) = 5.0;  // column 2 is all zero
  ierr = 0;
  GJSOLV(zeroColumn, nullptr, 3, 0.0, 2, ierr);
  EXPECT_EQ(ierr, 1);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace soilcomp::dst
