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

// What the cell faces in a model were built for, with what the same grid and pipe layout decide of
// the pipe cells: the fluid node in each and its pipe layer. Kept while the key stays the same.
struct CellFacesCache {
  CellFacesKey key;
  std::vector<int> fluid_node_of_cell;  // per cell: the fluid node in its pipe, or -1
  std::vector<int> layer_of_cell;       // per cell: the pipe layer (from 0) of a pipe cell
  std::vector<double> ua_radial_of_cell;  // per cell: its pipe's radial conductance in the call being set up
};

// `faces_of` holds what the cell faces in `model` were built for; it is renewed when they are rebuilt.
void prepareCallModel(const CallSetup& setup, CallModel& model, std::optional<CellFacesCache>& faces_of);

// The soil layer (from 0) that holds every row, following the rows down from the surface.
std::vector<int> rowLayers(const GhxParameters& parameters, const SoilGrid& grid);

}  // namespace soilcomp::ghx
