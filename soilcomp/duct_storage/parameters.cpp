/*
 * Turns the parameter list into the model state, converting units on the way, and refuses values
 * the model cannot compute with. The list has no fixed length: a pipe arrangement adds nine
 * entries, a ground layer three, and the print block is optional. Positions therefore hang on the
 * index returned by readResistanceSelector, and parameterCount follows the same layout to find the
 * length. Counts are tested before they bound a loop that writes an array. Problems are reported
 * through TYPECK, and a false return tells the caller to stop; checkOutputPoints has to wait until
 * the mesh sizes are known.
 */
#include "duct_storage/parameters.h"

#include <cmath>
#include <string>

#include "duct_storage/dst_state.h"

namespace soilcomp::dst {

namespace {

// Every parameter is taken as a 4-byte real first and scaled in 4-byte arithmetic.
float par(const double* P, int index) { return static_cast<float>(P[index - 1]); }
// A parameter that stands for an integer: its integer part after `add` (0.5, or 0.01 for some).
int parInt(const double* P, int index, float add) { return static_cast<int>(par(P, index) + add); }

// A parameter 9 below this takes the storage properties from the ground layers; the small margin
// keeps a plain 0 out of that mode.
constexpr float kLayeredStorage = -0.000001f;

constexpr const char* kGroundLayerLimit =
    "The total number of ground layers specified exceeds the maximum number allowed. If you would like to run at "
    "this number of ground layers you will have to increase the NLAY variable in  the include file \"ZOQVDST.INC\", "
    "recompile the source code and build a new DLL.";
constexpr const char* kStorageLayerLimit =
    "The total number of ground layers in the storage volume exceeds the maximum number allowed. If you would like to "
    "run at this number of ground layers you will have to increase the NSTLAY variable in the include file "
    "\"ZOQVDST.INC\", recompile the source code and build a new DLL.";
constexpr const char* kOutputPointLimit =
    "The number of specified output temperatures of the ground exceeds the maximum number allowed. If you would like "
    "to run at this number of output temperatures you will have to increase the MAXSPE variable in the include file "
    "\"ZOQVDST.INC\", recompile the source code and build a new DLL.";

// An index of 0 is passed where no single parameter is to blame.
void badParameter(zoq_int* INFO, int index) {
  const zoq_int code = -4, zero = 0, b = index;
  TYPECK(&code, INFO, &zero, &b, &zero);
}

void fatalMessage(const char* text) {
  const DstState& s = dstState();
  std::string message = text;
  // The kernel is told a fixed length, so the text is padded with blanks, or cut, to exactly that
  // many characters.
  message.resize(ZOQ_MESSAGE_LENGTH, ' ');
  const zoq_int code = -1;
  const char severity[] = "FATAL";
  // The last two arguments are the text lengths; the severity is passed without its terminating
  // null.
  MESSAGES(&code, message.data(), severity, &s.unitNumber, &s.typeNumber, ZOQ_MESSAGE_LENGTH, sizeof severity - 1);
}

// A limit passed by a count of the list: its bad-parameter report and its message.
bool limitPassed(zoq_int* INFO, int index, const char* text) {
  badParameter(INFO, index);
  fatalMessage(text);
  // The constant result lets a caller report and refuse in one return statement.
  return false;
}

// The resistance selector (parameter 11) and what follows from it; returns P, or 0 for a selector
// that names neither a resistance, a pipe arrangement nor a data file.
int readResistanceSelector(DstState& s, const double* P) {
  // Stays -1 unless the selector names a data file.
  s.DDLU = -1;
  const float selector = par(P, 11);
  if (selector >= 0.0f) {
    // One watt is 3.6 kJ/h, so a resistance of 0.03 per kJ/h becomes 0.108 per watt.
    s.RMPIPE = selector * 3.6f;
    s.RMPAR = s.RMPIPE;
    s.bore.NUPIPE = 0;
    // The sign of parameter 12 is a mode switch read later into RAMODE, so only its size counts
    // here.
    s.RAPIPE = std::fabs(par(P, 12)) * 3.6f;
    return 12;
  }
  if (selector >= -11.01f) {
    // Between -0.99 and 0 the pipe branch would compute no resistance at all and run with whatever
    // RMPIPE held.
    if (selector > -0.99f) return 0;
    BoreholeRecord& b = s.bore;
    // The 0.01 absorbs rounding before the cut to an integer: -1.995 becomes -2.005 and gives 2.
    b.NUPIPE = -static_cast<int>(selector - 0.01f);
    b.RPO = par(P, 12);
    b.RPI = par(P, 13);
    b.BHALF = par(P, 14);
    b.RLAMF = par(P, 15) / 3.6f;
    b.RLAMP = par(P, 16) / 3.6f;
    b.RLAMA = par(P, 17) / 3.6f;
    b.DGAP = par(P, 18);
    b.VFREF = par(P, 19) / 1000.0f / 3600.0f;
    b.TFREF = par(P, 20);
    // Relies on RBORE and RLAMR(1) having been read before; in layered mode RLAMG is replaced
    // later by splitStorageIntoLayers.
    b.RBX = s.RBORE;
    b.RLAMG = s.RLAMR(1);
    b.RFOUL = 0.0002f;
    b.IFLUX = 1;
    b.ISYM = 0;
    return 21;
  }
  // A selector of -12 gives DDLU = 12, and the list goes on at parameter 12 as it does for a given
  // resistance.
  s.DDLU = -static_cast<int>(selector - 0.01f);
  s.bore.NUPIPE = 0;
  return 12;
}

// p is the index of the first entry after the pipe block, 12 or 21; the offsets below are the same
// in both cases.
void readFluidInsulationAndPreheating(DstState& s, const double* P, int p) {
  const float value = par(P, p);
  // One entry carries two switches: its size turns RAFLAG on and a negative sign sets RAMODE.
  s.RAFLAG = std::fabs(value) > 0.000001f ? 1 : 0;
  s.RAMODE = value < -0.000001f ? 1 : 0;
  // Read ahead of its place in the list because CFLUID is a capacity per volume: 4.19 with a
  // density of 1000 gives 4.19e6.
  s.RHOF = par(P, p + 2);
  s.CFLUID = par(P, p + 1) * s.RHOF * 1000.0f;
  s.INSMOD = parInt(P, p + 3, 0.01f);
  s.FRINS = par(P, p + 4);
  s.DINS = par(P, p + 5);
  s.RLAMIS = par(P, p + 6) / 3.6f;
  s.SY = par(P, p + 7);
  s.TSTMAX = par(P, p + 8);
  s.TSURF = par(P, p + 9);
  s.TGRAD = par(P, p + 10);
  s.NPREH = parInt(P, p + 11, 0.01f);
  s.TPMAX = par(P, p + 12);
  s.TPMIN = par(P, p + 13);
  s.PHSTO = par(P, p + 14) * 24.0f * 3600.0f;
  s.TAIRM = par(P, p + 15);
  s.TAIRA = par(P, p + 16);
  s.PHAIR = par(P, p + 17) * 24.0f * 3600.0f;
  s.NL = parInt(P, p + 18, 0.01f);
}

// The storage height cut into storage layers along the ground layers; a layer is counted only
// where one is created, and the limit is tested before the layer is written.
bool splitStorageIntoLayers(DstState& s, zoq_int* INFO) {
  // D is the depth covered so far and S the lower edge of ground layer k. With DTOP = 5, DBOT = 30
  // and layers of 10, 15 and 1100 the storage layers become 5, 15 and 5 thick.
  float D = s.DTOP, S = 0.0f;
  int count = 0;
  for (int k = 1; k <= s.NL && D < s.DBOT; ++k) {
    S = S + s.THL(k);
    // A ground layer that ends above the storage top adds nothing.
    if (!(S > D)) continue;
    if (count == NSTLAY) return limitPassed(INFO, 0, kStorageLayerLimit);
    ++count;
    float thickness = S - D;
    if (thickness > s.DBOT - D) thickness = s.DBOT - D;
    s.RLAMR(count) = s.RLAML(k);
    s.CR(count) = s.CL(k);
    s.THLST(count) = thickness;
    D = D + thickness;
  }
  // A storage that reaches below the deepest layer (1000 m under its top) has no properties there.
  if (D < s.DBOT) {
    badParameter(INFO, 2);
    return false;
  }
  s.NSTL = count;
  float sum = 0.0f;
  for (int l = 1; l <= s.NSTL; ++l) sum += s.RLAMR(l);
  // A plain average over the layers, not weighted by their thickness.
  s.bore.RLAMG = sum / static_cast<float>(s.NSTL);
  // Leaves at least one vertical subregion for each storage layer.
  if (s.NZLOC < s.NSTL) s.NZLOC = s.NSTL;
  return true;
}

bool readPrintParameters(DstState& s, const double* P, int q, zoq_int* INFO) {
  // Kept for checkOutputPoints, which reports positions in the same list.
  s.printParameterIndex = q;
  s.IECHO = parInt(P, q, 0.5f);
  s.IPRINT = parInt(P, q + 1, 0.5f);
  // With both switches off the list ends at q + 1, so nothing further may be read.
  if (s.IECHO == 0 && s.IPRINT == 0) return true;
  s.LUPR = parInt(P, q + 2, 0.5f);
  // The four pairs alternate between IP and DT, from q + 3 to q + 10.
  for (int k = 1; k <= 4; ++k) {
    s.IP(k) = parInt(P, q + 1 + 2 * k, 0.5f);
    s.DT(k) = par(P, q + 2 + 2 * k) * 3600.0f;
  }
  s.IHLOSS = parInt(P, q + 11, 0.5f);
  s.NSPEC = parInt(P, q + 12, 0.5f);
  // Tested before the loop, which would otherwise write past the point arrays.
  if (s.NSPEC > MAXSPE) return limitPassed(INFO, q + 12, kOutputPointLimit);
  if (s.NSPEC < 0) {
    badParameter(INFO, q + 12);
    return false;
  }
  for (int k = 1; k <= s.NSPEC; ++k) {
    s.IGSPEC(k) = parInt(P, q + 13 + 3 * (k - 1), 0.5f);
    s.JGSPEC(k) = parInt(P, q + 14 + 3 * (k - 1), 0.5f);
    s.ILSPEC(k) = parInt(P, q + 15 + 3 * (k - 1), 0.5f);
  }
  return true;
}

// A value that would divide by zero, give a NaN or a mesh that never ends: its parameter index.
struct Requirement {
  int index;
  bool met;
};

// The order of the list decides which index is reported when several fail. Conditions state what
// must hold, so a comparison with a NaN counts as unmet.
int firstUnmet(std::initializer_list<Requirement> requirements) {
  for (const Requirement& r : requirements)
    if (!r.met) return r.index;
  return 0;
}

int badGeometryOrFluid(const DstState& s, const double* P, int p) {
  // Parameters 9 and 10 are tested only when they supply the properties themselves. The density
  // precedes the heat capacity because CFLUID contains it, so a zero density is blamed on its own
  // entry.
  return firstUnmet({{1, s.VSTOR > 0.0f},
                     {2, par(P, 2) > 0.0f},
                     {3, s.DTOP >= 0.0f},
                     {4, s.NBORE > 0.0f},
                     {5, s.RBORE > 0.0f},
                     {9, par(P, 9) < kLayeredStorage || s.RLAMR(1) > 0.0f},
                     {10, par(P, 9) < kLayeredStorage || s.CR(1) > 0.0f},
                     {p + 2, s.RHOF > 0.0f},
                     {p + 1, s.CFLUID > 0.0f},
                     {p + 5, s.INSMOD == 0 || s.DINS >= 0.0f},
                     {p + 6, s.INSMOD == 0 || s.RLAMIS >= 0.0f},
                     {p + 7, s.SY > 0.0f}});
}

int badPipe(const DstState& s) {
  const BoreholeRecord& b = s.bore;
  if (b.NUPIPE == 0) return 0;
  // For 11 BHALF must lie between the pipe and the borehole radius. For the others the pipe must
  // fit beside the centre: BHALF = 0.03 and RPO = 0.016 need RBORE above 0.046.
  const bool coaxial = b.NUPIPE == 11;
  return firstUnmet({{11, b.NUPIPE <= 11},
                     {13, b.RPI > 0.0f},
                     {12, b.RPO > b.RPI},
                     {14, coaxial ? b.BHALF > b.RPO && b.BHALF < s.RBORE : b.BHALF > 0.0f && b.BHALF + b.RPO < s.RBORE},
                     {15, b.RLAMF > 0.0f},
                     {16, b.RLAMP > 0.0f},
                     {18, b.DGAP >= 0.0f},
                     {17, b.DGAP == 0.0f || b.RLAMA > 0.0f},
                     {19, b.VFREF >= 0.0f}});
}

int badGroundLayer(const DstState& s, int p) {
  for (int k = 1; k <= s.NL; ++k) {
    const int index = p + 19 + 3 * (k - 1);
    // The last layer reaches 1000 m further, so a thickness of 0 is allowed there.
    const int bad = firstUnmet({{index, s.RLAML(k) > 0.0f},
                                {index + 1, s.CL(k) > 0.0f},
                                {index + 2, k == s.NL ? s.THL(k) >= 1000.0f : s.THL(k) > 0.0f}});
    if (bad != 0) return bad;
  }
  return 0;
}

}  // namespace

// The order of the clamps guarantees 1 <= NRLOC <= NSER <= MAXSER, since NRLOC is held against the
// already limited NSER.
SeriesCounts seriesCounts(const double* P) {
  int NSER = static_cast<int>(par(P, 6) + 0.5f);
  if (NSER > MAXSER) NSER = MAXSER;
  if (NSER < 1) NSER = 1;
  int NRLOC = static_cast<int>(par(P, 7) + 0.5f);
  if (NRLOC > NSER) NRLOC = NSER;
  if (NRLOC < 1) NRLOC = 1;
  return {NSER, NRLOC};
}

// Three ground layers without pipes or printing give 3 * 3 + 32 = 41 entries; printing with two
// output points gives 41 + 11 + 6 = 58. A bad count is reported but still returned, so the result
// alone does not show a failure.
int parameterCount(const double* P, zoq_int* INFO) {
  const int S = (P[10] >= -11.01 && P[10] < 0.0) ? 9 : 0;
  if (P[30 + S - 1] <= 0.0) badParameter(INFO, 0);
  int N = 3 * static_cast<int>(P[30 + S - 1] + 0.5) + 32 + S;
  // The switches and the number of points lie behind the ground layers: never read past the list.
  if (N < 2 || N > kMaxParameters) {
    badParameter(INFO, 0);
    return N;
  }
  // The last two entries counted so far are the echo and print switches; either one brings in
  // eleven more, ending with the number of points.
  if (static_cast<int>(P[N - 2] + 0.5) != 0 || static_cast<int>(P[N - 1] + 0.5) != 0) {
    N = N + 11;
    if (N > kMaxParameters) {
      badParameter(INFO, 0);
      return N;
    }
    const double points = P[N - 1];
    if (static_cast<int>(points + 0.5) < 0) badParameter(INFO, 0);
    else if (static_cast<int>(points + 0.5) > 0) N = static_cast<int>(N + 3 * points);
  }
  return N;
}

bool readParameters(const double* P, zoq_int* INFO) {
  DstState& s = dstState();
  s.unitNumber = INFO[0];
  // Only the pointer is kept, for reports such as the one in LOCPRB, so the array must outlive
  // those calls.
  s.callInfo = INFO;
  // A default for the case where readPrintParameters returns before reading the unit.
  s.LUPR = 0;
  s.VSTOR = par(P, 1);
  // Added in 8-byte reals and rounded once, unlike the other parameters.
  s.DBOT = static_cast<float>(P[1] + P[2]);
  s.DTOP = par(P, 3);
  s.NBORE = par(P, 4);
  s.RBORE = par(P, 5);
  s.NZLOC = parInt(P, 8, 0.5f);
  if (s.NZLOC < 1) s.NZLOC = 1;
  s.IZOPT = 0;
  // From kJ/h to W; in layered mode this holds the negative switch value until the split replaces
  // it.
  s.RLAMR(1) = par(P, 9) / 3.6f;
  s.CR(1) = par(P, 10) * 1000.0f;

  const int p = readResistanceSelector(s, P);
  if (p == 0) {
    badParameter(INFO, 11);
    return false;
  }
  readFluidInsulationAndPreheating(s, P, p);
  s.LULIST = ZOQMIXFUNCTIONS_mp_GETLISTINGFILELOGICALUNIT();
  // Must precede the loop below, which writes NL entries of the layer arrays.
  if (s.NL > NLAY) return limitPassed(INFO, p + 18, kGroundLayerLimit);
  if (s.NL <= 0) {
    badParameter(INFO, p + 18);
    return false;
  }
  for (int k = 1; k <= s.NL; ++k) {
    const int index = p + 19 + 3 * (k - 1);
    s.RLAML(k) = par(P, index) / 3.6f;
    s.CL(k) = par(P, index + 1) * 1000.0f;
    s.THL(k) = par(P, index + 2);
  }
  // Extends the ground below the listed layers; badGroundLayer and the split both count on it
  // being done.
  s.THL(s.NL) = s.THL(s.NL) + 1000.0f;

  // One layer over the full height is the default, which the split overwrites in layered mode.
  s.NSTL = 1;
  s.THLST(1) = s.DBOT - s.DTOP;
  if (const int bad = badGeometryOrFluid(s, P, p); bad != 0) {
    badParameter(INFO, bad);
    return false;
  }
  if (const int bad = badPipe(s); bad != 0) {
    badParameter(INFO, bad);
    return false;
  }
  if (const int bad = badGroundLayer(s, p); bad != 0) {
    badParameter(INFO, bad);
    return false;
  }
  // Comes after the checks because it relies on positive layer thicknesses and a valid storage
  // depth.
  if (par(P, 9) < kLayeredStorage && !splitStorageIntoLayers(s, INFO)) return false;
  return readPrintParameters(s, P, p + 19 + 3 * s.NL, INFO);
}

bool checkOutputPoints(zoq_int* INFO) {
  const DstState& s = dstState();
  if (s.IECHO == 0 && s.IPRINT == 0) return true;
  for (int k = 1; k <= s.NSPEC; ++k) {
    // Three entries per point, starting 13 after the echo switch, as in readPrintParameters.
    const int index = s.printParameterIndex + 13 + 3 * (k - 1);
    const int bad = firstUnmet({{index, s.IGSPEC(k) >= 1 && s.IGSPEC(k) <= s.IMAX1},
                                {index + 1, s.JGSPEC(k) >= 1 && s.JGSPEC(k) <= s.JMAX1},
                                {index + 2, s.ILSPEC(k) >= 1}});
    if (bad != 0) {
      badParameter(INFO, bad);
      return false;
    }
  }
  return true;
}

}  // namespace soilcomp::dst
