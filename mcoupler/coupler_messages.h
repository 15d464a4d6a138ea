// The fatal messages of RIDI155, reported to the kernel for the unit of the call.
#pragma once

#include <string>

#include "zoq_kernel.h"

namespace mcoupler {

void reportFatal(const std::string& text, const zoq_int* info);

// An integer as the run time writes it by default: right-aligned in a field of 12.
std::string defaultInteger(long long value);
// A real as the run time writes it by default, without the blanks that end it.
std::string defaultReal(double value);

}  // namespace mcoupler
