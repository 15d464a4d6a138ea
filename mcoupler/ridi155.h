// The exported type routine of Mcoupler (INFO-array convention, interface version 16).
#pragma once

#include "zoq_kernel.h"

extern "C" zoq_int RIDI155(double* time, double* inputs, double* outputs, double* unused1, double* unused2,
                           double* parameters, zoq_int* info);
