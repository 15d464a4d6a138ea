// The one state record of the duct ground heat storage model, shared by all of its routines.
//
// The record is static: zero when the library is loaded, never freed, one instance for the whole
// process (which is why the model admits one unit per deck). Arrays keep the model's own index
// bases (from 1, TUTMED from 0) and the first index of a two-dimensional field varies fastest.
// Reals are 4-byte; integers and switches 32-bit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "zoq_kernel.h"

namespace soilcomp::dst {

// Dimension limits of the model; the limit messages quote them by name.
inline constexpr int IDIM = 26;
inline constexpr int JDIM = 38;
inline constexpr int IDIMR = 20;
inline constexpr int IDIMLO = 121;
inline constexpr int MAXTR1 = 1500;
inline constexpr int NLAY = 10;
inline constexpr int NSTLAY = 5;
inline constexpr int MAXZLO = 21;
inline constexpr int MZLOM1 = MAXZLO - 1;
inline constexpr int MAXSPE = 10;
inline constexpr int MAXSER = 20;  // boreholes in series, radial subregions and their outputs

// The model's 4-byte pi.
inline constexpr float PI = 3.1415927f;

// Index checks are on in debug and sanitizer builds, where an index outside its declared bounds is
// caught at once instead of corrupting a neighbouring field.
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckIndexes = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCheckIndexes = true;
#else
inline constexpr bool kCheckIndexes = false;
#endif
#else
inline constexpr bool kCheckIndexes = false;
#endif

[[noreturn]] inline void indexOutOfBounds(int index, int low, int high) {
  std::fprintf(stderr, "duct storage: index %d outside its bounds %d..%d\n", index, low, high);
  std::abort();
}

inline void checkIndex(int index, int low, int high) {
  if constexpr (kCheckIndexes) {
    if (index < low || index > high) indexOutOfBounds(index, low, high);
  }
}

// A one-dimensional array of N values indexed from Base.
template <class V, int N, int Base = 1>
struct Array1 {
  V v[N];

  static constexpr int size = N;
  static constexpr int first = Base;
  static constexpr int last = Base + N - 1;

  V& operator()(int i) {
    checkIndex(i, Base, last);
    return v[i - Base];
  }
  const V& operator()(int i) const {
    checkIndex(i, Base, last);
    return v[i - Base];
  }
  V* data() { return v; }
  const V* data() const { return v; }
  void fill(V value) {
    for (V& x : v) x = value;
  }
};

// A field of N1 x N2 values indexed from 1, the first index varying fastest.
template <class V, int N1, int N2>
struct Array2 {
  V v[N1 * N2];

  static constexpr int rows = N1;
  static constexpr int columns = N2;

  V& operator()(int i, int j) {
    checkIndex(i, 1, N1);
    checkIndex(j, 1, N2);
    return v[(i - 1) + (j - 1) * N1];
  }
  const V& operator()(int i, int j) const {
    checkIndex(i, 1, N1);
    checkIndex(j, 1, N2);
    return v[(i - 1) + (j - 1) * N1];
  }
  V* data() { return v; }
  const V* data() const { return v; }
  void fill(V value) {
    for (V& x : v) x = value;
  }
};

using GlobalField = Array2<float, IDIM, JDIM>;
using GlobalIndexField = Array2<std::int32_t, IDIM, JDIM>;
using RadialLines = Array1<float, IDIM>;
using VerticalLines = Array1<float, JDIM>;
using LocalLines = Array1<float, IDIMR>;
using LocalSolutionValues = Array1<float, IDIMLO>;
using LocalField = Array2<float, IDIMLO, IDIMR>;
using LayerNetwork = Array2<float, IDIMR, NSTLAY>;
using HeatHistory = Array2<float, IDIMLO, MAXTR1>;
using StorageLayerValues = Array1<float, NSTLAY>;
using StorageLayerIndexes = Array1<std::int32_t, NSTLAY>;
using GroundLayerValues = Array1<float, NLAY>;
using SubregionIndexes = Array1<std::int32_t, MAXZLO>;
using OutputPointIndexes = Array1<std::int32_t, MAXSPE>;

// The borehole heat exchanger data, handed as one block to the borehole resistances and printed by
// the echo.
struct BoreholeRecord {
  std::int32_t NUPIPE;  // 0 resistance given, 1..10 U-pipes, 11 coaxial pipe
  float BHALF;          // half distance of the pipe axes; inner radius of the outer pipe
  float RBX;            // borehole radius; outer radius of the outer pipe
  float RPI;            // pipe inner radius; inner radius of the inner pipe
  float RPO;            // pipe outer radius; outer radius of the inner pipe
  float RLAMG;          // ground conductivity for the resistances
  float RLAMF;          // borehole filling conductivity
  float RLAMP;          // pipe wall conductivity
  float RLAMA;          // air gap conductivity
  float DGAP;           // air gap thickness
  float RFOUL;          // fouling resistance (m2 K/W)
  float VFREF;          // reference volumetric flow rate (m3/s)
  float TFREF;          // reference fluid temperature
  std::int32_t IFLUX;   // 0 constant temperature, 1 constant flux
  std::int32_t ISYM;    // 0 emisymmetric, 1 symmetric pairing
  float REREF;          // Reynolds number at the reference flow (result)
};

struct DstState {
  // Run control and files.
  std::int32_t LUPR, LULIST, IECHO, IPRINT, IHLOSS, NSPEC;
  OutputPointIndexes IGSPEC, JGSPEC, ILSPEC;
  // Switches and intervals (s) of the records DST1 to DST4, and the parameter index Q of IECHO,
  // from which the output points' indexes follow.
  Array1<std::int32_t, 4> IP;
  Array1<float, 4> DT;
  std::int32_t printParameterIndex;
  // Set when the print-out has a channel (the file "DST.DAT" or the listing); nothing is written
  // to LUPR otherwise.
  std::int32_t printChannelOpen;
  // The unit and type numbers that messages carry, and the kernel's information array of the call
  // in progress, which the routines without arguments hand to TYPECK.
  std::int32_t unitNumber, typeNumber;
  zoq_int* callInfo;

  // Storage geometry and borehole field.
  float VSTOR, DTOP, DBOT, HBORE, NBORE, RBORE, RSTOR, RLOC1, BSPAC;
  std::int32_t NSER;
  float VOLTOT, PIPLEN, CAPM, GVOTOT;

  BoreholeRecord bore;

  // Fluid, resistances and data file.
  float CFLUID, RHOF, TSTMAX, RMPIPE, RAPIPE, RMPREV, RMPAR;
  std::int32_t RAFLAG, RAMODE, DDLU;
  Array1<std::int32_t, 2> DDNX;
  Array1<float, 2> DDX;
  Array1<float, 5> DDY;

  // Ground layers and storage layers.
  std::int32_t NL;
  GroundLayerValues THL, RLAML, CL, D;
  std::int32_t NSTL;
  StorageLayerValues THLST, RLAMR, CR;
  StorageLayerIndexes NZLOCS, JTZS, JBZS;
  StorageLayerValues CRTOT, D1, TSF1;

  // Insulation, initial state and preheating.
  std::int32_t INSMOD;
  float FRINS, DINS, RLAMIS, RINST, RINSX, RINSB;
  float SY, TSURF, TGRAD;
  std::int32_t NPREH;
  float TPMAX, TPMIN, PHSTO, TAIRM, TAIRA, PHAIR;

  // Global mesh and its bounds.
  std::int32_t IMAX1, JMAX1, IMAX, JMAX;
  RadialLines R, RM;
  VerticalLines Z, ZM;
  std::int32_t ISTR, ISTR1, JSTT, JSTB, JSTB1;
  std::int32_t I1ST, I2ST, J1ST, J2ST;
  float GROW, GROWL, DXMIN, DXFAR, DXLOC, DANN;
  std::int32_t JBND;
  float DRBND, DZBND, GRADMAX;

  // Global cell fields.
  GlobalField T, TOLD, TSF, CIN, RLAM, VOL, AREAR, AREAZ, GFR, GFZ, FR, FZ, RISOR, RISOZ, GVOHS;
  GlobalIndexField INVOL;

  // Local problems.
  std::int32_t NRLOC, NZLOC, NLOC, NLOC1, IZOPT;
  SubregionIndexes IRLOC, JZLOC, ILAYST;
  std::int32_t IMAXR1, IMAXR;
  LocalLines RR, RMR;
  LayerNetwork GFRR, CINR;
  LocalLines TSFH;
  LocalField TR, TROLD, FRR;
  LocalSolutionValues VOLOC, PLSTL, BETA, SFBETA, TGM, DTEMP, ESUMR, OLDER;
  HeatHistory ESUM, OLDE;

  // Time-step control.
  float DTG, DTGMAX, DTLMAX, TSCALE;
  std::int32_t ITR1, ITR;
  float TELAPS, DTSUB, TPREV;
  std::int32_t GSTEND;
  // The kernel's time of the previous call of the time step: a repeat of a step is told by it, as
  // 4-byte seconds stop telling steps apart after a few simulated years. And the local stability
  // limit of the initialisation, which a lower resistance later may only shorten.
  double previousKernelTime;
  float initialDTLMAX;

  // Inputs, outputs and energy sums.
  float TDEM, QDEM, QWDEM;
  std::int32_t LOMODE;
  float TAIRH, TAIR, TIN, TOUT, Q;
  Array1<float, MAXSER + 1, 0> TUTMED;
  float TMSTOR, TGMEAN;
  float EPLUS, EMINUS, ELTOP, ELSIDE, ELBOT;
  float EPLUS1, EMINS1, ETOP1, ESIDE1, EBOT1;
  float VOLACC, FLOWMEAN, CFLOWMEAN, CFLOW, QWOLD, TAIRHS, TAIRS;
};

// The model's record. Zero-filled at load.
DstState& dstState();

}  // namespace soilcomp::dst
