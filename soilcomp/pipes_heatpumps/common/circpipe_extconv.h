// Outside convection coefficient of a cylinder in air, exported for other components.
#pragma once

#include "zoq_kernel.h"

// Forced cross flow combined with free convection of a horizontal (`orientation` 1) or vertical
// cylinder, in kJ/h m2 K; 0 after a bad argument, or when an error was already reported.
// Velocity in m/s, diameter and length in m, temperatures in °C (either order), pressure in atm.
extern "C" double CIRCPIPE_EXTCONV(const double* V_AIR, const double* D_CYL, const double* L_CYL, const double* T_A,
                                   const double* T_B, const double* P_ATM, const zoq_int* ORIENTATION);
