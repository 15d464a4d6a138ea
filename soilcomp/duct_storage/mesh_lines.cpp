/*
 * Places mesh lines by adding cell widths that grow by a constant factor, then adjusts the cells
 * where the sequence does not fit the given length. MESH1D picks one builder by mode, while MESHST
 * first cuts equal-area rings and then refines them from the outer edge inwards. The builders
 * write through Lines, whose set drops a line outside the array while its call operator checks the
 * index. A caller has to compare NOUT with NDIM before using the lines.
 */
#include "duct_storage/mesh_lines.h"

#include <cmath>

namespace soilcomp::dst {

namespace {

// No mesh of the model comes near this many lines; a width that never lets a loop end stops here.
constexpr int kCountReach = 1 << 16;

// The line array A(1..NDIM) of a builder.
class Lines {
 public:
  // Keeps a pointer to the caller's array without owning it; line i lies at a[i - 1].
  Lines(float* a, int ndim) : a_(a), ndim_(ndim) {}
  bool holds(int i) const { return i >= 1 && i <= ndim_; }
  float& operator()(int i) {
    checkIndex(i, 1, ndim_);
    return a_[i - 1];
  }
  // Dropping the write lets a loop go on counting the lines it would need.
  void set(int i, float value) {
    if (holds(i)) a_[i - 1] = value;
  }

 private:
  float* a_;
  int ndim_;
};

void startLines(Lines& A) {
  A.set(1, 0.0f);
  A.set(2, 0.0f);
}

// The width DX is used twice before it grows. From A(N) = X0 = 10 with DX = 1, G = 2 and DFAR = 5
// the lines are 11, 12, 14, 18 and, after the far cell, 118, so NOUT = N + 5.
void outwardToFarField(Lines& A, int NDIM, int N, int& NOUT, float X0, float DX, float DFAR, float G) {
  if (N > NDIM) {  // the lines before already overran: this mode adds at least two
    NOUT = N + 2;
    return;
  }
  const float END = X0 + DFAR;
  float w = DX;
  float last = A(N);
  int i = N;
  for (;;) {
    ++i;
    last = last + w;
    A.set(i, last);
    if (last > END || i > kCountReach) break;
    if (i > N + 1) w = w * G;
  }
  NOUT = i + 1;
  A.set(NOUT, last + 100.0f);
}

void downToStorageTop(Lines& A, int NDIM, int& NOUT, float X0, float DX, float G) {
  int n = 1;
  float w = DX;
  float REST = X0;
  for (;;) {
    REST = REST - w;
    if (REST < 0.0f || n > kCountReach) break;
    ++n;
    if (n > 2) w = w * G;
  }
  const int M = n + 2;
  // M is 3 when not even one width fits; the depth is then halved into two cells, which takes four
  // lines.
  const int LAST = M == 3 ? 4 : M;
  NOUT = LAST;
  if (LAST > NDIM) return;
  A(LAST) = X0;
  if (M != 3) {
    w = DX;
    int cells = 0;
    for (int k = LAST - 1; k >= 3; --k) {
      A(k) = A(k + 1) - w;
      if (++cells >= 2) w = w * G;
    }
    if (A(4) - A(3) < A(3) - A(2)) return;
  }
  A(3) = (A(2) + A(4)) * 0.5f;
}

void localRadial(Lines& A, int& NOUT, float X0, float X1, float DXL, float GL) {
  float w = DXL;
  A.set(2, X0);
  int i = 3;
  float before = 0.0f, prev = X0, cur;
  for (;;) {
    cur = prev + w;
    A.set(i, cur);
    if (cur > X1 || i > kCountReach) break;
    if (i > 3) w = w * GL;
    ++i;
    before = prev;
    prev = cur;
  }
  NOUT = i;
  // A remainder no wider than the cell before it is merged with that cell and halved: X0 = 1, X1 =
  // 6, DXL = 1 and GL = 2 give 1, 2, 3, 5 and a rest of 1, so 5 becomes 4.5.
  if (X1 - prev <= prev - before) A.set(i - 1, (before + X1) * 0.5f);
  A.set(i, X1);
}

void fillBetween(Lines& A, int NDIM, int N, int& NOUT, float X0, float X1, float DX, float G) {
  int a = 0, b = 0;
  float S = 0.0f, w = DX, REST = X1 - X0;
  for (;;) {
    ++a;
    S = S + w;
    if (S > REST || a > kCountReach) break;
    ++b;
    REST = REST - w;
    if (S > REST) break;
    if (a > 1) w = w * G;
  }
  const int NC = a + b;
  if (NC <= 1) {
    NOUT = N + 1;
    A.set(N + 1, X1);
    return;
  }
  if (NC == 2) {
    NOUT = N + 2;
    A.set(N + 1, (X0 + X1) * 0.5f);
    A.set(N + 2, X1);
    return;
  }
  NOUT = N + NC;
  if (NOUT > NDIM) return;
  A(N + NC) = X1;
  int LO = N, HI = N + NC;
  w = DX;
  for (;;) {
    ++LO;
    if (LO == HI) break;
    A(LO) = A(LO - 1) + w;
    --HI;
    if (HI == LO) break;
    A(HI) = A(HI + 1) - w;
    if (LO > N + 1) w = w * G;
  }
  // The two counts tell which side placed the last line, and so whether the odd cell in the middle
  // is settled by thirds or by halving.
  const int N1 = LO - N, N2 = N + NC - HI;
  if (N2 < N1) {
    // The last line came from above: the middle cell lies between lines LO - 1 and HI.
    LO = LO - 1;
    if (A(HI) - A(LO) <= A(LO) - A(LO - 1)) {
      const float d = (A(HI + 1) - A(LO - 1)) / 3.0f;
      A(LO) = A(LO - 1) + d;
      A(HI) = A(HI + 1) - d;
    }
  } else {
    HI = HI + 1;
    A(LO) = (A(LO - 1) + A(HI)) * 0.5f;
  }
}

}  // namespace

void MESH1D(int MODE, int NDIM, float* a, int N, int& NOUT, float X0, float X1, float DXL, float DX, float DFAR,
            float G, float GL) {
  Lines A(a, NDIM);
  startLines(A);
  switch (MODE) {
    case 2:
      outwardToFarField(A, NDIM, N, NOUT, X0, DX, DFAR, G);
      break;
    case 3:
      downToStorageTop(A, NDIM, NOUT, X0, DX, G);
      break;
    case 4:
      localRadial(A, NOUT, X0, X1, DXL, GL);
      break;
    default:
      fillBetween(A, NDIM, N, NOUT, X0, X1, DX, G);
      break;
  }
}

void MESHST(int NIRL, int NDIM, float* a, int N0, int& NOUT, float X0, float X1, float DX, float G, int NRL, int NSEC,
            SubregionIndexes& IRLOC) {
  Lines A(a, NDIM);
  startLines(A);
  for (int k = 1; k <= NIRL; ++k) IRLOC(k) = 0;
  // Deals the rings out in turn, so the inner subregions take the surplus: five rings in two
  // subregions give 3 and 2, hence the bounds N0, N0 + 3 and N0 + 5.
  for (int i = 1; i <= NSEC; ++i) IRLOC(((i - 1) % NRL) + 1) += 1;
  for (int k = 2; k <= NRL; ++k) IRLOC(k) = IRLOC(k) + IRLOC(k - 1);
  // Runs downwards because entry k + 1 is overwritten from entry k, which must still hold its
  // plain sum.
  for (int k = NRL; k >= 1; --k) IRLOC(k + 1) = N0 + IRLOC(k);
  IRLOC(1) = N0;

  int N = N0 + NSEC;
  if (N > NDIM) {
    NOUT = N;
    return;
  }
  A(N0) = X0;
  // Equal areas need radii growing with the square root: with four rings the first line lies at
  // half of X1.
  for (int i = 1; i <= NSEC; ++i)
    A(N0 + i) = X1 * std::sqrt(static_cast<float>(i) / static_cast<float>(NSEC));

  float DMIN = DX, PREV = 0.0f;
  int FIRST = 1;
  for (int i = 1; i <= NSEC; ++i) {
    const int m = N0 + NSEC - i;
    const float W = A(m + 1) - A(m);
    if (DMIN <= W) {
      if (W <= 3.0f * DX) FIRST = 0;
      int NADD = 0;
      // Counting works on a copy, since the placing loop below must start from the same FIRST to
      // repeat these widths.
      int F = FIRST;
      float w = DMIN, REST = W;
      for (;;) {
        REST = REST - w;
        if (REST < 0.0f || NADD > kCountReach) break;
        ++NADD;
        if (F == 1)
          F = 0;
        else
          w = w * G;
      }
      // Bounds outside line m move along with the lines they point at.
      for (int k = 1; k <= NRL; ++k)
        if (IRLOC(k + 1) > m) IRLOC(k + 1) += NADD;
      if (N + NADD > NDIM) {
        NOUT = N + NADD;
        return;
      }
      // Copies from the last line down so that no line is overwritten before it has been moved.
      for (int j = N; j >= m + 1; --j) A(j + NADD) = A(j);
      if (NADD > 0) {
        w = DMIN;
        for (int j = m + NADD; j >= m + 1; --j) {
          A(j) = A(j + 1) - w;
          if (FIRST == 1)
            FIRST = 0;
          else
            w = w * G;
        }
        if (A(m + 1) - A(m) < A(m + 2) - A(m + 1)) A(m + 1) = (A(m) + A(m + 2)) * 0.5f;
      }
      N = N + NADD;
      PREV = A(m + 1) - A(m);
    } else {
      FIRST = 0;
      PREV = W;
    }
    // The next ring starts with the width the sequence from the edge has reached at its outer line,
    // but never with less than twice the innermost width of this ring.
    float w = DX, REST = A(N) - A(m);
    for (int guard = 0;; ++guard) {
      REST = REST - w;
      if (REST < 0.0f || guard > kCountReach) break;
      w = w * G;
    }
    PREV = 2.0f * PREV;
    DMIN = w < PREV ? PREV : w;
  }
  NOUT = N;
}

}  // namespace soilcomp::dst
