/*
 * The two calling conventions by which the kernel calls a component's type routine.
 *
 * Query-style (interface version 17): a routine without arguments that asks the kernel's module
 * functions what kind of call this is and what its values are.
 *
 * INFO-array style (interface version 16): a routine of seven arguments by address
 * (TIME, INPUTS, OUTPUTS, two unused, PARAMETERS, INFO) that returns the 32-bit integer 1.
 * INFO holds at least 15 elements; the indices below count from 1, as the kernel does.
 */
#ifndef ZOQ_KERNEL_INTERFACE_ZOQ_COMPONENT_H
#define ZOQ_KERNEL_INTERFACE_ZOQ_COMPONENT_H

#include "zoq_kernel.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*zoq_query_routine)(void);
typedef zoq_int (*zoq_info_routine)(double* time, double* inputs, double* outputs, double* unused1,
                                    double* unused2, double* parameters, zoq_int* info);

enum { ZOQ_QUERY_INTERFACE_VERSION = 17, ZOQ_INFO_INTERFACE_VERSION = 16 };

enum { ZOQ_INFO_SIZE = 15 };

/* Elements of INFO, counted from 1. */
enum {
  ZOQ_INFO_UNIT = 1,      /* unit number of the call */
  ZOQ_INFO_TYPE = 2,      /* type number of the unit */
  ZOQ_INFO_NIN = 3,       /* number of inputs in the deck (kernel's) */
  ZOQ_INFO_NPAR = 4,      /* number of parameters in the deck (kernel's) */
  ZOQ_INFO_NDERIV = 5,    /* number of derivatives in the deck (kernel's) */
  ZOQ_INFO_NOUT = 6,      /* number of outputs, written by the component at the first call */
  ZOQ_INFO_CALL = 7,      /* -2 version question, -1 first call, >= 0 ordinary calls (0: first of a step) */
  ZOQ_INFO_LAST = 8,      /* -1 at the last call of the simulation */
  ZOQ_INFO_ITERMODE = 9,  /* iteration mode, written at the first call */
  ZOQ_INFO_NSTORE = 10,   /* storage count, written at the first call */
  ZOQ_INFO_VERSION = 12,  /* interface version, written at the version question */
  ZOQ_INFO_ENDSTEP = 13   /* > 0 at the call that ends a time step */
};

/* Values of INFO(ZOQ_INFO_CALL). */
enum { ZOQ_CALL_VERSION = -2, ZOQ_CALL_FIRST = -1 };
/* Value of INFO(ZOQ_INFO_LAST) at the last call. */
enum { ZOQ_LAST_CALL = -1 };

#ifdef __cplusplus
}
/* INFO(k) of a C array counted from 0. */
inline zoq_int& zoq_info(zoq_int* info, int k) { return info[k - 1]; }
#endif

#endif
