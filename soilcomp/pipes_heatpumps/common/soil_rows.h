// The soil sweeps of the buried pipes, row by row: a row is one ring of one axial segment, its
// sectors side by side, whose nodes share their ring's links and differ only in their neighbouring
// sectors. Each node's B is summed in a register from its terms and stepped in closed form, with
// loops that run across the row's nodes, so that every node does the same operations in the same
// order as it would alone.
//
// The pieces here are inlined into each model's sweep, which is built for the processor's wider
// vectors where it has them.
#pragma once

#include <array>
#include <cmath>

#include "pipes_heatpumps/common/node_step.h"

namespace soilcomp {

inline constexpr int kMaxRowNodes = 20;                    // sectors of a row, in either model
inline constexpr int kSectorRowStride = kMaxRowNodes + 2;  // a row of sector quotients between two zeros

// A divisor held for a whole call. Dividing by a power of two and multiplying by its reciprocal
// both round the same exact quotient once, so they give the same bits; any other divisor keeps its
// division.
struct Divisor {
  double value;
  double reciprocal;
  bool exact;
};

inline Divisor divisor(double value) {
  int exponent = 0;
  const bool powerOfTwo = std::frexp(value, &exponent) == 0.5 && exponent > -1020 && exponent < 1020;
  return {value, powerOfTwo ? 1 / value : 0.0, powerOfTwo};
}

// The coefficients of one row, node by node: A, e^(A dt), e^(A dt) - 1 and A dt.
struct RowCoefficients {
  std::array<double, kMaxRowNodes> A{}, growth{}, growthLess1{}, Adt{};
  bool linear = false;  // a coefficient of exactly 0: the row takes the linear forms
};

// The first node of a row, the inner ones and the last each take the coefficient of their kind,
// `kindA(has previous sector, has next sector)`, summed link by link in the order of the node's B.
template <class KindA>
void fillRowCoefficients(RowCoefficients& row, int NC, double dt, KindA kindA) {
  double A[2][2]{}, growth[2][2]{};
  for (int cprev = 0; cprev < 2; ++cprev) {
    for (int cnext = 0; cnext < 2; ++cnext) {
      if (!neighbourKindOccurs(cprev, cnext, NC)) continue;
      A[cprev][cnext] = kindA(cprev == 1, cnext == 1);
      growth[cprev][cnext] = A[cprev][cnext] == 0 ? 1.0 : std::exp(A[cprev][cnext] * dt);
    }
  }
  row.linear = false;
  for (int c = 0; c < NC; ++c) {
    const bool cprev = c > 0, cnext = c < NC - 1;
    row.A[c] = A[cprev][cnext];
    row.growth[c] = growth[cprev][cnext];
    row.growthLess1[c] = growth[cprev][cnext] - 1;
    row.Adt[c] = A[cprev][cnext] * dt;
    row.linear = row.linear || A[cprev][cnext] == 0;
  }
}

// Where the B terms of one row come from, each an array across the row. A node's mean over an
// axial or a circumferential link's RC enters the B of the nodes on both sides of that link, so it
// is divided once, before the rows, and added to each. A node without that neighbour adds +0
// instead: B starts at +0 and a sum is never -0, so adding +0 leaves every B as it was.
struct RowSources {
  double fromFluid;                      // first ring: the fluids' terms summed from +0, +0 without exchange
  const double* __restrict inwardMeans;  // other rings: the means of the ring inside
  double inwardRC;
  const double* __restrict outwardMeans;  // all rings but the last: the means of the ring outside
  double outwardRC;
  const double* __restrict farTerms;    // the last ring: the far field's terms
  const double* __restrict axialNext;   // the next segment's quotients, or zeros
  const double* __restrict axialPrev;   // the previous segment's, or zeros
  const double* __restrict sectorPrev;  // the previous sector's quotients, +0 before the first
  const double* __restrict sectorNext;  // the next sector's, +0 after the last
};

// A node's B: its links' terms in the order inward, outward, next and previous segment, previous and
// next sector.
template <bool firstRing, bool lastRing>
[[gnu::always_inline]] inline double nodeB(const RowSources& s, int c) {
  double B = 0;
  if constexpr (firstRing) {
    B = B + s.fromFluid;
  } else {
    B = B + s.inwardMeans[c] / s.inwardRC;
  }
  if constexpr (lastRing) {
    B = B + s.farTerms[c];
  } else {
    B = B + s.outwardMeans[c] / s.outwardRC;
  }
  B = B + s.axialNext[c];
  B = B + s.axialPrev[c];
  B = B + s.sectorPrev[c];
  B = B + s.sectorNext[c];
  return B;
}

struct RowNodes {
  const double* __restrict TI;
  double* __restrict TF;
  double* __restrict TNEW;
  int NC;
};

// The closed-form step of every node of the row, exponentialStep's exponential form written out so
// that the loops hold no branch; a coefficient of exactly 0 takes the linear forms, node by node.
template <MeanDivision division, bool firstRing, bool lastRing>
[[gnu::always_inline]] inline void rowSteps(const RowSources& s, const RowCoefficients& k, const Divisor& dt,
                                            const RowNodes& row) {
  const int NC = row.NC;
  if (k.linear) {
    for (int c = 0; c < NC; ++c) {
      const NodeStep step =
          exponentialStep<division>(row.TI[c], k.A[c], nodeB<firstRing, lastRing>(s, c), dt.value, k.growth[c]);
      row.TF[c] = step.end;
      row.TNEW[c] = step.mean;
    }
    return;
  }
  const double* __restrict A = k.A.data();
  const double* __restrict growth = k.growth.data();
  const double* __restrict growthLess1 = k.growthLess1.data();
  const double* __restrict Adt = k.Adt.data();
  // The row's outputs never overlap its sources: no node's step reads what another's writes.
  if constexpr (division == MeanDivision::ByProduct) {
#pragma GCC ivdep
    for (int c = 0; c < NC; ++c) {
      const double shift = nodeB<firstRing, lastRing>(s, c) / A[c];
      const double x = row.TI[c] + shift;
      row.TF[c] = x * growth[c] - shift;
      row.TNEW[c] = x * growthLess1[c] / Adt[c] - shift;
    }
  } else if (dt.exact) {
#pragma GCC ivdep
    for (int c = 0; c < NC; ++c) {
      const double shift = nodeB<firstRing, lastRing>(s, c) / A[c];
      const double x = row.TI[c] + shift;
      row.TF[c] = x * growth[c] - shift;
      row.TNEW[c] = x * growthLess1[c] / A[c] * dt.reciprocal - shift;
    }
  } else {
#pragma GCC ivdep
    for (int c = 0; c < NC; ++c) {
      const double shift = nodeB<firstRing, lastRing>(s, c) / A[c];
      const double x = row.TI[c] + shift;
      row.TF[c] = x * growth[c] - shift;
      row.TNEW[c] = x * growthLess1[c] / A[c] / dt.value - shift;
    }
  }
}

// rowSteps for a row of ring `r` of `NR`.
template <MeanDivision division>
[[gnu::always_inline]] inline void ringRowSteps(int r, int NR, const RowSources& s, const RowCoefficients& k,
                                                const Divisor& dt, const RowNodes& row) {
  if (r == 0 && r == NR - 1) {
    rowSteps<division, true, true>(s, k, dt, row);
  } else if (r == 0) {
    rowSteps<division, true, false>(s, k, dt, row);
  } else if (r == NR - 1) {
    rowSteps<division, false, true>(s, k, dt, row);
  } else {
    rowSteps<division, false, false>(s, k, dt, row);
  }
}

// Every node's mean over its ring's axial and circumferential RC (`rings[r].axialRC` and
// `.circumferentialRC`), the terms it adds to its neighbours: the axial ones in the order of the
// nodes, the circumferential ones row by row between two zeros, at kSectorRowStride.
template <class Ring>
[[gnu::always_inline]] inline void linkQuotients(int NA, int NR, int NC, const Ring* rings,
                                                 const double* __restrict TAVE, double* __restrict Q_AXIAL,
                                                 double* __restrict Q_SECTOR) {
  for (int a = 0; a < NA; ++a) {
    for (int r = 0; r < NR; ++r) {
      const int row = a * NR + r;
      const double* __restrict T = TAVE + row * NC;
      double* __restrict axial = Q_AXIAL + row * NC;
      double* __restrict sector = Q_SECTOR + row * kSectorRowStride;
      const double axialRC = rings[r].axialRC, sectorRC = rings[r].circumferentialRC;
      for (int c = 0; c < NC; ++c) axial[c] = T[c] / axialRC;
      sector[0] = 0;
      for (int c = 0; c < NC; ++c) sector[c + 1] = T[c] / sectorRC;
      sector[NC + 1] = 0;
    }
  }
}

// Whether any of a sweep's new means differs from its old one by more than `tolerance`; the new
// means become the next sweep's either way.
bool takeNewMeans(const double* TNEW, double* TAVE, int nodes, double tolerance);

}  // namespace soilcomp
