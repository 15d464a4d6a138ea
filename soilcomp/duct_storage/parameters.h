// The parameter list of the duct storage: its count at the first call, and at the start time its
// values read, converted and checked into the model state.
#pragma once

#include "zoq_kernel.h"

namespace soilcomp::dst {

// The longest parameter list: ten ground layers, the pipe parameters and ten output points.
inline constexpr int kMaxParameters = 112;

// NSER and NRLOC, which only the first call reads.
struct SeriesCounts {
  int NSER, NRLOC;
};
SeriesCounts seriesCounts(const double* PARAMETERS);

// The number of parameters that the deck must give, from the selector, the number of ground
// layers and the print switches. A count that cannot be formed (no ground layer, a negative number
// of output points, a list beyond its longest) is reported with TYPECK code -4 and the count is
// still returned.
int parameterCount(const double* PARAMETERS, zoq_int* INFO);

// Steps 1 to 10 of the start-time work: every parameter into the state, the storage layers split
// along the ground layers, the print switches. False after a report (a count beyond its limit with
// its message, or a bad parameter with TYPECK code -4 and its index).
bool readParameters(const double* PARAMETERS, zoq_int* INFO);

// The output points against the mesh, once it exists. False after a bad-parameter report.
bool checkOutputPoints(zoq_int* INFO);

}  // namespace soilcomp::dst
