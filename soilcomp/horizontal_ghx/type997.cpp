// TYPE997, the horizontal ground heat exchanger, as Soilcomp exports it to the kernel.
#include "horizontal_ghx/ghx_model.h"

extern "C" void TYPE997(void) {
  static soilcomp::ghx::GhxModel model;
  soilcomp::frame::dispatchQueryCall(model);
}
