// Everything one ordinary call holds fixed, set up from the unit's parameters, grid, flags, inputs
// and start-of-step state before the first pass of its internal iterations.
#pragma once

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

void prepareCallModel(const CallSetup& setup, CallModel& model);

// The soil layer (from 0) that holds every row, following the rows down from the surface.
std::vector<int> rowLayers(const GhxParameters& parameters, const SoilGrid& grid);

}  // namespace soilcomp::ghx
