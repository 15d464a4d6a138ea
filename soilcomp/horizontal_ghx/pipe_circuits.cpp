#include "horizontal_ghx/pipe_circuits.h"

#include <algorithm>

namespace soilcomp::ghx {

namespace {

// The first pipe, by number, fed by `pipe`; 0 when none.
int firstPipeFedBy(int pipe, const std::array<int, kMaxPipes>& INLET, int NPT) {
  for (int i = 1; i <= NPT; ++i) {
    if (INLET[i - 1] == pipe) return i;
  }
  return 0;
}

}  // namespace

CircuitPlan planCircuits(const std::array<int, kMaxPipes>& INLET, int NPT) {
  NPT = std::clamp(NPT, 0, kMaxPipes);
  CircuitPlan plan;
  plan.X_OUTLET.fill(1.0);
  int connections = 0;
  for (int m = 1; m <= NPT; ++m) {
    if (INLET[m - 1] == 0) ++plan.NCIRCUIT;
    for (int i = 1; i <= NPT; ++i) {
      if (INLET[i - 1] == m) {
        ++connections;
        plan.X_OUTLET[m - 1] = 0.0;
      }
    }
  }
  plan.NOUTLET = NPT - connections;

  // Each circuit from its inlet pipe to its outlet pipe, the circuits by their inlet pipes' numbers.
  // A pipe fed by the same pipe as another is never reached, nor is a closed loop.
  for (int m = 1; m <= NPT; ++m) {
    if (INLET[m - 1] != 0) continue;
    int last = m;
    plan.ORDER[plan.ordered++] = m;
    // At most NPT pipes can be appended: a layout whose values were never checked cannot run past
    // the array.
    while (plan.ordered < NPT) {
      const int next = firstPipeFedBy(last, INLET, NPT);
      if (next == 0) break;
      plan.ORDER[plan.ordered++] = next;
      last = next;
    }
  }
  plan.accepted = plan.NCIRCUIT > 0 && plan.NOUTLET == plan.NCIRCUIT && plan.ordered == NPT;
  return plan;
}

}  // namespace soilcomp::ghx
