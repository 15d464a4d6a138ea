/*
 * Lays out the node sizes of the soil block along x, y and z and returns either a finished
 * SoilGrid or the first GridError met. buildSoilGrid drives the steps in a fixed order: x, then y,
 * then the depth checks, then the rows along z, and last the insulation rows, which need the
 * finished DZ. The three builders append through a SizeList, which writes straight into the grid's
 * arrays and keeps the next free slot. Cell sizes and bottom depth come from two small functions
 * shared by the checks and the builders, so both work with the same numbers.
 */
#include "horizontal_ghx/soil_grid.h"

#include <algorithm>
#include <optional>
#include <span>

#include "pipes_heatpumps/common/node_sizing.h"

namespace soilcomp::ghx {

std::string_view gridErrorMessage(GridError error) {
  switch (error) {
    case GridError::TooManyXNodes:
      return "The maximum number of nodes in the x-direction has been exceeded.  Either reduce the number of nodes in "
             "the axial direction, increase the minimum node size, or increase the limit on the number of nodes "
             "within the source code.";
    case GridError::TooManyYNodes:
      return "The maximum number of nodes in the y-direction has been exceeded.  Either reduce the number of nodes in "
             "the axial direction, increase the minimum node size, or increase the limit on the number of nodes "
             "within the source code.";
    case GridError::PipeSpacingTooSmall:
      return "The distance betwen pipes in the horizontal direction is not sufficient to cover the distnce betwen the "
             "pipes when the radial node factor is applied.";
    case GridError::FirstPipeTooShallow:
      return "The depth of the first pipe layer is not sufficient given the size of the radial factor parameters and "
             "the diameter of the pipe.";
    case GridError::SoilLayersTooShallow:
      return "The total depth of the soil layers is not sufficient to cover the depth of the system.";
    case GridError::SoilBoundaryAtPipeLayer:
      return "One or more of the soil layer boundaries conflict with the location of a buried pipe layer.";
    case GridError::GroundwaterTopAtPipeLayer:
      return "The top of the wash region conflicts with the location of a buried pipe layer.";
    case GridError::GroundwaterBottomAtPipeLayer:
      return "The bottom of the wash region conflicts with the location of a buried pipe layer.";
    case GridError::TooManyZNodes:
      return "The maximum number of nodes in the z-direction has been exceeded.  Either reduce the number of nodes in "
             "the axial direction, increase the minimum node size, or increase the limit on the number of nodes "
             "within the source code.";
    case GridError::NoDepthEvent:
      return "An error occurred while noding in the depth direction.";
  }
  // Reached only for a value that no case names; the result is then an empty view.
  return {};
}

bool gridErrorIsPadded(GridError error) {
  return error == GridError::TooManyXNodes || error == GridError::TooManyYNodes || error == GridError::TooManyZNodes;
}

double pipeCellSize(const GhxParameters& p) { return p.MULT_PIPENODE * p.DO_PIPE; }

// Takes the last pipe layer as the deepest one and needs NLP of at least 1. With that layer at
// 2.0, a pipe cell of 0.5 and DIST_DEEPEARTH 5.0 the bottom lies at 2.0 + 0.25 + 5.0 = 7.25.
double gridBottomDepth(const GhxParameters& p) {
  return p.DEPTH_PIPE[p.NLP - 1] + pipeCellSize(p) / 2 + p.DIST_DEEPEARTH;
}

namespace {

using NodeRoutine = NodeSizing (*)(const NodeSeries&, std::span<double>, int);

// One size list, filled stretch by stretch and cell by cell from slot 1 on.
template <std::size_t N>
class SizeList {
 public:
  // Holds references only, so the size array and the parameters must outlive the list.
  SizeList(std::array<double, N>& sizes, const GhxParameters& p) : sizes_(sizes), p_(p) {}

  // Divides `distance` from the next free slot on into `count` sizes; false when they do not fit.
  bool stretch(NodeRoutine routine, double distance, int& count) {
    // The routine is given the 1-based slot to start from. On failure neither next_ nor `count`
    // changes; on success `count` is overwritten, not added to, so a caller that reuses one
    // variable keeps the last stretch's count.
    const NodeSizing result = routine({p_.SIZE_MINNODE, p_.MULT_NODE, distance}, std::span<double>(sizes_), next_);
    if (result.failed()) return false;
    next_ += result.count;
    count = result.count;
    return true;
  }
  // One cell of the given size at the next slot; false when the list is full.
  bool cell(double size) {
    // next_ is 1-based, so the list is full once it stands at N + 1.
    if (next_ > static_cast<int>(N)) return false;
    sizes_[next_ - 1] = size;
    ++next_;
    return true;
  }
  int filled() const { return next_ - 1; }

 private:
  std::array<double, N>& sizes_;
  const GhxParameters& p_;
  int next_ = 1;
};

// Appends from left to right: far field, extension, the NAX pipe cells, extension, far field. An
// extension of length 0 is skipped and its count stays 0.
std::optional<GridError> buildX(const GhxParameters& p, SoilGrid& g) {
  constexpr GridError kFull = GridError::TooManyXNodes;
  SizeList dx(g.DX, p);
  if (!dx.stretch(NODE_LARGETOSMALL, p.DIST_LEFTFAR, g.NX_LEFTFAR)) return kFull;
  if (p.LENGTH_LEFTEXT > 0 && !dx.stretch(NODE_SMALLTOSMALL, p.LENGTH_LEFTEXT, g.NX_LEFTEXT)) return kFull;
  // Makes sure all the axial cells fit, which is why the loop below can ignore the result of
  // cell().
  if (g.NX_LEFTFAR + p.NAX + g.NX_LEFTEXT > kMaxNx) return kFull;
  // Equal cells along the pipe: a length of 30 with NAX = 10 gives ten cells of 3.
  for (int a = 1; a <= p.NAX; ++a) dx.cell(p.LENGTH_PIPE / p.NAX);
  if (p.LENGTH_RIGHTEXT > 0 && !dx.stretch(NODE_SMALLTOSMALL, p.LENGTH_RIGHTEXT, g.NX_RIGHTEXT)) return kFull;
  if (!dx.stretch(NODE_SMALLTOLARGE, p.DIST_RIGHTFAR, g.NX_RIGHTFAR)) return kFull;
  g.NX = dx.filled();
  return std::nullopt;
}

// Appends from the back to the front, with one cell for each of the NPL pipes and a noded gap
// between neighbours. Pipe 1 is therefore the one nearest the back far field.
std::optional<GridError> buildY(const GhxParameters& p, SoilGrid& g) {
  constexpr GridError kFull = GridError::TooManyYNodes;
  const double pipeCell = pipeCellSize(p);
  SizeList dy(g.DY, p);
  if (!dy.stretch(NODE_LARGETOSMALL, p.DIST_BACKFAR, g.NY_BACKFAR)) return kFull;
  if (p.LENGTH_BACKEXT > 0 && !dy.stretch(NODE_SMALLTOSMALL, p.LENGTH_BACKEXT, g.NY_BACKEXT)) return kFull;
  // The back far field may fill every slot: the first pipe's cell must still fit.
  if (!dy.cell(pipeCell)) return kFull;
  g.NY_SPACING = 0;
  // The soil left between two neighbouring pipe cells: a spacing of 1.5 with a cell of 0.5 leaves
  // 1.0. It must be positive even when NPL is 1 and no gap gets noded.
  const double between = p.SPACING_PIPE - pipeCell;
  if (between <= 0) return GridError::PipeSpacingTooSmall;
  for (int pipe = 2; pipe <= p.NPL; ++pipe) {
    // Each gap has the same width, so the count of the last one stands for them all; with a single
    // pipe NY_SPACING stays 0.
    if (!dy.stretch(NODE_SMALLTOSMALL, between, g.NY_SPACING) || !dy.cell(pipeCell)) return kFull;
  }
  if (p.LENGTH_FRONTEXT > 0 && !dy.stretch(NODE_SMALLTOSMALL, p.LENGTH_FRONTEXT, g.NY_FRONTEXT)) return kFull;
  if (!dy.stretch(NODE_SMALLTOLARGE, p.DIST_FRONTFAR, g.NY_FRONTFAR)) return kFull;
  g.NY = dy.filled();
  return std::nullopt;
}

bool withinPipeRow(double depth, double pipeDepth, double pipeCell) {
  return depth >= pipeDepth - pipeCell / 2 && depth <= pipeDepth + pipeCell / 2;
}

// Rules out the layouts that buildZ cannot node, since a pipe row is one undivided cell and no
// soil or groundwater boundary may cut it. The order of the tests decides which message a layout
// with several faults gets.
std::optional<GridError> checkDepths(const GhxParameters& p) {
  const double pipeCell = pipeCellSize(p);
  // The top of the first pipe cell must lie below the surface. This also keeps depth 0, the top of
  // soil layer 1 and of an absent groundwater region, out of that row in the tests that follow.
  if (pipeCell / 2 >= p.DEPTH_PIPE[0]) return GridError::FirstPipeTooShallow;
  double soilDepth = 0;
  for (int S = 1; S <= p.NSL; ++S) soilDepth += p.THICKNESS_SOIL[S - 1];
  if (soilDepth < gridBottomDepth(p)) return GridError::SoilLayersTooShallow;
  for (int L = 1; L <= p.NLP; ++L) {
    double top = 0;
    for (int S = 1; S <= p.NSL; ++S) {
      const double bottom = top + p.THICKNESS_SOIL[S - 1];
      const double pipeDepth = p.DEPTH_PIPE[L - 1];
      if (withinPipeRow(top, pipeDepth, pipeCell) || withinPipeRow(bottom, pipeDepth, pipeCell)) {
        return GridError::SoilBoundaryAtPipeLayer;
      }
      top = bottom;
    }
  }
  for (int L = 1; L <= p.NLP; ++L) {
    const double pipeDepth = p.DEPTH_PIPE[L - 1];
    if (withinPipeRow(p.DEPTH_GROUNDWATER, pipeDepth, pipeCell)) return GridError::GroundwaterTopAtPipeLayer;
    if (withinPipeRow(p.DEPTH_GROUNDWATER + p.THICKNESS_GROUNDWATER, pipeDepth, pipeCell)) {
      return GridError::GroundwaterBottomAtPipeLayer;
    }
  }
  return std::nullopt;
}

// The rows from the surface down, stretch by stretch between the next depths at which something
// begins or ends, the nearest first.
std::optional<GridError> buildZ(const GhxParameters& p, SoilGrid& g) {
  constexpr double kNever = 1e20;
  const double pipeCell = pipeCellSize(p);
  const double bottomDepth = gridBottomDepth(p);
  g.NZ_PIPE.fill(0);
  // Layers that the walk never reaches keep this value; readGrid in stored_state.cpp fills in the
  // same one.
  g.NZ_SOIL.fill(kMaxNz);
  // A region that begins below the grid is dropped; one that reaches below it runs to the bottom.
  double groundwaterDepth = p.DEPTH_GROUNDWATER;
  double groundwaterThickness = p.THICKNESS_GROUNDWATER;
  if (groundwaterDepth > bottomDepth) groundwaterDepth = groundwaterThickness = 0;

  constexpr GridError kFull = GridError::TooManyZNodes;
  SizeList dz(g.DZ, p);
  // L and S are the pipe and soil layer whose event comes next. `rows` only receives the count
  // that stretch() hands back; the row numbers are taken from dz.filled().
  int L = 1, S = 1, rows = 0;
  double z0 = 0;
  g.NZ_ABOVEGROUNDWATER = g.NZ_GROUNDWATER = 0;
  double pipeTop = p.DEPTH_PIPE[0] - pipeCell / 2;
  double soilBottom = p.THICKNESS_SOIL[0];
  // kNever parks an event beyond every real depth, so the minimum below does not pick it.
  double groundwaterTop = groundwaterThickness > 0 ? groundwaterDepth : kNever;
  double groundwaterBottom = groundwaterThickness > 0 ? groundwaterDepth + groundwaterThickness : 2 * kNever;

  while (true) {
    // z1 is a copy of one of the five depths, so the exact comparisons below are sound. When two
    // events share a depth, the earlier branch takes it and the other follows on the next pass
    // with a distance of 0.
    const double z1 = std::min({bottomDepth, pipeTop, soilBottom, groundwaterTop, groundwaterBottom});
    if (z1 == pipeTop) {
      if (!dz.stretch(NODE_SMALLTOSMALL, z1 - z0, rows) || !dz.cell(pipeCell)) return kFull;
      // Taken after the pipe cell was added, so this is the row of the pipe itself.
      g.NZ_PIPE[L - 1] = dz.filled();
      if (L == p.NLP) {
        pipeTop = kNever;
      } else {
        ++L;
        pipeTop = p.DEPTH_PIPE[L - 1] - pipeCell / 2;
      }
      // The pipe cell is already placed, so the next stretch starts at its lower edge: a top at
      // 1.75 with a cell of 0.5 resumes at 2.25.
      z0 = z1 + pipeCell;
    } else if (z1 == soilBottom) {
      if (!dz.stretch(NODE_SMALLTOSMALL, z1 - z0, rows)) return kFull;
      g.NZ_SOIL[S - 1] = dz.filled();
      if (S == p.NSL) {
        soilBottom = kNever;
      } else {
        ++S;
        // Thicknesses add up to depths: layers of 1.0 and 2.5 end at 1.0 and 3.5.
        soilBottom += p.THICKNESS_SOIL[S - 1];
      }
      z0 = z1;
    } else if (z1 == groundwaterTop) {
      if (!dz.stretch(NODE_SMALLTOSMALL, z1 - z0, rows)) return kFull;
      g.NZ_ABOVEGROUNDWATER = dz.filled();
      groundwaterTop = kNever;
      z0 = z1;
    } else if (z1 == groundwaterBottom) {
      if (!dz.stretch(NODE_SMALLTOSMALL, z1 - z0, rows)) return kFull;
      g.NZ_GROUNDWATER = dz.filled() - g.NZ_ABOVEGROUNDWATER;
      groundwaterBottom = kNever;
      z0 = z1;
    } else if (z1 == bottomDepth) {
      if (!dz.stretch(NODE_SMALLTOLARGE, z1 - z0, rows)) return kFull;
      g.NZ = dz.filled();
      // The layer in which the grid ends is cut off at the last row.
      g.NZ_SOIL[S - 1] = g.NZ;
      // The region's top was passed but not its bottom, so it takes the remaining rows: 12 rows
      // above it in a grid of 30 leave 18.
      if (g.NZ_ABOVEGROUNDWATER > 0 && g.NZ_GROUNDWATER == 0) g.NZ_GROUNDWATER = g.NZ - g.NZ_ABOVEGROUNDWATER;
      return std::nullopt;
    } else {
      // Only a depth that is not a number gets here, because it compares equal to nothing.
      return GridError::NoDepthEvent;
    }
  }
}

// Counts rows down to the first whose lower edge comes within half a minimum node of the
// insulation depth. For a depth of 0.5 and SIZE_MINNODE 0.1 the threshold is 0.45, so lower edges
// at 0.1, 0.3 and 0.46 give 3. Insulation deeper than the grid covers all NZ rows.
int perimeterInsulationRows(const GhxParameters& p, const SoilGrid& g) {
  if (p.DEPTH_PERIMINSUL <= 0) return 0;
  double depth = 0;
  for (int k = 1; k <= g.NZ; ++k) {
    depth += g.DZ[k - 1];
    if (depth >= p.DEPTH_PERIMINSUL - p.SIZE_MINNODE / 2) return k;
  }
  return g.NZ;
}

}  // namespace

// A partly filled grid is never handed out: on an error only the GridError is returned.
GridResult buildSoilGrid(const GhxParameters& p) {
  SoilGrid g;
  if (auto error = buildX(p, g)) return *error;
  if (auto error = buildY(p, g)) return *error;
  if (auto error = checkDepths(p)) return *error;
  if (auto error = buildZ(p, g)) return *error;
  g.NZ_PERIMINSUL = perimeterInsulationRows(p, g);
  return g;
}

}  // namespace soilcomp::ghx
