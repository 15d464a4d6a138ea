// The start of every ordinary call: the 14 inputs with their checks, the unit's state taken back from
// its store, and the pipe quantities that hold for the whole call.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/soil_grid.h"
#include "horizontal_ghx/stored_state.h"

namespace soilcomp::ghx {

struct GhxInputs {
  double T_INLET = 0;
  double FLOW_INLET = 0;
  double TAIR_ZONE = 0;
  double H_ZONE = 0;
  double TRAD_ZONE = 0;
  double SW_ZONE = 0;
  double TSURF_ZONE = 0;
  double TAIR_AMB = 0;
  double H_AMB = 0;
  double TSKY = 0;
  double SOLAR_AMB = 0;
  double TSURF_AMB = 0;
  double VEL_GWAXIAL = 0;
  double VEL_GWTRANS = 0;
};

// Gives input `index` (from 1) of the unit called.
using InputSource = std::function<double(int index)>;
GhxInputs readInputs(const InputSource& source);

struct InputFault {
  int index;
  const char* message;
  // Equal messages, not equal addresses: one text can stand at several addresses.
  friend bool operator==(const InputFault& a, const InputFault& b) {
    return a.index == b.index && std::string_view(a.message) == std::string_view(b.message);
  }
};

// Every failed check, in the order of the inputs; `FLOW_CIRCUIT` is the flow of one circuit.
std::vector<InputFault> inputFaults(const GhxInputs& inputs, double FLOW_CIRCUIT);

// What the pipes give the whole call.
struct PipeQuantities {
  double FLOW_CIRCUIT = 0;
  double RE_FLUID = 0;
  double PR_FLUID = 0;
  double NU_FLUID = 0;
  double H_FLUID = 0;
  double AREA_NODE = 0;
  double R_CONV = 0;
  double R_WALL = 0;
  double V_PIPECELL = 0;
  double D_EQ = 0;
  double R_OUT = 0;
  double R_EQ = 0;
  double R_MID = 0;
  std::array<double, kMaxPipeLayers> UA_RADIAL{};  // pipe layer L at [L - 1]
  double MASS_NODE = 0;
};

PipeQuantities pipeQuantities(const GhxParameters& parameters, const SoilGrid& grid, double FLOW_CIRCUIT);

// The temperatures at the start of the time step: the store's initial blocks.
using StartOfStep = StoredTemperatures;
StartOfStep readStartOfStep(const StoreLayout& layout, const Store& store);

}  // namespace soilcomp::ghx
