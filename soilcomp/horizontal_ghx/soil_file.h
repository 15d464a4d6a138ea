// The soil temperature file that a unit writes at the last call: the grid's counts and node sizes,
// then per vertical layer the final temperature of every cell, the front row (j = NY) first.
#pragma once

#include <string>
#include <vector>

#include "horizontal_ghx/soil_grid.h"

namespace soilcomp::ghx {

// Every record of the file, 4 + NZ (1 + NY) lines. `finalSoil` holds cell (i, j, k) at
// (k-1) NX NY + (j-1) NX + (i-1).
std::vector<std::string> soilFileLines(const SoilGrid& grid, const std::vector<double>& finalSoil);

// Appends the lines to logical unit lu, open for writing, and flushes it. False at the first line
// that cannot be written; the lines before it stay written.
bool writeSoilFile(int lu, const std::vector<std::string>& lines);

}  // namespace soilcomp::ghx
