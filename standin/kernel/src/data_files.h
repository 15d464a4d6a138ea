// Data files that the kernel reads and interpolates for components (INTERPOLATEDATA, DYNAMICDATA).
//
// Format: plain numbers separated by blanks, tabs, commas or line ends; "!" starts a comment that runs
// to the end of the line. First the values of each independent variable in turn (strictly
// increasing), then, for every grid point with the first variable outermost, the dependent values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zoq::kernel {

struct GridData {
  std::vector<std::vector<double>> axes;  // one strictly increasing list per independent variable
  int dependents = 0;                     // dependent values per grid point
  std::vector<double> values;             // grid points in order, first variable outermost
};

// Parses the text of a grid file; on failure returns false and a message naming `fileLabel`.
bool parseGrid(const std::string& text, const std::vector<int>& counts, int dependents,
               const std::string& fileLabel, GridData& grid, std::string& error);

// The grid of a file, read once and then kept (per file and shape). Null with a message on failure.
const GridData* loadGrid(const std::filesystem::path& file, const std::vector<int>& counts, int dependents,
                         std::string& error);
void clearDataFileCache();

// Multilinear interpolation at x (one value per axis), clamped to the grid's edges.
void interpolate(const GridData& grid, const double* x, double* y);

}  // namespace zoq::kernel
