/*
 * Implements the array calls on a heap-allocated zoq_mx_array that the caller owns until
 * mxDestroyArray. The queries accept a null array and answer 0 or NULL.
 */
#include <cstring>
#include <new>

#include "matlab_engine/engine.h"
#include "mx_array.h"

extern "C" {

mxArray* mxCreateDoubleMatrix(size_t m, size_t n, mxComplexity complexity) {
  if (complexity != mxREAL) return nullptr;
  auto* array = new (std::nothrow) zoq_mx_array{zoq_mx_array::Kind::RealDoubles, m, n, {}};
  if (!array) return nullptr;
  // Running out of memory becomes a NULL result, because an exception must not travel into a C
  // caller.
  try {
    array->values.assign(m * n, 0.0);
  } catch (const std::bad_alloc&) {
    delete array;
    return nullptr;
  }
  return array;
}

// Only real doubles cross with their values: there is nothing to point at for other arrays.
double* mxGetPr(const mxArray* array) {
  if (!array || array->kind != zoq_mx_array::Kind::RealDoubles) return nullptr;
  return const_cast<double*>(array->values.data());
}

void mxCopyReal8ToPtr(const double* y, double* px, size_t n) {
  // With n of 0 either pointer may be null, as for an empty matrix, and memcpy does not allow that
  // even for zero bytes.
  if (n > 0) std::memcpy(px, y, n * sizeof(double));
}

void mxCopyPtrToReal8(const double* px, double* y, size_t n) {
  if (n > 0) std::memcpy(y, px, n * sizeof(double));
}

void mxDestroyArray(mxArray* array) { delete array; }

// Complex doubles count as doubles too, although mxGetPr gives NULL for them; a caller needs both
// checks.
int mxIsDouble(const mxArray* array) { return array && array->kind != zoq_mx_array::Kind::OtherClass; }
int mxIsComplex(const mxArray* array) { return array && array->kind == zoq_mx_array::Kind::ComplexDoubles; }
size_t mxGetNumberOfElements(const mxArray* array) { return array ? array->m * array->n : 0; }
size_t mxGetM(const mxArray* array) { return array ? array->m : 0; }
size_t mxGetN(const mxArray* array) { return array ? array->n : 0; }

}  // extern "C"
