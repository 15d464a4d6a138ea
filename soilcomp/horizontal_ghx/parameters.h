// The parameter list of the horizontal ground heat exchanger: its layout, the value each entry
// names, and the start-time checks with their exact messages.
//
// The members carry the model's own names. Arrays hold layer, soil layer or pipe n at [n - 1].
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "horizontal_ghx/ghx_limits.h"

namespace soilcomp::ghx {

// Entries 1 to 4, rounded, and the pipe total that follows from them. They fix the layout of the
// rest of the list.
struct ParameterCounts {
  int NPL = 0;  // pipes in each pipe layer
  int NLP = 0;  // pipe layers
  int NSL = 0;  // soil layers
  int NAX = 0;  // fluid nodes along each pipe
  int NPT = 0;  // NLP * NPL, held at the 32-bit ends
};

struct GhxParameters : ParameterCounts {
  double LENGTH_PIPE = 0;
  double DI_PIPE = 0;
  double DO_PIPE = 0;
  double K_PIPE = 0;
  double R_CONTACT = 0;
  double SPACING_PIPE = 0;
  std::array<double, kMaxPipeLayers> DEPTH_PIPE{};

  double LENGTH_LEFTEXT = 0;
  double LENGTH_RIGHTEXT = 0;
  double LENGTH_FRONTEXT = 0;
  double LENGTH_BACKEXT = 0;
  double R_SURFINSUL = 0;
  double DEPTH_PERIMINSUL = 0;
  double R_PERIMINSUL = 0;
  double DEPTH_GROUNDWATER = 0;  // 0 whenever THICKNESS_GROUNDWATER <= 0
  double THICKNESS_GROUNDWATER = 0;
  double DIST_LEFTFAR = 0;
  double DIST_RIGHTFAR = 0;
  double DIST_FRONTFAR = 0;
  double DIST_BACKFAR = 0;
  double DIST_DEEPEARTH = 0;
  int MODE_LEFT = 0;
  int MODE_RIGHT = 0;
  int MODE_FRONT = 0;
  int MODE_BACK = 0;
  int MODE_BOTTOM = 0;
  double TINIT_FLUID = 0;
  double CP_FLUID = 0;
  double RHO_FLUID = 0;
  double K_FLUID = 0;
  double MU_FLUID = 0;
  std::array<double, kMaxSoilLayers> K_SOIL{};
  std::array<double, kMaxSoilLayers> RHO_SOIL{};
  std::array<double, kMaxSoilLayers> CP_SOIL{};
  std::array<double, kMaxSoilLayers> THICKNESS_SOIL{};

  double TMEAN_SURF = 0;
  double TAMP_SURF = 0;
  double DAY_MINSURF = 0;
  double SIZE_MINNODE = 0;
  double MULT_NODE = 0;
  double FACTOR_PIPELENGTH = 0;
  double MULT_PIPENODE = 0;
  int MODE_SURFPIPE = 0;
  int MODE_SURFSOIL = 0;
  int LU_OUT = 0;
  double TOL_CONV = 0;
  double EMIS_SOIL = 0;
  double ABS_SOIL = 0;
  double EMIS_SOILPIPE = 0;
  double ABS_SOILPIPE = 0;

  std::array<int, kMaxPipes> INLET{};       // the pipe whose outlet feeds pipe p; 0: the model's inlet
  std::array<int, kMaxPipes> IDIRECTION{};  // 1: axial node 1 to NAX, 2: NAX to 1
};

// A bad parameter: its index in the list and the sentence reported with it.
struct ParameterFault {
  int index;
  const char* message;
  friend bool operator==(const ParameterFault&, const ParameterFault&);
};

// Gives the deck value of parameter `index` (counted from 1).
using ParameterSource = std::function<double(int index)>;

// Length of the list: 49 + 4 NSL + NLP + 2 NPT, from the counts as read (held at the 32-bit ends).
int parameterCount(const ParameterCounts& counts);
// The index base B = NLP + 4 NSL of the entries after the soil layers.
int indexBase(const ParameterCounts& counts);
// Index of LU_OUT, B + 44.
int outputUnitIndex(const ParameterCounts& counts);

// Entries 1 to 4, rounded, with NPT.
ParameterCounts readCounts(const ParameterSource& source);
// Entries 1 to 3 only, with NPT, as the first call takes them; NAX stays 0.
ParameterCounts readFirstCallCounts(const ParameterSource& source);

// The checks of the first call, in its own order (pipes per layer, pipe layers, soil layers, then
// the pipe total); the axial node count is not looked at there.
std::vector<ParameterFault> firstCallFaults(const ParameterCounts& counts);

// The three check groups of the start time. Each group reads only its own entries, so that a fault
// in an earlier group leaves the later entries unread.
std::vector<ParameterFault> countFaults(const ParameterCounts& counts);
// Entries 5 to B + 49 into `parameters`, whose counts must be set.
void readMainEntries(const ParameterSource& source, GhxParameters& parameters);
std::vector<ParameterFault> mainEntryFaults(const GhxParameters& parameters);
// INLET and IDIRECTION of every pipe.
void readPipeEntries(const ParameterSource& source, GhxParameters& parameters);
std::vector<ParameterFault> pipeEntryFaults(const GhxParameters& parameters);

// Whether LU_OUT passed its check, so that the output file is to be opened.
bool outputUnitAccepted(int LU_OUT);

// The whole list without checks, as the re-read call takes it.
GhxParameters readAllParameters(const ParameterSource& source);

}  // namespace soilcomp::ghx
