/*
 * Derives the radial grid and the soil diffusivity from the parameters, and moves temperatures
 * between the workspace and the stored values. A call restores the start block before iterating
 * and saves only the end block, so a step can be repeated from the same start until
 * copyEndOntoStart advances it.
 */
#include "pipes_heatpumps/buried_pipe_pair/pair_geometry.h"

#include <algorithm>

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::buried_pipe_pair {

using frame::setStored;
using frame::stored;

Geometry geometryFrom(const Parameters& p) {
  const Counts& c = p.counts;
  Geometry g;
  g.R[0] = p.CASING_D / 2;
  double total = 0;
  for (int i = 1; i <= c.NR; ++i) {
    g.R[i] = g.R[i - 1] + p.RADIAL_STEP[i - 1];
    total += p.RADIAL_STEP[i - 1];
  }
  g.R_FAR = g.R[0] + total;
  g.RAD[0] = g.R[0];
  // Boundaries at 0.2 and 0.6 m put the node at 0.4 m.
  for (int i = 1; i <= c.NR; ++i) g.RAD[i] = g.R[i - 1] + 0.5 * (g.R[i] - g.R[i - 1]);
  g.RAD[c.NR + 1] = g.R_FAR;
  g.SOIL_RHOCP = p.SOIL_RHO * p.SOIL_CP;
  // SOIL_K is per hour, so 24 gives m2/day; the floor keeps the divisor above zero.
  g.SOIL_ALPHA = p.SOIL_K / std::max(0.0001, g.SOIL_RHOCP) * 24;
  // Whole-number division: NA must not be zero, and NF must be a multiple of it for the slices to
  // cover every node.
  g.NFA = c.NF / c.NA;
  return g;
}

void storeInitialState(const StoreLayout& layout, double T1, double T2, const Workspace& w) {
  const int NF = layout.NF;
  for (int n = 1; n <= NF; ++n) {
    setStored(layout.fluidStart(n), T1);
    setStored(layout.fluidEnd(n), T1);
    setStored(layout.fluidStart(NF + n), T2);
    setStored(layout.fluidEnd(NF + n), T2);
  }
  for (int k = 1; k <= layout.S; ++k) {
    setStored(layout.soilStart(k), w.TI_SOIL[k - 1]);
    setStored(layout.soilEnd(k), w.TF_SOIL[k - 1]);
  }
}

void restoreStartState(const StoreLayout& layout, Workspace& w) {
  for (int n = 1; n <= 2 * layout.NF; ++n) w.TI_FLUID[n] = w.TAVE_FLUID[n] = stored(layout.fluidStart(n));
  for (int k = 1; k <= layout.S; ++k) w.TI_SOIL[k - 1] = w.TF_SOIL[k - 1] = w.TAVE[k - 1] = stored(layout.soilStart(k));
}

void saveEndState(const StoreLayout& layout, const Workspace& w) {
  for (int n = 1; n <= 2 * layout.NF; ++n) setStored(layout.fluidEnd(n), w.TF_FLUID[n]);
  for (int k = 1; k <= layout.S; ++k) setStored(layout.soilEnd(k), w.TF_SOIL[k - 1]);
}

// Needs an end block already filled by storeInitialState or saveEndState.
void copyEndOntoStart(const StoreLayout& layout) {
  for (int n = 1; n <= 2 * layout.NF; ++n) setStored(layout.fluidStart(n), stored(layout.fluidEnd(n)));
  for (int k = 1; k <= layout.S; ++k) setStored(layout.soilStart(k), stored(layout.soilEnd(k)));
}

}  // namespace soilcomp::buried_pipe_pair
