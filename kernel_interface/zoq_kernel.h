/*
 * The routines of the ZOQMIX kernel library ZOQDll that component libraries import.
 *
 * Calling convention of the kernel: every argument by address; texts are blank-padded and
 * unterminated, and each text argument adds its length (32-bit, by value) after all other
 * arguments, in the order of the texts. A text result fills a buffer whose address and length the
 * caller passes first (the kernel's texts are 300 characters). Reals are 8-byte unless the
 * routine says otherwise; a logical is a 32-bit integer, true when bit 0 is set.
 *
 * Module functions carry the prefix ZOQMIXFUNCTIONS_mp_.
 */
#ifndef ZOQ_KERNEL_INTERFACE_ZOQ_KERNEL_H
#define ZOQ_KERNEL_INTERFACE_ZOQ_KERNEL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t zoq_int;      /* I4 */
typedef int32_t zoq_logical;  /* true when bit 0 is set */
typedef int32_t zoq_strlen;   /* hidden length of a text argument, by value */

/* Length of the kernel's text results (file names, labels, folders). */
enum { ZOQ_KERNEL_TEXT_LENGTH = 300 };
/* Length of the message buffer that components pass to MESSAGES. */
enum { ZOQ_MESSAGE_LENGTH = 800 };

/* ---- Declarations made at the first call ---------------------------------------------- */
void SETTYPEVERSION(const zoq_int* version);
void SETNUMBEROFPARAMETERS(const zoq_int* n);
void SETNUMBEROFINPUTS(const zoq_int* n);
void SETNUMBEROFDERIVATIVES(const zoq_int* n);
void SETNUMBEROFOUTPUTS(const zoq_int* n);
void SETITERATIONMODE(const zoq_int* mode);
void SETNUMBEROFDISCRETECONTROLS(const zoq_int* n);
void SETNUMBERSTOREDVARIABLES(const zoq_int* nStatic, const zoq_int* nDynamic);
void SETINPUTUNITS(const zoq_int* index, const char* code, zoq_strlen codeLength);
void SETOUTPUTUNITS(const zoq_int* index, const char* code, zoq_strlen codeLength);

/* ---- Values of the unit being called ---------------------------------------------------- */
void SETOUTPUTVALUE(const zoq_int* index, const double* value);
void SETSTATICARRAYVALUE(const zoq_int* index, const double* value);

/* ---- Reports ---------------------------------------------------------------------------- */
void FOUNDBADPARAMETER(const zoq_int* index, const char* severity, const char* message,
                       zoq_strlen severityLength, zoq_strlen messageLength);
void FOUNDBADINPUT(const zoq_int* index, const char* severity, const char* message,
                   zoq_strlen severityLength, zoq_strlen messageLength);
/* code is -1; unit and type are the caller's (or -1 and -1). */
void MESSAGES(const zoq_int* code, const char* message, const char* severity, const zoq_int* unit,
              const zoq_int* type, zoq_strlen messageLength, zoq_strlen severityLength);
/* code 1: check the deck's counts (inputs a, -1 any; parameters b; derivatives c);
 * -4: bad parameter b (0: unnamed); -6: a second unit of a one-unit type;
 * -2: a model limit or input errors. Every code but 1 reports an error. */
void TYPECK(const zoq_int* code, zoq_int* info, const zoq_int* a, const zoq_int* b, const zoq_int* c);
/* Unit codes (3 characters each) of the unit's INFO(3) inputs and INFO(6) outputs. */
void RCHECK(zoq_int* info, const char* inputCodes, const char* outputCodes, zoq_strlen inputCodeLength,
            zoq_strlen outputCodeLength);
/* Reports that a kernel routine called by `routine` failed. */
void LINKCK(const char* routine, const char* callee, const zoq_int* one, const zoq_int* type,
            zoq_strlen routineLength, zoq_strlen calleeLength);

/* ---- Data files and moist air ----------------------------------------------------------- */
/* Interpolates the data file assigned to logical unit lu at x (8-byte reals). */
void INTERPOLATEDATA(const zoq_int* lu, const zoq_int* nind, const zoq_int* nx, const zoq_int* ny,
                     const double* x, double* y);
/* The same with 4-byte reals and the caller's INFO; returns 1 on success. */
zoq_int DYNAMICDATA(const zoq_int* lu, const zoq_int* nind, const zoq_int* nx, const zoq_int* ny,
                    const float* x, float* y, zoq_int* info);
/* psy(1) pressure (atm), psy(2) dry bulb (C), psy(3) wet bulb (C), psy(4) relative humidity (fraction),
 * psy(5) dew point (C), psy(6) humidity ratio, psy(7) enthalpy (kJ/kg), psy(8) specific volume (m3/kg),
 * psy(9) density (kg/m3). Modes: 2 dry bulb and relative humidity, 4 dry bulb and humidity ratio,
 * 5 dry bulb and enthalpy, 7 humidity ratio and enthalpy, 8 relative humidity and enthalpy. */
void MOISTAIRPROPERTIES(const zoq_int* unit, const zoq_int* type, const zoq_int* units, const zoq_int* mode,
                        const zoq_int* option, double* psy, const zoq_int* option2, zoq_int* status);

/* ---- Storage of INFO-array components (unit INFO(1)) ------------------------------------ */
void SETSTORAGESIZE(const zoq_int* n, zoq_int* info);
void SETSTORAGEVARS(const double* values, const zoq_int* n, zoq_int* info);
void GETSTORAGEVARS(double* values, const zoq_int* n, zoq_int* info);

/* ---- Module functions ------------------------------------------------------------------- */
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIME(void);
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTARTTIME(void);
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONSTOPTIME(void);
double ZOQMIXFUNCTIONS_mp_GETSIMULATIONTIMESTEP(void);
zoq_int ZOQMIXFUNCTIONS_mp_GETCURRENTUNIT(void);
zoq_int ZOQMIXFUNCTIONS_mp_GETCURRENTTYPE(void);
zoq_int ZOQMIXFUNCTIONS_mp_GETTIMESTEPITERATION(void);
zoq_int ZOQMIXFUNCTIONS_mp_GETLISTINGFILELOGICALUNIT(void);

zoq_logical ZOQMIXFUNCTIONS_mp_GETISVERSIONSIGNINGTIME(void);
zoq_logical ZOQMIXFUNCTIONS_mp_GETISFIRSTCALLOFSIMULATION(void);
zoq_logical ZOQMIXFUNCTIONS_mp_GETISSTARTTIME(void);
zoq_logical ZOQMIXFUNCTIONS_mp_GETISREREADPARAMETERS(void);
zoq_logical ZOQMIXFUNCTIONS_mp_GETISENDOFTIMESTEP(void);
zoq_logical ZOQMIXFUNCTIONS_mp_GETISLASTCALLOFSIMULATION(void);
zoq_logical ZOQMIXFUNCTIONS_mp_ERRORFOUND(void);

double ZOQMIXFUNCTIONS_mp_GETPARAMETERVALUE(const zoq_int* index);
double ZOQMIXFUNCTIONS_mp_GETINPUTVALUE(const zoq_int* index);
double ZOQMIXFUNCTIONS_mp_GETOUTPUTVALUE(const zoq_int* index);
double ZOQMIXFUNCTIONS_mp_GETSTATICARRAYVALUE(const zoq_int* index);

void ZOQMIXFUNCTIONS_mp_GETLUFILENAME(char* result, zoq_strlen resultLength, const zoq_int* lu);
void ZOQMIXFUNCTIONS_mp_GETLABEL(char* result, zoq_strlen resultLength, const zoq_int* unit, const zoq_int* n);
void ZOQMIXFUNCTIONS_mp_GETZOQMIXROOTDIR(char* result, zoq_strlen resultLength);
void ZOQMIXFUNCTIONS_mp_GETZOQMIXINPUTFILEDIR(char* result, zoq_strlen resultLength);

#ifdef __cplusplus
}
#endif

#endif
