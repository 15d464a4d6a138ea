// The field and table printers of the print-out: a real field of the global mesh in blocks of 12
// columns, the storage-volume indicator, the steady-flux shape, the local fields and the table of
// the local problems.
#pragma once

#include <span>

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

// NI columns and NJ rows of the field AB (declared IDA x IDA, first index fastest) with the column
// coordinates X and the row coordinates Y, on unit LU. Sizes beyond the arrays are cut to them.
void PRFLD(std::span<const float> AB, int IDA, int JDA, int NI, int NJ, std::span<const float> X,
           std::span<const float> Y, int LU);

// PRFLD of a field of the global mesh.
void PRFLD(const GlobalField& AB, int NI, int NJ, std::span<const float> X, std::span<const float> Y, int LU);

// INVOL over IMAX1 columns and JMAX1 rows, with RM and ZM.
void PRVOL();

// AA over the radii X from index 2 to N, twelve a block.
void PRSFH(const LocalLines& AA, const LocalLines& X, int N, int LU);

// TR of the local solutions 1 to NLOC over the node radii RMR(2..IMAXR).
void PRTRL();

// The input table of the local problems for the storage layers 1 to NSTL.
void PRLOC();

// A span over a one-dimensional array of the state.
template <class A>
std::span<const float> values(const A& a) {
  return {a.data(), static_cast<std::size_t>(A::size)};
}

}  // namespace soilcomp::dst
