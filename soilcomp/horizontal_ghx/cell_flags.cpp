#include "horizontal_ghx/cell_flags.h"

#include <algorithm>

namespace soilcomp::ghx {

void CellFlags::reset(int NX, int NY, int NZ) {
  nx_ = NX;
  ny_ = NY;
  bits_.assign(static_cast<std::size_t>(NX + 2) * (NY + 2) * (NZ + 2), 0);
}

void markCells(const ParameterCounts& counts, const SoilGrid& g, CellFlags& flags) {
  flags.reset(g.NX, g.NY, g.NZ);
  const int pipeLayers = std::clamp(counts.NLP, 0, kMaxPipeLayers);
  for (int a = 1; a <= counts.NAX; ++a) {
    for (int L = 1; L <= pipeLayers; ++L) {
      for (int p = 1; p <= counts.NPL; ++p) flags.mark(axialCell(g, a), pipeColumn(g, p), g.NZ_PIPE[L - 1], CellFlags::kPipe);
    }
  }

  // Four walls round the region above the pipes. The back and left walls lie on the border of
  // their far fields, the front and right walls one cell inside theirs.
  const int firstI = g.NX_LEFTFAR + 1, lastI = g.NX - g.NX_RIGHTFAR;
  const int firstJ = g.NY_BACKFAR + 1, lastJ = g.NY - g.NY_FRONTFAR;
  for (int k = 1; k <= g.NZ_PERIMINSUL; ++k) {
    for (int i = firstI; i <= lastI; ++i) {
      flags.mark(i, g.NY_BACKFAR, k, CellFlags::kFrontInsul);
      flags.mark(i, lastJ - 1, k, CellFlags::kFrontInsul);
      flags.mark(i, firstJ, k, CellFlags::kBackInsul);
      flags.mark(i, lastJ, k, CellFlags::kBackInsul);
    }
    for (int j = firstJ; j <= lastJ; ++j) {
      flags.mark(g.NX_LEFTFAR, j, k, CellFlags::kRightInsul);
      flags.mark(lastI - 1, j, k, CellFlags::kRightInsul);
      flags.mark(firstI, j, k, CellFlags::kLeftInsul);
      flags.mark(lastI, j, k, CellFlags::kLeftInsul);
    }
  }
}

}  // namespace soilcomp::ghx
