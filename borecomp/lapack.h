// The two LAPACK routines that solve the borehole node network, and a single-threaded LAPACK.
#pragma once

extern "C" {
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
}

namespace borecomp {

// Asks a threaded LAPACK build, where it offers the call, to use one thread: the kernel calls
// components on its own thread, and components start no threads of their own.
void useOneLapackThread();

}  // namespace borecomp
