// The buried pipe's per-unit state in the kernel's stored values: fluid start and end temperatures,
// soil start temperatures, a reserved block, soil end temperatures.
#pragma once

#include <vector>

#include "pipes_heatpumps/buried_pipe/buried_pipe_solution.h"
#include "pipes_heatpumps/common/known_store.h"

namespace soilcomp::buried_pipe {

// Stored-value indexes (from 1) for NF fluid nodes and S = NR NA NC soil nodes; soil node k counts
// from 1 in the order of the workspace (sector fastest, then ring, then segment).
struct StoreLayout {
  int NF = 0;
  int S = 0;

  int fluidStart(int i) const { return i; }
  int fluidEnd(int i) const { return NF + i; }
  int soilStart(int k) const { return 2 * NF + k; }
  int reserved(int j) const { return 2 * NF + S + j; }  // j = 1..NF: declared, never written or read
  int soilEnd(int k) const { return 3 * NF + S + k; }
};

// The temperatures of one time level as the store holds them: fluid node i at i - 1, soil node k
// at k - 1.
struct StoredTemperatures {
  std::vector<double> fluid, soil;
  bool fits(const StoreLayout& layout) const {
    return fluid.size() == static_cast<std::size_t>(layout.NF) && soil.size() == static_cast<std::size_t>(layout.S);
  }
};
using KnownTemperatures = frame::KnownBlocks<StoredTemperatures>;

// Start time: every fluid node at the initial fluid temperature, both soil blocks at the soil
// temperatures in the workspace's TI_SOIL.
void storeInitialState(const StoreLayout& layout, double initialFluidTemperature, const Workspace& w,
                       KnownTemperatures::Known& known);
// Every iteration call starts from the step's start temperatures, which are also the first guess
// of the means.
void loadStartState(const StoreLayout& layout, Workspace& w, KnownTemperatures::Known& known);
void saveEndState(const StoreLayout& layout, const Workspace& w, KnownTemperatures::Known& known);
// End of a time step: the end temperatures of the last iteration become the next step's start.
void copyEndOntoStart(const StoreLayout& layout, KnownTemperatures::Known& known);

}  // namespace soilcomp::buried_pipe
