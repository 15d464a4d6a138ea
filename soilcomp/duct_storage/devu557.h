// The exported type routine of the duct ground heat storage (INFO-array convention, version 16).
#pragma once

#include "zoq_kernel.h"

extern "C" zoq_int DEVU557(double* time, double* inputs, double* outputs, double* unused1, double* unused2,
                           double* parameters, zoq_int* info);
