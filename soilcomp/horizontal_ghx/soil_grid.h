// The three-dimensional node grid of the soil block: node sizes along x (the pipe axis), y (across
// the pipes) and z (down from the surface), the cell counts of every stretch, and the rows of the
// pipe layers, soil layers and the groundwater region.
//
// Sizes and rows count from 1 in the model; cell n is held at [n - 1].
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "horizontal_ghx/ghx_limits.h"
#include "horizontal_ghx/parameters.h"

namespace soilcomp::ghx {

// The counts kept at store indices 1 to 15 (index 16 repeats NZ).
struct GridCounts {
  int NX = 0;
  int NY = 0;
  int NZ = 0;
  int NX_LEFTFAR = 0;
  int NX_LEFTEXT = 0;
  int NX_RIGHTEXT = 0;
  int NX_RIGHTFAR = 0;
  int NY_BACKFAR = 0;
  int NY_BACKEXT = 0;
  int NY_SPACING = 0;
  int NY_FRONTEXT = 0;
  int NY_FRONTFAR = 0;
  int NZ_ABOVEGROUNDWATER = 0;
  int NZ_GROUNDWATER = 0;
  int NZ_PERIMINSUL = 0;
  friend bool operator==(const GridCounts&, const GridCounts&) = default;
};

struct SoilGrid : GridCounts {
  std::array<int, kMaxPipeLayers> NZ_PIPE{};  // row of pipe layer L
  std::array<int, kMaxSoilLayers> NZ_SOIL{};  // last row of soil layer S; 75 for layers below the grid
  std::array<double, kMaxNx> DX{};
  std::array<double, kMaxNy> DY{};
  std::array<double, kMaxNz> DZ{};
  friend bool operator==(const SoilGrid&, const SoilGrid&) = default;
};

// Why a grid could not be built; each has its message.
enum class GridError {
  TooManyXNodes,
  TooManyYNodes,
  PipeSpacingTooSmall,
  FirstPipeTooShallow,
  SoilLayersTooShallow,
  SoilBoundaryAtPipeLayer,
  GroundwaterTopAtPipeLayer,
  GroundwaterBottomAtPipeLayer,
  TooManyZNodes,
  NoDepthEvent,
};

std::string_view gridErrorMessage(GridError error);
// The node-count messages go to the kernel blank-padded to the full message length, the others
// with their own lengths.
bool gridErrorIsPadded(GridError error);

using GridResult = std::variant<SoilGrid, GridError>;

// The grid of a unit's parameters (counts within their limits), or the first geometric fault.
GridResult buildSoilGrid(const GhxParameters& parameters);

// The width and height of a cell that holds a pipe: MULT_PIPENODE * DO_PIPE.
double pipeCellSize(const GhxParameters& parameters);
// Depth of the bottom of the grid: DEPTH_PIPE(NLP) + SIZE_PIPECELL / 2 + DIST_DEEPEARTH.
double gridBottomDepth(const GhxParameters& parameters);

}  // namespace soilcomp::ghx
