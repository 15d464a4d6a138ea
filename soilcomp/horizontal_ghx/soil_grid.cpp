#include "horizontal_ghx/soil_grid.h"

#include <algorithm>
#include <optional>
#include <span>

#include "pipes_heatpumps/node_sizing.h"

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
  return {};
}

bool gridErrorIsPadded(GridError error) {
  return error == GridError::TooManyXNodes || error == GridError::TooManyYNodes || error == GridError::TooManyZNodes;
}

double pipeCellSize(const GhxParameters& p) { return p.MULT_PIPENODE * p.DO_PIPE; }

double gridBottomDepth(const GhxParameters& p) {
  return p.DEPTH_PIPE[p.NLP - 1] + pipeCellSize(p) / 2 + p.DIST_DEEPEARTH;
}

namespace {

using NodeRoutine = NodeSizing (*)(const NodeSeries&, std::span<double>, int);

// One size list filled stretch by stretch; a failed stretch is kept so that the caller reports
// its direction's message.
template <std::size_t N>
class SizeList {
 public:
  SizeList(std::array<double, N>& sizes, const GhxParameters& p) : sizes_(sizes), p_(p) {}

  // Divides `distance` from the next free slot on; the count, or nothing when it does not fit.
  std::optional<int> stretch(NodeRoutine routine, double distance) {
    const NodeSizing result = routine({p_.SIZE_MINNODE, p_.MULT_NODE, distance}, std::span<double>(sizes_), next_);
    if (result.failed()) return std::nullopt;
    next_ += result.count;
    return result.count;
  }
  // One cell of the given size at the next slot; false when the list is full.
  bool cell(double size) {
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

std::optional<GridError> buildX(const GhxParameters& p, SoilGrid& g) {
  SizeList dx(g.DX, p);
  const auto leftFar = dx.stretch(NODE_LARGETOSMALL, p.DIST_LEFTFAR);
  if (!leftFar) return GridError::TooManyXNodes;
  g.NX_LEFTFAR = *leftFar;
  if (p.LENGTH_LEFTEXT > 0) {
    const auto leftExt = dx.stretch(NODE_SMALLTOSMALL, p.LENGTH_LEFTEXT);
    if (!leftExt) return GridError::TooManyXNodes;
    g.NX_LEFTEXT = *leftExt;
  }
  if (g.NX_LEFTFAR + p.NAX + g.NX_LEFTEXT > kMaxNx) return GridError::TooManyXNodes;
  for (int a = 1; a <= p.NAX; ++a) dx.cell(p.LENGTH_PIPE / p.NAX);
  if (p.LENGTH_RIGHTEXT > 0) {
    const auto rightExt = dx.stretch(NODE_SMALLTOSMALL, p.LENGTH_RIGHTEXT);
    if (!rightExt) return GridError::TooManyXNodes;
    g.NX_RIGHTEXT = *rightExt;
  }
  const auto rightFar = dx.stretch(NODE_SMALLTOLARGE, p.DIST_RIGHTFAR);
  if (!rightFar) return GridError::TooManyXNodes;
  g.NX_RIGHTFAR = *rightFar;
  g.NX = dx.filled();
  return std::nullopt;
}

std::optional<GridError> buildY(const GhxParameters& p, SoilGrid& g) {
  const double pipeCell = pipeCellSize(p);
  SizeList dy(g.DY, p);
  const auto backFar = dy.stretch(NODE_LARGETOSMALL, p.DIST_BACKFAR);
  if (!backFar) return GridError::TooManyYNodes;
  g.NY_BACKFAR = *backFar;
  if (p.LENGTH_BACKEXT > 0) {
    const auto backExt = dy.stretch(NODE_SMALLTOSMALL, p.LENGTH_BACKEXT);
    if (!backExt) return GridError::TooManyYNodes;
    g.NY_BACKEXT = *backExt;
  }
  // The back far field may fill every slot: the first pipe's cell must still fit.
  if (!dy.cell(pipeCell)) return GridError::TooManyYNodes;
  g.NY_SPACING = 0;
  const double between = p.SPACING_PIPE - pipeCell;
  if (between <= 0) return GridError::PipeSpacingTooSmall;
  for (int pipe = 2; pipe <= p.NPL; ++pipe) {
    const auto spacing = dy.stretch(NODE_SMALLTOSMALL, between);
    if (!spacing || !dy.cell(pipeCell)) return GridError::TooManyYNodes;
    g.NY_SPACING = *spacing;
  }
  if (p.LENGTH_FRONTEXT > 0) {
    const auto frontExt = dy.stretch(NODE_SMALLTOSMALL, p.LENGTH_FRONTEXT);
    if (!frontExt) return GridError::TooManyYNodes;
    g.NY_FRONTEXT = *frontExt;
  }
  const auto frontFar = dy.stretch(NODE_SMALLTOLARGE, p.DIST_FRONTFAR);
  if (!frontFar) return GridError::TooManyYNodes;
  g.NY_FRONTFAR = *frontFar;
  g.NY = dy.filled();
  return std::nullopt;
}

bool withinPipeRow(double depth, double pipeDepth, double pipeCell) {
  return depth >= pipeDepth - pipeCell / 2 && depth <= pipeDepth + pipeCell / 2;
}

std::optional<GridError> checkDepths(const GhxParameters& p) {
  const double pipeCell = pipeCellSize(p);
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
  g.NZ_SOIL.fill(kMaxNz);
  // A region that begins below the grid is dropped; one that reaches below it runs to the bottom.
  double groundwaterDepth = p.DEPTH_GROUNDWATER;
  double groundwaterThickness = p.THICKNESS_GROUNDWATER;
  if (groundwaterDepth > bottomDepth) groundwaterDepth = groundwaterThickness = 0;

  int L = 1, S = 1, n = 0;
  double z0 = 0;
  g.NZ_ABOVEGROUNDWATER = g.NZ_GROUNDWATER = 0;
  double pipeTop = p.DEPTH_PIPE[0] - pipeCell / 2;
  double soilBottom = p.THICKNESS_SOIL[0];
  double groundwaterTop = groundwaterThickness > 0 ? groundwaterDepth : kNever;
  double groundwaterBottom = groundwaterThickness > 0 ? groundwaterDepth + groundwaterThickness : 2 * kNever;

  auto rows = [&](NodeRoutine routine, double distance) -> std::optional<int> {
    const NodeSizing result = routine({p.SIZE_MINNODE, p.MULT_NODE, distance}, std::span<double>(g.DZ), n + 1);
    if (result.failed()) return std::nullopt;
    return result.count;
  };

  while (true) {
    const double z1 = std::min({bottomDepth, pipeTop, soilBottom, groundwaterTop, groundwaterBottom});
    if (z1 == pipeTop) {
      const auto m = rows(NODE_SMALLTOSMALL, z1 - z0);
      if (!m) return GridError::TooManyZNodes;
      n += *m + 1;
      g.NZ_PIPE[L - 1] = n;
      g.DZ[n - 1] = pipeCell;
      if (L == p.NLP) {
        pipeTop = kNever;
      } else {
        ++L;
        pipeTop = p.DEPTH_PIPE[L - 1] - pipeCell / 2;
      }
      z0 = z1 + pipeCell;
    } else if (z1 == soilBottom) {
      const auto m = rows(NODE_SMALLTOSMALL, z1 - z0);
      if (!m) return GridError::TooManyZNodes;
      n += *m;
      g.NZ_SOIL[S - 1] = n;
      if (S == p.NSL) {
        soilBottom = kNever;
      } else {
        ++S;
        soilBottom += p.THICKNESS_SOIL[S - 1];
      }
      z0 = z1;
    } else if (z1 == groundwaterTop) {
      const auto m = rows(NODE_SMALLTOSMALL, z1 - z0);
      if (!m) return GridError::TooManyZNodes;
      n += *m;
      g.NZ_ABOVEGROUNDWATER = n;
      groundwaterTop = kNever;
      z0 = z1;
    } else if (z1 == groundwaterBottom) {
      const auto m = rows(NODE_SMALLTOSMALL, z1 - z0);
      if (!m) return GridError::TooManyZNodes;
      n += *m;
      g.NZ_GROUNDWATER = n - g.NZ_ABOVEGROUNDWATER;
      groundwaterBottom = kNever;
      z0 = z1;
    } else if (z1 == bottomDepth) {
      const auto m = rows(NODE_SMALLTOLARGE, z1 - z0);
      if (!m) return GridError::TooManyZNodes;
      g.NZ = n + *m;
      g.NZ_SOIL[S - 1] = g.NZ;
      if (g.NZ_ABOVEGROUNDWATER > 0 && g.NZ_GROUNDWATER == 0) g.NZ_GROUNDWATER = g.NZ - g.NZ_ABOVEGROUNDWATER;
      return std::nullopt;
    } else {
      return GridError::NoDepthEvent;
    }
  }
}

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
