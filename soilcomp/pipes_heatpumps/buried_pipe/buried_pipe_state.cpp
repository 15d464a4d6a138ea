#include "pipes_heatpumps/buried_pipe/buried_pipe_state.h"

#include "pipes_heatpumps/common/query_frame.h"

namespace soilcomp::buried_pipe {

using frame::setStored;
using frame::stored;

void storeInitialState(const StoreLayout& layout, double initialFluidTemperature, const Workspace& w) {
  for (int i = 1; i <= layout.NF; ++i) {
    setStored(layout.fluidStart(i), initialFluidTemperature);
    setStored(layout.fluidEnd(i), initialFluidTemperature);
  }
  for (int k = 1; k <= layout.S; ++k) {
    setStored(layout.soilStart(k), w.TI_SOIL[k - 1]);
    setStored(layout.soilEnd(k), w.TF_SOIL[k - 1]);
  }
}

void loadStartState(const StoreLayout& layout, Workspace& w) {
  for (int i = 1; i <= layout.NF; ++i) w.TI_FLUID[i] = w.TAVE_FLUID[i] = stored(layout.fluidStart(i));
  for (int k = 1; k <= layout.S; ++k) w.TI_SOIL[k - 1] = w.TF_SOIL[k - 1] = w.TAVE[k - 1] = stored(layout.soilStart(k));
}

void saveEndState(const StoreLayout& layout, const Workspace& w) {
  for (int i = 1; i <= layout.NF; ++i) setStored(layout.fluidEnd(i), w.TF_FLUID[i]);
  for (int k = 1; k <= layout.S; ++k) setStored(layout.soilEnd(k), w.TF_SOIL[k - 1]);
}

void copyEndOntoStart(const StoreLayout& layout) {
  for (int i = 1; i <= layout.NF; ++i) setStored(layout.fluidStart(i), stored(layout.fluidEnd(i)));
  for (int k = 1; k <= layout.S; ++k) setStored(layout.soilStart(k), stored(layout.soilEnd(k)));
}

}  // namespace soilcomp::buried_pipe
