// The pipe circuits: which pipes take the model's inlet flow, which pipes' outlets leave the model,
// and the order in which the pipes are solved so that every pipe comes after the pipe feeding it.
#pragma once

#include <array>

#include "horizontal_ghx/ghx_limits.h"

namespace soilcomp::ghx {

struct CircuitPlan {
  int NCIRCUIT = 0;  // pipes fed from the model's inlet
  int NOUTLET = 0;   // NPT less the pipes fed by another pipe
  std::array<double, kMaxPipes> X_OUTLET{};  // pipe p at [p - 1]: 1.0 when its outlet leaves the model
  std::array<int, kMaxPipes> ORDER{};        // pipe numbers in solving order, entries [0, ordered)
  int ordered = 0;                           // pipes that a chain from an inlet pipe reached
  bool accepted = false;  // every pipe reached, as many outlets as inlets and at least one
};

// INLET(p) at [p - 1] for p = 1..NPT (already within 0..NPT and never p itself at the start time).
// The plan is built in full even for a layout it refuses, as the re-read call needs it.
CircuitPlan planCircuits(const std::array<int, kMaxPipes>& INLET, int NPT);

}  // namespace soilcomp::ghx
