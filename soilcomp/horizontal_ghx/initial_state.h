// The unit's state at the start time: the grid and every temperature of the store, with the soil
// and the deep-earth column at the undisturbed ground temperature of the start day, and the
// outputs of the start time.
#pragma once

#include <array>
#include <vector>

#include "horizontal_ghx/ground_temperature.h"
#include "horizontal_ghx/parameters.h"
#include "horizontal_ghx/soil_grid.h"
#include "horizontal_ghx/stored_state.h"

namespace soilcomp::ghx {

SurfaceClimate surfaceClimate(const GhxParameters& parameters);

// The undisturbed temperature at the centre depth of every row k = 1..NZ ([k - 1]), each row in
// the diffusivity of its soil layer.
std::vector<double> undisturbedRowTemperatures(const GhxParameters& parameters, const SoilGrid& grid, double day);

// The whole store in its start-time order: grid, soil (k, j, i), fluid (p, a), column (k), each
// temperature into its initial and its final block.
void writeInitialState(const GhxParameters& parameters, const SoilGrid& grid, double TIME, Store& store);

// Outputs 1 to 25 at the start time: the initial fluid temperature, the undisturbed surface
// temperature for the three surface temperatures (15 to 17), 0 for the rest.
std::array<double, kOutputCount> initialOutputs(const GhxParameters& parameters, double TIME);

}  // namespace soilcomp::ghx
