// Everything one ordinary call holds fixed, set up from the unit's parameters, grid, flags, inputs
// and start-of-step state before the first pass of its internal iterations.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "horizontal_ghx/inputs_restore.h"
#include "horizontal_ghx/internal_iterations.h"
#include "horizontal_ghx/pipe_circuits.h"

namespace soilcomp::ghx {

// The undisturbed ground of the day that the call needs.
struct UndisturbedGround {
  double t_surface = 0;               // at the surface
  double t_deep_earth = 0;            // at the grid's bottom
  std::vector<double> column;         // at the centre of every row, with its row's layer
};

struct CallSetup {
  const GhxParameters& parameters;
  const CircuitPlan& circuits;
  const SoilGrid& grid;
  const CellFlags& flags;
  const PipeQuantities& pipes;
  const GhxInputs& inputs;
  const UndisturbedGround& undisturbed;
  std::span<const double> t_start_soil;
  double dt;
};

// What the capacities and face conductances of the cells depend on: while it stays the same from
// one call to the next (the same unit, or units of the same grid and soil), they are kept.
struct CellFacesKey {
  SoilGrid grid;
  FaceConstants faces;
  int NPL = 0, NLP = 0, NAX = 0, NSL = 0;
  std::array<double, kMaxSoilLayers> K_SOIL{}, RHO_SOIL{}, CP_SOIL{};
  friend bool operator==(const CellFacesKey&, const CellFacesKey&) = default;
};

// `faces_of` names what the cell faces in `model` were built for; it is updated when they are rebuilt.
void prepareCallModel(const CallSetup& setup, CallModel& model, std::optional<CellFacesKey>& faces_of);

// The soil layer (from 0) that holds every row, following the rows down from the surface.
std::vector<int> rowLayers(const GhxParameters& parameters, const SoilGrid& grid);

}  // namespace soilcomp::ghx
