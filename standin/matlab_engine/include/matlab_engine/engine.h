/*
 * The MATLAB engine and MX array calls of the MATLAB coupling, as the coupling calls them, here
 * served by GNU Octave: engOpen starts octave-cli ($ZOQ_OCTAVE when set) as a separate process with
 * no window, no history and no start-up files, and talks to it over pipes. Values cross in binary,
 * bit for bit. The declarations are our own, with the names and meanings the coupling relies on.
 */
#ifndef ZOQ_MATLAB_ENGINE_ENGINE_H
#define ZOQ_MATLAB_ENGINE_ENGINE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zoq_engine Engine;
typedef struct zoq_mx_array mxArray;
typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

/* A running engine, or NULL when it cannot be started. The start command is not run: the engine
 * is always Octave. */
Engine* engOpen(const char* startCommand);
/* 0 when the engine took the statement, also when the statement failed (its error text, also kept as
 * lasterr, goes to standard error); 1 when the engine is not there (never started, ended or crashed). */
int engEvalString(Engine* engine, const char* statement);
/* 0 when the variable is set in the engine's base workspace; 1 otherwise. */
int engPutVariable(Engine* engine, const char* name, const mxArray* value);
/* A copy of the variable, or NULL when it does not exist or the engine is not there. */
mxArray* engGetVariable(Engine* engine, const char* name);
/* Ends the engine and frees the handle; 0 on success, 1 when the engine had already gone. */
int engClose(Engine* engine);

/* A zero-filled real m x n matrix of doubles (NULL for mxCOMPLEX, which the stand-in has not). */
mxArray* mxCreateDoubleMatrix(size_t m, size_t n, mxComplexity complexity);
/* The real values in column order; NULL for an array that is not of doubles. */
double* mxGetPr(const mxArray* array);
/* n values from y into the array data px, and from px into y. */
void mxCopyReal8ToPtr(const double* y, double* px, size_t n);
void mxCopyPtrToReal8(const double* px, double* y, size_t n);
void mxDestroyArray(mxArray* array);

int mxIsDouble(const mxArray* array);
int mxIsComplex(const mxArray* array);
size_t mxGetNumberOfElements(const mxArray* array);
size_t mxGetM(const mxArray* array);
size_t mxGetN(const mxArray* array);

/* A round trip to the engine that evaluates nothing: the bare cost of the channel. 0 on success. */
int zoqEnginePing(Engine* engine);

#ifdef __cplusplus
}
#endif

#endif
